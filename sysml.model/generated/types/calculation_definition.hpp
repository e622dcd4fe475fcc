// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::CalculationDefinition`; adds no state and overrides nothing.
class CalculationDefinition : public ActionDefinition, public FunctionMixin {
 public:
  using ActionDefinition::ActionDefinition;
};

}  // namespace vorlan::sysml
