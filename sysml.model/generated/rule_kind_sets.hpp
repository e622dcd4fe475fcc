// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::kind_sets {

/// Structure kinds of the implicit-supertype rules: a feature typed by one is an object.
/// From: kinds Structure, Metaclass, AssociationStructure, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ViewDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition.
inline constexpr KindSet rule_structures = KindSet::from_words({0x2000000800000000u, 0x8000030d80000002u, 0x00000000000000a8u, 0x0000000000000000u});  // 13

/// Class kinds of the implicit-supertype rules: a feature typed by one is an occurrence. The same kinds are the occurrence definitions of the variability rule.
/// From: kinds Class, Structure, Behavior, Function, Metaclass, AssociationStructure, Predicate, Interaction, OccurrenceDefinition, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ConstraintDefinition, RequirementDefinition, ConcernDefinition, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewDefinition, ViewpointDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition, FlowDefinition, StateDefinition.
inline constexpr KindSet rule_classes = KindSet::from_words({0x2000060c00000000u, 0xaaeb030dc000080au, 0x00000080000008aau, 0x0000000000000000u});  // 31

/// DataType kinds of the implicit-supertype rules: a feature typed by one is a data value.
/// From: kinds DataType, AttributeDefinition, EnumerationDefinition.
inline constexpr KindSet rule_data_types = KindSet::from_words({0x0000001000000000u, 0x0000000030000000u, 0x0000000000000000u, 0x0000000000000000u});  // 3

/// Connection-like kinds: an end feature one of them owns is a participant.
/// From: kinds Association, AssociationStructure, Connector, Flow, Interaction, Succession, SuccessionFlow, BindingConnector, ConnectorAsUsage, ConnectionUsage, InterfaceUsage, FlowUsage, AllocationUsage, ConnectionDefinition, AllocationDefinition, InterfaceDefinition, BindingConnectorAsUsage, SuccessionFlowUsage, SuccessionAsUsage, FlowDefinition.
inline constexpr KindSet rule_connection_like = KindSet::from_words({0x0000000000000000u, 0x000003c000627983u, 0x0000000000000f20u, 0x0000000000000000u});  // 20

/// Performance kinds: parameters are collected only for them; a feature they own is an enclosed performance or subperformance.
/// From: kinds Step, Expression, Behavior, Function, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Predicate, Invariant, Flow, Interaction, SuccessionFlow, ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConstraintDefinition, RequirementDefinition, ConcernUsage, ConcernDefinition, CaseUsage, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, ViewpointUsage, ViewpointDefinition, SuccessionFlowUsage, FlowDefinition, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, TriggerInvocationExpression, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, StateDefinition, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage, IndexExpression.
inline constexpr KindSet rule_performances = KindSet::from_words({0x0ffff78000000000u, 0x3ffffc600000292cu, 0x00003a81fffc0a03u, 0x0000000000000000u});  // 72

/// Action kinds: a composite action usage one of them owns is a subaction.
/// From: kinds ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, CaseUsage, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, SuccessionFlowUsage, FlowDefinition, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, StateDefinition, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet rule_actions = KindSet::from_words({0x0000000000000000u, 0x3ff03c6000000000u, 0x00001a81fbf00a00u, 0x0000000000000000u});  // 34

/// Action usage kinds: the action kinds without the definitions and the flow usages.
/// From: kinds ActionUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet rule_action_usages = KindSet::from_words({0x0000000000000000u, 0x15103c2000000000u, 0x00001a01fbf00000u, 0x0000000000000000u});  // 24

/// Occurrence kinds: an event occurrence one of them owns is a suboccurrence.
/// From: kinds OccurrenceUsage, ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, OccurrenceDefinition, ItemDefinition, PartDefinition, PortUsage, PortDefinition, ConjugatedPortDefinition, ActionUsage, FlowUsage, AllocationUsage, ConnectionDefinition, AllocationDefinition, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConstraintDefinition, RequirementDefinition, ConcernUsage, ConcernDefinition, CaseUsage, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, ViewUsage, ViewDefinition, ViewpointUsage, ViewpointDefinition, RenderingUsage, RenderingDefinition, MetadataUsage, InterfaceDefinition, EventOccurrenceUsage, MetadataDefinition, SuccessionFlowUsage, FlowDefinition, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, StateDefinition, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet rule_occurrences = KindSet::from_words({0x0000000000000000u, 0xffffffefc07c0000u, 0x00001a81fbfc0affu, 0x0000000000000000u});  // 66

