#include "sysml.model/types/satisfy_requirement_usage.hpp"

namespace vorlan::sysml {

SatisfyRequirementUsage::~SatisfyRequirementUsage() = default;

void SatisfyRequirementUsage::do_reset() {
  clear_satisfy_requirement_usage_slots();
  RequirementUsage::do_reset();
}

VisitAction SatisfyRequirementUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_satisfy_requirement_usage_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return RequirementUsage::visit_body(visitor);
}

}  // namespace vorlan::sysml
