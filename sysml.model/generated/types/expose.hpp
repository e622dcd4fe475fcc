// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/import.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `SysML::Systems::Expose`; adds no state and overrides nothing.
class Expose final : public Import {
 public:
  using Import::Import;
};

}  // namespace vorlan::sysml
