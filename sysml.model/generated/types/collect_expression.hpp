// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::CollectExpression`; adds no state and overrides nothing.
class CollectExpression final : public OperatorExpression {
 public:
  using OperatorExpression::OperatorExpression;
};

}  // namespace vorlan::sysml
