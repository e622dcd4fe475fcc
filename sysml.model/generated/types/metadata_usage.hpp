// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/item_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::MetadataUsage`; adds no state and overrides nothing.
class MetadataUsage final : public ItemUsage, public MetadataFeatureMixin {
 public:
  using ItemUsage::ItemUsage;
};

}  // namespace vorlan::sysml
