// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConcernUsage`; adds no state and overrides nothing.
class ConcernUsage final : public RequirementUsage {
 public:
  using RequirementUsage::RequirementUsage;
};

}  // namespace vorlan::sysml
