// The SysML rules of the first group that walk the most: the three trigger
// rules over 10^4 `after` triggers on quantities (clean: `allocs` must stay
// 0, the argument stack holds 32 inline), the flow-definition end count over
// a lattice of 100 flow definitions (each general walked once), and the
// attribute-usage rule on an attribute typed by a definition with 50
// supertypes (argument 0: referential features, clean; 1: one composite
// feature per supertype, reported every run).

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "support/report_counter.hpp"
#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "validation/rule_object.hpp"
#include "validation/sysml_rules_1.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::bench::AllocationCount;
using Args = vorlan::sysml::detail::RelatedElements::EmplaceArgs;

using Collector = vorlan::bench::ReportCounter;

Ref<SysMLDocument> make_document(const char* url) {
  return SysMLDocument::create(DocumentOptions::for_url(boost::urls::url(url)));
}

template <typename T>
T& owned(Namespace& owner, Types relationship = Types::OwningMembership) {
  T& element = owner.generated_document().template create_element<T>();
  static_cast<void>(owner.children().emplace_relationship(Args{element, relationship}));
  return element;
}

template <typename Rule, typename Node>
void run_rule(benchmark::State& state, const Ref<SysMLDocument>& document, std::size_t elements) {
  const StaticModelValidationRuleFn<NodeRef<const Node>, void, Rule> rule(Rule::info(), {});
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  const BasicValidationContext context{&rule, ValidationTiming::OnType, document,
                                       ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  {
    const AllocationCount allocations(state);
    for (auto _ : state) rule.do_validate(context);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * elements));
  state.counters["reports"] =
      benchmark::Counter(static_cast<double>(collector.count), benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------------------
// Triggers

constexpr std::size_t trigger_count = 10'000;

/// `after 5 [unit]` ten thousand times, the unit typed by
/// `ISQBase::DurationUnit`.
Ref<SysMLDocument> quantity_triggers() {
  Ref<SysMLDocument> document = make_document("memory://bench-triggers.sysml");
  Namespace& root = document->root_namespace();
  auto& isq = owned<Package>(root);
  isq.set_declared_name(StringID("ISQBase"));
  auto& unit_type = owned<AttributeDefinition>(isq);
  unit_type.set_declared_name(StringID("DurationUnit"));
  for (std::size_t i = 0; i < trigger_count; ++i) {
    auto& trigger = owned<TriggerInvocationExpression>(root);
    trigger.set_kind(TriggerKind::After);
    auto& quantity = owned<OperatorExpression>(trigger, Types::ParameterMembership);
    static_cast<void>(quantity.try_set_operator(ExplicitOperator::Quantity));
    static_cast<void>(owned<LiteralInteger>(quantity, Types::ParameterMembership));
    auto& unit = owned<FeatureReferenceExpression>(quantity, Types::FeatureMembership);
    unit.set_result_typing(unit_type);
  }
  return document;
}

void BM_AfterRuleOverQuantities(benchmark::State& state) {
  run_rule<TriggerInvocationExpressionAfterArgument, TriggerInvocationExpression>(state, quantity_triggers(),
                                                                                 trigger_count);
}
BENCHMARK(BM_AfterRuleOverQuantities);

void BM_AtAndWhenRulesOverQuantities(benchmark::State& state) {
  // The other two trigger rules pass over an `after` at once.
  const Ref<SysMLDocument> document = quantity_triggers();
  run_rule<TriggerInvocationExpressionAtArgument, TriggerInvocationExpression>(state, document, trigger_count);
}
BENCHMARK(BM_AtAndWhenRulesOverQuantities);

// ---------------------------------------------------------------------------
// Flow definitions

constexpr std::size_t flow_count = 100;

/// Flow definition i specializes i - 1 and i - 2, each with two ends.
Ref<SysMLDocument> flow_lattice() {
  Ref<SysMLDocument> document = make_document("memory://bench-flows.sysml");
  Namespace& root = document->root_namespace();
  std::vector<FlowDefinition*> flows;
  for (std::size_t i = 0; i < flow_count; ++i) {
    auto& flow = owned<FlowDefinition>(root);
    for (int end = 0; end < 2; ++end) static_cast<void>(owned<Feature>(flow, Types::EndFeatureMembership));
    for (std::size_t back = 1; back <= 2 && back <= i; ++back) {
      static_cast<void>(flow.heritage().emplace_relationship(Args{*flows[i - back], Types::Subclassification}));
    }
    flows.push_back(&flow);
  }
  return document;
}

void BM_FlowEndsOverALattice(benchmark::State& state) {
  run_rule<FlowDefinitionConnectionEnds, FlowDefinition>(state, flow_lattice(), flow_count);
}
BENCHMARK(BM_FlowEndsOverALattice);

// ---------------------------------------------------------------------------
// Attributes

/// `attribute a : D0;` with D0 :> D1 :> ... :> D50, each owning one part
/// usage (composite when asked).
Ref<SysMLDocument> deep_attribute(bool composite) {
  Ref<SysMLDocument> document = make_document("memory://bench-attribute.sysml");
  Namespace& root = document->root_namespace();
  std::vector<PartDefinition*> definitions;
  for (int i = 0; i <= 50; ++i) {
    auto& definition = owned<PartDefinition>(root);
    owned<PartUsage>(definition, Types::FeatureMembership).set_is_composite(composite);
    definitions.push_back(&definition);
  }
  for (int i = 0; i < 50; ++i) {
    static_cast<void>(
        definitions[i]->heritage().emplace_relationship(Args{*definitions[i + 1], Types::Subclassification}));
  }
  auto& attribute = owned<AttributeUsage>(root, Types::FeatureMembership);
  static_cast<void>(attribute.heritage().emplace_relationship(Args{*definitions[0], Types::FeatureTyping}));
  return document;
}

void BM_AttributeUsageOverFiftySupertypes(benchmark::State& state) {
  run_rule<AttributeUsageFeatures, AttributeUsage>(state, deep_attribute(state.range(0) != 0), 1);
}
BENCHMARK(BM_AttributeUsageOverFiftySupertypes)->Arg(0)->Arg(1);

}  // namespace
