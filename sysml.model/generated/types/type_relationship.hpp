// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/relationship.hpp"

namespace vorlan::sysml::detail {

/// Shared base of Specialization, TypeFeaturing, FeatureInverting, Conjugation, Disjoining; adds nothing so far.
class TypeRelationship : public Relationship {
 public:
  using Relationship::Relationship;
};

}  // namespace vorlan::sysml::detail
