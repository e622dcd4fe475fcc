// The first KerML rules: elements that hold implied relationships must say
// they include them, and imports state their visibility, private at a
// document's top level.
#pragma once

#include "basic_parser/pipeline/validation.hpp"
#include "sysml.model/generated/classes.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

/// An element with an implied owned relationship has `is_implied_included`
/// set. Text never triggers it (the builder completes every element); models
/// made by programs or read from other formats can.
struct ElementIsImpliedIncluded {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> element, ModelValidationContext context) const;
};

/// Every import (and expose) stores an explicit visibility.
struct ImportExplicitVisibility {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Import> import, ModelValidationContext context) const;
};

/// An import owned by the document's root namespace is private.
struct ImportTopLevelVisibility {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Import> import, ModelValidationContext context) const;
};

}  // namespace vorlan::sysml
