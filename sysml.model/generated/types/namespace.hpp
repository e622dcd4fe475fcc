// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::Namespace`; adds no state and overrides nothing.
class Namespace : public Element {
 public:
  using Element::Element;
};

}  // namespace vorlan::sysml
