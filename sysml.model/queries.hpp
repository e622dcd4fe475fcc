// Model queries that several layers share and no class owns: the binary
// test of associations and connectors (rules choose the binary link
// supertypes and check "must be binary" by it), the referenced feature of
// the end at a position, the context type of a connector's related
// features, the value expression of a parameter row and the stakeholders of
// a viewpoint.
//
// Invariants:
// - No query fails a contract because of model data: a feature membership
//   whose member is no feature counts as no end, a row without element
//   gives nothing.
// - Nothing recurses over the model; walks go through the visit driver and
//   allocate nothing warm.
//
// Threads: read only; the caller holds the document at least shared.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/function_ref.hpp"
#include "sysml.model/containers.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/visitable.hpp"

namespace vorlan::sysml {

class Element;
class Expression;
class Feature;
class FeatureMembership;
class Type;
class Usage;
class ViewpointUsage;

/// Whether the body of `type` holds exactly `n` end features: rows of an
/// EndFeatureMembership, and rows of the other feature memberships whose
/// member is a feature with the end flag. Stops at the (n + 1)-th end.
[[nodiscard]] bool has_exactly_n_ends(const Type& type, std::size_t n) noexcept;

/// Whether the element has exactly two ends, the test that decides the
/// binary-link supertypes and "must be binary": associations (the kinds with
/// the association mixin) count the end features of their body; KerML
/// connectors add the rows of their declared ends; connector usages add
/// those only when the list is in ends form (a message list counts none).
/// Three declared ends or more are never binary. Every other kind: false.
[[nodiscard]] bool is_binary(const Element& element) noexcept;

/// The referenced feature of an end (`Feature::referenced_feature`) when it
/// is resolved: none without a reference subsetting, with a target of no
/// feature kind, or while the target is a placeholder.
[[nodiscard]] std::optional<TypedRef<const Feature>> resolved_referenced_feature(const Feature& end) noexcept;

/// The resolved referenced feature of the end at `position` among the ends
/// a walk yields, counting only the ends that have one, from 0; none when
/// there are fewer such ends.
[[nodiscard]] std::optional<TypedRef<const Feature>> end_referenced_feature(
    const Visitable<const FeatureMembership, const Feature, filters::IsEnd>& ends, std::size_t position);

/// The context type of the features a connector relates: the most specific
/// type that features them all. The featuring types of the first end's
/// referenced feature are the candidates; each later end keeps a candidate
/// that one of its featuring types specialises (replaced by the first such
/// type) or that specialises one of them, and drops the rest; an end that
/// empties the list leaves it to the next end to refill. Ends without a
/// resolved referenced feature are passed over. The first candidate left,
/// or null. Allocates nothing for up to 8 candidates.
[[nodiscard]] const Type* context_type_from_related_features(
    const Visitable<const FeatureMembership, const Feature, filters::IsEnd>& related_features);

/// The value expression of the row's element (`Feature::feature_value_expression`)
/// when the row's relationship is a ParameterMembership; else none.
[[nodiscard]] const Expression* parameter_value_expression(const RelatedPair& row) noexcept;
[[nodiscard]] Expression* parameter_value_expression_mut(const RelatedPair& row) noexcept;

/// The stakeholders of a viewpoint: the stakeholder parameters (inherited
/// ones included) of each concern the viewpoint's body frames, concern by
/// concern. A small value that walks on demand.
struct ViewpointStakeholders {
  const ViewpointUsage* viewpoint = nullptr;

  /// Calls `callback` with each stakeholder in order; a callback answering
  /// true stops the walk.
  void for_each_until(FunctionRef<bool(const Usage&)> callback) const;
  [[nodiscard]] std::vector<const Usage*> collect() const;
};
[[nodiscard]] inline ViewpointStakeholders viewpoint_stakeholders(const ViewpointUsage& viewpoint) noexcept {
  return {&viewpoint};
}

}  // namespace vorlan::sysml
