#include "sysml.model/types/flow.hpp"

namespace vorlan::sysml {

Flow::~Flow() = default;
FlowUsage::~FlowUsage() = default;

void Flow::do_reset() {
  clear_flow_slots();
  Connector::do_reset();
}
VisitAction Flow::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_flow_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return Connector::visit_body(visitor);
}

void FlowUsage::do_reset() {
  clear_flow_slots();
  ConnectorAsUsage::do_reset();
}
VisitAction FlowUsage::visit_body(AstNodeVisitor<Element>& visitor) const {
  if (visit_flow_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return ConnectorAsUsage::visit_body(visitor);
}

}  // namespace vorlan::sysml
