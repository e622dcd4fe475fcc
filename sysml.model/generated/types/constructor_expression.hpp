// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::ConstructorExpression`; adds no state and overrides nothing.
class ConstructorExpression final : public InstantiationExpression {
 public:
  using InstantiationExpression::InstantiationExpression;
};

}  // namespace vorlan::sysml
