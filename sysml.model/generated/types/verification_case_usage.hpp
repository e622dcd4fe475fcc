// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::VerificationCaseUsage`; adds selectors only.
class VerificationCaseUsage final : public CaseUsage {
 public:
  using CaseUsage::CaseUsage;
#include "sysml.model/generated/members/verification_case_usage.inc"
};

}  // namespace vorlan::sysml
