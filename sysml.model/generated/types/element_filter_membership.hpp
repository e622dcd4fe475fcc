// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/owning_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::ElementFilterMembership`; adds no state and overrides nothing.
class ElementFilterMembership final : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
};

}  // namespace vorlan::sysml
