// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/declaration_relationship.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Unioning`; adds no state and overrides nothing.
class Unioning final : public detail::DeclarationRelationship {
 public:
  using detail::DeclarationRelationship::DeclarationRelationship;
};

}  // namespace vorlan::sysml
