// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/parameter_membership.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::SubjectMembership`; adds no state and overrides nothing.
class SubjectMembership final : public ParameterMembership {
 public:
  using ParameterMembership::ParameterMembership;
};

}  // namespace vorlan::sysml
