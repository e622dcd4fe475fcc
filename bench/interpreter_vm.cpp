// The byte-code road against the evaluator on the same expressions, in
// expressions per second: every feature value of the OMG library (built
// unlinked, as in interpreter_evaluate.cpp: almost all fold into a single
// `end` when compiled), and `a + b * c - d` over four valued features of
// self (member lookups dominate both roads; the machine skips argument
// collection and command dispatch). Heap allocations per warm run come from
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
#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/references.hpp"
#include "sysml.parser/build_model.hpp"

namespace {

using namespace vorlan::sysml;
using namespace vorlan::sysml::vm;
using vorlan::NodeRef;

SharedModelDocument build_text(std::string_view text, bool kerml) {
  std::vector<vorlan::Diagnostic> diagnostics;
  vorlan::SourceFileBuildOptions options;
  options.reporter = vorlan::collecting_reporter(diagnostics);
  return build_model_from_text(text, kerml, options);
}

void silent(std::span<const Element* const>, vorlan::DiagnosticArgs&&, fmt::string_view, fmt::format_args) {}

template <typename F>
void for_each_valued_feature(SysMLDocument& document, F&& f) {
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (!is_concrete_kind(kind) || !class_kinds::Feature.contains(kind)) continue;
    document.for_each_live(kind, [&](Element& element) {
      const auto& feature = static_cast<const Feature&>(element);
      if (feature.feature_value_expression() != nullptr) f(feature);
    });
  }
}

/// Features compiled into one script per document, with the script they
/// live in.
struct Compiled {
  std::vector<SharedModelDocument> models;
  std::vector<std::unique_ptr<Script>> scripts;
  std::vector<std::pair<const Feature*, const Script*>> features;
};

Compiled& library() {
  static Compiled* compiled = [] {
    namespace sfs = std::filesystem;
    auto* out = new Compiled();
    Compiler compiler;
    const EvaluationOptions options;
    for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
      const auto extension = entry.path().extension();
      if (!entry.is_regular_file() || (extension != ".kerml" && extension != ".sysml")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      out->models.push_back(build_text(text.str(), extension == ".kerml"));
      auto& document = static_cast<SysMLDocument&>(*out->models.back().unsafe_get());
      document.change_document_tier(vorlan::DocumentTier::StandardLibrary);
      auto script = std::make_unique<Script>();
      ByteCodegen codegen(*script);
      for_each_valued_feature(document, [&](const Feature& feature) {
        if (compiler.compile(codegen, feature, options, Compiler::Reporter(&silent))) {
          out->features.emplace_back(&feature, script.get());
        }
      });
      out->scripts.push_back(std::move(script));
    }
    return out;
  }();
  return *compiled;
}

void report(benchmark::State& state, std::size_t expressions) {
  state.counters["expressions/s"] = benchmark::Counter(static_cast<double>(state.iterations() * expressions),
                                                       benchmark::Counter::kIsRate);
}

// The library's values that compile, evaluated by the command loop.
void BM_LibraryValuesEvaluated(benchmark::State& state) {
  const Compiled& compiled = library();
  Compiler compiler;
  const EvaluationOptions options;
  for (const auto& [feature, script] : compiled.features) {
    benchmark::DoNotOptimize(compiler.evaluate(*feature, options, Compiler::Reporter(&silent)));
  }
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) {
      for (const auto& [feature, script] : compiled.features) {
        benchmark::DoNotOptimize(compiler.evaluate(*feature, options, Compiler::Reporter(&silent)));
      }
    }
  }
  report(state, compiled.features.size());
}
BENCHMARK(BM_LibraryValuesEvaluated)->Unit(benchmark::kMillisecond);

// The same values executed from their scripts.
void BM_LibraryValuesExecuted(benchmark::State& state) {
  const Compiled& compiled = library();
  Machine machine;
  for (const auto& [feature, script] : compiled.features) {
    benchmark::DoNotOptimize(machine.execute(*script, NodeRef<const Element>(*feature)));
  }
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) {
      for (const auto& [feature, script] : compiled.features) {
        benchmark::DoNotOptimize(machine.execute(*script, NodeRef<const Element>(*feature)));
      }
    }
  }
  report(state, compiled.features.size());
}
BENCHMARK(BM_LibraryValuesExecuted)->Unit(benchmark::kMillisecond);

/// `x = a + b * c - d` in a part definition, its four references pointed at
/// the valued features by hand (the model is not linked).
struct Arithmetic {
  SharedModelDocument model;
  const Feature* x = nullptr;
};

Arithmetic& arithmetic() {
  static Arithmetic* built = [] {
    auto* out = new Arithmetic{build_text(
        "package T { part def P { attribute a = 1; attribute b = 2; attribute c = 3; attribute d = 4; "
        "attribute x = a + b * c - d; } }",
        false)};
    auto& document = static_cast<SysMLDocument&>(*out->model.unsafe_get());
    std::vector<Element*> references;
    document.for_each_live(Types::FeatureReferenceExpression, [&](Element& e) { references.push_back(&e); });
    std::vector<Feature*> features;
    document.for_each_live(Types::AttributeUsage, [&](Element& e) { features.push_back(static_cast<Feature*>(&e)); });
    for (std::size_t i = 0; i < references.size() && i < 4; ++i) {
      auto& reference = static_cast<FeatureReferenceExpression&>(*references[i]);
      auto& membership =
          const_cast<Relationship&>(static_cast<const Relationship&>(*reference.referent_member().membership()));
      (void)apply_reference_to(membership, *features[i],
                               ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}},
                               true);
    }
    out->x = features[4];
    return out;
  }();
  return *built;
}

void BM_ArithmeticEvaluated(benchmark::State& state) {
  const Feature& x = *arithmetic().x;
  Compiler compiler;
  const EvaluationOptions options;
  if (!compiler.evaluate(x, options, Compiler::Reporter(&silent))) state.SkipWithError("no value");
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(compiler.evaluate(x, options, Compiler::Reporter(&silent)));
  }
  report(state, 1);
}
BENCHMARK(BM_ArithmeticEvaluated);

void BM_ArithmeticExecuted(benchmark::State& state) {
  const Feature& x = *arithmetic().x;
  Script script;
  ByteCodegen codegen(script);
  Compiler compiler;
  // Every valued feature of P, so that member accesses find their functions.
  auto& document = static_cast<SysMLDocument&>(*arithmetic().model.unsafe_get());
  for_each_valued_feature(document, [&](const Feature& feature) {
    (void)compiler.compile(codegen, feature, EvaluationOptions{}, Compiler::Reporter(&silent));
  });
  Machine machine;
  // The two roads must agree (the references are pointed at the features
  // in slot order, not necessarily source order).
  const auto warm = machine.execute(script, NodeRef<const Element>(x));
  const auto evaluated = compiler.evaluate(x, EvaluationOptions{}, Compiler::Reporter(&silent));
  if (!warm || !evaluated || !(*warm == *evaluated)) state.SkipWithError("the roads disagree");
  {
    vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(machine.execute(script, NodeRef<const Element>(x)));
  }
  report(state, 1);
}
BENCHMARK(BM_ArithmeticExecuted);

}  // namespace
