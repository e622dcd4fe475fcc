// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Package`; adds no state and overrides nothing.
class Package : public Namespace {
 public:
  using Namespace::Namespace;
};

}  // namespace vorlan::sysml
