// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::CaseUsage`; adds selectors only.
class CaseUsage : public CalculationUsage, public CaseMixin {
 public:
  using CalculationUsage::CalculationUsage;
#include "sysml.model/generated/members/case_usage.inc"
};

}  // namespace vorlan::sysml
