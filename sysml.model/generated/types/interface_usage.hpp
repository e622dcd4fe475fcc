// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connection_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::InterfaceUsage`; adds no state and overrides nothing.
class InterfaceUsage final : public ConnectionUsage {
 public:
  using ConnectionUsage::ConnectionUsage;
};

}  // namespace vorlan::sysml
