// Three kernel rules on shapes that stress their lists: the feature-value
// rule over a 1,000-step redefinition chain (one breadth-first pass, one
// report per run), the binding-connector rule on a connector with ten ends
// (the end walk, one report with eight entries), and the invocation rule on
// a call with 30 arguments (parameters and bound pairs inline: `allocs`
// must stay 0 per run, the call being clean).

#include <cstddef>
#include <memory_resource>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "support/report_counter.hpp"
#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/feature.hpp"
#include "validation/kernel_rules.hpp"
#include "validation/rule_object.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::bench::AllocationCount;
using Args = vorlan::sysml::detail::RelatedElements::EmplaceArgs;

using Collector = vorlan::bench::ReportCounter;

Ref<SysMLDocument> new_document() {
  return SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://bench-kernel.kerml")));
}

Element& add_owned(Element& owner, Types element, Types relationship) {
  return *static_cast<Namespace&>(owner).children().emplace_element(element, relationship).element;
}

template <typename Rule>
void run(benchmark::State& state, const Ref<SysMLDocument>& document, bool count_allocations) {
  const StaticModelValidationRuleFn<NodeRef<const Element>, void, Rule> rule(Rule::info(), {});
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  const BasicValidationContext context{&rule, ValidationTiming::OnType, document,
                                       ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  rule.do_validate(context);  // warm the per-thread stocks
  if (count_allocations) {
    const AllocationCount allocations(state);
    for (auto _ : state) rule.do_validate(context);
  } else {
    for (auto _ : state) rule.do_validate(context);
  }
  state.counters["reports"] = static_cast<double>(collector.count) / static_cast<double>(state.iterations() + 1);
}

void BM_FeatureValueOverChain(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  Ref<SysMLDocument> document = new_document();
  std::vector<Feature*> chain;
  for (std::size_t i = 0; i < length; ++i) {
    Feature& feature = document->create_element<Feature>();
    if (!chain.empty()) feature.heritage().emplace_relationship(Args{*chain.back(), Types::Redefinition});
    chain.push_back(&feature);
  }
  chain.front()->feature_value_member().set_member_element(document->create_element<LiteralInteger>());
  chain.back()->feature_value_member().set_member_element(document->create_element<LiteralInteger>());
  run<FeatureValueOverriding>(state, document, false);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * length));
}
BENCHMARK(BM_FeatureValueOverChain)->Arg(1000);

void BM_BindingConnectorWithTenEnds(benchmark::State& state) {
  Ref<SysMLDocument> document = new_document();
  auto& connector = document->create_element<BindingConnector>();
  for (int i = 0; i < 10; ++i) {
    auto& end = static_cast<Feature&>(add_owned(connector, Types::Feature, Types::EndFeatureMembership));
    end.set_is_end(true);
  }
  const StaticModelValidationRuleFn<NodeRef<const Type>, void, BindingConnectorIsBinary> rule(
      BindingConnectorIsBinary::info(), {});
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  const BasicValidationContext context{&rule, ValidationTiming::OnType, document,
                                       ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  for (auto _ : state) rule.do_validate(context);
  state.counters["reports"] = static_cast<double>(collector.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BindingConnectorWithTenEnds);

void BM_InvocationWithThirtyArguments(benchmark::State& state) {
  constexpr int arguments = 30;
  Ref<SysMLDocument> document = new_document();
  auto& function = document->create_element<Function>();
  std::vector<Feature*> params;
  for (int i = 0; i < arguments; ++i) {
    auto& param = static_cast<Feature&>(add_owned(function, Types::Feature, Types::ParameterMembership));
    param.set_direction(FeatureDirectionKind::In);
    params.push_back(&param);
  }
  auto& call = document->create_element<InvocationExpression>();
  static_cast<Namespace&>(call).children().emplace_relationship(Args{function, Types::Membership});
  for (Feature* param : params) {
    auto& argument = static_cast<Feature&>(add_owned(call, Types::Feature, Types::ParameterMembership));
    argument.set_direction(FeatureDirectionKind::In);
    argument.heritage().emplace_relationship(Args{*param, Types::Redefinition});
  }
  run<InvocationExpressionParameterRedefinition>(state, document, true);
}
BENCHMARK(BM_InvocationWithThirtyArguments);

}  // namespace
