// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::InterfaceDefinition`; adds selectors only.
class InterfaceDefinition final : public ConnectionDefinition {
 public:
  using ConnectionDefinition::ConnectionDefinition;
#include "sysml.model/generated/members/interface_definition.inc"
};

}  // namespace vorlan::sysml
