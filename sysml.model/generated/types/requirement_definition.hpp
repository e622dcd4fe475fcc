// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/function.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::RequirementDefinition`; adds no state and overrides nothing.
class RequirementDefinition : public ConstraintDefinition, public RequirementMixin {
 public:
  using ConstraintDefinition::ConstraintDefinition;
};

}  // namespace vorlan::sysml