/// Item kinds: a composite item usage one of them owns is a subitem.
/// From: kinds ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, ItemDefinition, PartDefinition, AllocationUsage, ConnectionDefinition, AllocationDefinition, ViewUsage, ViewDefinition, RenderingUsage, RenderingDefinition, MetadataUsage, InterfaceDefinition, MetadataDefinition.
inline constexpr KindSet rule_items = KindSet::from_words({0x0000000000000000u, 0xc000038180780000u, 0x00000000000000bcu, 0x0000000000000000u});  // 16

/// Part kinds: the item kinds without item and metadata usages and definitions.
/// From: kinds PartUsage, ConnectionUsage, InterfaceUsage, PartDefinition, AllocationUsage, ConnectionDefinition, AllocationDefinition, ViewUsage, ViewDefinition, RenderingUsage, RenderingDefinition, InterfaceDefinition.
inline constexpr KindSet rule_parts = KindSet::from_words({0x0000000000000000u, 0xc000038100700000u, 0x000000000000002cu, 0x0000000000000000u});  // 12

/// Item usage kinds.
/// From: kinds ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, AllocationUsage, ViewUsage, RenderingUsage, MetadataUsage.
inline constexpr KindSet rule_item_usages = KindSet::from_words({0x0000000000000000u, 0x4000008000780000u, 0x0000000000000014u, 0x0000000000000000u});  // 8

/// Requirement kinds: actors, stakeholders and subrequirements are theirs.
/// From: kinds RequirementUsage, RequirementDefinition, ConcernUsage, ConcernDefinition, ViewpointUsage, ViewpointDefinition, SatisfyRequirementUsage.
inline constexpr KindSet rule_requirements = KindSet::from_words({0x0000000000000000u, 0x000e800000000000u, 0x0000000000080003u, 0x0000000000000000u});  // 7

/// Requirement usage kinds: a verified requirement is one of them.
/// From: kinds RequirementUsage, ConcernUsage, ViewpointUsage, SatisfyRequirementUsage.
inline constexpr KindSet rule_requirement_usages = KindSet::from_words({0x0000000000000000u, 0x0004800000000000u, 0x0000000000080001u, 0x0000000000000000u});  // 4

/// Case kinds: an actor one of them owns is a case actor.
/// From: kinds CaseUsage, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, IncludeUseCaseUsage.
inline constexpr KindSet rule_cases = KindSet::from_words({0x0000000000000000u, 0x3f90000000000000u, 0x0000080000000000u, 0x0000000000000000u});  // 9

/// Behavioural kinds: Step and Behavior and everything that specialises them; a feature one of them owns is owned by a behaviour.
/// From: kinds Step, Expression, Behavior, Function, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Predicate, Invariant, Flow, Interaction, SuccessionFlow, ActionUsage, FlowUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConstraintDefinition, RequirementDefinition, ConcernUsage, ConcernDefinition, CaseUsage, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, ViewpointUsage, ViewpointDefinition, SuccessionFlowUsage, FlowDefinition, AssertConstraintUsage, SatisfyRequirementUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, TriggerInvocationExpression, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, StateDefinition, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage, IndexExpression.
inline constexpr KindSet rule_behavioural = KindSet::from_words({0x0ffff78000000000u, 0x3ffffc600000292cu, 0x00003a81fffc0a03u, 0x0000000000000000u});  // 72

/// Occurrence definition kinds of the variability rule: a usage owned by one may vary in time.
/// From: kinds Class, Structure, Behavior, Function, Metaclass, AssociationStructure, Predicate, Interaction, OccurrenceDefinition, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ConstraintDefinition, RequirementDefinition, ConcernDefinition, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewDefinition, ViewpointDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition, FlowDefinition, StateDefinition.
inline constexpr KindSet rule_occurrence_definitions = KindSet::from_words({0x2000060c00000000u, 0xaaeb030dc000080au, 0x00000080000008aau, 0x0000000000000000u});  // 31

