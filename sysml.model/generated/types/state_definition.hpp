// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::StateDefinition`; adds selectors only.
class StateDefinition final : public ActionDefinition, public StateMixin {
 public:
  using ActionDefinition::ActionDefinition;
#include "sysml.model/generated/members/state_definition.inc"
};

}  // namespace vorlan::sysml
