// The rules on cross subsettings and cross features, on the modifiers of
// features, on user library packages and on the library roots of
// conjugated types and features.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "sysml.model/element_text.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/library_package.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/cached.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kernel_rules_iii.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

namespace code {
constexpr std::string_view crossing_feature = "cross-subsetting-crossing-feature";
constexpr std::string_view cross_feature_type = "feature-cross-feature-type";
constexpr std::string_view crossing_specialization = "feature-crossing-specialization";
constexpr std::string_view end_multiplicity = "feature-end-multiplicity";
constexpr std::string_view owned_cross_subsetting = "feature-owned-cross-subsetting";
constexpr std::string_view constant_is_variable = "feature-constant-is-variable";
constexpr std::string_view end_no_direction = "feature-end-no-direction";
constexpr std::string_view end_not_derived = "feature-end-not-derived-abstract-composite-or-portion";
constexpr std::string_view is_variable = "feature-is-variable";
constexpr std::string_view portion_not_variable = "feature-portion-not-variable";
}  // namespace code

void report_at(ModelValidationContext context, DiagnosticLocation location, std::string_view message,
               DiagnosticCode code = std::string_view(), std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = location, .code = std::move(code)};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

/// The chaining relationships of a feature: how many, the first one and
/// its feature, and the second feature.
struct Chainings {
  std::size_t count = 0;
  const Element* first_relationship = nullptr;
  const Feature* first = nullptr;
};

Chainings chainings_of(const Feature& feature) {
  Chainings found;
  const GenericRelatedElements& list = feature.type_relationships_list();
  const std::span<const Types> kinds = list.relationship_kinds();
  const std::span<Element* const> relationships = list.relationships();
  const std::span<Element* const> targets = list.elements();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (kinds[i] != Types::FeatureChaining) continue;
    if (found.count++ == 0) {
      found.first_relationship = relationships[i];
      found.first = targets[i] != nullptr && targets[i]->is<Feature>() ? static_cast<const Feature*>(targets[i]) : nullptr;
    }
  }
  return found;
}

/// The cross feature of a feature: the second chaining feature of what its
/// first cross subsetting crosses. Unlike the model's accessor it answers
/// none, never failing, for a crossed element or chaining target of
/// another class (a model built by a program).
const Feature* cross_feature_of(const Feature& feature) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  const std::span<const Types> kinds = heritage.relationship_kinds();
  const std::span<Element* const> generals = heritage.elements();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != Types::CrossSubsetting) continue;
    if (generals[i] == nullptr || !generals[i]->is<Feature>()) return nullptr;
    const GenericRelatedElements& rows = static_cast<const Feature&>(*generals[i]).type_relationships_list();
    const std::span<const Types> row_kinds = rows.relationship_kinds();
    std::size_t seen = 0;
    for (std::size_t j = 0; j < row_kinds.size(); ++j) {
      if (row_kinds[j] != Types::FeatureChaining || ++seen < 2) continue;
      const Element* second = rows.elements()[j];
      return second != nullptr && second->is<Feature>() ? static_cast<const Feature*>(second) : nullptr;
    }
    return nullptr;
  }
  return nullptr;
}

/// The end features of a type, counted up to three, and the first that is
/// not `self`.
struct Ends {
  std::size_t count = 0;
  const Feature* opposite = nullptr;
};

Ends ends_of(const Type& type, const Feature& self) {
  Ends ends;
  for_each(type.end_features(), [&](const FeatureMembership& /*membership*/, const Feature& end) {
    if (!end.is_end()) return VisitAction::Continue;
    if (&end != &self && ends.opposite == nullptr) ends.opposite = &end;
    return ++ends.count > 2 ? VisitAction::Stop : VisitAction::Continue;
  });
  return ends;
}

/// Where the cross-feature reports of a feature go: the target of its own
/// (written) cross subsetting, else its owned cross feature, else itself.
DiagnosticLocation cross_subsetting_report_location(const Feature& feature) {
  const Element* subsetting = feature.owned_cross_subsetting();
  if (subsetting != nullptr && !subsetting->is_implied()) return NodeFieldSegment{subsetting, "target", 0, {}};
  const Feature* owned = feature.find_owned_cross_feature();
  return NodeSegment{owned != nullptr ? static_cast<const Element*>(owned) : &feature};
}

/// The types of a feature (typings followed through its heritage) into a set.
void collect_types(const Feature& feature, TypeSet& set) {
  TypesView{&feature, KindSet::all()}.for_each([&set](Types /*kind*/, const Type& type) { set.insert(&type); });
}

/// The set reduced to its most specific members.
void reduce(TypeSet& set) {
  boost::container::small_vector<const Type*, 16> list(set.begin(), set.end());
  const std::size_t kept = most_specific_types(std::span<const Type*>(list.data(), list.size()));
  set.clear();
  set.insert(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept));
}

