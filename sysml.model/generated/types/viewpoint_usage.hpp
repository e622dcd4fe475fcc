// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ViewpointUsage`; adds selectors only.
class ViewpointUsage final : public RequirementUsage {
 public:
  using RequirementUsage::RequirementUsage;
#include "sysml.model/generated/members/viewpoint_usage.inc"
};

}  // namespace vorlan::sysml
