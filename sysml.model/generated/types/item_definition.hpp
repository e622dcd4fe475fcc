// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ItemDefinition`; adds no state and overrides nothing.
class ItemDefinition : public OccurrenceDefinition {
 public:
  using OccurrenceDefinition::OccurrenceDefinition;
};

}  // namespace vorlan::sysml