/// Invocation-like expression kinds: an argument body of one of them copies the specialisations of its parameter.
/// From: kinds InvocationExpression, OperatorExpression, SelectExpression, CollectExpression, FeatureChainExpression, TriggerInvocationExpression, IndexExpression.
inline constexpr KindSet rule_invocation_like = KindSet::from_words({0x0474000000000000u, 0x0000000000000000u, 0x0000200004000000u, 0x0000000000000000u});  // 7

/// Semantic rules: Types and definitions: implicit supertypes, then implied redefinitions.
/// From: kinds Type, Classifier, Class, Structure, DataType, Behavior, Function, Metaclass, Association, AssociationStructure, Predicate, Interaction, Definition, AttributeDefinition, EnumerationDefinition, OccurrenceDefinition, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ConstraintDefinition, RequirementDefinition, ConcernDefinition, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewDefinition, ViewpointDefinition, RenderingDefinition, InterfaceDefinition, MetadataDefinition, FlowDefinition.
inline constexpr KindSet semantics_definition = KindSet::from_words({0x2000061d00010000u, 0xaaeb030df100080bu, 0x00000000000008aau, 0x0000000000000000u});  // 37

/// Semantic rules: State definitions: as definitions, then the entry, do and exit actions.
/// From: kinds StateDefinition.
inline constexpr KindSet semantics_state_definition = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000008000000000u, 0x0000000000000000u});  // 1

/// Semantic rules: Plain features: implicit supertypes, implied redefinitions and the implicit name.
/// From: kinds Feature, Step, MetadataFeature, FlowEnd, PayloadFeature.
inline constexpr KindSet semantics_feature = KindSet::from_words({0x1000008000040000u, 0x0000000000000600u, 0x0000000000000000u, 0x0000000000000000u});  // 5

/// Semantic rules: Multiplicities: as features, then the featurings of the feature they belong to.
/// From: kinds Multiplicity, MultiplicityRange.
inline constexpr KindSet semantics_multiplicity = KindSet::from_words({0x0000000008000000u, 0x0000000000008000u, 0x0000000000000000u, 0x0000000000000000u});  // 2

/// Semantic rules: Connectors: as features, then the featuring by the context type.
/// From: kinds Connector, Succession, BindingConnector.
inline constexpr KindSet semantics_connector = KindSet::from_words({0x0000000000000000u, 0x0000000000005080u, 0x0000000000000000u, 0x0000000000000000u});  // 3

/// Semantic rules: KerML flows: as connectors, with the payload between the redefinitions and the names and the flow ends before the featuring.
/// From: kinds Flow, SuccessionFlow.
inline constexpr KindSet semantics_flow = KindSet::from_words({0x0000000000000000u, 0x0000000000002100u, 0x0000000000000000u, 0x0000000000000000u});  // 2

/// Semantic rules: Expressions: as features, then the featurings of a value or bound expression.
/// From: kinds Expression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, LiteralBoolean, NullExpression, LiteralInfinity, MetadataAccessExpression, BooleanExpression, Invariant.
inline constexpr KindSet semantics_expression = KindSet::from_words({0x0b81e10000000000u, 0x0000000000000024u, 0x0000000000000000u, 0x0000000000000000u});  // 11

