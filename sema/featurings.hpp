// The small implied relationships that complete features after their
// supertypes: the featuring types a value expression, a multiplicity, a
// connector, a variant or a transition's succession takes from the feature
// it belongs to; the specialisation of a variant by its variation; the
// typing of a constructor's result; the specialisations an argument body
// copies from its parameter.
//
// Invariants:
// - Every relationship is added to the element's own heritage or
//   type-relationship list, so it lives in the element's document, and is
//   finished by `finish_implied`: implied, `resolved`, registered when a
//   Redefinition. Only the variant specialisation and the constructor step
//   set the validation-ignored mark; featurings and copied argument
//   specialisations never do.
// - Nothing is reported; a missing owner, type or target stops the step
//   without change.
#pragma once

#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

/// Adds a TypeFeaturing of `feature` by each featuring type of `source`,
/// in stream order, without the ignored mark. No duplicate check.
void copy_featuring_types(const Feature& source, Feature& feature);

/// A value expression (owned through a FeatureValue) or an expression in a
/// multiplicity takes the featuring types of the feature that owns it.
void expression_featuring(Feature& feature);

/// A connector without owning type and without featuring is featured by
/// the context type of its ends.
void connector_featuring(Feature& feature);

/// A multiplicity takes the featuring types of the feature it belongs to
/// (for the cross multiplicity of an owned cross feature: the end's).
void multiplicity_featuring(Feature& multiplicity);

/// The succession of a transition takes the transition's featuring types.
void transition_succession_featuring(Feature& succession);

/// A variant owned by a feature takes the featuring types of that feature.
void variant_featuring(Feature& usage);

/// A variant subsets its variation usage, or is typed by its variation
/// definition; ignored by validation.
void variant_specialization(Feature& usage);

/// The result parameter of a constructor expression is typed by the
/// instantiated type (subsets it when it is a feature); ignored by
/// validation.
void constructor_step(Type& constructor);

/// An argument body (`{ ... }` passed to an invocation) copies the heritage
/// of its parameter, redefinitions and subsettings of every flavour as
/// subsettings; not ignored by validation.
void inherit_argument_specializations(Type& expression);

/// A Subsetting or FeatureTyping of `target`, appended to `heritage`,
/// unfinished: the caller finishes it.
RelatedResult emplace_subsetting(detail::RelatedElements heritage, Element& target);
RelatedResult emplace_feature_typing(detail::RelatedElements heritage, Element& target);

/// The member of the first ReturnParameterMembership among the type's body
/// children, or null.
[[nodiscard]] Feature* find_return_parameter(const Type& type) noexcept;

}  // namespace vorlan::sysml::sema
