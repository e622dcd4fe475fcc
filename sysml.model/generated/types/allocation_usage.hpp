// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AllocationUsage`; adds selectors only.
class AllocationUsage final : public ConnectionUsage {
 public:
  using ConnectionUsage::ConnectionUsage;
#include "sysml.model/generated/members/allocation_usage.inc"
};

}  // namespace vorlan::sysml
