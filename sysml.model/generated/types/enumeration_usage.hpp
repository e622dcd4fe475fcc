// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/attribute_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::EnumerationUsage`; adds selectors only.
class EnumerationUsage final : public AttributeUsage {
 public:
  using AttributeUsage::AttributeUsage;
#include "sysml.model/generated/members/enumeration_usage.inc"
};

}  // namespace vorlan::sysml
