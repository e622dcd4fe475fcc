// The first group of SysML rules: variations, the features of attributes,
// individuals and portions, conjugated port definitions, feature typings,
// flow-definition ends, quantity expressions, trigger arguments, states and
// transitions. The checks they share with other groups are in
// sysml_helpers.hpp.
//
// - Every rule reports at most what its element owns, with its main code;
//   models built through the unverified model API (empty slots, members of
//   unexpected kinds, unresolved references) make a check report less,
//   never fail, and nothing recurses over user nesting.
// - Results of semantic analysis that may be missing (result typings of
//   expressions, the library cache) make a library-type test false or fall
//   back to comparing qualified names; nothing is looked up here.
#pragma once

#include "basic_parser/pipeline/validation.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

/// The kind sets rules name themselves (closures over the metamodel).
namespace sysml_rule_kinds {
/// Occurrence usages with connection and flow usages (their class is no
/// OccurrenceUsage, their metaclass is).
inline constexpr KindSet occurrence_usages = metamodel_kinds::OccurrenceUsage;
/// Operator expressions themselves: the four kinds with a fixed operator
/// never take the quantity operator.
inline constexpr KindSet operator_expression_only = KindSet{Types::OperatorExpression};
static_assert(occurrence_usages.count() == 43);
static_assert(operator_expression_only.count() == 1);
}  // namespace sysml_rule_kinds

/// A variation definition owns features only through parameter-like
/// memberships: its alternatives are variants.
struct DefinitionVariationOwnedFeatureMembership {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Definition> element, ModelValidationContext context) const;
};

/// A variation definition specializes no other variation (enumeration
/// definitions are variations).
struct DefinitionVariationSpecialization {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Definition> element, ModelValidationContext context) const;
};

/// A variation usage owns features only through parameter-like memberships.
struct UsageVariationOwnedFeatureMembership {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Usage> element, ModelValidationContext context) const;
};

/// A variation usage specializes (or is typed by) no other variation.
struct UsageVariationSpecialization {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Usage> element, ModelValidationContext context) const;
};

/// The features an attribute definition owns or inherits are referential.
struct AttributeDefinitionFeatures {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const AttributeDefinition> element, ModelValidationContext context) const;
};

/// The features an attribute usage owns or inherits are referential.
struct AttributeUsageFeatures {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const AttributeUsage> element, ModelValidationContext context) const;
};

/// An occurrence usage is typed by at most one individual occurrence definition
/// (the most specific ones count).
struct OccurrenceUsageIndividualDefinition {
  static constexpr KindSet kinds = sysml_rule_kinds::occurrence_usages;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Usage> element, ModelValidationContext context) const;
};

/// An individual occurrence usage has an individual definition.
struct OccurrenceUsageIndividualUsage {
  static constexpr KindSet kinds = sysml_rule_kinds::occurrence_usages;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Usage> element, ModelValidationContext context) const;
};

/// A conjugated port definition owns no conjugate of its own. Text never
/// triggers it.
struct ConjugatedPortDefinitionConjugatedPortDefinitionIsEmpty {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const ConjugatedPortDefinition> element, ModelValidationContext context) const;
};

/// A conjugated port definition is owned by the port definition its conjugation
/// names. Text never triggers it.
struct ConjugatedPortDefinitionOriginalPortDefinition {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const ConjugatedPortDefinition> element, ModelValidationContext context) const;
};

/// The argument of `after` is a duration: a duration value or quantity, or
/// sums, differences and remainders of them.
struct TriggerInvocationExpressionAfterArgument {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TriggerInvocationExpression> element, ModelValidationContext context) const;
};

/// The argument of `at` is a time instant, possibly plus or minus durations.
struct TriggerInvocationExpressionAtArgument {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TriggerInvocationExpression> element, ModelValidationContext context) const;
};

/// The argument of `when` is a Boolean.
struct TriggerInvocationExpressionWhenArgument {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TriggerInvocationExpression> element, ModelValidationContext context) const;
};

/// A parallel state definition owns no successions or transitions.
struct StateDefinitionParallelSubactions {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const StateDefinition> element, ModelValidationContext context) const;
};

/// A state definition has at most one entry, one do and one exit action.
struct StateDefinitionStateSubactionKind {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const StateDefinition> element, ModelValidationContext context) const;
};

/// A parallel state usage owns no successions or transitions.
struct StateUsageParallelSubactions {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const StateUsage> element, ModelValidationContext context) const;
};

/// A state usage has at most one entry, one do and one exit action.
struct StateUsageStateSubactionKind {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const StateUsage> element, ModelValidationContext context) const;
};

/// The effect of a transition is an action usage.
struct TransitionFeatureMembershipEffectAction {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TransitionFeatureMembership> element, ModelValidationContext context) const;
};

/// The guard of a transition is a Boolean expression.
struct TransitionFeatureMembershipGuardExpression {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TransitionFeatureMembership> element, ModelValidationContext context) const;
};

/// The trigger of a transition is an accept action usage.
struct TransitionFeatureMembershipTriggerAction {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TransitionFeatureMembership> element, ModelValidationContext context) const;
};

/// A transition owns a succession whose targets are action usages.
struct TransitionUsageSuccession {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TransitionUsage> element, ModelValidationContext context) const;
};

/// A flow definition has at most two ends, counting those it inherits.
struct FlowDefinitionConnectionEnds {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const FlowDefinition> element, ModelValidationContext context) const;
};

/// A transition with an accepter starts from a state.
struct TransitionUsageTriggerActions {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const TransitionUsage> element, ModelValidationContext context) const;
};

/// The unit of a quantity (`value [unit]`) is a measurement reference.
struct QuantityOperatorExpression {
  static constexpr KindSet kinds = sysml_rule_kinds::operator_expression_only;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const OperatorExpression> element, ModelValidationContext context) const;
};

/// A time slice or snapshot is owned by an occurrence definition or usage.
struct OccurrenceUsagePortionKind {
  static constexpr KindSet kinds = sysml_rule_kinds::occurrence_usages;
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const Usage> element, ModelValidationContext context) const;
};

/// Features are typed by classifiers, except those of operator expressions.
struct UsageFeatureTyping {
  [[nodiscard]] static ValidationRuleInfo info();
  void operator()(NodeRef<const FeatureTyping> element, ModelValidationContext context) const;
};

}  // namespace vorlan::sysml
