// The kind sets of the implicit-supertype rules. They are hand lists, not
// class closures (a Structure kind is not every subclass of Structure: the
// library's metaclass tree and the rules' sets differ), so each is written
// out and its size checked at compile time.
#pragma once

#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::sema::rule_kinds {
/// Structure kinds.
inline constexpr KindSet structures{
    Types::Structure, Types::Metaclass, Types::AssociationStructure, Types::ItemDefinition, Types::PartDefinition,
    Types::PortDefinition, Types::ConjugatedPortDefinition, Types::ConnectionDefinition,
    Types::AllocationDefinition, Types::ViewDefinition, Types::RenderingDefinition, Types::InterfaceDefinition,
    Types::MetadataDefinition};
static_assert(structures.count() == 13);

/// Class kinds.
inline constexpr KindSet classes{
    Types::Class, Types::Structure, Types::Behavior, Types::Function, Types::Metaclass,
    Types::AssociationStructure, Types::Predicate, Types::Interaction, Types::OccurrenceDefinition,
    Types::ItemDefinition, Types::PartDefinition, Types::PortDefinition, Types::ConjugatedPortDefinition,
    Types::ConnectionDefinition, Types::AllocationDefinition, Types::ConstraintDefinition,
    Types::RequirementDefinition, Types::ConcernDefinition, Types::ActionDefinition, Types::CalculationDefinition,
    Types::CaseDefinition, Types::AnalysisCaseDefinition, Types::VerificationCaseDefinition,
    Types::UseCaseDefinition, Types::ViewDefinition, Types::ViewpointDefinition, Types::RenderingDefinition,
    Types::InterfaceDefinition, Types::MetadataDefinition, Types::FlowDefinition, Types::StateDefinition};
static_assert(classes.count() == 31);

/// DataType kinds.
inline constexpr KindSet data_types{
    Types::DataType, Types::AttributeDefinition, Types::EnumerationDefinition};
static_assert(data_types.count() == 3);

/// Connection-like kinds: an end feature one of them owns is a participant.
inline constexpr KindSet connection_like{
    Types::Association, Types::AssociationStructure, Types::Connector, Types::Flow, Types::Interaction,
    Types::Succession, Types::SuccessionFlow, Types::BindingConnector, Types::ConnectorAsUsage,
    Types::ConnectionUsage, Types::InterfaceUsage, Types::FlowUsage, Types::AllocationUsage,
    Types::ConnectionDefinition, Types::AllocationDefinition, Types::InterfaceDefinition,
    Types::BindingConnectorAsUsage, Types::SuccessionFlowUsage, Types::SuccessionAsUsage, Types::FlowDefinition};
static_assert(connection_like.count() == 20);

/// Performance kinds.
inline constexpr KindSet performances{
    Types::Step, Types::Expression, Types::Behavior, Types::Function, Types::LiteralExpression,
    Types::LiteralString, Types::LiteralRational, Types::FeatureReferenceExpression, Types::LiteralInteger,
    Types::InstantiationExpression, Types::InvocationExpression, Types::ConstructorExpression,
    Types::OperatorExpression, Types::SelectExpression, Types::CollectExpression, Types::LiteralBoolean,
    Types::NullExpression, Types::LiteralInfinity, Types::FeatureChainExpression, Types::MetadataAccessExpression,
    Types::BooleanExpression, Types::Predicate, Types::Invariant, Types::Flow, Types::Interaction,
    Types::SuccessionFlow, Types::ActionUsage, Types::FlowUsage, Types::StateUsage, Types::TransitionUsage,
    Types::AcceptActionUsage, Types::CalculationUsage, Types::ConstraintUsage, Types::RequirementUsage,
    Types::ConstraintDefinition, Types::RequirementDefinition, Types::ConcernUsage, Types::ConcernDefinition,
    Types::CaseUsage, Types::ActionDefinition, Types::CalculationDefinition, Types::CaseDefinition,
    Types::AnalysisCaseUsage, Types::AnalysisCaseDefinition, Types::VerificationCaseUsage,
    Types::VerificationCaseDefinition, Types::UseCaseUsage, Types::UseCaseDefinition, Types::ViewpointUsage,
    Types::ViewpointDefinition, Types::SuccessionFlowUsage, Types::FlowDefinition, Types::AssertConstraintUsage,
    Types::SatisfyRequirementUsage, Types::ControlNode, Types::JoinNode, Types::ForkNode, Types::MergeNode,
    Types::LoopActionUsage, Types::ForLoopActionUsage, Types::TriggerInvocationExpression,
    Types::AssignmentActionUsage, Types::IfActionUsage, Types::SendActionUsage, Types::PerformActionUsage,
    Types::DecisionNode, Types::WhileLoopActionUsage, Types::StateDefinition, Types::ExhibitStateUsage,
    Types::IncludeUseCaseUsage, Types::TerminateActionUsage, Types::IndexExpression};
