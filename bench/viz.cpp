// Diagrams of the whole OMG library on one thread, one graph, one
// transformation context and one renderer of each view reused: every
// library document's root inserted (construction), then drawn in the
// interconnection and the nested view. Arg 0: without type declarations,
// arg 1: with them (each a small printer layout per typed element).
// Counters: "per_node" (seconds for construction plus both renderings,
// per node made) and "allocs" (heap allocations per iteration, the output strings
// included).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core_alloc_counter.hpp"
#include "library_texts.hpp"
#include "sysml.printer/format_text.hpp"
#include "viz/construction.hpp"
#include "viz/dot.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
namespace viz = vorlan::sysml::viz;

const std::vector<std::unique_ptr<BuiltText>>& library_models() {
  static const std::vector<std::unique_ptr<BuiltText>> models = [] {
    std::vector<std::unique_ptr<BuiltText>> out;
    for (const bench::LibraryText& text : bench::library_texts()) {
      out.push_back(std::make_unique<BuiltText>(build_text_for_printing(text.text, !text.is_sysml())));
    }
    return out;
  }();
  return models;
}

void BM_DiagramLibrary(benchmark::State& state) {
  const auto& models = library_models();
  if (models.empty()) {
    state.SkipWithError("library missing (is VORLAN_SHARED_DIR right?)");
    return;
  }
  viz::TransformOptions options;
  options.type_declarations = state.range(0) != 0;
  viz::Graph graph;
  viz::TransformationContext context;
  viz::InterconnectionRenderer interconnection;
  viz::NestedRenderer nested;
  std::size_t nodes = 0;
  std::size_t bytes = 0;
  auto run = [&] {
    nodes = 0;
    bytes = 0;
    for (const auto& model : models) {
      graph.clear();
      graph.label_document().clear();
      viz::transform_to(graph, model->root(), options, &context);
      nodes += graph.nodes().live_count();
      const std::string a = interconnection.render(graph);
      const std::string b = nested.render(graph);
      bytes += a.size() + b.size();
      benchmark::DoNotOptimize(a.data());
      benchmark::DoNotOptimize(b.data());
    }
  };
  run();  // warm-up: storages, pools and stacks reach their size
  {
    bench::AllocationCount allocations(state);
    for (auto _ : state) run();
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["dot_bytes"] = static_cast<double>(bytes);
  state.counters["per_node"] = benchmark::Counter(static_cast<double>(nodes),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiagramLibrary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
