// Evaluation through the compiler's command loop on the null generator: a
// small literal-and-operator expression (the cost per command: one
// dispatch and one push), a 20,000-deep nested sum, and every feature value
// of the OMG library (built unlinked: the references stop early, the
// literals and operators fold). Heap allocations per evaluation come from
// the counting operator new of core_alloc_counter.cpp.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "core_alloc_counter.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.parser/build_model.hpp"

namespace {

using namespace vorlan::sysml;
using namespace vorlan::sysml::vm;

SharedModelDocument build_text(std::string_view text, bool kerml) {
  std::vector<vorlan::Diagnostic> diagnostics;
  vorlan::SourceFileBuildOptions options;
  options.reporter = vorlan::collecting_reporter(diagnostics);
  return build_model_from_text(text, kerml, options);
}

const Feature* named_feature(SharedModelDocument& handle, std::string_view name) {
  auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
  const Feature* found = nullptr;
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
    document.for_each_live(kind, [&](Element& element) {
      const auto own = element.declared_name();
      if (found == nullptr && own && own->view() == name) found = static_cast<const Feature*>(&element);
    });
  }
  return found;
}

void silent(std::span<const Element* const>, vorlan::DiagnosticArgs&&, fmt::string_view, fmt::format_args) {}

void evaluate_loop(benchmark::State& state, const Element& entry, std::uint64_t max_steps) {
  Compiler compiler(max_steps);
  const EvaluationOptions options;
  auto reporter = &silent;
  // One warm run: the stacks reach their capacity in the compiler's pool.
  benchmark::DoNotOptimize(compiler.evaluate(entry, options, Compiler::Reporter(reporter)));
  const std::uint64_t commands = compiler.last_step_count();
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(compiler.evaluate(entry, options, Compiler::Reporter(reporter)));
  }
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["evals/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["ns/command"] = benchmark::Counter(
      static_cast<double>(state.iterations() * commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 8 literals and 7 operators: 15 nodes, 29 commands.
void BM_EvaluateLiteralExpression(benchmark::State& state) {
  SharedModelDocument model = build_text("package T { attribute x = 1 + 2 * 3 - 4 / 2 + 5 * 6 - 7 + 8; }", false);
  evaluate_loop(state, *named_feature(model, "x"), Compiler::default_max_steps);
}
BENCHMARK(BM_EvaluateLiteralExpression);

void BM_EvaluateDeepExpression(benchmark::State& state) {
  constexpr int depth = 20000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "(1 + ";
  text += "1";
  text.append(depth, ')');
  SharedModelDocument model = build_text(fmt::format("package T {{ attribute x = {}; }}", text), false);
  evaluate_loop(state, *named_feature(model, "x"), Compiler::default_max_steps);
}
BENCHMARK(BM_EvaluateDeepExpression)->Unit(benchmark::kMillisecond);

// Every feature value of the library, once per iteration.
void BM_EvaluateLibraryFeatureValues(benchmark::State& state) {
  namespace sfs = std::filesystem;
  std::vector<SharedModelDocument> models;
  std::vector<const Feature*> features;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".kerml" && extension != ".sysml")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    models.push_back(build_text(text.str(), extension == ".kerml"));
    auto& document = static_cast<SysMLDocument&>(*models.back().unsafe_get());
    document.change_document_tier(vorlan::DocumentTier::StandardLibrary);
    for (std::size_t k = 0; k < kind_count; ++k) {
      const auto kind = static_cast<Types>(k);
      if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
      document.for_each_live(kind, [&](Element& element) {
        const auto& feature = static_cast<const Feature&>(element);
        if (feature.feature_value_expression() != nullptr) features.push_back(&feature);
      });
    }
  }
  Compiler compiler;
  const EvaluationOptions options;
  auto reporter = &silent;
  for (const Feature* feature : features) benchmark::DoNotOptimize(compiler.evaluate(*feature, options, reporter));
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) {
      for (const Feature* feature : features) {
        benchmark::DoNotOptimize(compiler.evaluate(*feature, options, Compiler::Reporter(reporter)));
      }
    }
  }
  state.counters["features"] = static_cast<double>(features.size());
  state.counters["evals/s"] = benchmark::Counter(static_cast<double>(state.iterations() * features.size()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EvaluateLibraryFeatureValues)->Unit(benchmark::kMillisecond);

}  // namespace