bool same_sets(const TypeSet& a, const TypeSet& b) {
  if (a.size() != b.size()) return false;
  for (const Type* type : a) {
    if (!b.contains(type)) return false;
  }
  return true;
}

/// The text of cached bounds, the upper one stored one past the last value.
std::string bounds_text(const CachedBounds& bounds) {
  constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
  if (!bounds.upper) return fmt::format("[{}..*]", bounds.lower);
  if (bounds.lower != max && *bounds.upper == bounds.lower + 1) return fmt::format("[{}]", bounds.lower);
  return fmt::format("[{}..{}]", bounds.lower, *bounds.upper == min ? min : *bounds.upper - 1);
}

/// Appends "`{keyword}` here" at a syntax field of the feature.
void add_modifier(std::vector<DiagnosticRelatedInformation>& related, const Feature& feature, std::string_view field,
                  std::string_view keyword) {
  add_related(related, feature, fmt::format("`{}` here", keyword), 0, EntryAt{field});
}

std::string_view portion_field(const Feature& feature) noexcept {
  return class_kinds::Usage.contains(feature.type_id()) ? "portion_kind" : "is_portion";
}

/// The shared check of the two specialization rules: a conjugated type
/// reaches the library root (the cached element, else by name).
void check_library_root(const Type& type, ModelValidationContext context, Types kind, const Type* cached,
                        std::span<const std::string_view> name) {
  if (type.owned_conjugator() == nullptr) return;
  if (cached != nullptr ? type.specializes(*cached) : type.specializes(name)) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{&type}},
                 "A {} must directly or indirectly specialize standard `{}`. This is likely due to a conjugation cycle",
                 kind, fmt::join(name, "::"));
}

}  // namespace

// -- Cross subsettings -----------------------------------------------------------------------

ValidationRuleInfo CrossSubsettingChain::info() {
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{.code = StringID(code::crossing_feature),
                         .documentation = rule_docs::cross_subsetting_crossing_feature()},
  };
  static const StringID main_code("cross-subsetting-crossed-feature");
  return {.code = main_code,
          .source = rule_source(),
          .codes = codes,
          .documentation = rule_docs::cross_subsetting_crossed_feature()};
}

void CrossSubsettingChain::operator()(NodeRef<const Element> subsetting, ModelValidationContext context) const {
  const auto [crossing, crossed] = feature_ends_of(*subsetting);
  if (crossing == nullptr || crossed == nullptr || is_placeholder(*crossed)) return;
  const Type* owner = crossing->owning_type();
  const bool end = crossing->is_end();
  std::size_t end_count = 0;
  if (end && owner != nullptr) {
    const Ends ends = ends_of(*owner, *crossing);
    end_count = ends.count;
    const Chainings chain = chainings_of(*crossed);
    if (chain.count != 2) {
      report_at(context, NodeSegment{subsetting.get()}, "Cross subsetting must chain exactly 2 features");
    } else if (ends.count == 2 && chain.first != ends.opposite && chain.first_relationship != nullptr) {
      static constexpr std::string_view message = "Cross subsetting must chain through an opposite end feature";
      if (owning_relationship_of(*crossed) == subsetting.get()) {
        report_at(context, NodeSegment{chain.first_relationship}, message);
      } else {
        std::vector<DiagnosticRelatedInformation> related;
        add_related(related, *chain.first_relationship, "First chaining declared here", 0, EntryAt{"target"});
        report_at(context, NodeSegment{subsetting.get()}, message, std::string_view(), std::move(related));
      }
    }
  }
  if (!end || owner == nullptr || end_count < 2) {
    report_at(context, NodeSegment{subsetting.get()}, "Cross subsetting must be owned by one of two or more end features",
              code::crossing_feature);
  }
}

// -- Cross features --------------------------------------------------------------------------

ValidationRuleInfo CrossFeatureSemantics::info() {
  static const std::array<ValidationRuleCode, 4> codes{
      ValidationRuleCode{.code = StringID(code::cross_feature_type),
                         .documentation = rule_docs::feature_cross_feature_type()},
      ValidationRuleCode{.code = StringID(code::crossing_specialization),
                         .documentation = rule_docs::feature_crossing_specialization()},
      ValidationRuleCode{.code = StringID(code::end_multiplicity), .documentation = rule_docs::feature_end_multiplicity()},
      ValidationRuleCode{.code = StringID(code::owned_cross_subsetting),
                         .documentation = rule_docs::feature_owned_cross_subsetting()},
  };
  static const StringID main_code("feature-cross-feature-specialization");
  return {.code = main_code,
          .source = rule_source(),
          .codes = codes,
          .documentation = rule_docs::feature_cross_feature_specialization()};
}

