// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/occurrence_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::PortUsage`; adds selectors only.
class PortUsage final : public OccurrenceUsage {
 public:
  using OccurrenceUsage::OccurrenceUsage;
#include "sysml.model/generated/members/port_usage.inc"
};

}  // namespace vorlan::sysml
