// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/literal_expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::LiteralInfinity`; adds no state and overrides nothing.
class LiteralInfinity final : public LiteralExpression {
 public:
  using LiteralExpression::LiteralExpression;
};

}  // namespace vorlan::sysml
