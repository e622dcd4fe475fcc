#include "sysml.model/types/transition_usage.hpp"

#include <array>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

template <typename Form>
const ActionUsage* TransitionSourceAccessor<Form>::target() const noexcept {
  const Feature* member = this->member_element();
  if (member == nullptr) return nullptr;
  const Feature& target = member->feature_target();
  return target.is<ActionUsage>() ? static_cast<const ActionUsage*>(&target) : nullptr;
}

template class TransitionSourceAccessor<Mut>;
template class TransitionSourceAccessor<Const>;

TransitionUsage::~TransitionUsage() = default;

const ActionUsage* TransitionUsage::target() const {
  const SuccessionAsUsage* to = succession();
  if (to == nullptr) return nullptr;
  const Feature* second = nullptr;
  std::size_t seen = 0;
  for_each(ConnectorMixin::related_features(*to), [&](const FeatureMembership&, const Feature& feature) {
    if (seen++ == 0) return VisitAction::Continue;
    second = &feature;
    return VisitAction::Stop;
  });
  return second != nullptr && second->is<ActionUsage>() ? static_cast<const ActionUsage*>(second) : nullptr;
}

void TransitionUsage::do_reset() {
  clear_transition_usage_slots();
  ActionUsage::do_reset();
}

VisitAction TransitionUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  std::array<Element*, 8> filled{};
  std::size_t n = 0;
  for (Element* membership : {source_slot(), transition_link_source_slot(), payload_slot(), trigger_action_slot(),
                              guard_expression_slot(), effect_action_slot(), succession_slot(), transition_link_slot()}) {
    if (membership != nullptr) filled[n++] = membership;
  }
  if (n != 0 && visitor.visit(std::span<Element* const>(filled.data(), n)) == VisitAction::Stop) {
    return VisitAction::Stop;
  }
  return ActionUsage::visit_body(visitor);
}

}  // namespace vorlan::sysml
