// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/class.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Structure`; adds no state and overrides nothing.
class Structure : public Class {
 public:
  using Class::Class;
};

}  // namespace vorlan::sysml
