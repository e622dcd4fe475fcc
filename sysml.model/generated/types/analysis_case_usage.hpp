// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AnalysisCaseUsage`; adds selectors only.
class AnalysisCaseUsage final : public CaseUsage {
 public:
  using CaseUsage::CaseUsage;
#include "sysml.model/generated/members/analysis_case_usage.inc"
};

}  // namespace vorlan::sysml
