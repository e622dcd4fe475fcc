#include "sysml.model/types/loop_action_usage.hpp"

#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {

LoopActionUsage::~LoopActionUsage() = default;
ForLoopActionUsage::~ForLoopActionUsage() = default;
WhileLoopActionUsage::~WhileLoopActionUsage() = default;

const Expression* ForLoopActionUsage::seq_argument() const noexcept {
  const ReferenceUsage* parameter = seq_parameter();
  return parameter != nullptr ? parameter->feature_value_expression() : nullptr;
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
