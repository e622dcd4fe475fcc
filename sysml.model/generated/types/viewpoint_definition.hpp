// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ViewpointDefinition`; adds no state and overrides nothing.
class ViewpointDefinition final : public RequirementDefinition {
 public:
  using RequirementDefinition::RequirementDefinition;
};

}  // namespace vorlan::sysml