static_assert(performances.count() == 72);

/// Action kinds.
inline constexpr KindSet actions{
    Types::ActionUsage, Types::FlowUsage, Types::StateUsage, Types::TransitionUsage, Types::AcceptActionUsage,
    Types::CalculationUsage, Types::CaseUsage, Types::ActionDefinition, Types::CalculationDefinition,
    Types::CaseDefinition, Types::AnalysisCaseUsage, Types::AnalysisCaseDefinition, Types::VerificationCaseUsage,
    Types::VerificationCaseDefinition, Types::UseCaseUsage, Types::UseCaseDefinition, Types::SuccessionFlowUsage,
    Types::FlowDefinition, Types::ControlNode, Types::JoinNode, Types::ForkNode, Types::MergeNode,
    Types::LoopActionUsage, Types::ForLoopActionUsage, Types::AssignmentActionUsage, Types::IfActionUsage,
    Types::SendActionUsage, Types::PerformActionUsage, Types::DecisionNode, Types::WhileLoopActionUsage,
    Types::StateDefinition, Types::ExhibitStateUsage, Types::IncludeUseCaseUsage, Types::TerminateActionUsage};
static_assert(actions.count() == 34);

/// Action usage kinds: the action kinds without the definitions and the flow usages.
inline constexpr KindSet action_usages{
    Types::ActionUsage, Types::StateUsage, Types::TransitionUsage, Types::AcceptActionUsage,
    Types::CalculationUsage, Types::CaseUsage, Types::AnalysisCaseUsage, Types::VerificationCaseUsage,
    Types::UseCaseUsage, Types::ControlNode, Types::JoinNode, Types::ForkNode, Types::MergeNode,
    Types::LoopActionUsage, Types::ForLoopActionUsage, Types::AssignmentActionUsage, Types::IfActionUsage,
    Types::SendActionUsage, Types::PerformActionUsage, Types::DecisionNode, Types::WhileLoopActionUsage,
    Types::ExhibitStateUsage, Types::IncludeUseCaseUsage, Types::TerminateActionUsage};
static_assert(action_usages.count() == 24);

