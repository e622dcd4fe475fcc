// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::NullExpression`; adds no state and overrides nothing.
class NullExpression final : public Expression {
 public:
  using Expression::Expression;
};

}  // namespace vorlan::sysml
