// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConcernUsage`; adds selectors only.
class ConcernUsage final : public RequirementUsage {
 public:
  using RequirementUsage::RequirementUsage;
#include "sysml.model/generated/members/concern_usage.inc"
};

}  // namespace vorlan::sysml
