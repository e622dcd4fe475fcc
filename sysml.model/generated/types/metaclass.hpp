// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/structure.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Metaclass`; adds no state and overrides nothing.
class Metaclass final : public Structure {
 public:
  using Structure::Structure;
};

}  // namespace vorlan::sysml
