// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/occurrence_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::PortDefinition`; adds no state and overrides nothing.
class PortDefinition : public OccurrenceDefinition {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
};

}  // namespace vorlan::sysml
