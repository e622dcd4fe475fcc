// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/occurrence_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConstraintDefinition`; adds no state and overrides nothing.
class ConstraintDefinition : public OccurrenceDefinition, public BehaviorMixin, public FunctionMixin {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
};

}  // namespace vorlan::sysml
