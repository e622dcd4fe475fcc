// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/connector.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::BindingConnector`; adds no state and overrides nothing.
class BindingConnector final : public Connector {
 public:
  using Connector::Connector;
};

}  // namespace vorlan::sysml
