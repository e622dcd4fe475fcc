// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/classifier.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Class`; adds no state and overrides nothing.
class Class : public Classifier {
 public:
  using Classifier::Classifier;
};

}  // namespace vorlan::sysml
