// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `SysML::Systems::LoopActionUsage`; adds no state and overrides nothing.
class LoopActionUsage : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
};

}  // namespace vorlan::sysml
