// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/part_definition.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ViewDefinition`; adds selectors only.
class ViewDefinition final : public PartDefinition, public ViewMixin {
 public:
  using PartDefinition::PartDefinition;
#include "sysml.model/generated/members/view_definition.inc"
};

}  // namespace vorlan::sysml
