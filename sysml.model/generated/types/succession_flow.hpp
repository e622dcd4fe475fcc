// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/flow.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::SuccessionFlow`; adds no state and overrides nothing.
class SuccessionFlow final : public Flow, public SuccessionMixin {
 public:
  using Flow::Flow;
};

}  // namespace vorlan::sysml
