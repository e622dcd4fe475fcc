// The rules on metadata features and usages (the metaclasses they may
// annotate, their body features, their one concrete metaclass), on element
// filter conditions and on annotations.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/annotating_element.hpp"
#include "sysml.model/types/annotation.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/cached.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kernel_rules_iii.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

void report_whole(ModelValidationContext context, const Element& element, std::string_view message,
                  DiagnosticCode code = std::string_view(), std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = NodeSegment{&element}, .code = std::move(code)};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

void report_at(ModelValidationContext context, DiagnosticLocation location, std::string_view message,
               DiagnosticSeverity severity = DiagnosticSeverity::Error) {
  context.vreport(DiagnosticArgs{.segment = location, .severity = severity},
                  fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

/// An entry at the declared name of `element`.
void add_at_name(std::vector<DiagnosticRelatedInformation>& related, const Element& element, std::string message) {
  const DeclaredNameField field = declared_name_field(element);
  add_related(related, field.element != nullptr ? *field.element : element, std::move(message), 0,
              EntryAt{field.field});
}

bool in_library_document(const Element& element) noexcept {
  const BasicDocument* document = element.document_ptr();
  return document != nullptr && document->document_tier() == DocumentTier::StandardLibrary;
}

/// Kind `a` is kind `b` or a kind whose metaclass specializes `b`'s.
bool kind_conforms(Types a, Types b) noexcept {
  return is_valid_kind(a) && is_valid_kind(b) && metamodel_kind_set(b).contains(a);
}

/// Whether features are or specialize `Metaobjects::Metaobject::annotatedElement`
/// (the cache's, else by qualified name), for the features of one metadata
/// feature. Only features lead to a feature: the walk does not enter the
/// supertypes of a type. The features a walk passed without finding it are
/// remembered, so the many features a metadata usage inherits, which share
/// their subsetting chains, are walked about once together. The calling
/// thread's two lists are reused: warm calls allocate nothing.
class AnnotatedElementTest {
 public:
  explicit AnnotatedElementTest(const stdlib::Cached* cache) : negative_(state().negative), seen_(state().seen) {
    negative_.clear();
    if (cache != nullptr) {
      if (const OptionalNodeRef<Feature> entry = cache->metadata_annotated_element(); entry.has_value()) {
        cached_ = entry.get_ptr();
      }
    }
  }

  bool operator()(const Feature& feature) {
    if (is_target(feature)) return true;
    if (negative_.contains(&feature)) return false;
    seen_.clear();
    seen_.push_back(&feature);
    Type::HeritageStream stream(feature, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
    while (const Type::HeritageStream::Entry* entry = stream.next()) {
      if (entry->target == nullptr) continue;
      if (!entry->target->is<Feature>() || negative_.contains(entry->target)) {
        stream.pop();
        continue;
      }
      if (is_target(*entry->target)) return true;
      seen_.push_back(entry->target);
    }
    negative_.insert(seen_.begin(), seen_.end());
    return false;
  }

 private:
  struct State {
    boost::unordered_flat_set<const Type*> negative;
    std::vector<const Type*> seen;
  };
  static State& state() {
    thread_local State lists;
    return lists;
  }
  [[nodiscard]] bool is_target(const Type& type) const {
    return cached_ != nullptr ? &type == cached_
                              : type.matches_qualified_name(stdlib::metadata_annotated_element_qualified_name());
  }

  const Feature* cached_ = nullptr;
  boost::unordered_flat_set<const Type*>& negative_;
  std::vector<const Type*>& seen_;
};

/// The kind whose library metaclass `type` is, if it is one: a named
/// library-tier type that is the cache's metaclass of the kind of its name,
/// or, while that slot is empty, whose qualified name ends with the kind's
/// three library segments.
std::optional<Types> metaclass_kind(const Type& type, const stdlib::Cached* cache) {
  if (!in_library_document(type)) return std::nullopt;
  const std::optional<StringID> name = type.declared_name();
  if (!name.has_value()) return std::nullopt;
  const std::optional<Types> kind = type_from_name(name->view());
  if (!kind.has_value()) return std::nullopt;
  if (cache != nullptr) {
    if (const stdlib::Cached::MetaclassRef cached = cache->metaclass(*kind); cached.has_value()) {
      return cached.get_ptr() == &type ? kind : std::nullopt;
    }
  }
  // The last three names up the owners: the metaclass, its chapter, its
  // language.
  const std::array<std::string_view, 3>& segments = stdlib::metaclass_qualified_names()[std::to_underlying(*kind)];
  const Element* step = &type;
  for (std::size_t i = segments.size(); i-- > 0;) {
    if (step == nullptr) return std::nullopt;
    const std::optional<StringID> step_name = step->name();
    if (!step_name.has_value() || step_name->view() != segments[i]) return std::nullopt;
    step = step->owning_namespace();
  }
  return kind;
}

using KindList = boost::container::small_vector<Types, 16>;

/// The metaclass kinds a constraint feature names: the first library
/// metaclass on each route up its heritage, nothing above it.
KindList metaclass_kinds(const Feature& feature, const stdlib::Cached* cache) {
  KindList kinds;
  Type::HeritageStream stream(feature, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    if (entry->target == nullptr) continue;
    const std::optional<Types> kind = metaclass_kind(*entry->target, cache);
    if (!kind.has_value()) continue;
    if (std::ranges::find(kinds, *kind) == kinds.end()) kinds.push_back(*kind);
    stream.pop();
  }
  return kinds;
}

/// Whether the constraint feature lets an element of `kind` be annotated.
bool allows(const KindList& kinds, Types kind) {
  if (kinds.empty()) return false;
  if (kinds.size() == 1) return kind_conforms(kind, kinds[0]);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    bool general = false;
    for (std::size_t j = 0; j < kinds.size() && !general; ++j) {
      general = j != i && kinds[j] != kinds[i] && kind_conforms(kinds[j], kinds[i]);
    }
    if (!general && !kind_conforms(kind, kinds[i])) return false;
  }
  return true;
}

}  // namespace

// -- Annotated elements ----------------------------------------------------------------------

ValidationRuleInfo MetadataFeatureAnnotatedElement::info() {
  static const StringID main_code("metadata-feature-annotated-element");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::metadata_feature_annotated_element()};
}

