// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/occurrence_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ItemUsage`; adds no state and overrides nothing.
class ItemUsage : public OccurrenceUsage, public ItemUsageMixin {
 public:
  using OccurrenceUsage::OccurrenceUsage;
};

}  // namespace vorlan::sysml
