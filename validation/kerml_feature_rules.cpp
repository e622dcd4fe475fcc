// Feature chainings, feature multiplicities and reference subsettings,
// redefinition and subsetting conformance, and the expressions that
// navigate to features.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <array>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kerml_core_rules.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

ValidationRuleInfo make_info(const StringID& code, std::string_view documentation,
                             std::span<const ValidationRuleCode> codes = {}) {
  return {.code = code, .source = rule_source(), .codes = codes, .documentation = documentation};
}

/// An entry at the declared name of `element`.
bool add_at_name(std::vector<DiagnosticRelatedInformation>& list, const Element& element, std::string message,
                 std::uint8_t depth = 0) {
  std::optional<DiagnosticRelatedInformation> entry = related_entry(element, std::move(message), depth);
  if (!entry) return false;
  entry->segment = declared_name_segment(element);
  list.push_back(std::move(*entry));
  return true;
}

/// Calls `f(chaining, chained feature)` for each feature chaining of the
/// feature whose target is a feature the model resolved.
template <typename F>
void visit_chainings(const Feature& feature, F&& f) {
  const GenericRelatedElements& list = feature.type_relationships_list();
  const std::span<const Types> kinds = list.relationship_kinds();
  const std::span<const Types> element_kinds = list.element_kinds();
  const std::span<Element* const> relationships = list.relationships();
  const std::span<Element* const> elements = list.elements();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (kinds[i] != Types::FeatureChaining || relationships[i] == nullptr || elements[i] == nullptr) continue;
    if (!class_kinds::Feature.contains(element_kinds[i]) || is_placeholder(*elements[i])) continue;
    f(*relationships[i], static_cast<const Feature&>(*elements[i]));
  }
}

const Feature* as_feature(const OptionalNodeRef<const Feature>& ref) noexcept {
  return ref.has_value() ? ref.get_ptr() : nullptr;
}

std::string_view direction_text(const std::optional<FeatureDirectionKind>& direction) noexcept {
  if (!direction) return "none";
  switch (*direction) {
    case FeatureDirectionKind::In:
      return "in";
    case FeatureDirectionKind::Inout:
      return "inout";
    case FeatureDirectionKind::Out:
      return "out";
  }
  return "unknown";
}

/// Features a walk has met: the first 32 in place, a hash set beyond.
class VisitedFeatures {
 public:
  /// False when the feature was met before.
  bool insert(const Feature* feature) {
    if (!overflow_.empty()) return overflow_.insert(feature).second;
    if (std::find(inline_.begin(), inline_.end(), feature) != inline_.end()) return false;
    if (inline_.size() < inline_.capacity()) {
      inline_.push_back(feature);
      return true;
    }
    overflow_.insert(inline_.begin(), inline_.end());
    return overflow_.insert(feature).second;
  }

 private:
  boost::container::static_vector<const Feature*, 32> inline_;
  boost::unordered_flat_set<const Feature*> overflow_;
};

}  // namespace

// ---------------------------------------------------------------------------
// Feature chainings

ValidationRuleInfo FeatureChainingFeatureConformance::info() {
  static const StringID code("feature-chaining-feature-conformance");
  return make_info(code, rule_docs::feature_chaining_feature_conformance());
}

void FeatureChainingFeatureConformance::operator()(NodeRef<const Feature> feature,
                                                   ModelValidationContext context) const {
  // A chain analysis built for an implied relationship (the cross
  // subsetting of a cross feature) is ignored with that relationship.
  if (const Element* owner = feature->parent_element(); owner != nullptr && owner->is_implied()) return;
  const Element* previous_chaining = nullptr;
  const Feature* previous = nullptr;
  visit_chainings(*feature, [&](const Element& chaining, const Feature& chained) {
    if (previous != nullptr) {
      check_featuring_type_conformance(previous_chaining, *previous, context, chaining, chained,
                                       "Chained feature must be featured by the previous chained feature");
    }
    previous_chaining = &chaining;
    previous = &chained;
  });
}

