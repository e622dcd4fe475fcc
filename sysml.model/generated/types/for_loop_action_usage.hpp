// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/loop_action_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ForLoopActionUsage`; adds no state and overrides nothing.
class ForLoopActionUsage final : public LoopActionUsage {
 public:
  using LoopActionUsage::LoopActionUsage;
};

}  // namespace vorlan::sysml
