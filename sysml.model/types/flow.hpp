// The classes that bring `FlowMixin` into the tree: `Flow` (and
// `SuccessionFlow`) and `FlowUsage` (and `SuccessionFlowUsage`). Each owns
// the payload slot: it empties the slot on reset and visits the payload
// membership before the body.
#pragma once

#include "sysml.model/generated/types/connector.hpp"
#include "sysml.model/generated/types/connector_as_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Flow`.
class Flow : public Connector, public StepMixin, public FlowMixin {
 public:
  using Connector::Connector;
  ~Flow() override;
  void do_reset() override;
  /// The payload membership, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::FlowUsage`.
class FlowUsage : public ConnectorAsUsage, public ActionUsageMixin, public OccurrenceUsageMixin, public FlowMixin {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
  ~FlowUsage() override;
  void do_reset() override;
  /// The payload membership, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
#include "sysml.model/generated/members/flow_usage.inc"
};

}  // namespace vorlan::sysml