ValidationRuleInfo FeatureChainingFeatureNotOne::info() {
  static const StringID code("feature-chaining-feature-not-one");
  return make_info(code, rule_docs::feature_chaining_feature_not_one());
}

void FeatureChainingFeatureNotOne::operator()(NodeRef<const Feature> feature, ModelValidationContext context) const {
  detail::NotOneRelationship seen;
  visit_chainings(*feature, [&seen](const Element& chaining, const Feature& chained) { seen(chaining, chained); });
  report_at_optional_element(seen, context, "Feature cannot have only one feature chaining");
}

ValidationRuleInfo FeatureChainingFeaturesNotSelf::info() {
  static const StringID code("feature-chaining-features-not-self");
  return make_info(code, rule_docs::feature_chaining_features_not_self());
}

void FeatureChainingFeaturesNotSelf::operator()(NodeRef<const Feature> feature, ModelValidationContext context) const {
  const NotSelf not_self{feature.get(), context, "Feature cannot chain itself"};
  visit_chainings(*feature, [&not_self](const Element& chaining, const Feature& chained) { not_self(chaining, chained); });
}

// ---------------------------------------------------------------------------
// Multiplicity domain, owned reference subsetting

ValidationRuleInfo FeatureMultiplicityDomain::info() {
  static const StringID code("feature-multiplicity-domain");
  return make_info(code, rule_docs::feature_multiplicity_domain());
}

void FeatureMultiplicityDomain::operator()(NodeRef<const Feature> feature, ModelValidationContext context) const {
  const Element* found = feature->multiplicity();
  if (found == nullptr || !found->is<Feature>()) return;
  const auto& multiplicity = static_cast<const Feature&>(*found);
  if (multiplicity.is_implied_included()) {
    // Once analysis has completed the multiplicity, only an explicit first
    // type featuring is the user's claim to check.
    const GenericRelatedElements& list = multiplicity.type_relationships_list();
    const std::span<const Types> kinds = list.relationship_kinds();
    const std::span<Element* const> relationships = list.relationships();
    const Element* featuring = nullptr;
    for (std::size_t i = 0; i < relationships.size() && featuring == nullptr; ++i) {
      if (kinds[i] == Types::TypeFeaturing) featuring = relationships[i];
    }
    if (featuring == nullptr || featuring->is_implied()) return;
  }
  // The cross feature written before an end feature's prefixes stands for
  // the end feature.
  const Feature* owner_feature = feature.get();
  if (const Element* owner = feature->owner(); owner != nullptr && owner->is<Feature>()) {
    const auto& end = static_cast<const Feature&>(*owner);
    if (end.owned_cross_feature() == feature.get()) owner_feature = &end;
  }
  if (compare_featuring_types(*owner_feature, multiplicity, false).same) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{&multiplicity}},
                 "Multiplicity must have same featuring types as its owning feature");
}

ValidationRuleInfo FeatureOwnedReferenceSubsetting::info() {
  static const StringID code("feature-owned-reference-subsetting");
  return make_info(code, rule_docs::feature_owned_reference_subsetting());
}

void FeatureOwnedReferenceSubsetting::operator()(NodeRef<const Feature> feature, ModelValidationContext context) const {
  report_extra_heritage_relationships(*feature, context, Types::ReferenceSubsetting, "reference subsetting");
}

// ---------------------------------------------------------------------------
// Redefinition conformance

namespace {

const StringID& redefinition_end_code() {
  static const StringID code("redefinition-end-conformance");
  return code;
}

const StringID& subsetting_constant_code() {
  static const StringID code("subsetting-constant-conformance");
  return code;
}

struct DirectionCheck {
  ModelValidationContext context;
  const Element& redefinition;
  const Feature& redefined;
  std::optional<FeatureDirectionKind> redefining_direction;
  const Feature& redefining;

