// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/conjugation.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::PortConjugation`; adds no state and overrides nothing.
class PortConjugation final : public Conjugation {
 public:
  using Conjugation::Conjugation;
};

}  // namespace vorlan::sysml
