// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/function.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Predicate`; adds no state and overrides nothing.
class Predicate final : public Function {
 public:
  using Function::Function;
};

}  // namespace vorlan::sysml
