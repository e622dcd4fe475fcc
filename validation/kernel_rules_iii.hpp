// The KerML rules that read what semantic analysis computed or the standard
// library holds: the expression type checker and its two rules (feature
// values, multiplicity bounds), metadata features, element filters,
// annotations, cross subsettings and cross features, the flags of features,
// user library packages, and the library roots of conjugated types.
//
// - Library elements are the cache's (validation data); while a cache slot
//   is empty the element is matched by qualified name, so a run without a
//   library still checks what it can.
// - No check fails on model content: missing references, placeholders and
//   elements of unexpected classes (models from other formats or programs)
//   make a check say nothing. Walks are loops over explicit lists; nothing
//   recurses over the model.
// - Scratch lists live on the stack with inline room (8, 16 or 32 entries);
//   a clean element allocates nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/diagnostic_severity.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/node_ref.hpp"
#include "validation/context.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml {

namespace kernel_iii_kinds {

using K = Types;

/// `Type` and the classifier kinds: every type kind that is no feature.
inline constexpr KindSet type_not_feature = class_kinds::Type - class_kinds::Feature;
/// The classes: `Class` and what derives from it, `Interaction` included.
inline constexpr KindSet class_ = class_kinds::Class | class_kinds::OccurrenceDefinition |
                                  class_kinds::AssociationStructure | KindSet{K::Interaction};
inline constexpr KindSet metadata{K::MetadataFeature, K::MetadataUsage};
/// What owns an annotation as its annotating element.
inline constexpr KindSet annotating{K::AnnotatingElement, K::Comment,         K::Documentation,
                                    K::TextualRepresentation, K::MetadataFeature, K::MetadataUsage};

static_assert(type_not_feature.count() == 38);
static_assert(class_kinds::Feature.count() == 83);
static_assert(class_.count() == 31);
static_assert(class_kinds::Usage.count() == 50);

}  // namespace kernel_iii_kinds

/// What a request to the type checker reports with.
struct TypeCheckRequest {
  ModelValidationContext context;
  /// The element the check is about (the feature value, the multiplicity
  /// range); null: no context type, so `self`, `that` and `this` find none.
  const Element* owner = nullptr;
  /// Format string: the actual type first, the expected type second (which
  /// a format may leave out).
  std::string_view message;
  /// Report the first type of a feature instead of the feature.
  bool show_feature_types = false;
};

/// The value of a feature conforms to each type of the feature.
struct TypeChecker {
  static constexpr KindSet kinds{Types::FeatureValue};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> value, ModelValidationContext context) const;

  /// Reports the request's message at `location` once for each type of
  /// `expected` (a feature: its types; else itself) that `expression` does
  /// not conform to.
  static void check_expression(const DiagnosticLocation& location, const Type& expected, const Expression& expression,
                               const TypeCheckRequest& request);
};

/// Each bound of a multiplicity range is an integer (or a natural), and
/// the evaluated bounds are not negative.
struct MultiplicityRangeBoundResultTypes {
  static constexpr KindSet kinds{Types::MultiplicityRange};
  explicit MultiplicityRangeBoundResultTypes(const RuleOptions& options) noexcept
      : natural(options.multiplicity_bound == conf::MultiplicityBoundType::Natural ? 1 : 0) {}
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> range, ModelValidationContext context) const;
  /// 0: integer bounds; 1: natural bounds.
  std::uint8_t natural = 0;
};

/// A metadata feature annotates only elements of the metaclasses its
/// `annotatedElement` features allow.
struct MetadataFeatureAnnotatedElement {
  static constexpr KindSet kinds = kernel_iii_kinds::metadata;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> metadata, ModelValidationContext context) const;
};

/// The body features of a metadata feature redefine exactly one inherited
/// feature each, carry no names, and have model-level evaluable values.
struct MetadataFeatureBody {
  static constexpr KindSet kinds = kernel_iii_kinds::metadata;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> metadata, ModelValidationContext context) const;
};

/// A metadata feature is typed by exactly one metaclass, a concrete one.
struct MetadataFeatureMetaclass {
  static constexpr KindSet kinds = kernel_iii_kinds::metadata;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> metadata, ModelValidationContext context) const;
};

/// An element filter's condition is boolean.
struct ElementFilterMembershipConditionIsBoolean {
  static constexpr KindSet kinds{Types::ElementFilterMembership};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> membership, ModelValidationContext context) const;
};

/// An element filter's condition is model-level evaluable.
struct ElementFilterMembershipConditionIsModelLevelEvaluable {
  static constexpr KindSet kinds{Types::ElementFilterMembership};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> membership, ModelValidationContext context) const;
};

/// An annotation owns its annotating element or is owned by it.
struct AnnotationAnnotatingElement {
  static constexpr KindSet kinds{Types::Annotation};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> annotation, ModelValidationContext context) const;
};

/// A cross subsetting chains two features through the opposite end, and
/// belongs to one of two or more end features.
struct CrossSubsettingChain {
  static constexpr KindSet kinds{Types::CrossSubsetting};
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> subsetting, ModelValidationContext context) const;
};

/// At most one cross subsetting; ends of multiplicity 1..1; a cross feature
/// of the feature's types that specializes the redefined ends' cross
/// features and is the owned cross feature.
struct CrossFeatureSemantics {
  static constexpr KindSet kinds = class_kinds::Feature;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

/// The modifiers of a feature agree: constant with variable, ends without
/// direction or derived/abstract/composite/portion, variables in
/// occurrences, portions not variable.
struct FeatureConformance {
  static constexpr KindSet kinds = class_kinds::Feature;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

/// Only library documents mark packages `standard`.
struct StandardLibraryPackage {
  static constexpr KindSet kinds{Types::LibraryPackage};
  explicit StandardLibraryPackage(const RuleOptions& options) noexcept
      : severity(static_cast<std::uint8_t>(options.standard_library_package)) {}
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Element> package, ModelValidationContext context) const;
  /// The diagnostic severity (1 Error to 4 Hint).
  std::uint8_t severity = 1;
};

/// A conjugated type still specializes `Base::Anything`.
struct TypeSpecialization {
  static constexpr KindSet kinds = kernel_iii_kinds::type_not_feature;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

/// A conjugated feature still specializes `Base::things`.
struct FeatureSpecialization {
  static constexpr KindSet kinds = class_kinds::Feature;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

}  // namespace vorlan::sysml
