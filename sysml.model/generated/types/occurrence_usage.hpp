// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::OccurrenceUsage`; adds no state and overrides nothing.
class OccurrenceUsage : public Usage, public OccurrenceUsageMixin {
 public:
  using Usage::Usage;
};

}  // namespace vorlan::sysml
