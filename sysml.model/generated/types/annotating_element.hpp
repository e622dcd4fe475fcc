// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/element.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `KerML::Root::AnnotatingElement`; adds no state and overrides nothing.
class AnnotatingElement : public Element, public AnnotatingElementMixin {
 public:
  using Element::Element;
};

}  // namespace vorlan::sysml
