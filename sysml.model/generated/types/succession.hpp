// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Succession`; adds no state and overrides nothing.
class Succession final : public Connector, public SuccessionMixin {
 public:
  using Connector::Connector;
};

}  // namespace vorlan::sysml
