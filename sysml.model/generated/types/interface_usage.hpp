// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::InterfaceUsage`; adds selectors only.
class InterfaceUsage final : public ConnectionUsage {
 public:
  using ConnectionUsage::ConnectionUsage;
#include "sysml.model/generated/members/interface_usage.inc"
};

}  // namespace vorlan::sysml
