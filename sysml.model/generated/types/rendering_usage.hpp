// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/part_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::RenderingUsage`; adds selectors only.
class RenderingUsage final : public PartUsage {
 public:
  using PartUsage::PartUsage;
#include "sysml.model/generated/members/rendering_usage.inc"
};

}  // namespace vorlan::sysml
