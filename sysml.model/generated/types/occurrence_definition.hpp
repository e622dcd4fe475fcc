// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::OccurrenceDefinition`; adds no state and overrides nothing.
class OccurrenceDefinition : public Definition {
 public:
  using Definition::Definition;
};

}  // namespace vorlan::sysml
