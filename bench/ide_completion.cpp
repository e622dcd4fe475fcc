// Completion latency with the library built once: unqualified completion
// at the end of every reference segment of a generated 2,000-line document
// (scope walk, global phase over every library document, limit 256;
// counters p50_us and p95_us per request), and member completion after
// `ISQ::`. The server's budget for a completion request is 50 ms end to
// end. "allocs" counts heap allocations per request.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/cst_node.hpp"
#include "core_alloc_counter.hpp"
#include "ide_library.hpp"
#include "sysml.ide/completion.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::shared_ptr<const Documents<BasicDocument>> library_registry() {
  // The registry lives to the end of the process; the pointer does not own it.
  return std::shared_ptr<const Documents<BasicDocument>>(std::shared_ptr<void>(), &bench::library().registry);
}

void BM_CompletionGeneratedNames(benchmark::State& state) {
  const BasicDocument& document = *bench::generated_document().document;
  std::vector<protocol::Position> positions;
  for (std::uint32_t i = 0; i < document.segment_count(); ++i) {
    const auto node = from_raw_cst(document.segment_at(i)->node);
    if (node) positions.push_back({node->end_point().row, node->end_point().column});
  }
  sysml::ide::CompletionOptions options;
  options.documents = library_registry();
  const auto engine = sysml::ide::make_completion(options);
  std::pmr::unsynchronized_pool_resource resource;
  std::vector<double> times;
  std::size_t items = 0;
  for (auto _ : state) {
    times.clear();
    for (const protocol::Position& p : positions) {
      const auto start = std::chrono::steady_clock::now();
      vorlan::ide::CompletionRequest request;
      request.position = p;
      const auto list = engine->complete(document, request, &resource, {});
      items = list ? list->items.size() : 0;
      benchmark::DoNotOptimize(list);
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(times);
  if (!times.empty()) {
    state.counters["requests"] = static_cast<double>(times.size());
    state.counters["p50_us"] = times[times.size() / 2];
    state.counters["p95_us"] = times[times.size() * 95 / 100];
    state.counters["items_last"] = static_cast<double>(items);
  }
}
BENCHMARK(BM_CompletionGeneratedNames)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CompletionAfterISQ(benchmark::State& state) {
  const std::string text = "package X {\n  attribute a : ISQ::mass;\n}\n";
  const auto* cache = &*bench::library().options.lib->read();
  const TextBuildResult built = build_document_from_text(
      text, TextBuildOptions{false, DocumentTier::Project, bench::library().options.static_index, cache});
  const auto engine = sysml::ide::make_completion({});
  std::pmr::unsynchronized_pool_resource resource;
  vorlan::ide::CompletionRequest request;
  request.position = {1, 21};
  std::size_t items = 0;
  {
    bench::AllocationCount count(state);
    for (auto _ : state) {
      const auto list = engine->complete(*built.document, request, &resource, {});
      items = list ? list->items.size() : 0;
      benchmark::DoNotOptimize(list);
    }
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_CompletionAfterISQ)->Unit(benchmark::kMillisecond);

/// A prefix no name matches: every candidate is rejected, so the request
/// allocates only its fixed per-request state.
void BM_CompletionRejectsAll(benchmark::State& state) {
  const std::string text = "package X {\n  attribute a : ISQ::zzzzqqq\n}\n";
  const auto* cache = &*bench::library().options.lib->read();
  const TextBuildResult built = build_document_from_text(
      text, TextBuildOptions{false, DocumentTier::Project, bench::library().options.static_index, cache});
  const auto engine = sysml::ide::make_completion({});
  std::pmr::unsynchronized_pool_resource resource;
  vorlan::ide::CompletionRequest request;
  request.position = {1, 28};
  bench::AllocationCount count(state);
  for (auto _ : state) {
    const auto list = engine->complete(*built.document, request, &resource, {});
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_CompletionRejectsAll)->Unit(benchmark::kMillisecond);

}  // namespace
