// The loop actions: `LoopActionUsage`, the base of the while and for
// loops, with the body action in its slot (a ParameterMembership of an
// action usage); `ForLoopActionUsage` with the loop variable and the
// sequence; `WhileLoopActionUsage` with its condition and the optional
// until condition. Every slot is emptied on reset and visited before the
// body list.
//
// Visit orders: a for loop visits its loop variable and sequence, then the
// body action, then the body list; a while loop its condition, the body
// action, the until condition, then the body list (the base's slot sits
// between its own two, as the source writes them).
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"

namespace vorlan::sysml {

class ReferenceUsage;

/// The abstract metaclass `SysML::Systems::LoopActionUsage`.
class LoopActionUsage : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
  ~LoopActionUsage() override;

  /// The body action, or null.
  [[nodiscard]] const ActionUsage* body_action() const noexcept { return body_action_member().member_element(); }

#include "sysml.model/generated/members/loop_action_usage.inc"
};

/// The metaclass `SysML::Systems::ForLoopActionUsage`: `for v in seq action`.
class ForLoopActionUsage final : public LoopActionUsage {
 public:
  using LoopActionUsage::LoopActionUsage;
  ~ForLoopActionUsage() override;

  [[nodiscard]] const ReferenceUsage* loop_variable() const noexcept { return loop_variable_member().member_element(); }
  [[nodiscard]] const ReferenceUsage* seq_parameter() const noexcept { return seq_member().member_element(); }
  /// The sequence expression: the value of the seq parameter; null when the
  /// parameter, its value or its ReferenceUsage is missing or of another
  /// kind (never a contract failure).
  [[nodiscard]] const Expression* seq_argument() const noexcept;

#include "sysml.model/generated/members/for_loop_action_usage.inc"
};

/// The metaclass `SysML::Systems::WhileLoopActionUsage`: `while c action until u`.
class WhileLoopActionUsage final : public LoopActionUsage {
 public:
  using LoopActionUsage::LoopActionUsage;
  ~WhileLoopActionUsage() override;

  /// The conditions, when the slots hold expressions.
  [[nodiscard]] const Expression* while_argument() const noexcept { return while_argument_member().member_element(); }
  [[nodiscard]] const Expression* until_argument() const noexcept { return until_argument_member().member_element(); }

  /// Empties the three slots, then the feature's reset.
  void do_reset() override;
  /// While argument, body action, until argument, then the body list.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/while_loop_action_usage.inc"
};

}  // namespace vorlan::sysml
