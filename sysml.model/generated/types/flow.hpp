// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Flow`; adds no state and overrides nothing.
class Flow : public Connector, public StepMixin, public FlowMixin {
 public:
  using Connector::Connector;
};

}  // namespace vorlan::sysml
