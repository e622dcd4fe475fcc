// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/classifier.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::Association`; adds no state and overrides nothing.
class Association : public Classifier, public AssociationMixin {
 public:
  using Classifier::Classifier;
};

}  // namespace vorlan::sysml
