// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::FlowDefinition`; adds selectors only.
class FlowDefinition final : public ActionDefinition, public AssociationMixin {
 public:
  using ActionDefinition::ActionDefinition;
#include "sysml.model/generated/members/flow_definition.inc"
};

}  // namespace vorlan::sysml
