// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Classifier`; adds no state and overrides nothing.
class Classifier : public Type {
 public:
  using Type::Type;
};

}  // namespace vorlan::sysml
