// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/owning_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::FeatureMembership`; adds no state and overrides nothing.
class FeatureMembership : public OwningMembership {
 public:
  using OwningMembership::OwningMembership;
};

}  // namespace vorlan::sysml