/// Occurrence kinds.
inline constexpr KindSet occurrences{
    Types::OccurrenceUsage, Types::ItemUsage, Types::PartUsage, Types::ConnectionUsage, Types::InterfaceUsage,
    Types::OccurrenceDefinition, Types::ItemDefinition, Types::PartDefinition, Types::PortUsage,
    Types::PortDefinition, Types::ConjugatedPortDefinition, Types::AllocationUsage, Types::ConnectionDefinition,
    Types::AllocationDefinition, Types::ViewUsage, Types::ViewDefinition, Types::RenderingUsage,
    Types::RenderingDefinition, Types::MetadataUsage, Types::InterfaceDefinition, Types::EventOccurrenceUsage,
    Types::MetadataDefinition, Types::ConstraintUsage, Types::RequirementUsage, Types::ConstraintDefinition,
    Types::RequirementDefinition, Types::ConcernUsage, Types::ConcernDefinition, Types::ViewpointUsage,
    Types::ViewpointDefinition, Types::AssertConstraintUsage, Types::SatisfyRequirementUsage, Types::ActionUsage,
    Types::FlowUsage, Types::StateUsage, Types::TransitionUsage, Types::AcceptActionUsage,
    Types::CalculationUsage, Types::CaseUsage, Types::ActionDefinition, Types::CalculationDefinition,
    Types::CaseDefinition, Types::AnalysisCaseUsage, Types::AnalysisCaseDefinition, Types::VerificationCaseUsage,
    Types::VerificationCaseDefinition, Types::UseCaseUsage, Types::UseCaseDefinition, Types::SuccessionFlowUsage,
    Types::FlowDefinition, Types::ControlNode, Types::JoinNode, Types::ForkNode, Types::MergeNode,
    Types::LoopActionUsage, Types::ForLoopActionUsage, Types::AssignmentActionUsage, Types::IfActionUsage,
    Types::SendActionUsage, Types::PerformActionUsage, Types::DecisionNode, Types::WhileLoopActionUsage,
    Types::StateDefinition, Types::ExhibitStateUsage, Types::IncludeUseCaseUsage, Types::TerminateActionUsage};
static_assert(occurrences.count() == 66);

/// Item kinds.
inline constexpr KindSet items{
    Types::ItemUsage, Types::PartUsage, Types::ConnectionUsage, Types::InterfaceUsage, Types::ItemDefinition,
    Types::PartDefinition, Types::AllocationUsage, Types::ConnectionDefinition, Types::AllocationDefinition,
    Types::ViewUsage, Types::ViewDefinition, Types::RenderingUsage, Types::RenderingDefinition,
    Types::MetadataUsage, Types::InterfaceDefinition, Types::MetadataDefinition};
static_assert(items.count() == 16);

/// Part kinds: the item kinds without item and metadata usages and definitions.
inline constexpr KindSet parts{
    Types::PartUsage, Types::ConnectionUsage, Types::InterfaceUsage, Types::PartDefinition,
    Types::AllocationUsage, Types::ConnectionDefinition, Types::AllocationDefinition, Types::ViewUsage,
    Types::ViewDefinition, Types::RenderingUsage, Types::RenderingDefinition, Types::InterfaceDefinition};
static_assert(parts.count() == 12);

/// Item usage kinds.
inline constexpr KindSet item_usages{
    Types::ItemUsage, Types::PartUsage, Types::ConnectionUsage, Types::InterfaceUsage, Types::AllocationUsage,
    Types::ViewUsage, Types::RenderingUsage, Types::MetadataUsage};
static_assert(item_usages.count() == 8);

/// Requirement kinds.
inline constexpr KindSet requirements{
    Types::RequirementUsage, Types::RequirementDefinition, Types::ConcernUsage, Types::ConcernDefinition,
    Types::ViewpointUsage, Types::ViewpointDefinition, Types::SatisfyRequirementUsage};
static_assert(requirements.count() == 7);

/// Requirement usage kinds.
inline constexpr KindSet requirement_usages{
    Types::RequirementUsage, Types::ConcernUsage, Types::ViewpointUsage, Types::SatisfyRequirementUsage};
static_assert(requirement_usages.count() == 4);

/// Case kinds.
inline constexpr KindSet cases{
    Types::CaseUsage, Types::CaseDefinition, Types::AnalysisCaseUsage, Types::AnalysisCaseDefinition,
    Types::VerificationCaseUsage, Types::VerificationCaseDefinition, Types::UseCaseUsage,
    Types::UseCaseDefinition, Types::IncludeUseCaseUsage};
static_assert(cases.count() == 9);

}  // namespace vorlan::sysml::sema::rule_kinds
