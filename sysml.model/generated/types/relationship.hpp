// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `KerML::Root::Relationship`; adds no state and overrides nothing.
class Relationship : public Element {
 public:
  using Element::Element;
};

}  // namespace vorlan::sysml
