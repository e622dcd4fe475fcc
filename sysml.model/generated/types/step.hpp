// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Step`; adds no state and overrides nothing.
class Step : public Feature, public StepMixin {
 public:
  using Feature::Feature;
};

}  // namespace vorlan::sysml
