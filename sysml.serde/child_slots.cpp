#include "sysml.serde/child_slots.hpp"

#include <array>
#include <utility>

#include "sysml.model/kinds.hpp"

namespace vorlan::sysml::serde {
namespace {

using S = ChildSlot;
namespace ck = class_kinds;
namespace ks = kind_sets;

constexpr std::string_view features = "only applicable to Features";
constexpr std::string_view types = "only applicable to Types";
constexpr std::string_view transitions = "only applicable to TransitionUsages";

constexpr std::array<ChildSlotRule, child_slot_count> rules{{
    {S::CrossingFeature, ck::Feature, features},
    {S::Prefixes, ks::child_slot_prefixes, "only applicable to Dependencies and Namespaces"},
    {S::Heritage, ck::Type, types},
    {S::Multiplicity, ck::Type, types},
    {S::TypeRelationships, ck::Type, types},
    {S::Value, ck::Feature, features},
    {S::About, ks::annotating_element, "only applicable to standard AnnotatingElements"},
    {S::TransitionSource, ck::TransitionUsage, transitions},
    {S::TransitionLinkSource, ck::TransitionUsage, transitions},
    {S::Payload, ks::child_slot_payload,
     "only applicable to AcceptActionUsages, SendActionUsages, Flows, and TransitionUsages"},
    {S::Ends, ks::child_slot_ends, "only applicable to standard Connectors"},
    {S::Messages, ck::FlowUsage, "only applicable to FlowUsages"},
    {S::Trigger, ck::TransitionUsage, transitions},
    {S::Guard, ck::TransitionUsage, transitions},
    {S::Effect, ck::TransitionUsage, transitions},
    {S::TransitionSuccession, ck::TransitionUsage, transitions},
    {S::TransitionLink, ck::TransitionUsage, transitions},
    {S::Source, ck::Relationship, "only applicable to Relationships"},
    {S::Target, ck::Relationship, "only applicable to Relationships"},
    {S::TargetMember, ck::AssignmentActionUsage, "only applicable to AssignmentActionUsages"},
    {S::AssignedValue, ck::AssignmentActionUsage, "only applicable to AssignmentActionUsages"},
    {S::Client, ck::Dependency, "only applicable to Dependencies"},
    {S::Supplier, ck::Dependency, "only applicable to Dependencies"},
    {S::Condition, ks::child_slot_condition, "only applicable to IfActionUsages and WhileLoopActionUsages"},
    {S::Variable, ck::ForLoopActionUsage, "only applicable to ForLoopActionUsages"},
    {S::Sequence, ck::ForLoopActionUsage, "only applicable to ForLoopActionUsages"},
    {S::Body, ks::child_slot_body, "only applicable to WhileLoopActionUsages and ForLoopActionUsages"},
    {S::Until, ck::WhileLoopActionUsage, "only applicable to WhileLoopActionUsages"},
    {S::Else, ck::IfActionUsage, "only applicable to IfActionUsages"},
    {S::Then, ck::IfActionUsage, "only applicable to IfActionUsages"},
    {S::Range, ck::MultiplicityRange, "only applicable to MultiplicityRanges"},
    {S::Sender, ck::SendActionUsage, "only applicable to SendActionUsages"},
    {S::Receiver, ks::child_slot_receiver, "only applicable to AcceptActionUsages, SendActionUsages"},
    {S::SatisfactionSubject, ck::SatisfyRequirementUsage, "only applicable to SatisfyRequirementUsages"},
    {S::Terminate, ck::TerminateActionUsage, "only applicable to TerminateActionUsages"},
    {S::Reference, ck::MetadataAccessExpression, "only applicable to MetadataAccessExpressions"},
    {S::Children, ks::child_slot_children, "only applicable to Relationships and Namespaces"},
    {S::Result, ks::child_slot_result, "only applicable to standard Functions and Expressions"},
}};

// The rows stand in value order, so a slot indexes its rule.
constexpr bool rules_in_order() {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (std::to_underlying(rules[i].slot) != i) return false;
  }
  return true;
}
static_assert(rules_in_order());

}  // namespace

std::span<const ChildSlotRule> child_slot_rules() noexcept { return rules; }

std::optional<std::string_view> check_slot(Types kind, ChildSlot slot) noexcept {
  const auto i = static_cast<std::size_t>(std::to_underlying(slot));
  if (i >= rules.size()) return "not a section";
  if (rules[i].kinds.contains(kind)) return std::nullopt;
  return rules[i].refusal;
}

}  // namespace vorlan::sysml::serde
