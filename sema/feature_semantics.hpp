// The per-kind feature step that runs when the worker completes an element,
// before its semantic rules: typing of features from their values, the
// library function of operator expressions and trigger invocations; and
// small derived facts of features that the per-kind rules decide.
//
// Invariants:
// - What a step adds is implied (marked so, `resolved`, ignored by
//   validation), so that the reset removes it again.
// - A typing from a value is a Specialization when the value's result is a
//   feature and a FeatureTyping otherwise.
// - A value slot without an expression counts as no value; nothing here
//   fails on model content.
#pragma once

#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml {
class Element;
class Expression;
}  // namespace vorlan::sysml

namespace vorlan::sysml::sema {

struct RuleContext;

/// Whether a usage may vary in time: never a portion, a binding or a
/// succession, a composite action, a usage outside an occurrence, or a self
/// link or happens link (`Links::SelfLink`, `Occurrences::HappensLink`); a
/// reference usage does; a composite usage unless it is an action.
[[nodiscard]] bool implied_variability(const Feature& usage);

/// The steps of the element's kind; kinds without steps are left alone.
void feature_semantics(Element& element, const RuleContext& context);

/// Adds the implied typing of a feature from its value expression's result
/// typing (a flagged typing stands for `ScalarValues::Boolean`).
void type_from_value(Feature& feature, const RuleContext& context);

/// The step of invocation-like expressions: typing from the value, then for
/// operator, select, collect and feature-chain expressions the library
/// function of their operator in the function slot.
void expression_feature_step(Expression& expression, const RuleContext& context);

/// The named arguments of an invocation (`f(x = 1)`, each owned through a
/// plain FeatureMembership) are inputs: `set` gives them the direction
/// `in`, the reset (`set` false) takes it away again. The notation has no
/// way to write a direction on them, so there is none to keep.
void named_argument_directions(Type& invocation, bool set);

}  // namespace vorlan::sysml::sema
