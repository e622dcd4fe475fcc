// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::SatisfyRequirementUsage`; adds no state and overrides nothing.
class SatisfyRequirementUsage final : public RequirementUsage, public AssertConstraintUsageMixin {
 public:
  using RequirementUsage::RequirementUsage;
};

}  // namespace vorlan::sysml
