// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Connector`; adds no state and overrides nothing.
class Connector : public Feature, public ConnectorMixin {
 public:
  using Feature::Feature;
};

}  // namespace vorlan::sysml