void MetadataFeatureAnnotatedElement::operator()(NodeRef<const Type> metadata, ModelValidationContext context) const {
  const stdlib::Cached* cache = context.data().cache;
  boost::container::small_vector<const Feature*, 32> constraints;
  AnnotatedElementTest specializes_annotated_element(cache);
  for_each(metadata->features(), [&](const FeatureMembership& /*membership*/, const Feature& feature) {
    if (!feature.is_abstract() && specializes_annotated_element(feature)) constraints.push_back(&feature);
  });
  if (constraints.empty()) return;

  boost::container::small_vector<KindList, 4> kinds;
  for (const Feature* constraint : constraints) kinds.push_back(metaclass_kinds(*constraint, cache));
  for (const Element* annotated : AnnotatingElementMixin::annotated_elements(*metadata)) {
    if (annotated == nullptr || is_placeholder(*annotated)) continue;
    const bool allowed = std::ranges::any_of(kinds, [&](const KindList& list) { return allows(list, annotated->type_id()); });
    if (allowed) continue;
    DiagnosticArgs args{.segment = NodeSegment{metadata.get()}};
    for (const Feature* constraint : constraints) add_related(args.related_information, *constraint, "Tried annotated element here");
    context.report(std::move(args), "Metadata feature cannot annotate {}", type_name(annotated->type_id()));
  }
}

// -- Body features ---------------------------------------------------------------------------

ValidationRuleInfo MetadataFeatureBody::info() {
  static const StringID main_code("metadata-feature-body");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::metadata_feature_body()};
}

void MetadataFeatureBody::operator()(NodeRef<const Type> metadata, ModelValidationContext context) const {
  boost::container::small_vector<const Feature*, 32> body;
  for_each(metadata->owned_features(), [&](const FeatureMembership& /*membership*/, const Feature& feature) {
    body.push_back(&feature);
  });
  for (auto it = body.rbegin(); it != body.rend(); ++it) {
    const Feature& feature = **it;
    const Type* owner = feature.owning_type();
    std::size_t redefinitions = 0;
    const GenericRelatedElements& heritage = feature.heritage_list();
    const std::span<const Types> kinds = heritage.relationship_kinds();
    const std::span<Element* const> relationships = heritage.relationships();
    const std::span<Element* const> generals = heritage.elements();
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      if (kinds[i] != Types::Redefinition) continue;
      ++redefinitions;
      if (owner == nullptr || relationships[i] == nullptr) continue;
      // A redefinition that ends at no feature (a model from elsewhere) is
      // passed over.
      if (generals[i] == nullptr || !generals[i]->is<Feature>() || is_placeholder(*generals[i])) continue;
      const Type* redefined_owner = static_cast<const Feature*>(generals[i])->owning_type();
      if (redefined_owner == nullptr || !owner->specializes(*redefined_owner)) {
        report_at(context, NodeFieldSegment{relationships[i], "target", 0, {}},
                  "Metadata body feature must redefine an inherited feature");
      }
    }
    if (feature.declared_name().has_value()) {
      report_at(context, NodeFieldSegment{&feature, "declared_name", 0, {}},
                "Metadata body feature must not have a declared name", DiagnosticSeverity::Warning);
    }
    if (feature.declared_short_name().has_value()) {
      report_at(context, NodeFieldSegment{&feature, "declared_short_name", 0, {}},
                "Metadata body feature must not have a declared short name", DiagnosticSeverity::Warning);
    }
    if (redefinitions != 1) {
      report_whole(context, feature, "Metadata body feature must redefine exactly one owning type feature");
    }
    const Expression* value = feature.feature_value_expression();
    if (value != nullptr && !ResultExpressionMixin::is_model_level_evaluable(*value)) {
      report_whole(context, *value, "Metadata body feature value must be model-level evaluable");
    }
  }
}

