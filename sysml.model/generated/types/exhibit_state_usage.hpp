// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/state_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ExhibitStateUsage`; adds no state and overrides nothing.
class ExhibitStateUsage final : public StateUsage, public PerformActionUsageMixin {
 public:
  using StateUsage::StateUsage;
};

}  // namespace vorlan::sysml
