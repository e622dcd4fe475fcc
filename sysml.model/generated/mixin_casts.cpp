// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Conversions between elements and their mixin parts, one switch per
// mixin over the kinds whose class has it.

#include "core/contract.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml::detail {

ActionDefinitionMixin* to_mixin(Element& element, std::type_identity<ActionDefinitionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::ActionDefinition:
      return static_cast<ActionDefinition*>(&element);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition*>(&element);
    case Types::StateDefinition:
      return static_cast<StateDefinition*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ActionDefinitionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::ActionDefinition:
      return static_cast<ActionDefinition&>(part);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition&>(part);
    case Types::StateDefinition:
      return static_cast<StateDefinition&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ActionDefinitionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ActionDefinitionMixin");
  }
}

ActionUsageMixin* to_mixin(Element& element, std::type_identity<ActionUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::ActionUsage:
      return static_cast<ActionUsage*>(&element);
    case Types::FlowUsage:
      return static_cast<FlowUsage*>(&element);
    case Types::StateUsage:
      return static_cast<StateUsage*>(&element);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage*>(&element);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage*>(&element);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    case Types::ControlNode:
      return static_cast<ControlNode*>(&element);
    case Types::JoinNode:
      return static_cast<JoinNode*>(&element);
    case Types::ForkNode:
      return static_cast<ForkNode*>(&element);
    case Types::MergeNode:
      return static_cast<MergeNode*>(&element);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage*>(&element);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage*>(&element);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage*>(&element);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage*>(&element);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage*>(&element);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage*>(&element);
    case Types::DecisionNode:
      return static_cast<DecisionNode*>(&element);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ActionUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::ActionUsage:
      return static_cast<ActionUsage&>(part);
    case Types::FlowUsage:
      return static_cast<FlowUsage&>(part);
    case Types::StateUsage:
      return static_cast<StateUsage&>(part);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage&>(part);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage&>(part);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    case Types::ControlNode:
      return static_cast<ControlNode&>(part);
    case Types::JoinNode:
      return static_cast<JoinNode&>(part);
    case Types::ForkNode:
      return static_cast<ForkNode&>(part);
    case Types::MergeNode:
      return static_cast<MergeNode&>(part);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage&>(part);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage&>(part);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage&>(part);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage&>(part);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage&>(part);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage&>(part);
    case Types::DecisionNode:
      return static_cast<DecisionNode&>(part);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ActionUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ActionUsageMixin");
  }
}

