// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/attribute_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::EnumerationDefinition`; adds no state and overrides nothing.
class EnumerationDefinition final : public AttributeDefinition {
 public:
  using AttributeDefinition::AttributeDefinition;
};

}  // namespace vorlan::sysml
