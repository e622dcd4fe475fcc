// The analysis steps that evaluate model expressions through the
// evaluator seam (`sema/evaluator.hpp`), and the two services analysis
// offers its neighbours around evaluation:
// - `evaluate_multiplicity_bounds`: a MultiplicityRange's bounds from its
//   bound expression;
// - `add_supertypes_from_semantic_metadata`: the supertype a metadata
//   annotation names through `Metaobjects::SemanticMetadata::baseType`;
// - `report_evaluation_error`: an interpreter diagnostic with its
//   evaluation stack as numbered related entries;
// - `performing_context`: the element in whose context a step is performed
//   or checked (a validation helper);
// - `transform_cross_feature`: the implied relationships of an end's owned
//   cross feature (no evaluation, but the same post-transformation slot).
//
// With the null evaluator the evaluating steps change nothing and report
// nothing (bounds stay unevaluated, semantic metadata adds no supertype):
// an analysis without an interpreter is an analysis without those steps.
//
// Threads: run on the worker's thread over the slice's locked documents.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "sema/implicit_supertypes.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
class MultiplicityRange;
class Type;
}  // namespace vorlan::sysml

namespace vorlan::sysml::sema {

class Evaluator;

/// The run's reporter bound to the position of the analysed document.
struct BoundReporter {
  SemaReporter reporter;
  std::uint32_t document = 0;
};

/// The evaluator of an analysis context (the null one when none is set).
[[nodiscard]] const Evaluator& evaluator_of(const SemaContext& context);

/// Turns an interpreter diagnostic into one report: attached to the first
/// element of `stack` (which must not be empty), one related entry "#{n}
/// Evaluating {path}" per further element, numbered from 1.
void report_evaluation_error(const BoundReporter& reporter, std::span<const Element* const> stack,
                             DiagnosticArgs& diagnostic, fmt::string_view format, fmt::format_args args);

/// Evaluates the range's bound expression and stores the bounds: an
/// integer n as [n, n + 1), `*` as [0, unbounded), a range value as its
/// bounds. Anything else, no value, or an integer whose successor does not
/// fit below the unbounded mark, leaves the range as it was; nothing is
/// reported here.
void evaluate_multiplicity_bounds(MultiplicityRange& range, const RuleContext& context);

/// Adds the implied supertype each semantic-metadata annotation of `type`
/// names (Subsetting, FeatureTyping, Subclassification or Specialization by
/// the kinds of the two types), or reports why it cannot ("model-error";
/// "internal-error" for a value not yet analysed). Does nothing without the
/// two library elements or without an available evaluator.
void add_supertypes_from_semantic_metadata(Type& type, const RuleContext& context);

/// The element in whose context `element` is performed or checked: the
/// owning part of a composite action, the item owning a composite
/// constraint, the view owning a viewpoint; else the element itself.
[[nodiscard]] const Element* performing_context(const Element& element);

/// The implied relationships of an end feature's owned cross feature
/// (typings, featurings, the cross subsetting of the chain through the
/// opposite end, the Cartesian-product features of types with three or
/// more ends); "feature-crossing-specialization" when there is no other end.
void transform_cross_feature(Feature& feature, const RuleContext& context);

/// The other ends of the owning type of an end with an owned cross
/// feature that analysis has not started yet: their types are read by
/// `transform_cross_feature`, so the worker analyses them first.
void ends_to_analyse_first(const Element& element, std::vector<Element*>& out);

/// Removes the implied rows of the type's body (what cross features added)
/// with their elements; part of the reset.
void remove_implied_body_rows(Type& type);

/// The post transformations this file provides, for the element's kind:
/// bounds of a MultiplicityRange, cross features of the other features.
void post_transform_evaluated(Element& element, const RuleContext& context);

}  // namespace vorlan::sysml::sema