// -- Metaclasses -----------------------------------------------------------------------------

ValidationRuleInfo MetadataFeatureMetaclass::info() {
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{.code = StringID("metadata-feature-metaclass-not-abstract"),
                         .documentation = rule_docs::metadata_feature_metaclass_not_abstract()},
  };
  static const StringID main_code("metadata-feature-metaclass");
  return {.code = main_code,
          .source = rule_source(),
          .codes = codes,
          .documentation = rule_docs::metadata_feature_metaclass()};
}

void MetadataFeatureMetaclass::operator()(NodeRef<const Type> metadata, ModelValidationContext context) const {
  boost::container::small_vector<const Type*, 32> metaclasses;
  TypesView{metadata.get(), KindSet{Types::Metaclass, Types::MetadataDefinition}}.for_each(
      [&](Types /*kind*/, const Type& type) { metaclasses.push_back(&type); });
  const std::size_t kept = most_specific_types(std::span<const Type*>(metaclasses.data(), metaclasses.size()));
  if (kept != 1) {
    std::vector<DiagnosticRelatedInformation> related;
    for (std::size_t i = 0; i < kept; ++i) add_at_name(related, *metaclasses[i], "Metaclass declared here");
    report_whole(context, *metadata, "Metadata feature must be typed by exactly one metaclass",
                 std::string_view("metadata-feature-metaclass"), std::move(related));
  }
  if (kept > 0 && metaclasses[0]->is_abstract()) {
    std::vector<DiagnosticRelatedInformation> related;
    add_at_name(related, *metaclasses[0], "Abstract type declared here");
    report_whole(context, *metadata, "Metadata feature cannot be typed by an abstract metaclass",
                 std::string_view("metadata-feature-metaclass-not-abstract"), std::move(related));
  }
}

// -- Element filters -------------------------------------------------------------------------

ValidationRuleInfo ElementFilterMembershipConditionIsBoolean::info() {
  static const StringID main_code("element-filter-membership-condition-is-boolean");
  return {.code = main_code,
          .source = rule_source(),
          .documentation = rule_docs::element_filter_membership_condition_is_boolean()};
}

void ElementFilterMembershipConditionIsBoolean::operator()(NodeRef<const Element> element,
                                                           ModelValidationContext context) const {
  const auto& membership = static_cast<const ElementFilterMembership&>(*element);
  const OptionalNodeRef<const Expression> condition = membership.condition();
  if (condition.has_value()) {
    const ResultTyping<const Type> typing = condition.get_ptr()->result_typing();
    if (typing.tag() == 1) return;
    if (typing.has_value()) {
      const Type& type = *typing.get().get_ptr();
      const stdlib::Cached* cache = context.data().cache;
      const OptionalNodeRef<Type> boolean = cache != nullptr ? cache->boolean() : OptionalNodeRef<Type>();
      if (boolean.has_value() ? type.specializes(*boolean.get_ptr())
                              : type.specializes(stdlib::boolean_qualified_name())) {
        return;
      }
    }
  }
  const Element& at = condition.has_value() ? static_cast<const Element&>(*condition.get_ptr()) : membership;
  report_whole(context, at, "Element filter condition must be boolean evaluable");
}

ValidationRuleInfo ElementFilterMembershipConditionIsModelLevelEvaluable::info() {
  static const StringID main_code("element-filter-membership-condition-is-model-level-evaluable");
  return {.code = main_code,
          .source = rule_source(),
          .documentation = rule_docs::element_filter_membership_condition_is_model_level_evaluable()};
}

void ElementFilterMembershipConditionIsModelLevelEvaluable::operator()(NodeRef<const Element> element,
                                                                       ModelValidationContext context) const {
  const auto& membership = static_cast<const ElementFilterMembership&>(*element);
  const OptionalNodeRef<const Expression> condition = membership.condition();
  if (condition.has_value() && ResultExpressionMixin::is_model_level_evaluable(*condition.get_ptr())) return;
  const Element& at = condition.has_value() ? static_cast<const Element&>(*condition.get_ptr()) : membership;
  report_whole(context, at, "Element filter condition must be model-level evaluable");
}

// -- Annotations -----------------------------------------------------------------------------

ValidationRuleInfo AnnotationAnnotatingElement::info() {
  static const StringID main_code("annotation-annotating-element");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::annotation_annotating_element()};
}

void AnnotationAnnotatingElement::operator()(NodeRef<const Element> element, ModelValidationContext context) const {
  const auto& annotation = static_cast<const Annotation&>(*element);
  if (annotation.owned_annotating_element() != nullptr) return;
  const Element* parent = annotation.parent_element();
  if (parent != nullptr && kernel_iii_kinds::annotating.contains(parent->type_id())) return;
  report_at(context, NodeFieldSegment{&annotation, "target", 0, {}},
            "Annotation must either own or be owned by its annotating element");
}

}  // namespace vorlan::sysml