AnnotatingElementMixin* to_mixin(Element& element, std::type_identity<AnnotatingElementMixin>) noexcept {
  switch (element.type_id()) {
    case Types::AnnotatingElement:
      return static_cast<AnnotatingElement*>(&element);
    case Types::Comment:
      return static_cast<Comment*>(&element);
    case Types::Documentation:
      return static_cast<Documentation*>(&element);
    case Types::TextualRepresentation:
      return static_cast<TextualRepresentation*>(&element);
    case Types::MetadataFeature:
      return static_cast<MetadataFeature*>(&element);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(AnnotatingElementMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::AnnotatingElement:
      return static_cast<AnnotatingElement&>(part);
    case Types::Comment:
      return static_cast<Comment&>(part);
    case Types::Documentation:
      return static_cast<Documentation&>(part);
    case Types::TextualRepresentation:
      return static_cast<TextualRepresentation&>(part);
    case Types::MetadataFeature:
      return static_cast<MetadataFeature&>(part);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::AnnotatingElementMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no AnnotatingElementMixin");
  }
}

AssertConstraintUsageMixin* to_mixin(Element& element, std::type_identity<AssertConstraintUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(AssertConstraintUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::AssertConstraintUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no AssertConstraintUsageMixin");
  }
}

AssociationMixin* to_mixin(Element& element, std::type_identity<AssociationMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Association:
      return static_cast<Association*>(&element);
    case Types::AssociationStructure:
      return static_cast<AssociationStructure*>(&element);
    case Types::Interaction:
      return static_cast<Interaction*>(&element);
    case Types::ConnectionDefinition:
      return static_cast<ConnectionDefinition*>(&element);
    case Types::AllocationDefinition:
      return static_cast<AllocationDefinition*>(&element);
    case Types::InterfaceDefinition:
      return static_cast<InterfaceDefinition*>(&element);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(AssociationMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Association:
      return static_cast<Association&>(part);
    case Types::AssociationStructure:
      return static_cast<AssociationStructure&>(part);
    case Types::Interaction:
      return static_cast<Interaction&>(part);
    case Types::ConnectionDefinition:
      return static_cast<ConnectionDefinition&>(part);
    case Types::AllocationDefinition:
      return static_cast<AllocationDefinition&>(part);
    case Types::InterfaceDefinition:
      return static_cast<InterfaceDefinition&>(part);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::AssociationMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no AssociationMixin");
  }
}

BehaviorMixin* to_mixin(Element& element, std::type_identity<BehaviorMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Behavior:
      return static_cast<Behavior*>(&element);
    case Types::Function:
      return static_cast<Function*>(&element);
    case Types::Predicate:
      return static_cast<Predicate*>(&element);
    case Types::Interaction:
      return static_cast<Interaction*>(&element);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition*>(&element);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition*>(&element);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition*>(&element);
    case Types::ActionDefinition:
      return static_cast<ActionDefinition*>(&element);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition*>(&element);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition*>(&element);
    case Types::StateDefinition:
      return static_cast<StateDefinition*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(BehaviorMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Behavior:
      return static_cast<Behavior&>(part);
    case Types::Function:
      return static_cast<Function&>(part);
    case Types::Predicate:
      return static_cast<Predicate&>(part);
    case Types::Interaction:
      return static_cast<Interaction&>(part);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition&>(part);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition&>(part);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition&>(part);
    case Types::ActionDefinition:
      return static_cast<ActionDefinition&>(part);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition&>(part);
    case Types::FlowDefinition:
      return static_cast<FlowDefinition&>(part);
    case Types::StateDefinition:
      return static_cast<StateDefinition&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::BehaviorMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no BehaviorMixin");
  }
}

BooleanExpressionMixin* to_mixin(Element& element, std::type_identity<BooleanExpressionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::BooleanExpression:
      return static_cast<BooleanExpression*>(&element);
    case Types::Invariant:
      return static_cast<Invariant*>(&element);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage*>(&element);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(BooleanExpressionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::BooleanExpression:
      return static_cast<BooleanExpression&>(part);
    case Types::Invariant:
      return static_cast<Invariant&>(part);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage&>(part);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::BooleanExpressionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no BooleanExpressionMixin");
  }
}

CaseMixin* to_mixin(Element& element, std::type_identity<CaseMixin>) noexcept {
  switch (element.type_id()) {
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(CaseMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::CaseMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no CaseMixin");
  }
}

ConnectorMixin* to_mixin(Element& element, std::type_identity<ConnectorMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Connector:
      return static_cast<Connector*>(&element);
    case Types::Flow:
      return static_cast<Flow*>(&element);
    case Types::Succession:
      return static_cast<Succession*>(&element);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow*>(&element);
    case Types::BindingConnector:
      return static_cast<BindingConnector*>(&element);
    case Types::ConnectorAsUsage:
      return static_cast<ConnectorAsUsage*>(&element);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage*>(&element);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage*>(&element);
    case Types::FlowUsage:
      return static_cast<FlowUsage*>(&element);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage*>(&element);
    case Types::BindingConnectorAsUsage:
      return static_cast<BindingConnectorAsUsage*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    case Types::SuccessionAsUsage:
      return static_cast<SuccessionAsUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ConnectorMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Connector:
      return static_cast<Connector&>(part);
    case Types::Flow:
      return static_cast<Flow&>(part);
    case Types::Succession:
      return static_cast<Succession&>(part);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow&>(part);
    case Types::BindingConnector:
      return static_cast<BindingConnector&>(part);
    case Types::ConnectorAsUsage:
      return static_cast<ConnectorAsUsage&>(part);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage&>(part);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage&>(part);
    case Types::FlowUsage:
      return static_cast<FlowUsage&>(part);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage&>(part);
    case Types::BindingConnectorAsUsage:
      return static_cast<BindingConnectorAsUsage&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    case Types::SuccessionAsUsage:
      return static_cast<SuccessionAsUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ConnectorMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ConnectorMixin");
  }
}

EventOccurrenceUsageMixin* to_mixin(Element& element, std::type_identity<EventOccurrenceUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::EventOccurrenceUsage:
      return static_cast<EventOccurrenceUsage*>(&element);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(EventOccurrenceUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::EventOccurrenceUsage:
      return static_cast<EventOccurrenceUsage&>(part);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::EventOccurrenceUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no EventOccurrenceUsageMixin");
  }
}

ExpressionMixin* to_mixin(Element& element, std::type_identity<ExpressionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Expression:
      return static_cast<Expression*>(&element);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression*>(&element);
    case Types::LiteralString:
      return static_cast<LiteralString*>(&element);
    case Types::LiteralRational:
      return static_cast<LiteralRational*>(&element);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression*>(&element);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger*>(&element);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression*>(&element);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression*>(&element);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression*>(&element);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression*>(&element);
    case Types::SelectExpression:
      return static_cast<SelectExpression*>(&element);
    case Types::CollectExpression:
      return static_cast<CollectExpression*>(&element);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean*>(&element);
    case Types::NullExpression:
      return static_cast<NullExpression*>(&element);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity*>(&element);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression*>(&element);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression*>(&element);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression*>(&element);
    case Types::Invariant:
      return static_cast<Invariant*>(&element);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage*>(&element);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage*>(&element);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    case Types::IndexExpression:
      return static_cast<IndexExpression*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ExpressionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Expression:
      return static_cast<Expression&>(part);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression&>(part);
    case Types::LiteralString:
      return static_cast<LiteralString&>(part);
    case Types::LiteralRational:
      return static_cast<LiteralRational&>(part);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression&>(part);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger&>(part);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression&>(part);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression&>(part);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression&>(part);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression&>(part);
    case Types::SelectExpression:
      return static_cast<SelectExpression&>(part);
    case Types::CollectExpression:
      return static_cast<CollectExpression&>(part);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean&>(part);
    case Types::NullExpression:
      return static_cast<NullExpression&>(part);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity&>(part);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression&>(part);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression&>(part);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression&>(part);
    case Types::Invariant:
      return static_cast<Invariant&>(part);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage&>(part);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage&>(part);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    case Types::IndexExpression:
      return static_cast<IndexExpression&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ExpressionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ExpressionMixin");
  }
}

