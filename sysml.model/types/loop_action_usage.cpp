#include "sysml.model/types/loop_action_usage.hpp"

#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {

LoopActionUsage::~LoopActionUsage() = default;
ForLoopActionUsage::~ForLoopActionUsage() = default;
WhileLoopActionUsage::~WhileLoopActionUsage() = default;

void LoopActionUsage::do_reset() {
  clear_loop_action_usage_slots();
  ActionUsage::do_reset();
}

VisitAction LoopActionUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_loop_action_usage_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return ActionUsage::visit_body(visitor);
}

const Expression* ForLoopActionUsage::seq_argument() const noexcept {
  const ReferenceUsage* parameter = seq_parameter();
  return parameter != nullptr ? parameter->feature_value_expression() : nullptr;
}

void ForLoopActionUsage::do_reset() {
  clear_for_loop_action_usage_slots();
  LoopActionUsage::do_reset();
}

VisitAction ForLoopActionUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_for_loop_action_usage_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return LoopActionUsage::visit_body(visitor);
}

void WhileLoopActionUsage::do_reset() {
  clear_while_loop_action_usage_slots();
  LoopActionUsage::do_reset();
}

VisitAction WhileLoopActionUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  // The base's slot lies between the two of this class in visit order, so
  // neither generated slot helper serves.
  for (Element* membership : {while_argument_slot(), body_action_slot(), until_argument_slot()}) {
    if (membership == nullptr) {
      if (visitor.stopped()) return VisitAction::Stop;
      continue;
    }
    if (visitor.visit(std::span<Element* const>(&membership, 1)) == VisitAction::Stop) return VisitAction::Stop;
  }
  return ActionUsage::visit_body(visitor);
}

}  // namespace vorlan::sysml
