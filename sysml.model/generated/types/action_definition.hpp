// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ActionDefinition`; adds no state and overrides nothing.
class ActionDefinition : public OccurrenceDefinition, public ActionDefinitionMixin {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
};

}  // namespace vorlan::sysml
