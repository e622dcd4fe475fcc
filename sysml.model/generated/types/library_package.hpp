// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/package.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::LibraryPackage`; adds no state and overrides nothing.
class LibraryPackage final : public Package {
 public:
  using Package::Package;
};

}  // namespace vorlan::sysml
