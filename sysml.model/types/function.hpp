// The classes that bring `FunctionMixin` into the tree: `Function` (and
// through it `Predicate`), `ConstraintDefinition` (requirement, concern and
// viewpoint definitions) and `CalculationDefinition` (the case
// definitions). Each owns the result-expression slot of
// `ResultExpressionMixin`: it empties the slot on reset and visits it after
// the body.
#pragma once

#include "sysml.model/generated/types/action_definition.hpp"
#include "sysml.model/generated/types/behavior.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Function`.
class Function : public Behavior, public FunctionMixin {
 public:
  using Behavior::Behavior;
  ~Function() override;
  void do_reset() override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::ConstraintDefinition`.
class ConstraintDefinition : public OccurrenceDefinition, public BehaviorMixin, public FunctionMixin {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
  ~ConstraintDefinition() override;
  void do_reset() override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::CalculationDefinition`.
class CalculationDefinition : public ActionDefinition, public FunctionMixin {
 public:
  using ActionDefinition::ActionDefinition;
  ~CalculationDefinition() override;
  void do_reset() override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
#include "sysml.model/generated/members/calculation_definition.inc"
};

}  // namespace vorlan::sysml
