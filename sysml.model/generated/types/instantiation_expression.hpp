// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/expression.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `KerML::Kernel::InstantiationExpression`; adds no state and overrides nothing.
class InstantiationExpression : public Expression {
 public:
  using Expression::Expression;
};

}  // namespace vorlan::sysml
