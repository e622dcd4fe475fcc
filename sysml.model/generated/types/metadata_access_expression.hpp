// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::MetadataAccessExpression`; adds no state and overrides nothing.
class MetadataAccessExpression final : public Expression {
 public:
  using Expression::Expression;
};

}  // namespace vorlan::sysml
