#include "sysml.model/queries.hpp"

#include <boost/container/small_vector.hpp>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

bool has_exactly_n_ends(const Type& type, std::size_t n) noexcept {
  const GenericRelatedElements& body = type.children_list();
  const auto relationships = body.relationship_kinds();
  const auto elements = body.element_kinds();
  const auto members = body.elements();
  std::size_t ends = 0;
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(relationships[i])) continue;
    // A member that is no feature (a model read from elsewhere may hold
    // one) is no end, whatever its membership says.
    if (members[i] == nullptr || !class_kinds::Feature.contains(elements[i])) continue;
    const bool end = relationships[i] == Types::EndFeatureMembership || static_cast<const Feature&>(*members[i]).is_end();
    if (end && ends++ == n) return false;
  }
  return ends == n;
}

namespace {

// The declared ends a connector's count starts from: every row of a KerML
// connector's list, the rows of a usage's list in ends form only.
std::size_t declared_end_count(const Element& connector) noexcept {
  const GenericRelatedElements& ends = ConnectorMixin::ends(connector);
  if (class_kinds::ConnectorAsUsage.contains(connector.type_id()) && !is_ends_form(ends)) return 0;
  return ends.size();
}

}  // namespace

bool is_binary(const Element& element) noexcept {
  const Types kind = element.type_id();
  if (class_kinds::AssociationMixin.contains(kind)) return has_exactly_n_ends(static_cast<const Type&>(element), 2);
  if (!class_kinds::ConnectorMixin.contains(kind)) return false;
  const std::size_t declared = declared_end_count(element);
  return declared <= 2 && has_exactly_n_ends(static_cast<const Type&>(element), 2 - declared);
}

std::optional<TypedRef<const Feature>> resolved_referenced_feature(const Feature& end) noexcept {
  auto referenced = end.referenced_feature(false);
  // A model built from text with errors, or not linked yet, holds
  // placeholders at its reference ends: no answer, never their contents.
  if (referenced && is_placeholder(**referenced)) return std::nullopt;
  return referenced;
}

std::optional<TypedRef<const Feature>> end_referenced_feature(
    const Visitable<const FeatureMembership, const Feature, filters::IsEnd>& ends, std::size_t position) {
  std::optional<TypedRef<const Feature>> found;
  for_each_element(ends, [&](const Feature& end) {
    const auto referenced = resolved_referenced_feature(end);
    if (!referenced) return VisitAction::Continue;
    if (position-- != 0) return VisitAction::Continue;
    found = referenced;
    return VisitAction::Stop;
  });
  return found;
}

namespace {

// Eight covers every connector of the library and the examples (their ends
// are featured by one or two types); more spill to the heap.
using TypeList = boost::container::small_vector<const Type*, 8>;

void featuring_types_of(const Feature& feature, TypeList& out) {
  out.clear();
  Feature::FeaturingTypesStream stream(feature, Feature::FeaturingTypesStream::include_implied);
  while (const auto entry = stream.next()) {
    if (entry->type != nullptr) out.push_back(entry->type);
  }
}

// One end's featuring types narrow the candidates: a candidate one of them
// specialises becomes that (more specific) type, a candidate that
// specialises one of them stays, the others go; order is kept.
void narrow(TypeList& candidates, const TypeList& featuring) {
  std::size_t kept = 0;
  for (const Type* candidate : candidates) {
    const Type* replacement = nullptr;
    for (const Type* type : featuring) {
      if (type->specializes(*candidate)) {
        replacement = type;
        break;
      }
    }
    if (replacement == nullptr) {
      for (const Type* type : featuring) {
        if (candidate->specializes(*type)) {
          replacement = candidate;
          break;
        }
      }
    }
    if (replacement != nullptr) candidates[kept++] = replacement;
  }
  candidates.resize(kept);
}

}  // namespace

const Type* context_type_from_related_features(
    const Visitable<const FeatureMembership, const Feature, filters::IsEnd>& related_features) {
  TypeList candidates;
  TypeList featuring;
  for_each_element(related_features, [&](const Feature& end) {
    const auto referenced = resolved_referenced_feature(end);
    if (!referenced) return;
    if (candidates.empty()) {
      featuring_types_of(**referenced, candidates);
      return;
    }
    featuring_types_of(**referenced, featuring);
    narrow(candidates, featuring);
  });
  return candidates.empty() ? nullptr : candidates.front();
}

const Expression* parameter_value_expression(const RelatedPair& row) noexcept {
  return parameter_value_expression_mut(row);
}

Expression* parameter_value_expression_mut(const RelatedPair& row) noexcept {
  if (row.relationship_kind != Types::ParameterMembership || row.element == nullptr ||
      !class_kinds::Feature.contains(row.element_kind)) {
    return nullptr;
  }
  return static_cast<Feature&>(*row.element).feature_value_member().member_element();
}

void ViewpointStakeholders::for_each_until(FunctionRef<bool(const Usage&)> callback) const {
  if (viewpoint == nullptr) return;
  for_each_element(RequirementMixin::framed_concerns(*viewpoint), [&](const ConcernUsage& concern) {
    VisitAction action = VisitAction::Continue;
    for_each_element(ParticipantsMixin::stakeholder_parameters(concern), [&](const Usage& stakeholder) {
      if (callback(stakeholder)) action = VisitAction::Stop;
      return action;
    });
    return action;
  });
}

std::vector<const Usage*> ViewpointStakeholders::collect() const {
  std::vector<const Usage*> out;
  for_each_until([&](const Usage& stakeholder) { return out.push_back(&stakeholder), false; });
  return out;
}

}  // namespace vorlan::sysml