void CrossFeatureSemantics::operator()(NodeRef<const Feature> element, ModelValidationContext context) const {
  const Feature& feature = *element;
  report_extra_heritage_relationships(feature, context, Types::CrossSubsetting, "cross subsetting",
                                      code::owned_cross_subsetting);

  if (feature.is_end()) {
    const MultiplicityRange* range = feature.owned_multiplicity_range();
    if (range != nullptr && range->has_cached_bounds()) {
      const CachedBounds bounds = range->cached_bounds();
      if (bounds.lower != 1 || bounds.upper != std::optional<std::int64_t>(2)) {
        // A range with bounds but no expression (built by a program) is
        // reported on itself.
        const Element* at = range->bounds_expression();
        context.report(DiagnosticArgs{.segment = NodeSegment{at != nullptr ? at : range}, .code = code::end_multiplicity},
                       "End feature must have a multiplicity of [1..1], not {}", bounds_text(bounds));
      }
    }
  }

  const Feature* cross = cross_feature_of(feature);
  if (cross == nullptr || is_placeholder(*cross)) return;
  const Feature* owned = feature.find_owned_cross_feature();

  if (cross != owned) {
    std::vector<DiagnosticRelatedInformation> related;
    const GenericRelatedElements& heritage = feature.heritage_list();
    const std::span<const Types> kinds = heritage.relationship_kinds();
    const std::span<Element* const> relationships = heritage.relationships();
    const std::span<Element* const> generals = heritage.elements();
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      if (kinds[i] != Types::Redefinition || relationships[i] == nullptr) continue;
      // A redefinition that ends at no feature (a model from elsewhere) is
      // passed over.
      if (generals[i] == nullptr || !generals[i]->is<Feature>()) continue;
      const auto& redefined = static_cast<const Feature&>(*generals[i]);
      const Feature* other = cross_feature_of(redefined);
      if (other == nullptr || cross->specializes(*other)) continue;
      add_related(related, *other, fmt::format("Does not conform to {}", *other));
      if (!relationships[i]->is_implied()) {
        add_related(related, *relationships[i], fmt::format("{} is redefined here", redefined), 1, EntryAt{"target"});
      } else {
        const DeclaredNameField field = declared_name_field(redefined);
        add_related(related, field.element != nullptr ? *field.element : redefined,
                    fmt::format("{} is implicitly redefined", redefined), 1, EntryAt{field.field});
      }
    }
    if (!related.empty()) {
      report_at(context, cross_subsetting_report_location(feature),
                "Cross feature must specialize redefined end cross features", std::string_view(), std::move(related));
    }
  }

  bool all_implied = cross == owned;
  if (all_implied) {
    for (const Element* relationship : cross->heritage_list().relationships()) {
      if (relationship != nullptr && !relationship->is_implied()) {
        all_implied = false;
        break;
      }
    }
  }
  if (!all_implied) {
    auto [own_types, cross_types] = borrow_type_sets();
    collect_types(feature, own_types);
    collect_types(*cross, cross_types);
    bool same = same_sets(own_types, cross_types);
    if (!same) {
      reduce(own_types);
      reduce(cross_types);
      same = same_sets(own_types, cross_types);
    }
    own_types.clear();
    cross_types.clear();
    if (!same) {
      report_at(context, cross_subsetting_report_location(feature), "Cross feature must have same types as its feature",
                code::cross_feature_type);
    }
  }

  if (feature.is_end() && owned != nullptr && owned != cross) {
    // Without an owned cross subsetting (a model built by a program) there
    // is nothing to point at: the step is skipped.
    const Element* subsetting = feature.owned_cross_subsetting();
    if (subsetting == nullptr) return;
    std::vector<DiagnosticRelatedInformation> related;
    add_related(related, *owned, "Owned cross feature declared here");
    report_at(context, NodeSegment{subsetting}, "Must cross the owned cross feature", code::crossing_specialization,
              std::move(related));
  }
}

// -- Feature modifiers -----------------------------------------------------------------------

ValidationRuleInfo FeatureConformance::info() {
  static const std::array<ValidationRuleCode, 4> codes{
      ValidationRuleCode{.code = StringID(code::end_no_direction), .documentation = rule_docs::feature_end_no_direction()},
      ValidationRuleCode{.code = StringID(code::end_not_derived),
                         .documentation = rule_docs::feature_end_not_derived_abstract_composite_or_portion()},
      ValidationRuleCode{.code = StringID(code::is_variable), .documentation = rule_docs::feature_is_variable()},
      ValidationRuleCode{.code = StringID(code::portion_not_variable),
                         .documentation = rule_docs::feature_portion_not_variable()},
  };
  static const StringID main_code(code::constant_is_variable);
  return {.code = main_code,
          .source = rule_source(),
          .codes = codes,
          .documentation = rule_docs::feature_constant_is_variable()};
}

