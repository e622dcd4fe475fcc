// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/expression_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AssertConstraintUsage`; adds no state and overrides nothing.
class AssertConstraintUsage final : public ConstraintUsage, public AssertConstraintUsageMixin {
 public:
  using ConstraintUsage::ConstraintUsage;
};

}  // namespace vorlan::sysml
