// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::InterfaceDefinition`; adds no state and overrides nothing.
class InterfaceDefinition final : public ConnectionDefinition {
 public:
  using ConnectionDefinition::ConnectionDefinition;
};

}  // namespace vorlan::sysml
