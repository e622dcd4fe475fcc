// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/attribute_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::EnumerationDefinition`; adds selectors only.
class EnumerationDefinition final : public AttributeDefinition {
 public:
  using AttributeDefinition::AttributeDefinition;
#include "sysml.model/generated/members/enumeration_definition.inc"
};

}  // namespace vorlan::sysml