void FeatureConformance::operator()(NodeRef<const Feature> element, ModelValidationContext context) const {
  const Feature& feature = *element;
  const bool usage = class_kinds::Usage.contains(feature.type_id());
  const bool variable = feature.is_variable();
  const bool portion = feature.is_portion();

  if (feature.is_constant() && !variable) {
    report_at(context, NodeFieldSegment{&feature, "is_constant", 0, {}}, "A `constant` feature must also be `variable`",
              code::constant_is_variable);
  }
  if (feature.is_end()) {
    if (feature.direction().has_value()) {
      report_at(context, NodeFieldSegment{&feature, "is_end", 0, {}}, "An `end` feature must not have a `direction`",
                code::end_no_direction);
    }
    const bool composite = feature.is_composite();
    if (feature.is_derived() || feature.is_abstract() || composite || portion) {
      std::vector<DiagnosticRelatedInformation> related;
      if (feature.is_derived()) add_modifier(related, feature, "is_derived", "derived");
      if (feature.is_abstract_explicitly()) add_modifier(related, feature, "is_abstract", "abstract");
      if (usage && static_cast<const Usage&>(feature).is_variation()) add_modifier(related, feature, "is_variation", "variation");
      if (composite) add_modifier(related, feature, "is_composite", "composite");
      if (portion) add_modifier(related, feature, portion_field(feature), "portion");
      report_at(context, declared_name_location(feature),
                "An `end` feature cannot be `derived`, `abstract`, `composite`, or `portion`", code::end_not_derived,
                std::move(related));
    }
  }
  if (variable && !usage) {
    static constexpr std::array<std::string_view, 2> occurrence{"Occurrences", "Occurrence"};
    const Type* owner = feature.owning_type();
    const bool in_occurrence =
        owner != nullptr && (kernel_iii_kinds::class_.contains(owner->type_id()) ||
                             owner->specializes(std::span<const std::string_view>(occurrence)));
    if (!in_occurrence) {
      report_at(context,
                NodeFieldSegment{&feature, feature.is_variable_explicitly() ? "is_variable" : "is_constant", 0, {}},
                "A `variable` feature must be owned by an occurrence", code::is_variable);
    }
  }
  if (portion && variable) {
    std::vector<DiagnosticRelatedInformation> related;
    if (feature.is_variable_explicitly()) add_modifier(related, feature, "is_variable", "variable");
    if (feature.is_constant()) add_modifier(related, feature, "is_constant", "constant");
    add_modifier(related, feature, portion_field(feature), "portion");
    report_at(context, declared_name_location(feature), "A feature with `portion` cannot be `variable`",
              code::portion_not_variable, std::move(related));
  }
}

// -- Library packages ------------------------------------------------------------------------

ValidationRuleInfo StandardLibraryPackage::info() {
  static const StringID main_code("standard-library-package");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::standard_library_package()};
}

void StandardLibraryPackage::operator()(NodeRef<const Element> element, ModelValidationContext context) const {
  const auto& package = static_cast<const LibraryPackage&>(*element);
  if (!package.is_standard()) return;
  const BasicDocument* document = package.document_ptr();
  if (document != nullptr && document->document_tier() == DocumentTier::StandardLibrary) return;
  context.vreport(DiagnosticArgs{.segment = NodeFieldSegment{&package, "is_standard", 0, {}},
                                 .severity = static_cast<DiagnosticSeverity>(severity)},
                  "User library packages should not be marked as `standard`", fmt::format_args{});
}

// -- Library roots ---------------------------------------------------------------------------

ValidationRuleInfo TypeSpecialization::info() {
  static const StringID main_code("type-specialization");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::type_specialization()};
}

void TypeSpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  static constexpr std::array<std::string_view, 2> name{"Base", "Anything"};
  const stdlib::Cached* cache = context.data().cache;
  const OptionalNodeRef<Type> anything = cache != nullptr ? cache->anything() : OptionalNodeRef<Type>();
  check_library_root(*type, context, Types::Type, anything.has_value() ? anything.get_ptr() : nullptr, name);
}

ValidationRuleInfo FeatureSpecialization::info() {
  static const StringID main_code("feature-specialization");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::feature_specialization()};
}

void FeatureSpecialization::operator()(NodeRef<const Feature> feature, ModelValidationContext context) const {
  static constexpr std::array<std::string_view, 2> name{"Base", "things"};
  const stdlib::Cached* cache = context.data().cache;
  OptionalNodeRef<Type> things;
  if (cache != nullptr) things = cache->implicit_supertypes()[static_cast<std::size_t>(stdlib::ImplicitSupertype::BaseThings)];
  check_library_root(*feature, context, Types::Feature, things.has_value() ? things.get_ptr() : nullptr, name);
}

}  // namespace vorlan::sysml
