// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/subsetting.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Redefinition`; adds no state and overrides nothing.
class Redefinition final : public Subsetting {
 public:
  using Subsetting::Subsetting;
};

}  // namespace vorlan::sysml
