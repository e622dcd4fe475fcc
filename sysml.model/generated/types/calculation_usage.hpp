// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/action_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::CalculationUsage`; adds no state and overrides nothing.
class CalculationUsage : public ActionUsage, public ExpressionMixin, public ResultExpressionMixin {
 public:
  using ActionUsage::ActionUsage;
};

}  // namespace vorlan::sysml
