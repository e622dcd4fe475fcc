// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/feature_typing.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::ConjugatedPortTyping`; adds no state and overrides nothing.
class ConjugatedPortTyping final : public FeatureTyping {
 public:
  using FeatureTyping::FeatureTyping;
};

}  // namespace vorlan::sysml
