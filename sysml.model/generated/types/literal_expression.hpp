// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `KerML::Kernel::LiteralExpression`; adds no state and overrides nothing.
class LiteralExpression : public Expression {
 public:
  using Expression::Expression;
};

}  // namespace vorlan::sysml