FlowMixin* to_mixin(Element& element, std::type_identity<FlowMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Flow:
      return static_cast<Flow*>(&element);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow*>(&element);
    case Types::FlowUsage:
      return static_cast<FlowUsage*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(FlowMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Flow:
      return static_cast<Flow&>(part);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow&>(part);
    case Types::FlowUsage:
      return static_cast<FlowUsage&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::FlowMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no FlowMixin");
  }
}

FunctionMixin* to_mixin(Element& element, std::type_identity<FunctionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Function:
      return static_cast<Function*>(&element);
    case Types::Predicate:
      return static_cast<Predicate*>(&element);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition*>(&element);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition*>(&element);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition*>(&element);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(FunctionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Function:
      return static_cast<Function&>(part);
    case Types::Predicate:
      return static_cast<Predicate&>(part);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition&>(part);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition&>(part);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition&>(part);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::FunctionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no FunctionMixin");
  }
}

InstantiationMixin* to_mixin(Element& element, std::type_identity<InstantiationMixin>) noexcept {
  switch (element.type_id()) {
    case Types::OperatorExpression:
      return static_cast<OperatorExpression*>(&element);
    case Types::SelectExpression:
      return static_cast<SelectExpression*>(&element);
    case Types::CollectExpression:
      return static_cast<CollectExpression*>(&element);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression*>(&element);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression*>(&element);
    case Types::IndexExpression:
      return static_cast<IndexExpression*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(InstantiationMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::OperatorExpression:
      return static_cast<OperatorExpression&>(part);
    case Types::SelectExpression:
      return static_cast<SelectExpression&>(part);
    case Types::CollectExpression:
      return static_cast<CollectExpression&>(part);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression&>(part);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression&>(part);
    case Types::IndexExpression:
      return static_cast<IndexExpression&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::InstantiationMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no InstantiationMixin");
  }
}

InvariantMixin* to_mixin(Element& element, std::type_identity<InvariantMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Invariant:
      return static_cast<Invariant*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(InvariantMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Invariant:
      return static_cast<Invariant&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::InvariantMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no InvariantMixin");
  }
}

ItemUsageMixin* to_mixin(Element& element, std::type_identity<ItemUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::ItemUsage:
      return static_cast<ItemUsage*>(&element);
    case Types::PartUsage:
      return static_cast<PartUsage*>(&element);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage*>(&element);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage*>(&element);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage*>(&element);
    case Types::ViewUsage:
      return static_cast<ViewUsage*>(&element);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage*>(&element);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ItemUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::ItemUsage:
      return static_cast<ItemUsage&>(part);
    case Types::PartUsage:
      return static_cast<PartUsage&>(part);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage&>(part);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage&>(part);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage&>(part);
    case Types::ViewUsage:
      return static_cast<ViewUsage&>(part);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage&>(part);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ItemUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ItemUsageMixin");
  }
}

