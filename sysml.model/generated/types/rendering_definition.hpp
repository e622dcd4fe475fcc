// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/part_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::RenderingDefinition`; adds selectors only.
class RenderingDefinition final : public PartDefinition {
 public:
  using PartDefinition::PartDefinition;
#include "sysml.model/generated/members/rendering_definition.inc"
};

}  // namespace vorlan::sysml
