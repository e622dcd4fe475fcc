// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/feature_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::ResultExpressionMembership`; adds no state and overrides nothing.
class ResultExpressionMembership final : public FeatureMembership {
 public:
  using FeatureMembership::FeatureMembership;
};

}  // namespace vorlan::sysml
