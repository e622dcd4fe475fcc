// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/case_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::UseCaseDefinition`; adds selectors only.
class UseCaseDefinition final : public CaseDefinition {
 public:
  using CaseDefinition::CaseDefinition;
#include "sysml.model/generated/members/use_case_definition.inc"
};

}  // namespace vorlan::sysml
