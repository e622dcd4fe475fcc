// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/import.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::NamespaceExpose`; adds no state and overrides nothing.
class NamespaceExpose final : public NamespaceImport {
 public:
  using NamespaceImport::NamespaceImport;
};

}  // namespace vorlan::sysml
