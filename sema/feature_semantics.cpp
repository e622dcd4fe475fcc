#include "sema/feature_semantics.hpp"

#include <array>
#include <string_view>

#include "core/string_id.hpp"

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
// "SelfLinks" (no such element) would never hold. Interned once.
const std::array<StringID, 2>& self_link() {
  static const std::array<StringID, 2> name{StringID("Links"), StringID("SelfLink")};
  return name;
}
const std::array<StringID, 2>& happens_link() {
  static const std::array<StringID, 2> name{StringID("Occurrences"), StringID("HappensLink")};
  return name;
}
const std::array<StringID, 2>& occurrence() {
  static const std::array<StringID, 2> name{StringID("Occurrences"), StringID("Occurrence")};
  return name;
}
const std::array<StringID, 2>& action() {
  static const std::array<StringID, 2> name{StringID("Actions"), StringID("Action")};
  return name;
}

/// What the usage is or specialises, in one walk over its supertypes.
struct Reached {
  bool link = false;    // a self link or a happens link
  bool action = false;  // an action
};

Reached reached(const Feature& usage, bool composite) {
  Reached out;
  auto look = [&](const Type& type) {
    if (type.matches_qualified_name(std::span(self_link())) || type.matches_qualified_name(std::span(happens_link()))) {
      out.link = true;
    }
    if (composite && type.matches_qualified_name(std::span(action()))) out.action = true;
  };
  look(usage);
  Type::HeritageStream stream(usage, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
  while (!out.link) {
    const Type::HeritageStream::Entry* entry = stream.next();
    if (entry == nullptr) break;
    if (entry->target != nullptr) look(*entry->target);
  }
  return out;
}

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
  if (!occurrence_definitions.contains(owner->type_id()) && !owner->specializes(std::span(occurrence()))) return false;
  const bool composite = usage.is_composite();
  const Reached found = reached(usage, composite);
  if (found.link) return false;
  if (!composite) return true;
  const GenericRelatedElements& heritage = usage.heritage_list();
  for (const Types target : heritage.element_kinds()) {
    if (action_kinds.contains(target)) return false;
  }
  return !found.action;
}

}  // namespace vorlan::sysml::sema
