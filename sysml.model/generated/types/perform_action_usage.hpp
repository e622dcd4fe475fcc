// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::PerformActionUsage`; adds no state and overrides nothing.
class PerformActionUsage final : public ActionUsage, public PerformActionUsageMixin {
 public:
  using ActionUsage::ActionUsage;
};

}  // namespace vorlan::sysml
