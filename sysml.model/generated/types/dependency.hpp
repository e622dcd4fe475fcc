// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/relationship.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::Dependency`; adds no state and overrides nothing.
class Dependency final : public Relationship {
 public:
  using Relationship::Relationship;
};

}  // namespace vorlan::sysml
