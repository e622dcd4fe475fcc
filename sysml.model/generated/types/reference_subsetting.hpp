// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/subsetting.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::ReferenceSubsetting`; adds no state and overrides nothing.
class ReferenceSubsetting final : public Subsetting {
 public:
  using Subsetting::Subsetting;
};

}  // namespace vorlan::sysml
