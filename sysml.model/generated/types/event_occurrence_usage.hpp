// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/occurrence_usage.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::EventOccurrenceUsage`; adds no state and overrides nothing.
class EventOccurrenceUsage final : public OccurrenceUsage, public EventOccurrenceUsageMixin {
 public:
  using OccurrenceUsage::OccurrenceUsage;
};

}  // namespace vorlan::sysml
