// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/association.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::AssociationStructure`; adds no state and overrides nothing.
class AssociationStructure final : public Association {
 public:
  using Association::Association;
};

}  // namespace vorlan::sysml