MetadataFeatureMixin* to_mixin(Element& element, std::type_identity<MetadataFeatureMixin>) noexcept {
  switch (element.type_id()) {
    case Types::MetadataFeature:
      return static_cast<MetadataFeature*>(&element);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(MetadataFeatureMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::MetadataFeature:
      return static_cast<MetadataFeature&>(part);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::MetadataFeatureMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no MetadataFeatureMixin");
  }
}

OccurrenceUsageMixin* to_mixin(Element& element, std::type_identity<OccurrenceUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::OccurrenceUsage:
      return static_cast<OccurrenceUsage*>(&element);
    case Types::ItemUsage:
      return static_cast<ItemUsage*>(&element);
    case Types::PartUsage:
      return static_cast<PartUsage*>(&element);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage*>(&element);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage*>(&element);
    case Types::PortUsage:
      return static_cast<PortUsage*>(&element);
    case Types::ActionUsage:
      return static_cast<ActionUsage*>(&element);
    case Types::FlowUsage:
      return static_cast<FlowUsage*>(&element);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage*>(&element);
    case Types::StateUsage:
      return static_cast<StateUsage*>(&element);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage*>(&element);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage*>(&element);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage*>(&element);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage*>(&element);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::ViewUsage:
      return static_cast<ViewUsage*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage*>(&element);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage*>(&element);
    case Types::EventOccurrenceUsage:
      return static_cast<EventOccurrenceUsage*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    case Types::ControlNode:
      return static_cast<ControlNode*>(&element);
    case Types::JoinNode:
      return static_cast<JoinNode*>(&element);
    case Types::ForkNode:
      return static_cast<ForkNode*>(&element);
    case Types::MergeNode:
      return static_cast<MergeNode*>(&element);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage*>(&element);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage*>(&element);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage*>(&element);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage*>(&element);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage*>(&element);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage*>(&element);
    case Types::DecisionNode:
      return static_cast<DecisionNode*>(&element);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(OccurrenceUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::OccurrenceUsage:
      return static_cast<OccurrenceUsage&>(part);
    case Types::ItemUsage:
      return static_cast<ItemUsage&>(part);
    case Types::PartUsage:
      return static_cast<PartUsage&>(part);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage&>(part);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage&>(part);
    case Types::PortUsage:
      return static_cast<PortUsage&>(part);
    case Types::ActionUsage:
      return static_cast<ActionUsage&>(part);
    case Types::FlowUsage:
      return static_cast<FlowUsage&>(part);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage&>(part);
    case Types::StateUsage:
      return static_cast<StateUsage&>(part);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage&>(part);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage&>(part);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage&>(part);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage&>(part);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::ViewUsage:
      return static_cast<ViewUsage&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage&>(part);
    case Types::MetadataUsage:
      return static_cast<MetadataUsage&>(part);
    case Types::EventOccurrenceUsage:
      return static_cast<EventOccurrenceUsage&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    case Types::ControlNode:
      return static_cast<ControlNode&>(part);
    case Types::JoinNode:
      return static_cast<JoinNode&>(part);
    case Types::ForkNode:
      return static_cast<ForkNode&>(part);
    case Types::MergeNode:
      return static_cast<MergeNode&>(part);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage&>(part);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage&>(part);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage&>(part);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage&>(part);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage&>(part);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage&>(part);
    case Types::DecisionNode:
      return static_cast<DecisionNode&>(part);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::OccurrenceUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no OccurrenceUsageMixin");
  }
}

PartUsageMixin* to_mixin(Element& element, std::type_identity<PartUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::PartUsage:
      return static_cast<PartUsage*>(&element);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage*>(&element);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage*>(&element);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage*>(&element);
    case Types::ViewUsage:
      return static_cast<ViewUsage*>(&element);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(PartUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::PartUsage:
      return static_cast<PartUsage&>(part);
    case Types::ConnectionUsage:
      return static_cast<ConnectionUsage&>(part);
    case Types::InterfaceUsage:
      return static_cast<InterfaceUsage&>(part);
    case Types::AllocationUsage:
      return static_cast<AllocationUsage&>(part);
    case Types::ViewUsage:
      return static_cast<ViewUsage&>(part);
    case Types::RenderingUsage:
      return static_cast<RenderingUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::PartUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no PartUsageMixin");
  }
}

ParticipantsMixin* to_mixin(Element& element, std::type_identity<ParticipantsMixin>) noexcept {
  switch (element.type_id()) {
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ParticipantsMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ParticipantsMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ParticipantsMixin");
  }
}

PerformActionUsageMixin* to_mixin(Element& element, std::type_identity<PerformActionUsageMixin>) noexcept {
  switch (element.type_id()) {
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(PerformActionUsageMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::PerformActionUsageMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no PerformActionUsageMixin");
  }
}

RequirementMixin* to_mixin(Element& element, std::type_identity<RequirementMixin>) noexcept {
  switch (element.type_id()) {
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(RequirementMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::RequirementMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no RequirementMixin");
  }
}

ResultExpressionMixin* to_mixin(Element& element, std::type_identity<ResultExpressionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Expression:
      return static_cast<Expression*>(&element);
    case Types::Function:
      return static_cast<Function*>(&element);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression*>(&element);
    case Types::LiteralString:
      return static_cast<LiteralString*>(&element);
    case Types::LiteralRational:
      return static_cast<LiteralRational*>(&element);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression*>(&element);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger*>(&element);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression*>(&element);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression*>(&element);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression*>(&element);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression*>(&element);
    case Types::SelectExpression:
      return static_cast<SelectExpression*>(&element);
    case Types::CollectExpression:
      return static_cast<CollectExpression*>(&element);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean*>(&element);
    case Types::NullExpression:
      return static_cast<NullExpression*>(&element);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity*>(&element);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression*>(&element);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression*>(&element);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression*>(&element);
    case Types::Predicate:
      return static_cast<Predicate*>(&element);
    case Types::Invariant:
      return static_cast<Invariant*>(&element);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage*>(&element);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage*>(&element);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition*>(&element);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition*>(&element);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    case Types::IndexExpression:
      return static_cast<IndexExpression*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ResultExpressionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Expression:
      return static_cast<Expression&>(part);
    case Types::Function:
      return static_cast<Function&>(part);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression&>(part);
    case Types::LiteralString:
      return static_cast<LiteralString&>(part);
    case Types::LiteralRational:
      return static_cast<LiteralRational&>(part);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression&>(part);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger&>(part);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression&>(part);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression&>(part);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression&>(part);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression&>(part);
    case Types::SelectExpression:
      return static_cast<SelectExpression&>(part);
    case Types::CollectExpression:
      return static_cast<CollectExpression&>(part);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean&>(part);
    case Types::NullExpression:
      return static_cast<NullExpression&>(part);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity&>(part);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression&>(part);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression&>(part);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression&>(part);
    case Types::Predicate:
      return static_cast<Predicate&>(part);
    case Types::Invariant:
      return static_cast<Invariant&>(part);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage&>(part);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage&>(part);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::ConstraintDefinition:
      return static_cast<ConstraintDefinition&>(part);
    case Types::RequirementDefinition:
      return static_cast<RequirementDefinition&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::ConcernDefinition:
      return static_cast<ConcernDefinition&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::CalculationDefinition:
      return static_cast<CalculationDefinition&>(part);
    case Types::CaseDefinition:
      return static_cast<CaseDefinition&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::AnalysisCaseDefinition:
      return static_cast<AnalysisCaseDefinition&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::VerificationCaseDefinition:
      return static_cast<VerificationCaseDefinition&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::UseCaseDefinition:
      return static_cast<UseCaseDefinition&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::ViewpointDefinition:
      return static_cast<ViewpointDefinition&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    case Types::IndexExpression:
      return static_cast<IndexExpression&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ResultExpressionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ResultExpressionMixin");
  }
}

StateMixin* to_mixin(Element& element, std::type_identity<StateMixin>) noexcept {
  switch (element.type_id()) {
    case Types::StateUsage:
      return static_cast<StateUsage*>(&element);
    case Types::StateDefinition:
      return static_cast<StateDefinition*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(StateMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::StateUsage:
      return static_cast<StateUsage&>(part);
    case Types::StateDefinition:
      return static_cast<StateDefinition&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::StateMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no StateMixin");
  }
}

StepMixin* to_mixin(Element& element, std::type_identity<StepMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Step:
      return static_cast<Step*>(&element);
    case Types::Expression:
      return static_cast<Expression*>(&element);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression*>(&element);
    case Types::LiteralString:
      return static_cast<LiteralString*>(&element);
    case Types::LiteralRational:
      return static_cast<LiteralRational*>(&element);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression*>(&element);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger*>(&element);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression*>(&element);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression*>(&element);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression*>(&element);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression*>(&element);
    case Types::SelectExpression:
      return static_cast<SelectExpression*>(&element);
    case Types::CollectExpression:
      return static_cast<CollectExpression*>(&element);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean*>(&element);
    case Types::NullExpression:
      return static_cast<NullExpression*>(&element);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity*>(&element);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression*>(&element);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression*>(&element);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression*>(&element);
    case Types::Invariant:
      return static_cast<Invariant*>(&element);
    case Types::Flow:
      return static_cast<Flow*>(&element);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow*>(&element);
    case Types::ActionUsage:
      return static_cast<ActionUsage*>(&element);
    case Types::FlowUsage:
      return static_cast<FlowUsage*>(&element);
    case Types::StateUsage:
      return static_cast<StateUsage*>(&element);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage*>(&element);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage*>(&element);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage*>(&element);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage*>(&element);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage*>(&element);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage*>(&element);
    case Types::CaseUsage:
      return static_cast<CaseUsage*>(&element);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage*>(&element);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage*>(&element);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage*>(&element);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage*>(&element);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage*>(&element);
    case Types::ControlNode:
      return static_cast<ControlNode*>(&element);
    case Types::JoinNode:
      return static_cast<JoinNode*>(&element);
    case Types::ForkNode:
      return static_cast<ForkNode*>(&element);
    case Types::MergeNode:
      return static_cast<MergeNode*>(&element);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage*>(&element);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage*>(&element);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression*>(&element);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage*>(&element);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage*>(&element);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage*>(&element);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage*>(&element);
    case Types::DecisionNode:
      return static_cast<DecisionNode*>(&element);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage*>(&element);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage*>(&element);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage*>(&element);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage*>(&element);
    case Types::IndexExpression:
      return static_cast<IndexExpression*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(StepMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Step:
      return static_cast<Step&>(part);
    case Types::Expression:
      return static_cast<Expression&>(part);
    case Types::LiteralExpression:
      return static_cast<LiteralExpression&>(part);
    case Types::LiteralString:
      return static_cast<LiteralString&>(part);
    case Types::LiteralRational:
      return static_cast<LiteralRational&>(part);
    case Types::FeatureReferenceExpression:
      return static_cast<FeatureReferenceExpression&>(part);
    case Types::LiteralInteger:
      return static_cast<LiteralInteger&>(part);
    case Types::InstantiationExpression:
      return static_cast<InstantiationExpression&>(part);
    case Types::InvocationExpression:
      return static_cast<InvocationExpression&>(part);
    case Types::ConstructorExpression:
      return static_cast<ConstructorExpression&>(part);
    case Types::OperatorExpression:
      return static_cast<OperatorExpression&>(part);
    case Types::SelectExpression:
      return static_cast<SelectExpression&>(part);
    case Types::CollectExpression:
      return static_cast<CollectExpression&>(part);
    case Types::LiteralBoolean:
      return static_cast<LiteralBoolean&>(part);
    case Types::NullExpression:
      return static_cast<NullExpression&>(part);
    case Types::LiteralInfinity:
      return static_cast<LiteralInfinity&>(part);
    case Types::FeatureChainExpression:
      return static_cast<FeatureChainExpression&>(part);
    case Types::MetadataAccessExpression:
      return static_cast<MetadataAccessExpression&>(part);
    case Types::BooleanExpression:
      return static_cast<BooleanExpression&>(part);
    case Types::Invariant:
      return static_cast<Invariant&>(part);
    case Types::Flow:
      return static_cast<Flow&>(part);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow&>(part);
    case Types::ActionUsage:
      return static_cast<ActionUsage&>(part);
    case Types::FlowUsage:
      return static_cast<FlowUsage&>(part);
    case Types::StateUsage:
      return static_cast<StateUsage&>(part);
    case Types::TransitionUsage:
      return static_cast<TransitionUsage&>(part);
    case Types::AcceptActionUsage:
      return static_cast<AcceptActionUsage&>(part);
    case Types::CalculationUsage:
      return static_cast<CalculationUsage&>(part);
    case Types::ConstraintUsage:
      return static_cast<ConstraintUsage&>(part);
    case Types::RequirementUsage:
      return static_cast<RequirementUsage&>(part);
    case Types::ConcernUsage:
      return static_cast<ConcernUsage&>(part);
    case Types::CaseUsage:
      return static_cast<CaseUsage&>(part);
    case Types::AnalysisCaseUsage:
      return static_cast<AnalysisCaseUsage&>(part);
    case Types::VerificationCaseUsage:
      return static_cast<VerificationCaseUsage&>(part);
    case Types::UseCaseUsage:
      return static_cast<UseCaseUsage&>(part);
    case Types::ViewpointUsage:
      return static_cast<ViewpointUsage&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    case Types::AssertConstraintUsage:
      return static_cast<AssertConstraintUsage&>(part);
    case Types::SatisfyRequirementUsage:
      return static_cast<SatisfyRequirementUsage&>(part);
    case Types::ControlNode:
      return static_cast<ControlNode&>(part);
    case Types::JoinNode:
      return static_cast<JoinNode&>(part);
    case Types::ForkNode:
      return static_cast<ForkNode&>(part);
    case Types::MergeNode:
      return static_cast<MergeNode&>(part);
    case Types::LoopActionUsage:
      return static_cast<LoopActionUsage&>(part);
    case Types::ForLoopActionUsage:
      return static_cast<ForLoopActionUsage&>(part);
    case Types::TriggerInvocationExpression:
      return static_cast<TriggerInvocationExpression&>(part);
    case Types::AssignmentActionUsage:
      return static_cast<AssignmentActionUsage&>(part);
    case Types::IfActionUsage:
      return static_cast<IfActionUsage&>(part);
    case Types::SendActionUsage:
      return static_cast<SendActionUsage&>(part);
    case Types::PerformActionUsage:
      return static_cast<PerformActionUsage&>(part);
    case Types::DecisionNode:
      return static_cast<DecisionNode&>(part);
    case Types::WhileLoopActionUsage:
      return static_cast<WhileLoopActionUsage&>(part);
    case Types::ExhibitStateUsage:
      return static_cast<ExhibitStateUsage&>(part);
    case Types::IncludeUseCaseUsage:
      return static_cast<IncludeUseCaseUsage&>(part);
    case Types::TerminateActionUsage:
      return static_cast<TerminateActionUsage&>(part);
    case Types::IndexExpression:
      return static_cast<IndexExpression&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::StepMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no StepMixin");
  }
}

SuccessionMixin* to_mixin(Element& element, std::type_identity<SuccessionMixin>) noexcept {
  switch (element.type_id()) {
    case Types::Succession:
      return static_cast<Succession*>(&element);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow*>(&element);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage*>(&element);
    case Types::SuccessionAsUsage:
      return static_cast<SuccessionAsUsage*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(SuccessionMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::Succession:
      return static_cast<Succession&>(part);
    case Types::SuccessionFlow:
      return static_cast<SuccessionFlow&>(part);
    case Types::SuccessionFlowUsage:
      return static_cast<SuccessionFlowUsage&>(part);
    case Types::SuccessionAsUsage:
      return static_cast<SuccessionAsUsage&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::SuccessionMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no SuccessionMixin");
  }
}

ViewMixin* to_mixin(Element& element, std::type_identity<ViewMixin>) noexcept {
  switch (element.type_id()) {
    case Types::ViewUsage:
      return static_cast<ViewUsage*>(&element);
    case Types::ViewDefinition:
      return static_cast<ViewDefinition*>(&element);
    default:
      return nullptr;
  }
}

Element& from_mixin(ViewMixin& part, Types kind) noexcept {
  switch (kind) {
    case Types::ViewUsage:
      return static_cast<ViewUsage&>(part);
    case Types::ViewDefinition:
      return static_cast<ViewDefinition&>(part);
    default:
      ::vorlan::detail::contract_failed_msg("Precondition failed: class_kinds::ViewMixin.contains(kind)",
                                            std::source_location::current(), "The kind has no ViewMixin");
  }
}

}  // namespace vorlan::sysml::detail
