// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `SysML::Systems::ConnectorAsUsage`; adds no state and overrides nothing.
class ConnectorAsUsage : public Usage, public ConnectorMixin {
 public:
  using Usage::Usage;
};

}  // namespace vorlan::sysml
