// Naming features and implicit names: a feature declared without a name
// and without a short name is known by the names of its naming feature (by
// default the feature it redefines first; the referenced feature of a
// variant, assumed or required constraint; the performed action of a
// perform, exhibit or include usage; the trigger's payload for a
// transition's payload parameter). Analysis stores those names on the
// feature without marking them declared, so name lookup, printing and the
// editor see them; the reset clears them again.
#pragma once

#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml::sema {

/// The naming feature of a feature, or null (missing or unresolved
/// relationships give null; a placeholder first redefinition ends the scan).
/// Reads only; allocates nothing.
[[nodiscard]] const Feature* naming_feature(const Feature& feature) noexcept;

/// The first feature along the naming features of `feature` (itself
/// included) that has a name; null when the chain ends without one or comes
/// back to a feature already met (unnamed features redefining each other).
[[nodiscard]] const Feature* named_naming_feature(const Feature& feature);

/// Copies the source's effective name and short name onto the target as
/// inherited (not declared) names; a missing one clears the target's slot.
void copy_names(const Element& source, Feature& target);

/// Gives an unnamed feature (no declared name, no declared short name) the
/// names of its naming feature; a feature with either declared name, or
/// without a naming feature, is left as it is.
void assign_implicit_names(Feature& feature);

/// The second naming of a feature that has a value: when the worker
/// completes the FeatureValue, the feature it belongs to takes its naming
/// feature's names as they are then (the naming feature may have been named
/// since). Nothing when the FeatureValue belongs to no feature.
void name_feature_with_value(FeatureValue& value);

/// Clears inherited names: an element without a declared name (or short
/// name) gets an empty slot.
void clear_inherited_names(Element& element);

}  // namespace vorlan::sysml::sema
