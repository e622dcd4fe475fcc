// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/connector.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::BindingConnectorAsUsage`; adds no state and overrides nothing.
class BindingConnectorAsUsage final : public ConnectorAsUsage {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
};

}  // namespace vorlan::sysml
