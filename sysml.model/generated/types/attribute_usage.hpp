// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::AttributeUsage`; adds selectors only.
class AttributeUsage : public Usage {
 public:
  using Usage::Usage;
#include "sysml.model/generated/members/attribute_usage.inc"
};

}  // namespace vorlan::sysml
