// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_constraint_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::FramedConcernMembership`; adds no state and overrides nothing.
class FramedConcernMembership final : public RequirementConstraintMembership {
 public:
  using RequirementConstraintMembership::RequirementConstraintMembership;
};

}  // namespace vorlan::sysml
