// The usages that are expressions: `CalculationUsage` (and through it the
// case and use-case usages) and `ConstraintUsage` (requirement, concern,
// viewpoint, assertion and satisfaction usages). Each owns the
// result-expression slot of `ResultExpressionMixin`: it empties the slot on
// reset (after which Feature's reset empties the feature's own slots) and
// visits it after the body. Their evaluability is fixed at false.
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/generated/types/occurrence_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::CalculationUsage`.
class CalculationUsage : public ActionUsage, public ExpressionMixin, public ResultExpressionMixin {
 public:
  using ActionUsage::ActionUsage;
  ~CalculationUsage() override;
  void do_reset() override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
#include "sysml.model/generated/members/calculation_usage.inc"
};

/// The metaclass `SysML::Systems::ConstraintUsage`.
class ConstraintUsage : public OccurrenceUsage,
                        public StepMixin,
                        public ExpressionMixin,
                        public BooleanExpressionMixin,
                        public ResultExpressionMixin {
 public:
  using OccurrenceUsage::OccurrenceUsage;
  ~ConstraintUsage() override;
  void do_reset() override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
#include "sysml.model/generated/members/constraint_usage.inc"
};

}  // namespace vorlan::sysml
