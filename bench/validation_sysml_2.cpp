// SysML rules II over a generated document of 10^4 requirements, cases,
// views and actions (a quarter each), every one of them clean: the cost of
// the slot, owner, only-one, subject-position, reference and composite
// checks when they find nothing. items/s counts the document's elements
// per pass of all 42 rules; `allocs` must stay 0 per pass and `reports` 0.

#include <cstddef>
#include <memory_resource>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "support/report_counter.hpp"
#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/member_accessor.hpp"
#include "validation/registration.hpp"
#include "validation/sysml_rules_ii.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::bench::AllocationCount;
using Args = vorlan::sysml::detail::RelatedElements::EmplaceArgs;

constexpr std::size_t unit_count = 10'000;

using Collector = vorlan::bench::ReportCounter;

/// A new `element` owned by `owner` through `membership`.
Element& add(Element& owner, Types element, Types membership) {
  return *static_cast<Namespace&>(owner).children().emplace_element(element, membership).element;
}

void fill(Element& owner, std::initializer_list<std::string_view> slots) {
  for (const std::string_view slot : slots) {
    static_cast<void>(SlotHandle(owner, *find_slot(owner.type_id(), slot)).add_member_element());
  }
}

Ref<SysMLDocument> generated_document() {
  auto document = SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://bench-sysml-2.sysml")));
  Namespace& root = document->root_namespace();
  Element& performed = add(root, Types::ActionUsage, Types::OwningMembership);
  for (std::size_t i = 0; i < unit_count; ++i) {
    switch (i % 4) {
      case 0: {
        Element& requirement = add(root, Types::RequirementDefinition, Types::OwningMembership);
        static_cast<void>(add(requirement, Types::ReferenceUsage, Types::SubjectMembership));
        static_cast<void>(add(requirement, Types::ReferenceUsage, Types::StakeholderMembership));
        static_cast<void>(add(requirement, Types::ConstraintUsage, Types::RequirementConstraintMembership));
        break;
      }
      case 1: {
        Element& use_case = add(root, Types::UseCaseUsage, Types::OwningMembership);
        static_cast<void>(add(use_case, Types::ReferenceUsage, Types::SubjectMembership));
        static_cast<void>(add(use_case, Types::PartUsage, Types::ActorMembership));
        Element& objective = add(use_case, Types::RequirementUsage, Types::ObjectiveMembership);
        static_cast<void>(add(objective, Types::ReferenceUsage, Types::SubjectMembership));
        break;
      }
      case 2: {
        Element& view = add(root, Types::ViewUsage, Types::OwningMembership);
        static_cast<void>(add(view, Types::RenderingUsage, Types::ViewRenderingMembership));
        Element& port = add(root, Types::PortDefinition, Types::OwningMembership);
        static_cast<void>(add(port, Types::PortUsage, Types::FeatureMembership));
        break;
      }
      default: {
        Element& action = add(root, Types::ActionUsage, Types::OwningMembership);
        fill(add(action, Types::ForLoopActionUsage, Types::FeatureMembership), {"loop_variable", "seq", "body_action"});
        fill(add(action, Types::SendActionUsage, Types::FeatureMembership), {"payload", "sender"});
        fill(add(action, Types::IfActionUsage, Types::FeatureMembership), {"if_argument", "then_action"});
        static_cast<void>(add(action, Types::MergeNode, Types::FeatureMembership));
        auto& perform = static_cast<Type&>(add(action, Types::PerformActionUsage, Types::FeatureMembership));
        static_cast<void>(perform.heritage().emplace_relationship(Args{performed, Types::ReferenceSubsetting}));
        break;
      }
    }
  }
  return document;
}

void BM_SysmlRulesIIOverACleanDocument(benchmark::State& state) {
  const Ref<SysMLDocument> document = generated_document();
  std::vector<RuleRow> rows;
  for (const RuleRow& row : sysml_rule_rows()) {
    for (const std::string_view code : rules_ii::codes()) {
      if (row.code == code) rows.push_back(row);
    }
  }
  ValidationRegistry registry(typeid(SysMLTraits));
  register_rules(registry, rows, RuleOptions{}, false);
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  std::vector<BasicValidationContext> contexts;
  for (const auto& rule : registry.rules()) {
    contexts.push_back(BasicValidationContext{rule.get(), ValidationTiming::OnType, document,
                                              ValidationReporter{&collector, &Collector::report}, {}, {}, &resource});
  }
  std::size_t elements = 0;
  for (const Types kind : kind_sets::concrete) elements += document->slot_count(kind);
  const AllocationCount allocations(state);
  for (auto _ : state) {
    for (const BasicValidationContext& context : contexts) context.rule->do_validate(context);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * elements));
  state.counters["rules"] = static_cast<double>(contexts.size());
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["reports"] = static_cast<double>(collector.count);
}
BENCHMARK(BM_SysmlRulesIIOverACleanDocument)->Unit(benchmark::kMillisecond);

}  // namespace
