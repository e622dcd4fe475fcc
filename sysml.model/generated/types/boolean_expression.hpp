// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::BooleanExpression`; adds no state and overrides nothing.
class BooleanExpression : public Expression, public BooleanExpressionMixin {
 public:
  using Expression::Expression;
};

}  // namespace vorlan::sysml
