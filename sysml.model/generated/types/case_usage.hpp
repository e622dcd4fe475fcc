// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/calculation_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::CaseUsage`; adds no state and overrides nothing.
class CaseUsage : public CalculationUsage, public CaseMixin {
 public:
  using CalculationUsage::CalculationUsage;
};

}  // namespace vorlan::sysml
