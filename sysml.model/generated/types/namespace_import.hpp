// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/import.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::NamespaceImport`; adds no state and overrides nothing.
class NamespaceImport : public Import {
 public:
  using Import::Import;
};

}  // namespace vorlan::sysml
