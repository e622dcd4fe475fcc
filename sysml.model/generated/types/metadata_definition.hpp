// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/item_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::MetadataDefinition`; adds no state and overrides nothing.
class MetadataDefinition final : public ItemDefinition {
 public:
  using ItemDefinition::ItemDefinition;
};

}  // namespace vorlan::sysml
