// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/membership.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::OwningMembership`; adds no state and overrides nothing.
class OwningMembership : public Membership {
 public:
  using Membership::Membership;
};

}  // namespace vorlan::sysml
