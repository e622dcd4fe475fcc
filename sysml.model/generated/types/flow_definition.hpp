// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::FlowDefinition`; adds no state and overrides nothing.
class FlowDefinition final : public ActionDefinition, public AssociationMixin {
 public:
  using ActionDefinition::ActionDefinition;
};

}  // namespace vorlan::sysml
