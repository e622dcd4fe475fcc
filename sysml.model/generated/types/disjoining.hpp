// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/type_relationship.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Disjoining`; adds no state and overrides nothing.
class Disjoining final : public detail::TypeRelationship {
 public:
  using detail::TypeRelationship::TypeRelationship;
};

}  // namespace vorlan::sysml
