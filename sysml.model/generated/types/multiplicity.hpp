// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Multiplicity`; adds no state and overrides nothing.
class Multiplicity : public Feature {
 public:
  using Feature::Feature;
};

}  // namespace vorlan::sysml
