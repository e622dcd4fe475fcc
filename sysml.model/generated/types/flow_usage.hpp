// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connector_as_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::FlowUsage`; adds no state and overrides nothing.
class FlowUsage : public ConnectorAsUsage, public ActionUsageMixin, public OccurrenceUsageMixin, public FlowMixin {
 public:
  using ConnectorAsUsage::ConnectorAsUsage;
};

}  // namespace vorlan::sysml
