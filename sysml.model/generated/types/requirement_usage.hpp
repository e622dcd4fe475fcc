// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::RequirementUsage`; adds selectors only.
class RequirementUsage : public ConstraintUsage, public RequirementMixin {
 public:
  using ConstraintUsage::ConstraintUsage;
#include "sysml.model/generated/members/requirement_usage.inc"
};

}  // namespace vorlan::sysml
