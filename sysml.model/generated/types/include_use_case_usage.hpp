// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/use_case_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::IncludeUseCaseUsage`; adds no state and overrides nothing.
class IncludeUseCaseUsage final : public UseCaseUsage, public PerformActionUsageMixin {
 public:
  using UseCaseUsage::UseCaseUsage;
};

}  // namespace vorlan::sysml
