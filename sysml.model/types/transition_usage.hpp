// `TransitionUsage`: a transition between actions or states, whose parts
// sit in eight member slots, in this field (and visit) order: the source
// (a reference to the source action, or an owned feature chain), the
// transition link source and the payload (parameters), the trigger, guard
// and effect (transition feature memberships), the succession to the
// target, and the transition link.
//
// Invariants:
// - Every getter answers the slot's member only when it is of the getter's
//   kinds; nothing here fails on a member of another kind.
// - A visit hands the filled slots to the visitor as one batch, in field
//   order, then the body.
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

class AcceptActionUsage;
class ReferenceUsage;
class SuccessionAsUsage;

/// The source slot of a transition: a feature referenced through a
/// Membership, or a chain owned through an OwningMembership, read as the
/// action it reaches.
template <typename Form>
class TransitionSourceAccessor : public ChainedMemberAccessor<Form> {
 public:
  using ChainedMemberAccessor<Form>::ChainedMemberAccessor;
  /// The member's feature target (the last chained feature, else the
  /// feature) when it is an action usage, else null.
  [[nodiscard]] const ActionUsage* target() const noexcept;
};

/// The metaclass `SysML::Systems::TransitionUsage`.
class TransitionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~TransitionUsage() override;

  /// The source action (the source slot's target), or null.
  [[nodiscard]] const ActionUsage* source() const noexcept { return source_member().target(); }
  /// The target action: the second related feature of the succession when
  /// the succession slot holds a SuccessionAsUsage and that feature is an
  /// action usage; else null.
  [[nodiscard]] const ActionUsage* target() const;
  [[nodiscard]] const AcceptActionUsage* trigger_action() const noexcept { return trigger_action_member().member_element(); }
  [[nodiscard]] const Expression* guard_expression() const noexcept { return guard_expression_member().member_element(); }
  [[nodiscard]] const ActionUsage* effect_action() const noexcept { return effect_action_member().member_element(); }
  [[nodiscard]] const SuccessionAsUsage* succession() const noexcept { return succession_member().member_element(); }
  /// The same three as collections of at most one element.
  [[nodiscard]] ElementSpan<const AcceptActionUsage> trigger_actions() const noexcept {
    return ElementSpan<const AcceptActionUsage>::single(trigger_action());
  }
  [[nodiscard]] ElementSpan<const Expression> guard_expressions() const noexcept {
    return ElementSpan<const Expression>::single(guard_expression());
  }
  [[nodiscard]] ElementSpan<const ActionUsage> effect_actions() const noexcept {
    return ElementSpan<const ActionUsage>::single(effect_action());
  }
  [[nodiscard]] const ReferenceUsage* transition_link_source() const noexcept {
    return transition_link_source_member().member_element();
  }
  [[nodiscard]] const ReferenceUsage* payload() const noexcept { return payload_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* payload_parameter() const noexcept { return payload(); }
  [[nodiscard]] const ReferenceUsage* transition_link() const noexcept { return transition_link_member().member_element(); }
  /// Neither the source nor the guard slot holds a membership.
  [[nodiscard]] bool has_no_source_or_guard() const noexcept { return !source_member() && !guard_expression_member(); }
  /// The source slot's accessor (the name semantic analysis uses).
  [[nodiscard]] TransitionSourceAccessor<Mut> transition_source_accessor() noexcept { return source_member(); }
  [[nodiscard]] TransitionSourceAccessor<Const> transition_source_accessor() const noexcept { return source_member(); }

  void do_reset() override;
  /// The filled slots as one batch, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/transition_usage.inc"
};

}  // namespace vorlan::sysml
