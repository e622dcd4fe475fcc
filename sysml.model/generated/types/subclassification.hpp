// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/specialization.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Subclassification`; adds no state and overrides nothing.
class Subclassification final : public Specialization {
 public:
  using Specialization::Specialization;
};

}  // namespace vorlan::sysml
