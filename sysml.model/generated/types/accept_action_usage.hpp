// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AcceptActionUsage`; adds no state and overrides nothing.
class AcceptActionUsage final : public ActionUsage {
 public:
  using ActionUsage::ActionUsage;
};

}  // namespace vorlan::sysml
