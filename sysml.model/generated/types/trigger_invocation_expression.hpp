// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/invocation_expression.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::TriggerInvocationExpression`; adds no state and overrides nothing.
class TriggerInvocationExpression final : public InvocationExpression, public InstantiationMixin {
 public:
  using InvocationExpression::InvocationExpression;
};

}  // namespace vorlan::sysml
