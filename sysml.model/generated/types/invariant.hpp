// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/boolean_expression.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Invariant`; adds no state and overrides nothing.
class Invariant final : public BooleanExpression, public InvariantMixin {
 public:
  using BooleanExpression::BooleanExpression;
};

}  // namespace vorlan::sysml
