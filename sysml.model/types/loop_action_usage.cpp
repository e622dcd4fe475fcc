#include "sysml.model/types/loop_action_usage.hpp"

namespace vorlan::sysml {

LoopActionUsage::~LoopActionUsage() = default;

void LoopActionUsage::do_reset() {
  clear_loop_action_usage_slots();
  ActionUsage::do_reset();
}

VisitAction LoopActionUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_loop_action_usage_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return ActionUsage::visit_body(visitor);
}

}  // namespace vorlan::sysml
