// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::SuccessionAsUsage`; adds no state and overrides nothing.
class SuccessionAsUsage final : public ConnectorAsUsage, public SuccessionMixin {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
};

}  // namespace vorlan::sysml
