// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/part_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ViewUsage`; adds selectors only.
class ViewUsage final : public PartUsage, public ViewMixin {
 public:
  using PartUsage::PartUsage;
#include "sysml.model/generated/members/view_usage.inc"
};

}  // namespace vorlan::sysml
