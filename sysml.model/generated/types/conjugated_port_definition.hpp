// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/port_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConjugatedPortDefinition`; adds no state and overrides nothing.
class ConjugatedPortDefinition final : public PortDefinition {
 public:
  using PortDefinition::PortDefinition;
};

}  // namespace vorlan::sysml
