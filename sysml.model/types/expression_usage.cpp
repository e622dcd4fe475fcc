#include "sysml.model/types/expression_usage.hpp"

namespace vorlan::sysml {

CalculationUsage::~CalculationUsage() = default;
ConstraintUsage::~ConstraintUsage() = default;

void CalculationUsage::do_reset() {
  clear_result_expression_slots();
  ActionUsage::do_reset();
}
VisitAction CalculationUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(ActionUsage::visit_body(visitor), visitor);
}

void ConstraintUsage::do_reset() {
  clear_result_expression_slots();
  OccurrenceUsage::do_reset();
}
VisitAction ConstraintUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  return visit_result_after(OccurrenceUsage::visit_body(visitor), visitor);
}

}  // namespace vorlan::sysml
