// `SatisfyRequirementUsage`: an assertion that a requirement is satisfied,
// with the satisfaction subject in its slot (a SubjectMembership of a
// reference usage). The slot is emptied on reset and visited before the
// requirement usage's body.
#pragma once

#include "sysml.model/generated/types/requirement_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::SatisfyRequirementUsage`.
class SatisfyRequirementUsage final : public RequirementUsage, public AssertConstraintUsageMixin {
 public:
  using RequirementUsage::RequirementUsage;
  ~SatisfyRequirementUsage() override;

  void do_reset() override;
  /// The satisfaction subject's membership, then the constraint usage's body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/satisfy_requirement_usage.inc"
};

}  // namespace vorlan::sysml