  void run(const Type& type) const {
    const std::optional<FeatureDirectionKind> expected = type.direction_of(redefined);
    if (!expected) return;
    if (redefining_direction &&
        (*expected == FeatureDirectionKind::Inout || *redefining_direction == *expected)) {
      return;
    }
    DiagnosticArgs args{.segment = NodeSegment{&redefinition}};
    add_related(args.related_information, redefining,
                fmt::format("Redefining feature has a direction of {}, expected {}",
                            direction_text(redefining_direction), direction_text(expected)),
                0, EntryAt{"direction", 0});
    add_related(args.related_information, redefined, "Redefined feature direction here", 0, EntryAt{"direction", 0});
    context.report(std::move(args), "Redefining feature must have a compatible direction");
  }
};

}  // namespace

ValidationRuleInfo RedefinitionConformance::info() {
  static const StringID code("redefinition-direction-conformance");
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{redefinition_end_code(), std::nullopt, rule_docs::redefinition_end_conformance()}};
  return make_info(code, rule_docs::redefinition_direction_conformance(), codes);
}

void RedefinitionConformance::operator()(NodeRef<const Redefinition> redefinition,
                                         ModelValidationContext context) const {
  const Feature* redefined = as_feature(redefinition->redefined_feature());
  const Feature* redefining = as_feature(redefinition->redefining_feature());
  if (redefined == nullptr || redefining == nullptr) return;
  const DirectionCheck check{context, *redefinition, *redefined, redefining->direction(), *redefining};

  // A feature of a flow end is seen from the feature the end references.
  const Type* owning = redefining->owning_type();
  if (owning != nullptr && owning->is<FlowEnd>()) {
    const GenericRelatedElements& heritage = owning->heritage_list();
    const std::span<const Types> kinds = heritage.relationship_kinds();
    const std::span<Element* const> elements = heritage.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (kinds[i] != Types::ReferenceSubsetting) continue;
      // A model read from another format may reference a non-feature:
      // then there is no feature to see the direction from.
      if (elements[i] != nullptr && elements[i]->is<Feature>()) {
        check.run(static_cast<const Feature&>(*elements[i]).basic_feature());
      }
      return;
    }
  }

  if (redefining->is_variable()) {
    if (owning != nullptr) check.run(*owning);
  } else {
    Feature::FeaturingTypesStream stream = redefining->featuring_types().stream();
    while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
      if (entry->type != nullptr) check.run(*entry->type);
    }
  }

  if (!redefined->is_end() || redefining->is_end()) return;
  DiagnosticArgs args{.segment = NodeSegment{redefinition.get()}, .code = redefinition_end_code()};
  if (redefined->is_end_explicitly()) {
    add_related(args.related_information, *redefined, "Redefined feature declared `end` here", 0,
                EntryAt{"is_end", 0});
  } else {
    add_at_name(args.related_information, *redefined, "Redefined feature is implicitly `end` feature");
  }
  context.report(std::move(args), "Redefining feature must be an `end` feature because it redefines an `end` feature");
}

ValidationRuleInfo RedefinitionFeaturingTypes::info() {
  static const StringID code("redefinition-featuring-types");
  return make_info(code, rule_docs::redefinition_featuring_types());
}

void RedefinitionFeaturingTypes::operator()(NodeRef<const Redefinition> redefinition,
                                            ModelValidationContext context) const {
  const Feature* redefined = as_feature(redefinition->redefined_feature());
  if (redefined == nullptr || redefined->owning_relationship() == redefinition.get()) return;
  const Feature* redefining = as_feature(redefinition->redefining_feature());
  if (redefining == nullptr) return;
  const FeaturingTypeComparison comparison = compare_featuring_types(*redefining, *redefined, true);
  if (comparison.first_count != 0 && !comparison.same) return;
  DiagnosticArgs args{.segment = NodeFieldSegment{redefinition.get(), "target", 0, {}}};
  add_at_name(args.related_information, *redefined, "Redefined feature declared here");
  if (comparison.first_count == 0) {
    context.report(std::move(args), "A package-level feature cannot be redefined");
  } else {
    context.report(std::move(args), "Featuring types of redefining and redefined features cannot be the same");
  }
}

