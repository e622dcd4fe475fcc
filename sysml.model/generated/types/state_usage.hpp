// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::StateUsage`; adds selectors only.
class StateUsage : public ActionUsage, public StateMixin {
 public:
  using ActionUsage::ActionUsage;
#include "sysml.model/generated/members/state_usage.inc"
};

}  // namespace vorlan::sysml
