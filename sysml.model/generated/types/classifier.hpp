// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Core::Classifier`; adds selectors only.
class Classifier : public Type {
 public:
  using Type::Type;
#include "sysml.model/generated/members/classifier.inc"
};

}  // namespace vorlan::sysml
