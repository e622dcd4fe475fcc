// Filter conditions and quantities on linked text models (no library: the
// model declares what it uses).
//
// - `BM_FilterConditions`: `@Safety and (as Safety).isMandatory` through
//   `evaluate_filter_conditions` over 1,000 candidates, a third tagged
//   mandatory, a third tagged optional, a third untagged (metadata
//   collection, two tests and one member lookup for the tagged ones).
// - `BM_PassesFiltersCompletion`: the same through `passes_filters` with the
//   editor's completion limit of 25 steps, which it runs per keystroke.
// - `BM_Quantity`: `1200 [kg]` with `kilogram` declared in a library
//   document (the base-unit rule).
// Counter `ns/candidate` (or `ns/eval`) is the figure to watch.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "sema/text_build.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/filters.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/types/membership.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using namespace vorlan::sysml::vm;

constexpr int candidate_count = 1000;

struct FilterModel {
  TextBuildResult model;
  std::vector<const Element*> candidates;
  std::vector<const Expression*> conditions;
};

FilterModel filter_model() {
  std::string text = "package F { metadata def Safety { attribute isMandatory; }\n";
  for (int i = 0; i < candidate_count; ++i) {
    switch (i % 3) {
      case 0: text += fmt::format("part p{} {{ @Safety {{ isMandatory = true; }} }}\n", i); break;
      case 1: text += fmt::format("part p{} {{ @Safety {{ isMandatory = false; }} }}\n", i); break;
      default: text += fmt::format("part p{};\n", i); break;
    }
  }
  text += "package Q { filter @Safety and (as Safety).isMandatory; } }";
  TextBuildOptions options;
  options.index = std::make_shared<SysMLStaticIndex>();
  FilterModel out{build_document_from_text(text, options), {}, {}};
  out.model.document->for_each_live(Types::PartUsage, [&](Element& element) { out.candidates.push_back(&element); });
  // The chain after the cast is linked by hand, as the linker will.
  const Element* is_mandatory = nullptr;
  out.model.document->for_each_live(Types::AttributeUsage, [&](Element& element) {
    const auto name = element.declared_name();
    if (name && name->view() == "isMandatory" && element.owner() != nullptr &&
        element.owner()->type_id() == Types::MetadataDefinition) {
      is_mandatory = &element;
    }
  });
  out.model.document->for_each_live(Types::FeatureChainExpression, [&](Element& element) {
    Element* membership = static_cast<FeatureChainExpression&>(element).target_feature_member().membership();
    if (membership == nullptr || is_mandatory == nullptr) return;
    (void)apply_reference_to(static_cast<Relationship&>(*membership), const_cast<Element&>(*is_mandatory),
                             ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true);
  });
  out.model.document->for_each_live(Types::ElementFilterMembership, [&](Element& element) {
    if (const auto condition = static_cast<const ElementFilterMembership&>(element).condition()) {
      out.conditions.push_back(condition.get_ptr());
    }
  });
  return out;
}

void BM_FilterConditions(benchmark::State& state) {
  const FilterModel model = filter_model();
  if (model.candidates.size() != candidate_count || model.conditions.size() != 1) {
    state.SkipWithError("the filter model did not build");
    return;
  }
  Compiler compiler;
  std::size_t mandatory = 0;
  for (const Element* candidate : model.candidates) {
    mandatory += evaluate_filter_conditions(compiler, *candidate, FilterInput{model.conditions, nullptr},
                                            FilterReporter()) ? 1 : 0;
  }
  if (mandatory != (candidate_count + 2) / 3) {
    state.SkipWithError("the filter should pass the mandatory third only");
    return;
  }
  std::size_t passed = 0;
  for (auto _ : state) {
    passed = 0;
    for (const Element* candidate : model.candidates) {
      passed += evaluate_filter_conditions(compiler, *candidate, FilterInput{model.conditions, nullptr},
                                           FilterReporter()) ? 1 : 0;
    }
  }
  state.counters["passed"] = static_cast<double>(passed);
  state.counters["ns/candidate"] =
      benchmark::Counter(static_cast<double>(state.iterations() * model.candidates.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FilterConditions)->Unit(benchmark::kMillisecond);

void BM_PassesFiltersCompletion(benchmark::State& state) {
  const FilterModel model = filter_model();
  if (model.candidates.size() != candidate_count || model.conditions.size() != 1) {
    state.SkipWithError("the filter model did not build");
    return;
  }
  Compiler compiler(25);
  const std::vector<const Element*> filters(model.conditions.begin(), model.conditions.end());
  std::size_t passed = 0;
  for (auto _ : state) {
    passed = 0;
    for (const Element* candidate : model.candidates) passed += compiler.passes_filters(*candidate, filters) ? 1 : 0;
  }
  state.counters["passed"] = static_cast<double>(passed);
  state.counters["ns/candidate"] =
      benchmark::Counter(static_cast<double>(state.iterations() * model.candidates.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PassesFiltersCompletion)->Unit(benchmark::kMillisecond);

void BM_Quantity(benchmark::State& state) {
  TextBuildOptions options;
  options.index = std::make_shared<SysMLStaticIndex>();
  options.tier = DocumentTier::StandardLibrary;
  const TextBuildResult model =
      build_document_from_text("package SI { attribute kilogram; attribute x = 1200 [kilogram]; }", options);
  const Feature* x = nullptr;
  model.document->for_each_live(Types::AttributeUsage, [&](Element& element) {
    const auto name = element.declared_name();
    if (name && name->view() == "x") x = static_cast<const Feature*>(&element);
  });
  if (x == nullptr) {
    state.SkipWithError("the quantity model did not build");
    return;
  }
  Compiler compiler;
  EvaluationOptions evaluation;
  evaluation.experimental_quantities = true;
  const auto first = compiler.evaluate(*x, evaluation, Compiler::Reporter());
  if (!first || !first->is_real() || first->get_real() != 1200.0) {
    state.SkipWithError("1200 [kg] did not evaluate to 1200.0");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(compiler.evaluate(*x, evaluation, Compiler::Reporter()));
  state.counters["ns/eval"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Quantity);

}  // namespace
