#include "sysml.model/types/function.hpp"

namespace vorlan::sysml {

Function::~Function() = default;
ConstraintDefinition::~ConstraintDefinition() = default;
CalculationDefinition::~CalculationDefinition() = default;

void Function::do_reset() {
  clear_result_expression_slots();
  Behavior::do_reset();
}
VisitAction Function::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(Behavior::visit_body(visitor), visitor);
}

void ConstraintDefinition::do_reset() {
  clear_result_expression_slots();
  OccurrenceDefinition::do_reset();
}
VisitAction ConstraintDefinition::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(OccurrenceDefinition::visit_body(visitor), visitor);
}

void CalculationDefinition::do_reset() {
  clear_result_expression_slots();
  ActionDefinition::do_reset();
}
VisitAction CalculationDefinition::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(ActionDefinition::visit_body(visitor), visitor);
}

}  // namespace vorlan::sysml
