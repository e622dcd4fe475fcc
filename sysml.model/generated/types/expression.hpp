// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/step.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Expression`; adds no state and overrides nothing.
class Expression : public Step, public ExpressionMixin, public ResultExpressionMixin {
 public:
  using Step::Step;
};

}  // namespace vorlan::sysml
