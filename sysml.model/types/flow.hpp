// The classes that bring `FlowMixin` into the tree: `Flow` (and
// `SuccessionFlow`) and `FlowUsage` (and `SuccessionFlowUsage`). Each owns
// the payload slot: it empties the slot on reset and visits the payload
// membership before the declared ends and the body. A flow usage declared
// as a message keeps its two events where the ends would be
// (`declared_messages`).
#pragma once

#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Flow`.
class Flow : public Connector, public StepMixin, public FlowMixin {
 public:
  using Connector::Connector;
  ~Flow() override;
  void do_reset() override;
  /// The payload membership, then the ends and the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::FlowUsage`.
class FlowUsage : public ConnectorAsUsage, public ActionUsageMixin, public OccurrenceUsageMixin, public FlowMixin {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
  ~FlowUsage() override;

  [[nodiscard]] detail::BasicMessagesAccessor<Const> declared_messages() const noexcept {
    return detail::BasicMessagesAccessor<Const>(*this);
  }
  [[nodiscard]] detail::BasicMessagesAccessor<Mut> declared_messages() noexcept {
    return detail::BasicMessagesAccessor<Mut>(*this);
  }

  void do_reset() override;
  /// The payload membership, then the ends and the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
#include "sysml.model/generated/members/flow_usage.inc"
};

}  // namespace vorlan::sysml
