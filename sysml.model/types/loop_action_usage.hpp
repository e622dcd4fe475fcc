// `LoopActionUsage`, the base of the while and for loops: the body action in
// its slot, a ParameterMembership of an action usage. The slot is emptied on
// reset and visited before the body.
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `SysML::Systems::LoopActionUsage`.
class LoopActionUsage : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~LoopActionUsage() override;

  /// The body action, or null.
  [[nodiscard]] const ActionUsage* body_action() const noexcept { return body_action_member().member_element(); }

  void do_reset() override;
  /// The body-action membership, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/loop_action_usage.inc"
};

}  // namespace vorlan::sysml
