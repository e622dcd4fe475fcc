// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::FlowEnd`; adds no state and overrides nothing.
class FlowEnd final : public Feature {
 public:
  using Feature::Feature;
};

}  // namespace vorlan::sysml