// ---------------------------------------------------------------------------
// Subsetting featuring types

namespace {

/// The features `feature` redefines directly, each once, heritage order.
template <typename Out>
void directly_redefined(const Feature& feature, Out& out) {
  const GenericRelatedElements& heritage = feature.heritage_list();
  const std::span<const Types> kinds = heritage.relationship_kinds();
  const std::span<Element* const> elements = heritage.elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (kinds[i] != Types::Redefinition || elements[i] == nullptr || !elements[i]->is<Feature>()) continue;
    const auto* target = static_cast<const Feature*>(elements[i]);
    if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
  }
}

bool has_owned_feature(const Type& type) {
  const GenericRelatedElements& children = type.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<const Types> element_kinds = children.element_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (class_kinds::FeatureMembership.contains(kinds[i]) && class_kinds::Feature.contains(element_kinds[i])) {
      return true;
    }
  }
  return false;
}

bool is_base_anything(const Type& type) {
  static const std::array<StringID, 2> name{StringID("Base"), StringID("Anything")};
  return type.matches_qualified_name(name);
}

/// Whether `featuring` (a featuring type of the subsetted feature) is
/// reached from the subsetting feature through its featuring types and
/// those of the features that feature it.
bool accessible(const Type& featuring, const Feature& subsetting, bool redefinition_test) {
  boost::container::small_vector<const Feature*, 32> worklist{&subsetting};
  VisitedFeatures visited;
  static_cast<void>(visited.insert(&subsetting));
  boost::container::small_vector<const Feature*, 8> redefined_by_featuring;
  bool redefined_made = false;
  while (!worklist.empty()) {
    const Feature* current = worklist.back();
    worklist.pop_back();
    Feature::FeaturingTypesStream stream = current->featuring_types().stream();
    while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
      const Type* type = entry->type;
      if (type == nullptr) continue;
      if (type->specializes(featuring)) return true;
      if (!type->is<Feature>()) continue;
      const auto& feature = static_cast<const Feature&>(*type);
      if (redefinition_test && !has_owned_feature(feature)) {
        if (!redefined_made) {
          redefined_made = true;
          directly_redefined(static_cast<const Feature&>(featuring), redefined_by_featuring);
          std::ranges::sort(redefined_by_featuring);
        }
        boost::container::small_vector<const Feature*, 8> own;
        directly_redefined(feature, own);
        for (const Feature* target : own) {
          if (std::ranges::binary_search(redefined_by_featuring, target)) return true;
        }
      }
      // A cycle of featuring features is walked once.
      if (visited.insert(&feature)) worklist.push_back(&feature);
    }
  }
  return false;
}

}  // namespace

ValidationRuleInfo SubsettingFeaturingTypes::info() {
  static const StringID code("subsetting-featuring-types");
  return make_info(code, rule_docs::subsetting_featuring_types());
}

