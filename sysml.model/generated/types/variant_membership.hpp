// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/owning_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::VariantMembership`; adds no state and overrides nothing.
class VariantMembership final : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
};

}  // namespace vorlan::sysml
