// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConnectionUsage`; adds selectors only.
class ConnectionUsage : public ConnectorAsUsage, public OccurrenceUsageMixin, public ItemUsageMixin, public PartUsageMixin {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
#include "sysml.model/generated/members/connection_usage.inc"
};

}  // namespace vorlan::sysml