void SubsettingFeaturingTypes::operator()(NodeRef<const Subsetting> subsetting, ModelValidationContext context) const {
  if (subsetting->is_implied() && subsetting->is_ignored() && !validate_ignored()) return;
  const Feature* subsetted = as_feature(subsetting->subsetted_feature());
  const Feature* subsetter = as_feature(subsetting->subsetting_feature());
  if (subsetted == nullptr || subsetter == nullptr) return;
  // Connector ends reach their features through the connector.
  const Type* subsetted_owner = subsetted->owning_type();
  const Type* subsetter_owner = subsetter->owning_type();
  if (subsetted_owner != nullptr && metamodel_kinds::Connector.contains(subsetted_owner->type_id())) return;
  if (subsetter_owner != nullptr && metamodel_kinds::Connector.contains(subsetter_owner->type_id())) return;
  if (const Expression* value = subsetter->feature_value_expression()) {
    const OptionalNodeRef<const Type> result = value->result_typing().get();
    if (result.has_value() && result.get_ptr() == subsetted) return;
  }

  const bool redefinition_test_possible = !has_owned_feature(*subsetter);
  bool failed = false;
  {
    Feature::FeaturingTypesStream stream = subsetted->featuring_types().stream();
    while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
      const Type* featuring = entry->type;
      if (featuring == nullptr || is_base_anything(*featuring)) continue;
      if (!accessible(*featuring, *subsetter, redefinition_test_possible && featuring->is<Feature>())) {
        failed = true;
        break;
      }
    }
  }
  if (!failed) return;

  const bool flow_end = subsetter_owner != nullptr && subsetter_owner->is<FlowEnd>();
  DiagnosticArgs args{.segment = NodeFieldSegment{subsetting.get(), "target", 0, {}},
                      .severity = flow_end ? DiagnosticSeverity::Error : DiagnosticSeverity::Warning};
  std::vector<DiagnosticRelatedInformation>& related = args.related_information;
  add_at_name(related, *subsetted, "Subsetted feature declared here");
  {
    Feature::FeaturingTypesStream stream = subsetted->featuring_types().stream();
    while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
      if (entry->type != nullptr) {
        add_at_name(related, *entry->type, fmt::format("Subsetted feature is featured by {}", *entry->type), 1);
      }
    }
  }
  add_at_name(related, *subsetter,
              "Because featuring types of subsetted feature do not conform to the featuring types of the subsetting "
              "feature");
  {
    Feature::FeaturingTypesStream stream = subsetter->featuring_types().stream();
    while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
      if (entry->type != nullptr) {
        add_at_name(related, *entry->type, fmt::format("Subsetting feature is featured by {}", *entry->type), 1);
      }
    }
  }
  context.report(std::move(args),
                 "Subsetted feature must be accessible from the subsetting feature (use dot notation for nesting)");
}

// ---------------------------------------------------------------------------
// Subsetting conformance

ValidationRuleInfo SubsettingConformance::info() {
  static const StringID code("subsetting-uniqueness-conformance");
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{subsetting_constant_code(), std::nullopt, rule_docs::subsetting_constant_conformance()}};
  return make_info(code, rule_docs::subsetting_uniqueness_conformance(), codes);
}

void SubsettingConformance::operator()(NodeRef<const Subsetting> subsetting, ModelValidationContext context) const {
  const Feature* subsetted = as_feature(subsetting->subsetted_feature());
  const Feature* subsetter = as_feature(subsetting->subsetting_feature());
  if (subsetted == nullptr || subsetter == nullptr) return;
  if (subsetted->is_unique() && !subsetter->is_unique()) {
    DiagnosticArgs args{.segment = NodeSegment{subsetting.get()}};
    add_related(args.related_information, *subsetter, "Subsetting feature is declared nonunique here", 0,
                EntryAt{"is_nonunique", 0});
    add_at_name(args.related_information, *subsetted, "Subsetted feature declared here");
    context.report(std::move(args), "Subsetting feature cannot be nonunique if subsetted feature is unique");
  }
  if (subsetted->is_constant() && subsetter->is_variable() && !subsetter->is_constant()) {
    DiagnosticArgs args{.segment = NodeSegment{subsetting.get()}, .code = subsetting_constant_code()};
    if (subsetted->is_constant_explicitly()) {
      add_related(args.related_information, *subsetted, "Subsetted feature is declared `constant` here", 0,
                  EntryAt{"is_constant", 0});
    } else {
      add_at_name(args.related_information, *subsetted,
                  "Subsetted feature is implicitly constant because it is `variable` and `end`");
    }
    context.report(std::move(args),
                   "Subsetting feature must be constant because it is `variable` and subsets a `constant` feature");
  }
}

