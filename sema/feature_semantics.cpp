#include "sema/feature_semantics.hpp"

#include <array>
#include <string_view>

#include "sema/rule_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

constexpr KindSet action_usage_kinds = rule_kinds::action_usages | KindSet{Types::FlowUsage, Types::SuccessionFlowUsage};
constexpr KindSet action_kinds = rule_kinds::actions;
// Occurrence definitions in the sense of the rule: the class kinds.
constexpr KindSet occurrence_definitions = rule_kinds::classes;

// The library association is `Links::SelfLink`; a rule written against
// "SelfLinks" (no such element) would never hold.
constexpr std::array<std::string_view, 2> self_link{"Links", "SelfLink"};
constexpr std::array<std::string_view, 2> happens_link{"Occurrences", "HappensLink"};
constexpr std::array<std::string_view, 2> occurrence{"Occurrences", "Occurrence"};
constexpr std::array<std::string_view, 2> action{"Actions", "Action"};

}  // namespace

bool implied_variability(const Feature& usage) {
  const Types kind = usage.type_id();
  if (usage.is_portion() || kind == Types::BindingConnector || kind == Types::BindingConnectorAsUsage ||
      kind == Types::SuccessionAsUsage) {
    return false;
  }
  if (usage.is_composite() && action_usage_kinds.contains(kind)) return false;
  const Type* owner = usage.owning_type();
  if (owner == nullptr) return false;
  if (!occurrence_definitions.contains(owner->type_id()) && !owner->specializes(std::span(occurrence))) return false;
  if (usage.specializes(std::span(self_link)) || usage.specializes(std::span(happens_link))) return false;
  if (!usage.is_composite()) return true;
  const GenericRelatedElements& heritage = usage.heritage_list();
  for (const Types target : heritage.element_kinds()) {
    if (action_kinds.contains(target)) return false;
  }
  return !usage.specializes(std::span(action));
}

}  // namespace vorlan::sysml::sema