/// Semantic rules: Invocations: the typing or subsetting by the invoked type first, then the redefinitions by the instantiated type.
/// From: kinds InvocationExpression.
inline constexpr KindSet semantics_invocation = KindSet::from_words({0x0004000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1

/// Semantic rules: Trigger invocations: the redefinitions by the instantiated type.
/// From: kinds TriggerInvocationExpression.
inline constexpr KindSet semantics_trigger_invocation = KindSet::from_words({0x0000000000000000u, 0x0000000000000000u, 0x0000000004000000u, 0x0000000000000000u});  // 1

/// Semantic rules: Operator-like expressions: the redefinitions by the instantiated type and of a classification operand.
/// From: kinds OperatorExpression, SelectExpression, CollectExpression, FeatureChainExpression, IndexExpression.
inline constexpr KindSet semantics_operator = KindSet::from_words({0x0470000000000000u, 0x0000000000000000u, 0x0000200000000000u, 0x0000000000000000u});  // 5

/// Semantic rules: Constructor expressions: the typing of the result parameter first, then the argument redefinitions.
/// From: kinds ConstructorExpression.
inline constexpr KindSet semantics_constructor = KindSet::from_words({0x0008000000000000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1

/// Semantic rules: Usages: as features, then the closing usage step (featurings, variability).
/// From: kinds Usage, OccurrenceUsage, ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, ReferenceUsage, AttributeUsage, EnumerationUsage, PortUsage, ActionUsage, AllocationUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewUsage, ViewpointUsage, RenderingUsage, MetadataUsage, EventOccurrenceUsage, BindingConnectorAsUsage, SuccessionAsUsage, AssertConstraintUsage, SatisfyRequirementUsage, JoinNode, ForkNode, MergeNode, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet semantics_usage = KindSet::from_words({0x0000000000000000u, 0x5514f0a20e7d0000u, 0x00001801faec0555u, 0x0000000000000000u});  // 42

/// Semantic rules: Flow usages: as usages, with the payload and the flow ends.
/// From: kinds FlowUsage, SuccessionFlowUsage.
inline constexpr KindSet semantics_flow_usage = KindSet::from_words({0x0000000000000000u, 0x0000004000000000u, 0x0000000000000200u, 0x0000000000000000u});  // 2

/// Semantic rules: State usages: as usages, with the entry, do and exit actions.
/// From: kinds StateUsage, ExhibitStateUsage.
inline constexpr KindSet semantics_state_usage = KindSet::from_words({0x0000000000000000u, 0x0000040000000000u, 0x0000020000000000u, 0x0000000000000000u});  // 2

/// Semantic rules: Transition usages: as usages, with the guard, effect and trigger.
/// From: kinds TransitionUsage.
inline constexpr KindSet semantics_transition_usage = KindSet::from_words({0x0000000000000000u, 0x0000080000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1

/// Semantic rules: Redefinitions built outside the parser: registered for name lookup.
/// From: kinds Redefinition.
inline constexpr KindSet semantics_redefinition = KindSet::from_words({0x0000000000100000u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 1

static_assert(rule_structures.count() == 13);
static_assert(rule_classes.count() == 31);
static_assert(rule_data_types.count() == 3);
static_assert(rule_connection_like.count() == 20);
static_assert(rule_performances.count() == 72);
static_assert(rule_actions.count() == 34);
static_assert(rule_action_usages.count() == 24);
static_assert(rule_occurrences.count() == 66);
static_assert(rule_items.count() == 16);
static_assert(rule_parts.count() == 12);
static_assert(rule_item_usages.count() == 8);
static_assert(rule_requirements.count() == 7);
static_assert(rule_requirement_usages.count() == 4);
static_assert(rule_cases.count() == 9);
static_assert(rule_behavioural.count() == 72);
static_assert(rule_occurrence_definitions.count() == 31);
static_assert(rule_invocation_like.count() == 7);
static_assert(semantics_definition.count() == 37);
static_assert(semantics_state_definition.count() == 1);
static_assert(semantics_feature.count() == 5);
static_assert(semantics_multiplicity.count() == 2);
static_assert(semantics_connector.count() == 3);
static_assert(semantics_flow.count() == 2);
static_assert(semantics_expression.count() == 11);
static_assert(semantics_invocation.count() == 1);
static_assert(semantics_trigger_invocation.count() == 1);
static_assert(semantics_operator.count() == 5);
static_assert(semantics_constructor.count() == 1);
static_assert(semantics_usage.count() == 42);
static_assert(semantics_flow_usage.count() == 2);
static_assert(semantics_state_usage.count() == 2);
static_assert(semantics_transition_usage.count() == 1);
static_assert(semantics_redefinition.count() == 1);

}  // namespace vorlan::sysml::kind_sets
