// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/parameter_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::ReturnParameterMembership`; adds no state and overrides nothing.
class ReturnParameterMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
};

}  // namespace vorlan::sysml
