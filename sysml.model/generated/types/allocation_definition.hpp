// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AllocationDefinition`; adds selectors only.
class AllocationDefinition final : public ConnectionDefinition {
 public:
  using ConnectionDefinition::ConnectionDefinition;
#include "sysml.model/generated/members/allocation_definition.inc"
};

}  // namespace vorlan::sysml
