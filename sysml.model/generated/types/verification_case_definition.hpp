// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::VerificationCaseDefinition`; adds no state and overrides nothing.
class VerificationCaseDefinition final : public CaseDefinition {
 public:
  using CaseDefinition::CaseDefinition;
};

}  // namespace vorlan::sysml
