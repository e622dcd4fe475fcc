// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/occurrence_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::PortUsage`; adds no state and overrides nothing.
class PortUsage final : public OccurrenceUsage {
 public:
  using OccurrenceUsage::OccurrenceUsage;
};

}  // namespace vorlan::sysml
