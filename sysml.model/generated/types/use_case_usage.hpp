// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::UseCaseUsage`; adds selectors only.
class UseCaseUsage : public CaseUsage {
 public:
  using CaseUsage::CaseUsage;
#include "sysml.model/generated/members/use_case_usage.inc"
};

}  // namespace vorlan::sysml
