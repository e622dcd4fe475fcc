// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/import.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::MembershipExpose`; adds no state and overrides nothing.
class MembershipExpose final : public MembershipImport {
 public:
  using MembershipImport::MembershipImport;
};

}  // namespace vorlan::sysml
