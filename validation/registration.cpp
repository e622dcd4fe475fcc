#include "validation/registration.hpp"

#include <array>
#include <shared_mutex>

#include <fmt/format.h>

#include "core/contract.hpp"
#include "core/shared_mutex.hpp"
#include "validation/element_rules.hpp"
#include "validation/kerml_core_rules.hpp"
#include "validation/kernel_rules.hpp"
#include "validation/kernel_rules_iii.hpp"
#include "validation/sysml_rules_1.hpp"
#include "validation/sysml_rules_ii.hpp"

namespace vorlan::sysml {

namespace {

template <typename Rule>
using ElementRule = StaticModelValidationRuleFn<NodeRef<const Element>, void, Rule>;
template <typename Rule>
using ImportRule = StaticModelValidationRuleFn<NodeRef<const Import>, void, Rule>;
template <typename Node, typename Rule>
using SysmlRule = StaticModelValidationRuleFn<NodeRef<const Node>, void, Rule>;
template <typename Rule>
using NamespaceRule = StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Rule>;
template <typename Rule>
using SpecializationRule = StaticModelValidationRuleFn<NodeRef<const Specialization>, void, Rule>;
template <typename Rule>
using TypeRule = StaticModelValidationRuleFn<NodeRef<const Type>, void, Rule>;
template <typename Rule>
using ClassifierRule = StaticModelValidationRuleFn<NodeRef<const Classifier>, void, Rule>;
template <typename Rule>
using FeatureRule = StaticModelValidationRuleFn<NodeRef<const Feature>, void, Rule>;
template <typename Rule>
using RedefinitionRule = StaticModelValidationRuleFn<NodeRef<const Redefinition>, void, Rule>;
template <typename Rule>
using SubsettingRule = StaticModelValidationRuleFn<NodeRef<const Subsetting>, void, Rule>;
template <typename Rule>
using FeatureChainExpressionRule = StaticModelValidationRuleFn<NodeRef<const FeatureChainExpression>, void, Rule>;
template <typename Rule>
using FeatureReferenceExpressionRule =
    StaticModelValidationRuleFn<NodeRef<const FeatureReferenceExpression>, void, Rule>;

// The KerML rules in registration order. Each group of rules adds its rows
// at its place in the order.
constexpr std::array kerml_rows{
    RuleRow{"ElementIsImpliedIncluded", "element-is-implied-included", RuleCondition::Always,
            &add_rule_row<ElementRule<ElementIsImpliedIncluded>>},
    RuleRow{"ImportExplicitVisibility", "import-explicit-visibility", RuleCondition::Always,
            &add_rule_row<ImportRule<ImportExplicitVisibility>>},
    RuleRow{"ImportTopLevelVisibility", "import-top-level-visibility", RuleCondition::Always,
            &add_rule_row<ImportRule<ImportTopLevelVisibility>>},
    // Names, types, feature chains, redefinitions and subsettings. The set
    // operations and body multiplicities have no SysML syntax: KerML only.
    RuleRow{"GlobalNamespaceDistinguishability", "global-namespace-distinguishability", RuleCondition::Always,
            &add_rule_row<DocumentValidationRuleFn<GlobalNamespaceDistinguishability>>},
    RuleRow{"NamespaceDistinguishability", "namespace-distinguishability", RuleCondition::Always,
            &add_rule_row<NamespaceRule<NamespaceDistinguishability>>},
    RuleRow{"SpecializationSpecificNotConjugated", "specialization-specific-not-conjugated", RuleCondition::Always,
            &add_rule_row<SpecializationRule<SpecializationSpecificNotConjugated>>},
    RuleRow{"TypeAtMostOneConjugator", "type-at-most-one-conjugator", RuleCondition::Always,
            &add_rule_row<TypeRule<TypeAtMostOneConjugator>>},
    RuleRow{"TypeDifferencingTypesNotSelf", "type-differencing-types-not-self", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeDifferencingTypesNotSelf>>},
    RuleRow{"TypeIntersectingTypesNotSelf", "type-intersecting-types-not-self", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeIntersectingTypesNotSelf>>},
    RuleRow{"TypeOwnedDifferencingNotOne", "type-owned-differencing-not-one", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeOwnedDifferencingNotOne>>},
    RuleRow{"TypeOwnedIntersectingNotOne", "type-owned-intersecting-not-one", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeOwnedIntersectingNotOne>>},
    RuleRow{"TypeOwnedMultiplicity", "type-owned-multiplicity", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeOwnedMultiplicity>>},
    RuleRow{"TypeOwnedUnioningNotOne", "type-owned-unioning-not-one", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeOwnedUnioningNotOne>>},
    RuleRow{"TypeUnioningTypesNotSelf", "type-unioning-types-not-self", RuleCondition::KermlOnly,
            &add_rule_row<TypeRule<TypeUnioningTypesNotSelf>>},
    RuleRow{"ClassifierMultiplicityDomain", "classifier-multiplicity-domain", RuleCondition::Always,
            &add_rule_row<ClassifierRule<ClassifierMultiplicityDomain>>},
    RuleRow{"FeatureChainingFeatureConformance", "feature-chaining-feature-conformance", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureChainingFeatureConformance>>},
    RuleRow{"FeatureChainingFeatureNotOne", "feature-chaining-feature-not-one", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureChainingFeatureNotOne>>},
    RuleRow{"FeatureChainingFeaturesNotSelf", "feature-chaining-features-not-self", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureChainingFeaturesNotSelf>>},
    RuleRow{"FeatureMultiplicityDomain", "feature-multiplicity-domain", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureMultiplicityDomain>>},
    RuleRow{"FeatureOwnedReferenceSubsetting", "feature-owned-reference-subsetting", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureOwnedReferenceSubsetting>>},
    RuleRow{"RedefinitionConformance", "redefinition-direction-conformance", RuleCondition::Always,
            &add_rule_row<RedefinitionRule<RedefinitionConformance>>},
    RuleRow{"RedefinitionFeaturingTypes", "redefinition-featuring-types", RuleCondition::Always,
            &add_rule_row<RedefinitionRule<RedefinitionFeaturingTypes>>},
    RuleRow{"SubsettingFeaturingTypes", "subsetting-featuring-types", RuleCondition::Always,
            &add_rule_row<SubsettingRule<SubsettingFeaturingTypes>>},
    RuleRow{"SubsettingConformance", "subsetting-uniqueness-conformance", RuleCondition::Always,
            &add_rule_row<SubsettingRule<SubsettingConformance>>},
    // Kernel: classifiers, associations, connectors and behaviours; then
    // the memberships of parameters, results and return parameters.
    RuleRow{"DataTypeSpecialization", "data-type-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<DataTypeSpecialization>>},
    RuleRow{"ClassSpecialization", "class-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<ClassSpecialization>>},
    RuleRow{"StructureSpecialization", "structure-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<StructureSpecialization>>},
    RuleRow{"AssociationBinarySpecialization", "association-binary-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<AssociationBinarySpecialization>>},
    RuleRow{"AssociationEndTypes", "association-end-types", RuleCondition::Always,
            &add_rule_row<TypeRule<AssociationEndTypes>>},
    RuleRow{"AssociationRelatedTypes", "association-related-types", RuleCondition::Always,
            &add_rule_row<TypeRule<AssociationRelatedTypes>>},
    RuleRow{"BindingConnectorIsBinary", "binding-connector-is-binary", RuleCondition::Always,
            &add_rule_row<TypeRule<BindingConnectorIsBinary>>},
    RuleRow{"ConnectorBinarySpecialization", "connector-binary-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<ConnectorBinarySpecialization>>},
    RuleRow{"ConnectorRelatedFeatures", "connector-related-features", RuleCondition::Always,
            &add_rule_row<TypeRule<ConnectorRelatedFeatures>>},
    RuleRow{"BehaviorSpecialization", "behavior-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<BehaviorSpecialization>>},
    RuleRow{"ParameterMembershipOwningType", "parameter-membership-owning-type", RuleCondition::Always,
            &add_rule_row<ElementRule<ParameterMembershipOwningType>>},
    RuleRow{"ExpressionResultExpressionMembership", "expression-result-expression-membership",
            RuleCondition::Always, &add_rule_row<TypeRule<ExpressionResultExpressionMembership>>},
    RuleRow{"ExpressionReturnParameterMembership", "expression-return-parameter-membership", RuleCondition::Always,
            &add_rule_row<TypeRule<ExpressionReturnParameterMembership>>},
    RuleRow{"FunctionResultExpressionMembership", "function-result-expression-membership", RuleCondition::Always,
            &add_rule_row<TypeRule<FunctionResultExpressionMembership>>},
    RuleRow{"FunctionReturnParameterMembership", "function-return-parameter-membership", RuleCondition::Always,
            &add_rule_row<TypeRule<FunctionReturnParameterMembership>>},
    RuleRow{"ResultExpressionMembershipOwningType", "result-expression-membership-owning-type",
            RuleCondition::Always, &add_rule_row<ElementRule<ResultExpressionMembershipOwningType>>},
    RuleRow{"ReturnParameterMembershipOwningType", "return-parameter-membership-owning-type", RuleCondition::Always,
            &add_rule_row<ElementRule<ReturnParameterMembershipOwningType>>},
    // Expressions that navigate to features.
    RuleRow{"FeatureChainExpressionConformance", "feature-chain-expression-conformance", RuleCondition::Always,
            &add_rule_row<FeatureChainExpressionRule<FeatureChainExpressionConformance>>},
    RuleRow{"FeatureReferenceExpressionReferentIsFeature", "feature-reference-expression-referent-is-feature",
            RuleCondition::Always,
            &add_rule_row<FeatureReferenceExpressionRule<FeatureReferenceExpressionReferentIsFeature>>},
    // Kernel: invocations, flows and feature values.
    RuleRow{"InvocationExpressionParameterRedefinition", "invocation-expression-parameter-redefinition",
            RuleCondition::Always, &add_rule_row<ElementRule<InvocationExpressionParameterRedefinition>>},
    RuleRow{"FlowPayloadFeature", "flow-payload-feature", RuleCondition::Always,
            &add_rule_row<ElementRule<FlowPayloadFeature>>},
    RuleRow{"FlowEndNestedFeature", "flow-end-nested-feature", RuleCondition::Always,
            &add_rule_row<ElementRule<FlowEndNestedFeature>>},
    RuleRow{"FlowEndOwningType", "flow-end-owning-type", RuleCondition::Always,
            &add_rule_row<ElementRule<FlowEndOwningType>>},
    RuleRow{"FeatureValueOverriding", "feature-value-overriding", RuleCondition::Always,
            &add_rule_row<ElementRule<FeatureValueOverriding>>},
    // Kernel rules III: multiplicity bounds, metadata, element filters,
    // annotations, cross features, the type checker and feature modifiers.
    RuleRow{"MultiplicityRangeBoundResultTypes", "multiplicity-range-bound-result-types", RuleCondition::Always,
            &add_rule_row<ElementRule<MultiplicityRangeBoundResultTypes>>},
    RuleRow{"MetadataFeatureAnnotatedElement", "metadata-feature-annotated-element", RuleCondition::Always,
            &add_rule_row<TypeRule<MetadataFeatureAnnotatedElement>>},
    RuleRow{"MetadataFeatureBody", "metadata-feature-body", RuleCondition::Always,
            &add_rule_row<TypeRule<MetadataFeatureBody>>},
    RuleRow{"MetadataFeatureMetaclass", "metadata-feature-metaclass", RuleCondition::Always,
            &add_rule_row<TypeRule<MetadataFeatureMetaclass>>},
    RuleRow{"ElementFilterMembershipConditionIsBoolean", "element-filter-membership-condition-is-boolean",
            RuleCondition::Always, &add_rule_row<ElementRule<ElementFilterMembershipConditionIsBoolean>>},
    RuleRow{"ElementFilterMembershipConditionIsModelLevelEvaluable",
            "element-filter-membership-condition-is-model-level-evaluable", RuleCondition::Always,
            &add_rule_row<ElementRule<ElementFilterMembershipConditionIsModelLevelEvaluable>>},
    RuleRow{"AnnotationAnnotatingElement", "annotation-annotating-element", RuleCondition::Always,
            &add_rule_row<ElementRule<AnnotationAnnotatingElement>>},
    RuleRow{"CrossSubsettingChain", "cross-subsetting-crossed-feature", RuleCondition::Always,
            &add_rule_row<ElementRule<CrossSubsettingChain>>},
    RuleRow{"CrossFeatureSemantics", "feature-cross-feature-specialization", RuleCondition::Always,
            &add_rule_row<FeatureRule<CrossFeatureSemantics>>},
    RuleRow{"TypeChecker", "type-error", RuleCondition::Always, &add_rule_row<ElementRule<TypeChecker>>},
    RuleRow{"FeatureConformance", "feature-constant-is-variable", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureConformance>>},
    // Kernel: instantiation and constructor expressions.
    RuleRow{"InstantiationExpressionInstantiatedType", "instantiation-expression-instantiated-type",
            RuleCondition::Always, &add_rule_row<ElementRule<InstantiationExpressionInstantiatedType>>},
    RuleRow{"ConstructorExpressionParameterRedefinition", "constructor-expression-result-feature-redefinition",
            RuleCondition::Always, &add_rule_row<ElementRule<ConstructorExpressionParameterRedefinition>>},
    // Kernel rules III: the standard library.
    RuleRow{"StandardLibraryPackage", "standard-library-package", RuleCondition::UnlessLibraryPackageOff,
            &add_rule_row<ElementRule<StandardLibraryPackage>>},
    RuleRow{"TypeSpecialization", "type-specialization", RuleCondition::Always,
            &add_rule_row<TypeRule<TypeSpecialization>>},
    RuleRow{"FeatureSpecialization", "feature-specialization", RuleCondition::Always,
            &add_rule_row<FeatureRule<FeatureSpecialization>>},
};

// The SysML rules in registration order. Each group of rules adds its rows
// in one block.
constexpr std::array sysml_rows{
    // SysML rules II: action parameters, owning types, only-one memberships,
    // subject position, references and composite members.
    RuleRow{"VariantMembershipOwningNamespace", "variant-membership-owning-namespace", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<VariantMembershipOwningNamespace>>},
    RuleRow{"EventOccurrenceUsageReference", "event-occurrence-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<EventOccurrenceUsageReference>>},
    RuleRow{"PortDefinitionOwnedUsagesNotComposite",
            "port-definition-owned-usages-not-composite", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<PortDefinitionOwnedUsagesNotComposite>>},
    RuleRow{"PortUsageNestedUsagesNotComposite", "port-usage-nested-usages-not-composite", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<PortUsageNestedUsagesNotComposite>>},
    RuleRow{"AcceptActionUsageParameters", "accept-action-usage-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<AcceptActionUsageParameters>>},
    RuleRow{"AssignmentActionUsageReferent", "assignment-action-usage-referent", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<AssignmentActionUsageReferent>>},
    RuleRow{"ControlNodeOwningType", "control-node-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ControlNodeOwningType>>},
    RuleRow{"ForLoopActionUsageLoopVariable", "for-loop-action-usage-loop-variable", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ForLoopActionUsageLoopVariable>>},
    RuleRow{"ForLoopActionUsageParameters", "for-loop-action-usage-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ForLoopActionUsageParameters>>},
    RuleRow{"IfActionUsageParameters", "if-action-usage-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<IfActionUsageParameters>>},
    RuleRow{"PerformActionUsageReference", "perform-action-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<PerformActionUsageReference>>},
    RuleRow{"SendActionParameters", "send-action-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<SendActionParameters>>},
    RuleRow{"WhileLoopActionUsageParameters", "while-loop-action-usage-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<WhileLoopActionUsageParameters>>},
    RuleRow{"ExhibitStateUsageReference", "exhibit-state-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ExhibitStateUsageReference>>},
    RuleRow{"StateSubactionMembershipOwningType", "state-subaction-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<StateSubactionMembershipOwningType>>},
    RuleRow{"TransitionFeatureMembershipOwningType", "transition-feature-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<TransitionFeatureMembershipOwningType>>},
    RuleRow{"TransitionUsageParameters", "transition-usage-parameters", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<TransitionUsageParameters>>},
    RuleRow{"AssertConstraintUsageReference", "assert-constraint-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<AssertConstraintUsageReference>>},
    RuleRow{"ActorMembershipOwningType", "actor-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ActorMembershipOwningType>>},
    RuleRow{"RequirementConstraintMembershipIsComposite",
            "requirement-constraint-membership-is-composite", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementConstraintMembershipIsComposite>>},
    RuleRow{"RequirementConstraintMembershipOwningType",
            "requirement-constraint-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementConstraintMembershipOwningType>>},
    RuleRow{"RequirementDefinitionOnlyOneSubject", "requirement-definition-only-one-subject", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementDefinitionOnlyOneSubject>>},
    RuleRow{"RequirementDefinitionSubjectParameterPosition",
            "requirement-definition-subject-parameter-position", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementDefinitionSubjectParameterPosition>>},
    RuleRow{"RequirementUsageOnlyOneSubject", "requirement-usage-only-one-subject", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementUsageOnlyOneSubject>>},
    RuleRow{"RequirementUsageSubjectParameterPosition",
            "requirement-usage-subject-parameter-position", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementUsageSubjectParameterPosition>>},
    RuleRow{"SatisfyRequirementUsageReference", "satisfy-requirement-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<SatisfyRequirementUsageReference>>},
    RuleRow{"SubjectMembershipOwningType", "subject-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<SubjectMembershipOwningType>>},
    RuleRow{"StakeholderMembershipOwningType", "stakeholder-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<StakeholderMembershipOwningType>>},
    RuleRow{"CaseDefinitionOnlyOneObjective", "case-definition-only-one-objective", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseDefinitionOnlyOneObjective>>},
    RuleRow{"CaseDefinitionOnlyOneSubject", "case-definition-only-one-subject", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseDefinitionOnlyOneSubject>>},
    RuleRow{"CaseDefinitionSubjectParameterPosition",
            "case-definition-subject-parameter-position", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseDefinitionSubjectParameterPosition>>},
    RuleRow{"CaseUsageOnlyOneObjective", "case-usage-only-one-objective", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseUsageOnlyOneObjective>>},
    RuleRow{"CaseUsageOnlyOneSubject", "case-usage-only-one-subject", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseUsageOnlyOneSubject>>},
    RuleRow{"CaseUsageSubjectParameterPosition", "case-usage-subject-parameter-position", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<CaseUsageSubjectParameterPosition>>},
    RuleRow{"ObjectiveMembershipIsComposite", "objective-membership-is-composite", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ObjectiveMembershipIsComposite>>},
    RuleRow{"ObjectiveMembershipOwningType", "objective-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ObjectiveMembershipOwningType>>},
    RuleRow{"RequirementVerificationMembershipOwningType",
            "requirement-verification-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<RequirementVerificationMembershipOwningType>>},
    RuleRow{"IncludeUseCaseUsageReference", "include-use-case-usage-reference", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<IncludeUseCaseUsageReference>>},
    RuleRow{"ExposeOwningNamespace", "expose-owning-namespace", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ExposeOwningNamespace>>},
    RuleRow{"ViewDefinitionOnlyOneViewRendering", "view-definition-only-one-view-rendering", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ViewDefinitionOnlyOneViewRendering>>},
    RuleRow{"ViewRenderingMembershipOwningType", "view-rendering-membership-owning-type", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ViewRenderingMembershipOwningType>>},
    RuleRow{"ViewUsageOnlyOneViewRendering", "view-usage-only-one-view-rendering", RuleCondition::Always,
            &add_rule_row<rules_ii::RuleObject<ViewUsageOnlyOneViewRendering>>},
    // SysML rules I: variations, attributes, occurrences, conjugated ports,
    // triggers, states, transitions, flow ends, quantities, portions and
    // typings.
    RuleRow{"DefinitionVariationOwnedFeatureMembership", "definition-variation-owned-feature-membership", RuleCondition::Always,
            &add_rule_row<SysmlRule<Definition, DefinitionVariationOwnedFeatureMembership>>},
    RuleRow{"DefinitionVariationSpecialization", "definition-variation-specialization", RuleCondition::Always,
            &add_rule_row<SysmlRule<Definition, DefinitionVariationSpecialization>>},
    RuleRow{"UsageVariationOwnedFeatureMembership", "usage-variation-owned-feature-membership", RuleCondition::Always,
            &add_rule_row<SysmlRule<Usage, UsageVariationOwnedFeatureMembership>>},
    RuleRow{"UsageVariationSpecialization", "usage-variation-specialization", RuleCondition::Always,
            &add_rule_row<SysmlRule<Usage, UsageVariationSpecialization>>},
    RuleRow{"AttributeDefinitionFeatures", "attribute-definition-features", RuleCondition::Always,
            &add_rule_row<SysmlRule<AttributeDefinition, AttributeDefinitionFeatures>>},
    RuleRow{"AttributeUsageFeatures", "attribute-usage-features", RuleCondition::Always,
            &add_rule_row<SysmlRule<AttributeUsage, AttributeUsageFeatures>>},
    RuleRow{"OccurrenceUsageIndividualDefinition", "occurrence-usage-individual-definition", RuleCondition::Always,
            &add_rule_row<SysmlRule<Usage, OccurrenceUsageIndividualDefinition>>},
    RuleRow{"OccurrenceUsageIndividualUsage", "occurrence-usage-individual-usage", RuleCondition::Always,
            &add_rule_row<SysmlRule<Usage, OccurrenceUsageIndividualUsage>>},
    RuleRow{"ConjugatedPortDefinitionConjugatedPortDefinitionIsEmpty", "conjugated-port-definition-conjugated-port-definition-is-empty", RuleCondition::Always,
            &add_rule_row<SysmlRule<ConjugatedPortDefinition, ConjugatedPortDefinitionConjugatedPortDefinitionIsEmpty>>},
    RuleRow{"ConjugatedPortDefinitionOriginalPortDefinition", "conjugated-port-definition-original-port-definition", RuleCondition::Always,
            &add_rule_row<SysmlRule<ConjugatedPortDefinition, ConjugatedPortDefinitionOriginalPortDefinition>>},
    RuleRow{"TriggerInvocationExpressionAfterArgument", "trigger-invocation-expression-after-argument", RuleCondition::Always,
            &add_rule_row<SysmlRule<TriggerInvocationExpression, TriggerInvocationExpressionAfterArgument>>},
    RuleRow{"TriggerInvocationExpressionAtArgument", "trigger-invocation-expression-at-argument", RuleCondition::Always,
            &add_rule_row<SysmlRule<TriggerInvocationExpression, TriggerInvocationExpressionAtArgument>>},
    RuleRow{"TriggerInvocationExpressionWhenArgument", "trigger-invocation-expression-when-argument", RuleCondition::Always,
            &add_rule_row<SysmlRule<TriggerInvocationExpression, TriggerInvocationExpressionWhenArgument>>},
    RuleRow{"StateDefinitionParallelSubactions", "state-definition-parallel-subactions", RuleCondition::Always,
            &add_rule_row<SysmlRule<StateDefinition, StateDefinitionParallelSubactions>>},
    RuleRow{"StateDefinitionStateSubactionKind", "state-definition-state-subaction-kind", RuleCondition::Always,
            &add_rule_row<SysmlRule<StateDefinition, StateDefinitionStateSubactionKind>>},
    RuleRow{"StateUsageParallelSubactions", "state-usage-parallel-subactions", RuleCondition::Always,
            &add_rule_row<SysmlRule<StateUsage, StateUsageParallelSubactions>>},
    RuleRow{"StateUsageStateSubactionKind", "state-usage-state-subaction-kind", RuleCondition::Always,
            &add_rule_row<SysmlRule<StateUsage, StateUsageStateSubactionKind>>},
    RuleRow{"TransitionFeatureMembershipEffectAction", "transition-feature-membership-effect-action", RuleCondition::Always,
            &add_rule_row<SysmlRule<TransitionFeatureMembership, TransitionFeatureMembershipEffectAction>>},
    RuleRow{"TransitionFeatureMembershipGuardExpression", "transition-feature-membership-guard-expression", RuleCondition::Always,
            &add_rule_row<SysmlRule<TransitionFeatureMembership, TransitionFeatureMembershipGuardExpression>>},
    RuleRow{"TransitionFeatureMembershipTriggerAction", "transition-feature-membership-trigger-action", RuleCondition::Always,
            &add_rule_row<SysmlRule<TransitionFeatureMembership, TransitionFeatureMembershipTriggerAction>>},
    RuleRow{"TransitionUsageSuccession", "transition-usage-succession", RuleCondition::Always,
            &add_rule_row<SysmlRule<TransitionUsage, TransitionUsageSuccession>>},
    RuleRow{"FlowDefinitionConnectionEnds", "flow-definition-connection-ends", RuleCondition::Always,
            &add_rule_row<SysmlRule<FlowDefinition, FlowDefinitionConnectionEnds>>},
    RuleRow{"TransitionUsageTriggerActions", "transition-usage-trigger-actions", RuleCondition::Always,
            &add_rule_row<SysmlRule<TransitionUsage, TransitionUsageTriggerActions>>},
    RuleRow{"QuantityOperatorExpression", "quantity-operator-expression", RuleCondition::Always,
            &add_rule_row<SysmlRule<OperatorExpression, QuantityOperatorExpression>>},
    RuleRow{"OccurrenceUsagePortionKind", "occurrence-usage-portion-kind", RuleCondition::Always,
            &add_rule_row<SysmlRule<Usage, OccurrenceUsagePortionKind>>},
    RuleRow{"UsageFeatureTyping", "usage-feature-typing", RuleCondition::Always,
            &add_rule_row<SysmlRule<FeatureTyping, UsageFeatureTyping>>},
};


/// A registry with its own lock and the documentation links.
template <typename Mutex>
std::shared_ptr<ValidationRegistry> make_registry() {
  return std::make_shared<ProtectedValidationRegistry<Mutex>>(typeid(SysMLTraits),
                                                              [](const StringID& code) -> std::optional<StringID> {
                                                                return rule_documentation_link(code);
                                                              });
}

template <typename Mutex>
std::shared_ptr<ValidationRegistry> make_kerml_registry(const conf::Lint* lint) {
  std::shared_ptr<ValidationRegistry> registry = make_registry<Mutex>();
  register_kerml_rules(*registry, lint, false);
  return registry;
}

template <typename Mutex>
std::shared_ptr<ValidationRegistry> make_sysml_registry(const conf::Lint* lint) {
  std::shared_ptr<ValidationRegistry> registry = make_registry<Mutex>();
  register_kerml_rules(*registry, lint, true);
  register_sysml_rules(*registry);
  return registry;
}

}  // namespace

RuleOptions rule_options(const conf::Lint* lint) noexcept {
  RuleOptions options;
  if (lint == nullptr) return options;
  if (lint->standard_library_package.has_value()) {
    switch (*lint->standard_library_package) {
      case conf::DiagnosticSeverity::Error:
        options.standard_library_package = DiagnosticSeverity::Error;
        break;
      case conf::DiagnosticSeverity::Warning:
        options.standard_library_package = DiagnosticSeverity::Warning;
        break;
      case conf::DiagnosticSeverity::Information:
        options.standard_library_package = DiagnosticSeverity::Information;
        break;
      case conf::DiagnosticSeverity::Hint:
        options.standard_library_package = DiagnosticSeverity::Hint;
        break;
      case conf::DiagnosticSeverity::Off:
        options.standard_library_package_on = false;
        break;
    }
  }
  if (lint->multiplicity_range_bound_result_types.has_value()) {
    options.multiplicity_bound = *lint->multiplicity_range_bound_result_types;
  }
  return options;
}

std::span<const RuleRow> kerml_rule_rows() noexcept { return kerml_rows; }

std::span<const RuleRow> sysml_rule_rows() noexcept { return sysml_rows; }

void register_rules(ValidationRegistry& registry, std::span<const RuleRow> rows, const RuleOptions& options,
                    bool sysml_follows) {
  for (const RuleRow& row : rows) {
    VORLAN_PRECONDITION(row.add != nullptr);
    switch (row.condition) {
      case RuleCondition::Always:
        break;
      case RuleCondition::KermlOnly:
        if (sysml_follows) continue;
        break;
      case RuleCondition::UnlessLibraryPackageOff:
        if (!options.standard_library_package_on) continue;
        break;
    }
    static_cast<void>(row.add(registry, options));
  }
}

void register_kerml_rules(ValidationRegistry& registry, const conf::Lint* lint, bool sysml_follows) {
  register_rules(registry, kerml_rule_rows(), rule_options(lint), sysml_follows);
}

void register_sysml_rules(ValidationRegistry& registry) {
  register_rules(registry, sysml_rule_rows(), RuleOptions{}, false);
}

StringID rule_documentation_link(const StringID& code) {
  return StringID(fmt::format("{}/about/rules/{}.html", VORLAN_RULES_DOC_BASE, code.view()));
}

std::shared_ptr<ValidationRegistry> make_kerml_registry_mt(const conf::Lint* lint) {
  return make_kerml_registry<std::shared_mutex>(lint);
}
std::shared_ptr<ValidationRegistry> make_sysml_registry_mt(const conf::Lint* lint) {
  return make_sysml_registry<std::shared_mutex>(lint);
}
std::shared_ptr<ValidationRegistry> make_kerml_registry_st(const conf::Lint* lint) {
  return make_kerml_registry<noop_mutex>(lint);
}
std::shared_ptr<ValidationRegistry> make_sysml_registry_st(const conf::Lint* lint) {
  return make_sysml_registry<noop_mutex>(lint);
}

void add_validation_rules(PipelineOptions& options, const conf::Lint* lint) {
  options.kerml_registry = make_kerml_registry_mt(lint);
  options.sysml_registry = make_sysml_registry_mt(lint);
}

}  // namespace vorlan::sysml