// ---------------------------------------------------------------------------
// Feature chain and feature reference expressions

namespace {

/// The first input parameter of the expression that has a value: the
/// chain's source expression.
const Expression* first_argument(const Expression& expression) {
  const GenericRelatedElements& children = expression.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<const Types> element_kinds = children.element_kinds();
  const std::span<Element* const> elements = children.elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!class_kinds::ParameterMembership.contains(kinds[i]) || elements[i] == nullptr ||
        !class_kinds::Feature.contains(element_kinds[i])) {
      continue;
    }
    const auto& parameter = static_cast<const Feature&>(*elements[i]);
    const std::optional<FeatureDirectionKind> direction = parameter.direction();
    if (!direction || *direction == FeatureDirectionKind::Out) continue;
    if (const Expression* value = parameter.feature_value_expression()) return value;
  }
  return nullptr;
}

/// The first non-parameter membership row of the body: {row index}.
std::optional<std::size_t> first_non_parameter_membership(const GenericRelatedElements& children) {
  const std::span<const Types> kinds = children.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (class_kinds::Membership.contains(kinds[i]) && !class_kinds::ParameterMembership.contains(kinds[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

ValidationRuleInfo FeatureChainExpressionConformance::info() {
  static const StringID code("feature-chain-expression-conformance");
  return make_info(code, rule_docs::feature_chain_expression_conformance());
}

void FeatureChainExpressionConformance::operator()(NodeRef<const FeatureChainExpression> expression,
                                                   ModelValidationContext context) const {
  const Expression* source = first_argument(*expression);
  const GenericRelatedElements& children = expression->children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<const Types> element_kinds = children.element_kinds();
  const std::span<Element* const> relationships = children.relationships();
  const std::span<Element* const> elements = children.elements();
  std::optional<std::size_t> target;
  for (std::size_t i = 0; i < kinds.size() && !target; ++i) {
    if (class_kinds::Membership.contains(kinds[i]) && !class_kinds::ParameterMembership.contains(kinds[i]) &&
        class_kinds::Feature.contains(element_kinds[i])) {
      target = i;
    }
  }
  if (!target || source == nullptr) return;
  const OptionalNodeRef<const Type> source_type = source->result_typing().get();
  if (!source_type.has_value()) return;
  const Element* membership = relationships[*target];
  const Element* member = elements[*target];
  if (membership == nullptr || member == nullptr || !member->is<Feature>() || is_placeholder(*member)) return;
  // The source is an argument's value, owned through a relationship; a
  // model that owns it otherwise has no chain to check.
  const Relationship* source_owner = owning_relationship_of(*source);
  if (source_owner == nullptr) return;
  check_featuring_type_conformance(source_owner, *source_type, context, *membership,
                                   static_cast<const Feature&>(*member), "Feature chain target feature must be valid");
}

ValidationRuleInfo FeatureReferenceExpressionReferentIsFeature::info() {
  static const StringID code("feature-reference-expression-referent-is-feature");
  return make_info(code, rule_docs::feature_reference_expression_referent_is_feature());
}

void FeatureReferenceExpressionReferentIsFeature::operator()(NodeRef<const FeatureReferenceExpression> expression,
                                                             ModelValidationContext context) const {
  const GenericRelatedElements& children = expression->children_list();
  const std::optional<std::size_t> row = first_non_parameter_membership(children);
  if (!row) {
    context.report(DiagnosticArgs{.segment = NodeSegment{expression.get()}}, "Referent must be a feature but is {}",
                   std::string_view("none"));
    return;
  }
  const Types kind = children.element_kinds()[*row];
  if (class_kinds::Feature.contains(kind)) return;
  const Element* membership = children.relationships()[*row];
  if (membership == nullptr) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{membership}}, "Referent must be a feature but is {}",
                 type_name(kind));
}

}  // namespace vorlan::sysml
