#include "sysml.model/types/action_usages.hpp"

#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {

AcceptActionUsage::~AcceptActionUsage() = default;
AssignmentActionUsage::~AssignmentActionUsage() = default;
IfActionUsage::~IfActionUsage() = default;
SendActionUsage::~SendActionUsage() = default;
TerminateActionUsage::~TerminateActionUsage() = default;
StateUsage::~StateUsage() = default;
ExhibitStateUsage::~ExhibitStateUsage() = default;

// -- Send arguments --------------------------------------------------------------------------

const Expression* SendActionUsage::positional_argument(std::size_t n) const noexcept {
  const GenericRelatedElements& body = children_list();
  const auto kinds = body.relationship_kinds();
  std::size_t seen = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(kinds[i])) continue;
    const Element* member = body.elements()[i];
    if (member == nullptr) continue;
    const Feature& feature = *member->cast<Feature>();
    if (!class_kinds::ParameterMembership.contains(kinds[i])) {
      const auto direction = feature.direction();
      if (!direction || *direction == FeatureDirectionKind::Out) continue;
    }
    if (seen++ == n) return feature.feature_value_expression();
  }
  return nullptr;
}

const Expression* SendActionUsage::payload_argument() const noexcept {
  if (const Expression* own = payload_member().argument()) return own;
  if (!sender_member() && !receiver_member()) return positional_argument(0);
  return nullptr;
}

const Expression* SendActionUsage::sender_argument() const noexcept {
  if (const Expression* own = sender_member().argument()) return own;
  if (!receiver_member()) return positional_argument(payload_member() ? 0 : 1);
  return nullptr;
}

const Expression* SendActionUsage::receiver_argument() const noexcept {
  if (const Expression* own = receiver_member().argument()) return own;
  const std::size_t empty = (payload_member() ? 0u : 1u) + (sender_member() ? 0u : 1u);
  return positional_argument(empty);
}

// -- States -----------------------------------------------------------------------------------

bool StateUsage::is_substate_usage(const Feature& feature, bool is_parallel) noexcept {
  if (!feature.is_composite()) return false;
  const Element* parent = feature.parent_element();
  if (parent != nullptr && parent->type_id() == Types::StateSubactionMembership) return false;
  const Type* owner = feature.owning_type();
  if (owner == nullptr || !owner->is<StateMixin>()) return false;
  return StateMixin::is_parallel(*owner) == is_parallel;
}

const StateUsage* ExhibitStateUsage::exhibited_state() const noexcept {
  const Feature* referenced = referenced_feature();
  if (referenced == nullptr) return nullptr;
  const Feature& target = referenced->feature_target();
  return target.is<StateUsage>() ? static_cast<const StateUsage*>(&target) : nullptr;
}

}  // namespace vorlan::sysml
