// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/instantiation_expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::InvocationExpression`; adds no state and overrides nothing.
class InvocationExpression : public InstantiationExpression {
 public:
  using InstantiationExpression::InstantiationExpression;
};

}  // namespace vorlan::sysml
