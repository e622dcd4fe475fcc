// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/association.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Interaction`; adds no state and overrides nothing.
class Interaction final : public Association, public BehaviorMixin {
 public:
  using Association::Association;
};

}  // namespace vorlan::sysml
