// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/namespace.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Type`; adds no state and overrides nothing.
class Type : public Namespace {
 public:
  using Namespace::Namespace;
};

}  // namespace vorlan::sysml
