// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::VerificationCaseUsage`; adds no state and overrides nothing.
class VerificationCaseUsage final : public CaseUsage {
 public:
  using CaseUsage::CaseUsage;
};

}  // namespace vorlan::sysml
