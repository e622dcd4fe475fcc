// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/flow.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::SuccessionFlowUsage`; adds no state and overrides nothing.
class SuccessionFlowUsage final : public FlowUsage, public SuccessionMixin {
 public:
  using FlowUsage::FlowUsage;
};

}  // namespace vorlan::sysml
