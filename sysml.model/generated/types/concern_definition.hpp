// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/requirement_definition.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConcernDefinition`; adds no state and overrides nothing.
class ConcernDefinition final : public RequirementDefinition {
 public:
  using RequirementDefinition::RequirementDefinition;
};

}  // namespace vorlan::sysml
