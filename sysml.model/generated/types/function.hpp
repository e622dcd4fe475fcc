// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/behavior.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Function`; adds no state and overrides nothing.
class Function : public Behavior, public FunctionMixin {
 public:
  using Behavior::Behavior;
};

}  // namespace vorlan::sysml
