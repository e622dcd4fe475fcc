// Conjugation, the set operations of types, owned multiplicities and the
// multiplicity of classifiers.
#include <span>
#include <string_view>

#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kerml_core_rules.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

void report_whole(ModelValidationContext context, const Element& element, std::string_view message,
                  std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = NodeSegment{&element}};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

/// Calls `f(relationship, related type)` for each of the type's own type
/// relationships of exactly `kind` whose target is a type. An unresolved
/// target (a placeholder) is no type the user wrote: it is not yielded.
template <typename F>
void visit_type_relationships(const Type& type, Types kind, F&& f) {
  const GenericRelatedElements& list = type.type_relationships_list();
  const std::span<const Types> kinds = list.relationship_kinds();
  const std::span<const Types> element_kinds = list.element_kinds();
  const std::span<Element* const> relationships = list.relationships();
  const std::span<Element* const> elements = list.elements();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (kinds[i] != kind || relationships[i] == nullptr || elements[i] == nullptr) continue;
    if (!class_kinds::Type.contains(element_kinds[i]) || is_placeholder(*elements[i])) continue;
    f(*relationships[i], *elements[i]);
  }
}

void check_not_self(const Type& type, Types kind, ModelValidationContext context, std::string_view message) {
  const NotSelf not_self{&type, context, message};
  visit_type_relationships(type, kind, not_self);
}

void check_not_one(const Type& type, Types kind, ModelValidationContext context, std::string_view message) {
  detail::NotOneRelationship seen;
  visit_type_relationships(type, kind, [&seen](const Element& r, const Element& e) { seen(r, e); });
  report_at_optional_element(seen, context, message);
}

ValidationRuleInfo make_info(const StringID& code, std::string_view documentation) {
  return {.code = code, .source = rule_source(), .documentation = documentation};
}

}  // namespace

// ---------------------------------------------------------------------------

ValidationRuleInfo SpecializationSpecificNotConjugated::info() {
  static const StringID code("specialization-specific-not-conjugated");
  return make_info(code, rule_docs::specialization_specific_not_conjugated());
}

void SpecializationSpecificNotConjugated::operator()(NodeRef<const Specialization> specialization,
                                                     ModelValidationContext context) const {
  const OptionalNodeRef<const Type> specific = specialization->specific();
  if (!specific.has_value()) return;
  // Both reads go over the same heritage rows with the same kinds.
  const Element* conjugator = specific->owned_conjugator();
  if (conjugator == nullptr) return;
  DiagnosticArgs args{.segment = NodeFieldSegment{specialization.get(), "source", 0, {}}};
  add_related(args.related_information, *conjugator, "Conjugator declared here");
  context.report(std::move(args), "Conjugated type cannot be a specialized type");
}

ValidationRuleInfo TypeAtMostOneConjugator::info() {
  static const StringID code("type-at-most-one-conjugator");
  return make_info(code, rule_docs::type_at_most_one_conjugator());
}

void TypeAtMostOneConjugator::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  static_cast<void>(report_extra_relationships(
      type->heritage_list(), RelationshipMessage{context, "Type cannot have more than one conjugator", "conjugator"},
      class_kinds::Conjugation));
}

ValidationRuleInfo TypeDifferencingTypesNotSelf::info() {
  static const StringID code("type-differencing-types-not-self");
  return make_info(code, rule_docs::type_differencing_types_not_self());
}

void TypeDifferencingTypesNotSelf::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_self(*type, Types::Differencing, context, "Type cannot difference with itself");
}

ValidationRuleInfo TypeIntersectingTypesNotSelf::info() {
  static const StringID code("type-intersecting-types-not-self");
  return make_info(code, rule_docs::type_intersecting_types_not_self());
}

void TypeIntersectingTypesNotSelf::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_self(*type, Types::Intersecting, context, "Type cannot intersect with itself");
}

ValidationRuleInfo TypeUnioningTypesNotSelf::info() {
  static const StringID code("type-unioning-types-not-self");
  return make_info(code, rule_docs::type_unioning_types_not_self());
}

void TypeUnioningTypesNotSelf::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_self(*type, Types::Unioning, context, "Type cannot union with itself");
}

ValidationRuleInfo TypeOwnedDifferencingNotOne::info() {
  static const StringID code("type-owned-differencing-not-one");
  return make_info(code, rule_docs::type_owned_differencing_not_one());
}

void TypeOwnedDifferencingNotOne::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_one(*type, Types::Differencing, context, "Type cannot have only one differencing");
}

ValidationRuleInfo TypeOwnedIntersectingNotOne::info() {
  static const StringID code("type-owned-intersecting-not-one");
  return make_info(code, rule_docs::type_owned_intersecting_not_one());
}

void TypeOwnedIntersectingNotOne::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_one(*type, Types::Intersecting, context, "Type cannot have only one intersecting");
}

ValidationRuleInfo TypeOwnedUnioningNotOne::info() {
  static const StringID code("type-owned-unioning-not-one");
  return make_info(code, rule_docs::type_owned_unioning_not_one());
}

void TypeOwnedUnioningNotOne::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_not_one(*type, Types::Unioning, context, "Type cannot have only one unioning");
}

ValidationRuleInfo TypeOwnedMultiplicity::info() {
  static const StringID code("type-owned-multiplicity");
  return make_info(code, rule_docs::type_owned_multiplicity());
}

void TypeOwnedMultiplicity::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  const Element* first = type->owned_multiplicity_range();
  const GenericRelatedElements& children = type->children_list();
  const std::span<const Types> kinds = children.element_kinds();
  const std::span<Element* const> elements = children.elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!class_kinds::Multiplicity.contains(kinds[i]) || elements[i] == nullptr) continue;
    if (first == nullptr) {
      first = elements[i];
      continue;
    }
    std::vector<DiagnosticRelatedInformation> related;
    add_related(related, *first, "Multiplicity already declared here");
    report_whole(context, *elements[i], "Type can own at most one multiplicity", std::move(related));
  }
}

ValidationRuleInfo ClassifierMultiplicityDomain::info() {
  static const StringID code("classifier-multiplicity-domain");
  return make_info(code, rule_docs::classifier_multiplicity_domain());
}

void ClassifierMultiplicityDomain::operator()(NodeRef<const Classifier> classifier,
                                              ModelValidationContext context) const {
  const Element* multiplicity = classifier->multiplicity();
  if (multiplicity == nullptr || !multiplicity->is<Feature>()) return;
  bool featured = false;
  {
    // The stream's state goes back to its cache before the report.
    Feature::FeaturingTypesStream stream = static_cast<const Feature&>(*multiplicity).featuring_types().stream();
    featured = stream.next().has_value();
  }
  if (featured) report_whole(context, *multiplicity, "Multiplicity owned by a classifier must not have a featuring type");
}

}  // namespace vorlan::sysml
