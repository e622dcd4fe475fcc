// The action usages that keep their declared parameters in member slots
// rather than in their body: accept (payload, receiver), assignment
// (target, referent, value), if (condition, then, else), send (payload,
// sender, receiver) and terminate (terminated occurrence); and the state
// usages with their substate test and the exhibited state.
//
// Invariants:
// - The slots are visited in field order before the body and emptied on
//   reset; a visit stops at the first slot the visitor stops on.
// - A getter answers the slot's member only when it is of the getter's
//   kinds: a slot may hold a member of another kind (a model read from a
//   file), which reads as empty.
// - An accept's payload parameter is `inout` (its ParameterMembership
//   imposes it while it sits in the payload slot).
#pragma once

#include <cstddef>

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

class ReferenceUsage;

/// The metaclass `SysML::Systems::AcceptActionUsage`.
class AcceptActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~AcceptActionUsage() override;

  /// The parameters, when the slots hold ReferenceUsages.
  [[nodiscard]] const ReferenceUsage* payload_parameter() const noexcept { return payload_member().member_element(); }
  [[nodiscard]] ReferenceUsage* payload_parameter() noexcept { return payload_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* receiver_parameter() const noexcept {
    return receiver_member().member_element();
  }
  [[nodiscard]] ReferenceUsage* receiver_parameter() noexcept { return receiver_member().member_element(); }
  /// The value expressions of the two parameters, or null.
  [[nodiscard]] const Expression* payload_argument() const noexcept { return payload_member().argument(); }
  [[nodiscard]] const Expression* receiver_argument() const noexcept { return receiver_member().argument(); }

#include "sysml.model/generated/members/accept_action_usage.inc"
};

/// The metaclass `SysML::Systems::AssignmentActionUsage`: `assign target.referent := value`.
class AssignmentActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~AssignmentActionUsage() override;

  [[nodiscard]] const ReferenceUsage* target_parameter() const noexcept { return target_member().member_element(); }
  /// The target parameter's value; a target slot whose member is no
  /// ReferenceUsage is a contract failure.
  [[nodiscard]] const Expression* target_argument() const noexcept { return target_member().argument(); }
  /// The assigned feature (referenced, or owned when it is a chain).
  [[nodiscard]] const Feature* referent() const noexcept { return referent_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* value_parameter() const noexcept { return value_member().member_element(); }
  /// The assigned value; as `target_argument`.
  [[nodiscard]] const Expression* value_expression() const noexcept { return value_member().argument(); }

#include "sysml.model/generated/members/assignment_action_usage.inc"
};

/// The metaclass `SysML::Systems::IfActionUsage`.
class IfActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~IfActionUsage() override;

  /// The condition, when the slot holds an expression.
  [[nodiscard]] const Expression* if_argument() const noexcept { return if_argument_member().member_element(); }
  /// The branches, when the slots hold action usages.
  [[nodiscard]] const ActionUsage* then_action() const noexcept { return then_action_member().member_element(); }
  [[nodiscard]] const ActionUsage* else_action() const noexcept { return else_action_member().member_element(); }

#include "sysml.model/generated/members/if_action_usage.inc"
};

/// The metaclass `SysML::Systems::SendActionUsage`. Its three arguments
/// are given through the parameter slots or by position among the body's
/// input parameters (`send x via p to q`, or `send (x, p, q)`).
class SendActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~SendActionUsage() override;

  [[nodiscard]] const ReferenceUsage* payload_parameter() const noexcept { return payload_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* sender_parameter() const noexcept { return sender_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* receiver_parameter() const noexcept {
    return receiver_member().member_element();
  }
  /// The slot parameter's value when it has one; else, when both other
  /// slots are empty, the positional argument 0.
  [[nodiscard]] const Expression* payload_argument() const noexcept;
  /// The slot parameter's value when it has one; else, when the receiver
  /// slot is empty, the positional argument 0 (a filled payload slot) or 1.
  [[nodiscard]] const Expression* sender_argument() const noexcept;
  /// The slot parameter's value when it has one; else the positional
  /// argument numbered by how many of the payload and sender slots are
  /// empty.
  [[nodiscard]] const Expression* receiver_argument() const noexcept;
  /// The value of the n-th input parameter of the body (from 0): every
  /// parameter membership counts, other feature memberships when their
  /// feature is directed in or inout. Null when there are fewer. A feature
  /// membership whose member is no feature is a contract failure.
  [[nodiscard]] const Expression* positional_argument(std::size_t n) const noexcept;

#include "sysml.model/generated/members/send_action_usage.inc"
};

/// The metaclass `SysML::Systems::TerminateActionUsage`.
class TerminateActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~TerminateActionUsage() override;

  [[nodiscard]] const ReferenceUsage* terminated_occurrence_parameter() const noexcept {
    return terminated_occurrence_member().member_element();
  }
  [[nodiscard]] const Expression* terminated_occurrence_argument() const noexcept {
    return terminated_occurrence_member().argument();
  }

#include "sysml.model/generated/members/terminate_action_usage.inc"
};

/// The metaclass `SysML::Systems::StateUsage`.
class StateUsage : public ActionUsage, public StateMixin {
 public:
  using ActionUsage::ActionUsage;
  ~StateUsage() override;

  /// Whether `feature` is a substate of a state whose parallel flag is
  /// `is_parallel`: composite, not owned through a StateSubactionMembership,
  /// and owned by a state definition or usage with that flag.
  [[nodiscard]] static bool is_substate_usage(const Feature& feature, bool is_parallel) noexcept;

#include "sysml.model/generated/members/state_usage.inc"
};

/// The metaclass `SysML::Systems::ExhibitStateUsage`.
class ExhibitStateUsage final : public StateUsage, public PerformActionUsageMixin {
 public:
  using StateUsage::StateUsage;
  ~ExhibitStateUsage() override;

  /// The state the usage exhibits: the target of its first reference
  /// subsetting (the end of its chain, when chained) when that is a state
  /// usage; null otherwise.
  [[nodiscard]] const StateUsage* exhibited_state() const noexcept;
};

}  // namespace vorlan::sysml
