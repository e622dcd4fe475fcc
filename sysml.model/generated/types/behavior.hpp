// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/class.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Behavior`; adds no state and overrides nothing.
class Behavior : public Class, public BehaviorMixin {
 public:
  using Class::Class;
};

}  // namespace vorlan::sysml
