// The KerML rules that compare names, types and features across the model:
// name distinguishability (within a namespace, along its heritage, and
// across the documents of a build), conjugation and the set operations of
// types, owned multiplicities, feature chains, redefinition and subsetting
// conformance, and the two expressions that navigate to features.
//
// - Every rule reports on the visited element or on a relationship or
//   member it owns; related entries may point into any document (library
//   files too) and carry that document's URL.
// - No rule fails on a model: missing ends, unresolved references and
//   elements of unexpected classes (models read from other formats) mean
//   less is checked, never a crash.
// - Walks that follow the model (heritage, featuring features) keep a
//   visited set: cyclic models end, with the answers of acyclic ones.
#pragma once

#include "basic_parser/pipeline/validation.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

// ---------------------------------------------------------------------------
// Names

/// A document's top-level names against those other documents export into
/// the global scope (warnings). Runs once per document.
struct GlobalNamespaceDistinguishability {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(ModelValidationContext context) const;
};

/// Owned member names against each other and, in types, against the names
/// inherited from general types.
struct NamespaceDistinguishability {
  /// Namespaces but the expressions and connectors whose members are
  /// arguments or ends rather than declarations.
  static constexpr KindSet kinds = class_kinds::Namespace - class_kinds::InvocationExpression -
                                   class_kinds::FeatureReferenceExpression - class_kinds::LiteralExpression -
                                   class_kinds::NullExpression - class_kinds::BindingConnector;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Namespace> ns, ModelValidationContext context) const;
};

// ---------------------------------------------------------------------------
// Types

struct SpecializationSpecificNotConjugated {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Specialization> specialization, ModelValidationContext context) const;
};

struct TypeAtMostOneConjugator {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeDifferencingTypesNotSelf {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeIntersectingTypesNotSelf {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeOwnedDifferencingNotOne {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeOwnedIntersectingNotOne {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeOwnedMultiplicity {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeOwnedUnioningNotOne {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct TypeUnioningTypesNotSelf {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Type> type, ModelValidationContext context) const;
};

struct ClassifierMultiplicityDomain {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Classifier> classifier, ModelValidationContext context) const;
};

// ---------------------------------------------------------------------------
// Feature chains, multiplicities, reference subsettings

struct FeatureChainingFeatureConformance {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

struct FeatureChainingFeatureNotOne {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

struct FeatureChainingFeaturesNotSelf {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

struct FeatureMultiplicityDomain {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

struct FeatureOwnedReferenceSubsetting {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Feature> feature, ModelValidationContext context) const;
};

// ---------------------------------------------------------------------------
// Redefinitions and subsettings

/// Directions (main code) and ends ("redefinition-end-conformance").
struct RedefinitionConformance {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Redefinition> redefinition, ModelValidationContext context) const;
};

struct RedefinitionFeaturingTypes {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Redefinition> redefinition, ModelValidationContext context) const;
};

/// Warnings (errors in flow ends); implied subsettings that analysis marked
/// only with `VORLAN_VALIDATE_IGNORED`.
struct SubsettingFeaturingTypes {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Subsetting> subsetting, ModelValidationContext context) const;
};

/// Uniqueness (main code) and constancy ("subsetting-constant-conformance").
struct SubsettingConformance {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Subsetting> subsetting, ModelValidationContext context) const;
};

// ---------------------------------------------------------------------------
// Expressions that navigate to features

struct FeatureChainExpressionConformance {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const FeatureChainExpression> expression, ModelValidationContext context) const;
};

struct FeatureReferenceExpressionReferentIsFeature {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const FeatureReferenceExpression> expression, ModelValidationContext context) const;
};

}  // namespace vorlan::sysml
