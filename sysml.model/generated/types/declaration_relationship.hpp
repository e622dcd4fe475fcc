// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/relationship.hpp"

namespace vorlan::sysml::detail {

/// Shared base of FeatureChaining, Intersecting, Unioning, Differencing; adds nothing so far.
class DeclarationRelationship : public Relationship {
 public:
  using Relationship::Relationship;
};

}  // namespace vorlan::sysml::detail
