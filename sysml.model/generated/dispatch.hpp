// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <source_location>
#include <type_traits>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {

/// A kind as a type: the argument that the dispatchers pass, so the body can
/// use the kind as a constant (`decltype(tag)::value`, or `tag` where a
/// `Types` is expected).
template <Types K>
using KindTag = std::integral_constant<Types, K>;

/// Calls `f(KindTag<K>{})` for the K that equals `kind` and returns what it
/// returns; `f` is instantiated for every kind, so its result type must not
/// depend on K. One `switch` over all kinds, without a default: a kind
/// missing from this file is a compiler warning (-Wswitch). A value that is no kind is
/// a contract failure.
template <typename F>
constexpr decltype(auto) dispatch_kind(Types kind, F&& f) {
  switch (kind) {
    case Types::Element:
      return std::forward<F>(f)(KindTag<Types::Element>{});
    case Types::Relationship:
      return std::forward<F>(f)(KindTag<Types::Relationship>{});
    case Types::Dependency:
      return std::forward<F>(f)(KindTag<Types::Dependency>{});
    case Types::Membership:
      return std::forward<F>(f)(KindTag<Types::Membership>{});
    case Types::OwningMembership:
      return std::forward<F>(f)(KindTag<Types::OwningMembership>{});
    case Types::Namespace:
      return std::forward<F>(f)(KindTag<Types::Namespace>{});
    case Types::Import:
      return std::forward<F>(f)(KindTag<Types::Import>{});
    case Types::AnnotatingElement:
      return std::forward<F>(f)(KindTag<Types::AnnotatingElement>{});
    case Types::Comment:
      return std::forward<F>(f)(KindTag<Types::Comment>{});
    case Types::Documentation:
      return std::forward<F>(f)(KindTag<Types::Documentation>{});
    case Types::Annotation:
      return std::forward<F>(f)(KindTag<Types::Annotation>{});
    case Types::TextualRepresentation:
      return std::forward<F>(f)(KindTag<Types::TextualRepresentation>{});
    case Types::NamespaceImport:
      return std::forward<F>(f)(KindTag<Types::NamespaceImport>{});
    case Types::MembershipImport:
      return std::forward<F>(f)(KindTag<Types::MembershipImport>{});
    case Types::Specialization:
      return std::forward<F>(f)(KindTag<Types::Specialization>{});
    case Types::Subclassification:
      return std::forward<F>(f)(KindTag<Types::Subclassification>{});
    case Types::Type:
      return std::forward<F>(f)(KindTag<Types::Type>{});
    case Types::FeatureMembership:
      return std::forward<F>(f)(KindTag<Types::FeatureMembership>{});
    case Types::Feature:
      return std::forward<F>(f)(KindTag<Types::Feature>{});
    case Types::Subsetting:
      return std::forward<F>(f)(KindTag<Types::Subsetting>{});
    case Types::Redefinition:
      return std::forward<F>(f)(KindTag<Types::Redefinition>{});
    case Types::FeatureTyping:
      return std::forward<F>(f)(KindTag<Types::FeatureTyping>{});
    case Types::TypeFeaturing:
      return std::forward<F>(f)(KindTag<Types::TypeFeaturing>{});
    case Types::FeatureInverting:
      return std::forward<F>(f)(KindTag<Types::FeatureInverting>{});
    case Types::FeatureChaining:
      return std::forward<F>(f)(KindTag<Types::FeatureChaining>{});
    case Types::ReferenceSubsetting:
      return std::forward<F>(f)(KindTag<Types::ReferenceSubsetting>{});
    case Types::Conjugation:
      return std::forward<F>(f)(KindTag<Types::Conjugation>{});
    case Types::Multiplicity:
      return std::forward<F>(f)(KindTag<Types::Multiplicity>{});
    case Types::Intersecting:
      return std::forward<F>(f)(KindTag<Types::Intersecting>{});
    case Types::Unioning:
      return std::forward<F>(f)(KindTag<Types::Unioning>{});
    case Types::Disjoining:
      return std::forward<F>(f)(KindTag<Types::Disjoining>{});
    case Types::Differencing:
      return std::forward<F>(f)(KindTag<Types::Differencing>{});
    case Types::Classifier:
      return std::forward<F>(f)(KindTag<Types::Classifier>{});
    case Types::EndFeatureMembership:
      return std::forward<F>(f)(KindTag<Types::EndFeatureMembership>{});
    case Types::Class:
      return std::forward<F>(f)(KindTag<Types::Class>{});
    case Types::Structure:
      return std::forward<F>(f)(KindTag<Types::Structure>{});
    case Types::DataType:
      return std::forward<F>(f)(KindTag<Types::DataType>{});
    case Types::Package:
      return std::forward<F>(f)(KindTag<Types::Package>{});
    case Types::LibraryPackage:
      return std::forward<F>(f)(KindTag<Types::LibraryPackage>{});
    case Types::Step:
      return std::forward<F>(f)(KindTag<Types::Step>{});
    case Types::Expression:
      return std::forward<F>(f)(KindTag<Types::Expression>{});
    case Types::Behavior:
      return std::forward<F>(f)(KindTag<Types::Behavior>{});
    case Types::Function:
      return std::forward<F>(f)(KindTag<Types::Function>{});
    case Types::ElementFilterMembership:
      return std::forward<F>(f)(KindTag<Types::ElementFilterMembership>{});
    case Types::LiteralExpression:
      return std::forward<F>(f)(KindTag<Types::LiteralExpression>{});
    case Types::LiteralString:
      return std::forward<F>(f)(KindTag<Types::LiteralString>{});
    case Types::LiteralRational:
      return std::forward<F>(f)(KindTag<Types::LiteralRational>{});
    case Types::FeatureReferenceExpression:
      return std::forward<F>(f)(KindTag<Types::FeatureReferenceExpression>{});
    case Types::LiteralInteger:
      return std::forward<F>(f)(KindTag<Types::LiteralInteger>{});
    case Types::InstantiationExpression:
      return std::forward<F>(f)(KindTag<Types::InstantiationExpression>{});
    case Types::InvocationExpression:
      return std::forward<F>(f)(KindTag<Types::InvocationExpression>{});
    case Types::ConstructorExpression:
      return std::forward<F>(f)(KindTag<Types::ConstructorExpression>{});
    case Types::OperatorExpression:
      return std::forward<F>(f)(KindTag<Types::OperatorExpression>{});
    case Types::SelectExpression:
      return std::forward<F>(f)(KindTag<Types::SelectExpression>{});
    case Types::CollectExpression:
      return std::forward<F>(f)(KindTag<Types::CollectExpression>{});
    case Types::LiteralBoolean:
      return std::forward<F>(f)(KindTag<Types::LiteralBoolean>{});
    case Types::NullExpression:
      return std::forward<F>(f)(KindTag<Types::NullExpression>{});
    case Types::LiteralInfinity:
      return std::forward<F>(f)(KindTag<Types::LiteralInfinity>{});
    case Types::FeatureChainExpression:
      return std::forward<F>(f)(KindTag<Types::FeatureChainExpression>{});
    case Types::MetadataAccessExpression:
      return std::forward<F>(f)(KindTag<Types::MetadataAccessExpression>{});
    case Types::MetadataFeature:
      return std::forward<F>(f)(KindTag<Types::MetadataFeature>{});
    case Types::Metaclass:
      return std::forward<F>(f)(KindTag<Types::Metaclass>{});
    case Types::ParameterMembership:
      return std::forward<F>(f)(KindTag<Types::ParameterMembership>{});
    case Types::FeatureValue:
      return std::forward<F>(f)(KindTag<Types::FeatureValue>{});
    case Types::Association:
      return std::forward<F>(f)(KindTag<Types::Association>{});
    case Types::AssociationStructure:
      return std::forward<F>(f)(KindTag<Types::AssociationStructure>{});
    case Types::BooleanExpression:
      return std::forward<F>(f)(KindTag<Types::BooleanExpression>{});
    case Types::Predicate:
      return std::forward<F>(f)(KindTag<Types::Predicate>{});
    case Types::ResultExpressionMembership:
      return std::forward<F>(f)(KindTag<Types::ResultExpressionMembership>{});
    case Types::Invariant:
      return std::forward<F>(f)(KindTag<Types::Invariant>{});
    case Types::ReturnParameterMembership:
      return std::forward<F>(f)(KindTag<Types::ReturnParameterMembership>{});
    case Types::Connector:
      return std::forward<F>(f)(KindTag<Types::Connector>{});
    case Types::Flow:
      return std::forward<F>(f)(KindTag<Types::Flow>{});
    case Types::FlowEnd:
      return std::forward<F>(f)(KindTag<Types::FlowEnd>{});
    case Types::PayloadFeature:
      return std::forward<F>(f)(KindTag<Types::PayloadFeature>{});
    case Types::Interaction:
      return std::forward<F>(f)(KindTag<Types::Interaction>{});
    case Types::Succession:
      return std::forward<F>(f)(KindTag<Types::Succession>{});
    case Types::SuccessionFlow:
      return std::forward<F>(f)(KindTag<Types::SuccessionFlow>{});
    case Types::BindingConnector:
      return std::forward<F>(f)(KindTag<Types::BindingConnector>{});
    case Types::MultiplicityRange:
      return std::forward<F>(f)(KindTag<Types::MultiplicityRange>{});
    case Types::Usage:
      return std::forward<F>(f)(KindTag<Types::Usage>{});
    case Types::ConnectorAsUsage:
      return std::forward<F>(f)(KindTag<Types::ConnectorAsUsage>{});
    case Types::OccurrenceUsage:
      return std::forward<F>(f)(KindTag<Types::OccurrenceUsage>{});
    case Types::ItemUsage:
      return std::forward<F>(f)(KindTag<Types::ItemUsage>{});
    case Types::PartUsage:
      return std::forward<F>(f)(KindTag<Types::PartUsage>{});
    case Types::ConnectionUsage:
      return std::forward<F>(f)(KindTag<Types::ConnectionUsage>{});
    case Types::InterfaceUsage:
      return std::forward<F>(f)(KindTag<Types::InterfaceUsage>{});
    case Types::VariantMembership:
      return std::forward<F>(f)(KindTag<Types::VariantMembership>{});
    case Types::Definition:
      return std::forward<F>(f)(KindTag<Types::Definition>{});
    case Types::ReferenceUsage:
      return std::forward<F>(f)(KindTag<Types::ReferenceUsage>{});
    case Types::AttributeUsage:
      return std::forward<F>(f)(KindTag<Types::AttributeUsage>{});
    case Types::EnumerationUsage:
      return std::forward<F>(f)(KindTag<Types::EnumerationUsage>{});
    case Types::AttributeDefinition:
      return std::forward<F>(f)(KindTag<Types::AttributeDefinition>{});
    case Types::EnumerationDefinition:
      return std::forward<F>(f)(KindTag<Types::EnumerationDefinition>{});
    case Types::OccurrenceDefinition:
      return std::forward<F>(f)(KindTag<Types::OccurrenceDefinition>{});
    case Types::ItemDefinition:
      return std::forward<F>(f)(KindTag<Types::ItemDefinition>{});
    case Types::PartDefinition:
      return std::forward<F>(f)(KindTag<Types::PartDefinition>{});
    case Types::PortUsage:
      return std::forward<F>(f)(KindTag<Types::PortUsage>{});
    case Types::PortDefinition:
      return std::forward<F>(f)(KindTag<Types::PortDefinition>{});
    case Types::ConjugatedPortDefinition:
      return std::forward<F>(f)(KindTag<Types::ConjugatedPortDefinition>{});
    case Types::PortConjugation:
      return std::forward<F>(f)(KindTag<Types::PortConjugation>{});
    case Types::ActionUsage:
      return std::forward<F>(f)(KindTag<Types::ActionUsage>{});
    case Types::FlowUsage:
      return std::forward<F>(f)(KindTag<Types::FlowUsage>{});
    case Types::AllocationUsage:
      return std::forward<F>(f)(KindTag<Types::AllocationUsage>{});
    case Types::ConnectionDefinition:
      return std::forward<F>(f)(KindTag<Types::ConnectionDefinition>{});
    case Types::AllocationDefinition:
      return std::forward<F>(f)(KindTag<Types::AllocationDefinition>{});
    case Types::StateUsage:
      return std::forward<F>(f)(KindTag<Types::StateUsage>{});
    case Types::TransitionUsage:
      return std::forward<F>(f)(KindTag<Types::TransitionUsage>{});
    case Types::AcceptActionUsage:
      return std::forward<F>(f)(KindTag<Types::AcceptActionUsage>{});
    case Types::CalculationUsage:
      return std::forward<F>(f)(KindTag<Types::CalculationUsage>{});
    case Types::ConstraintUsage:
      return std::forward<F>(f)(KindTag<Types::ConstraintUsage>{});
    case Types::RequirementUsage:
      return std::forward<F>(f)(KindTag<Types::RequirementUsage>{});
    case Types::ConstraintDefinition:
      return std::forward<F>(f)(KindTag<Types::ConstraintDefinition>{});
    case Types::RequirementDefinition:
      return std::forward<F>(f)(KindTag<Types::RequirementDefinition>{});
    case Types::ConcernUsage:
      return std::forward<F>(f)(KindTag<Types::ConcernUsage>{});
    case Types::ConcernDefinition:
      return std::forward<F>(f)(KindTag<Types::ConcernDefinition>{});
    case Types::CaseUsage:
      return std::forward<F>(f)(KindTag<Types::CaseUsage>{});
    case Types::ActionDefinition:
      return std::forward<F>(f)(KindTag<Types::ActionDefinition>{});
    case Types::CalculationDefinition:
      return std::forward<F>(f)(KindTag<Types::CalculationDefinition>{});
    case Types::CaseDefinition:
      return std::forward<F>(f)(KindTag<Types::CaseDefinition>{});
    case Types::AnalysisCaseUsage:
      return std::forward<F>(f)(KindTag<Types::AnalysisCaseUsage>{});
    case Types::AnalysisCaseDefinition:
      return std::forward<F>(f)(KindTag<Types::AnalysisCaseDefinition>{});
    case Types::VerificationCaseUsage:
      return std::forward<F>(f)(KindTag<Types::VerificationCaseUsage>{});
    case Types::VerificationCaseDefinition:
      return std::forward<F>(f)(KindTag<Types::VerificationCaseDefinition>{});
    case Types::UseCaseUsage:
      return std::forward<F>(f)(KindTag<Types::UseCaseUsage>{});
    case Types::UseCaseDefinition:
      return std::forward<F>(f)(KindTag<Types::UseCaseDefinition>{});
    case Types::ViewUsage:
      return std::forward<F>(f)(KindTag<Types::ViewUsage>{});
    case Types::ViewDefinition:
      return std::forward<F>(f)(KindTag<Types::ViewDefinition>{});
    case Types::ViewpointUsage:
      return std::forward<F>(f)(KindTag<Types::ViewpointUsage>{});
    case Types::ViewpointDefinition:
      return std::forward<F>(f)(KindTag<Types::ViewpointDefinition>{});
    case Types::RenderingUsage:
      return std::forward<F>(f)(KindTag<Types::RenderingUsage>{});
    case Types::RenderingDefinition:
      return std::forward<F>(f)(KindTag<Types::RenderingDefinition>{});
    case Types::MetadataUsage:
      return std::forward<F>(f)(KindTag<Types::MetadataUsage>{});
    case Types::InterfaceDefinition:
      return std::forward<F>(f)(KindTag<Types::InterfaceDefinition>{});
    case Types::EventOccurrenceUsage:
      return std::forward<F>(f)(KindTag<Types::EventOccurrenceUsage>{});
    case Types::MetadataDefinition:
      return std::forward<F>(f)(KindTag<Types::MetadataDefinition>{});
    case Types::BindingConnectorAsUsage:
      return std::forward<F>(f)(KindTag<Types::BindingConnectorAsUsage>{});
    case Types::SuccessionFlowUsage:
      return std::forward<F>(f)(KindTag<Types::SuccessionFlowUsage>{});
    case Types::SuccessionAsUsage:
      return std::forward<F>(f)(KindTag<Types::SuccessionAsUsage>{});
    case Types::FlowDefinition:
      return std::forward<F>(f)(KindTag<Types::FlowDefinition>{});
    case Types::RequirementConstraintMembership:
      return std::forward<F>(f)(KindTag<Types::RequirementConstraintMembership>{});
    case Types::RequirementVerificationMembership:
      return std::forward<F>(f)(KindTag<Types::RequirementVerificationMembership>{});
    case Types::FramedConcernMembership:
      return std::forward<F>(f)(KindTag<Types::FramedConcernMembership>{});
    case Types::SubjectMembership:
      return std::forward<F>(f)(KindTag<Types::SubjectMembership>{});
    case Types::ActorMembership:
      return std::forward<F>(f)(KindTag<Types::ActorMembership>{});
    case Types::StakeholderMembership:
      return std::forward<F>(f)(KindTag<Types::StakeholderMembership>{});
    case Types::AssertConstraintUsage:
      return std::forward<F>(f)(KindTag<Types::AssertConstraintUsage>{});
    case Types::SatisfyRequirementUsage:
      return std::forward<F>(f)(KindTag<Types::SatisfyRequirementUsage>{});
    case Types::ControlNode:
      return std::forward<F>(f)(KindTag<Types::ControlNode>{});
    case Types::JoinNode:
      return std::forward<F>(f)(KindTag<Types::JoinNode>{});
    case Types::ForkNode:
      return std::forward<F>(f)(KindTag<Types::ForkNode>{});
    case Types::MergeNode:
      return std::forward<F>(f)(KindTag<Types::MergeNode>{});
    case Types::LoopActionUsage:
      return std::forward<F>(f)(KindTag<Types::LoopActionUsage>{});
    case Types::ForLoopActionUsage:
      return std::forward<F>(f)(KindTag<Types::ForLoopActionUsage>{});
    case Types::TriggerInvocationExpression:
      return std::forward<F>(f)(KindTag<Types::TriggerInvocationExpression>{});
    case Types::AssignmentActionUsage:
      return std::forward<F>(f)(KindTag<Types::AssignmentActionUsage>{});
    case Types::IfActionUsage:
      return std::forward<F>(f)(KindTag<Types::IfActionUsage>{});
    case Types::SendActionUsage:
      return std::forward<F>(f)(KindTag<Types::SendActionUsage>{});
    case Types::PerformActionUsage:
      return std::forward<F>(f)(KindTag<Types::PerformActionUsage>{});
    case Types::DecisionNode:
      return std::forward<F>(f)(KindTag<Types::DecisionNode>{});
    case Types::WhileLoopActionUsage:
      return std::forward<F>(f)(KindTag<Types::WhileLoopActionUsage>{});
    case Types::Expose:
      return std::forward<F>(f)(KindTag<Types::Expose>{});
    case Types::MembershipExpose:
      return std::forward<F>(f)(KindTag<Types::MembershipExpose>{});
    case Types::NamespaceExpose:
      return std::forward<F>(f)(KindTag<Types::NamespaceExpose>{});
    case Types::ViewRenderingMembership:
      return std::forward<F>(f)(KindTag<Types::ViewRenderingMembership>{});
    case Types::ConjugatedPortTyping:
      return std::forward<F>(f)(KindTag<Types::ConjugatedPortTyping>{});
    case Types::ObjectiveMembership:
      return std::forward<F>(f)(KindTag<Types::ObjectiveMembership>{});
    case Types::StateDefinition:
      return std::forward<F>(f)(KindTag<Types::StateDefinition>{});
    case Types::StateSubactionMembership:
      return std::forward<F>(f)(KindTag<Types::StateSubactionMembership>{});
    case Types::ExhibitStateUsage:
      return std::forward<F>(f)(KindTag<Types::ExhibitStateUsage>{});
    case Types::TransitionFeatureMembership:
      return std::forward<F>(f)(KindTag<Types::TransitionFeatureMembership>{});
    case Types::IncludeUseCaseUsage:
      return std::forward<F>(f)(KindTag<Types::IncludeUseCaseUsage>{});
    case Types::TerminateActionUsage:
      return std::forward<F>(f)(KindTag<Types::TerminateActionUsage>{});
    case Types::IndexExpression:
      return std::forward<F>(f)(KindTag<Types::IndexExpression>{});
    case Types::CrossSubsetting:
      return std::forward<F>(f)(KindTag<Types::CrossSubsetting>{});
  }
  ::vorlan::detail::contract_failed("Precondition failed: is_valid_kind(kind)", std::source_location::current());
}

/// Calls `f(KindTag<K>{})` when `kind` is a concrete kind K and answers true;
/// answers false, calling nothing, for an abstract kind or a value that is no
/// kind. `f` is instantiated for the concrete kinds only.
template <typename F>
constexpr bool dispatch_concrete_kind(Types kind, F&& f) {
  switch (kind) {
    case Types::Element:
      return false;
    case Types::Relationship:
      return false;
    case Types::Dependency:
      std::forward<F>(f)(KindTag<Types::Dependency>{});
      return true;
    case Types::Membership:
      std::forward<F>(f)(KindTag<Types::Membership>{});
      return true;
    case Types::OwningMembership:
      std::forward<F>(f)(KindTag<Types::OwningMembership>{});
      return true;
    case Types::Namespace:
      std::forward<F>(f)(KindTag<Types::Namespace>{});
      return true;
    case Types::Import:
      return false;
    case Types::AnnotatingElement:
      return false;
    case Types::Comment:
      std::forward<F>(f)(KindTag<Types::Comment>{});
      return true;
    case Types::Documentation:
      std::forward<F>(f)(KindTag<Types::Documentation>{});
      return true;
    case Types::Annotation:
      std::forward<F>(f)(KindTag<Types::Annotation>{});
      return true;
    case Types::TextualRepresentation:
      std::forward<F>(f)(KindTag<Types::TextualRepresentation>{});
      return true;
    case Types::NamespaceImport:
      std::forward<F>(f)(KindTag<Types::NamespaceImport>{});
      return true;
    case Types::MembershipImport:
      std::forward<F>(f)(KindTag<Types::MembershipImport>{});
      return true;
    case Types::Specialization:
      std::forward<F>(f)(KindTag<Types::Specialization>{});
      return true;
    case Types::Subclassification:
      std::forward<F>(f)(KindTag<Types::Subclassification>{});
      return true;
    case Types::Type:
      std::forward<F>(f)(KindTag<Types::Type>{});
      return true;
    case Types::FeatureMembership:
      std::forward<F>(f)(KindTag<Types::FeatureMembership>{});
      return true;
    case Types::Feature:
      std::forward<F>(f)(KindTag<Types::Feature>{});
      return true;
    case Types::Subsetting:
      std::forward<F>(f)(KindTag<Types::Subsetting>{});
      return true;
    case Types::Redefinition:
      std::forward<F>(f)(KindTag<Types::Redefinition>{});
      return true;
    case Types::FeatureTyping:
      std::forward<F>(f)(KindTag<Types::FeatureTyping>{});
      return true;
    case Types::TypeFeaturing:
      std::forward<F>(f)(KindTag<Types::TypeFeaturing>{});
      return true;
    case Types::FeatureInverting:
      std::forward<F>(f)(KindTag<Types::FeatureInverting>{});
      return true;
    case Types::FeatureChaining:
      std::forward<F>(f)(KindTag<Types::FeatureChaining>{});
      return true;
    case Types::ReferenceSubsetting:
      std::forward<F>(f)(KindTag<Types::ReferenceSubsetting>{});
      return true;
    case Types::Conjugation:
      std::forward<F>(f)(KindTag<Types::Conjugation>{});
      return true;
    case Types::Multiplicity:
      std::forward<F>(f)(KindTag<Types::Multiplicity>{});
      return true;
    case Types::Intersecting:
      std::forward<F>(f)(KindTag<Types::Intersecting>{});
      return true;
    case Types::Unioning:
      std::forward<F>(f)(KindTag<Types::Unioning>{});
      return true;
    case Types::Disjoining:
      std::forward<F>(f)(KindTag<Types::Disjoining>{});
      return true;
    case Types::Differencing:
      std::forward<F>(f)(KindTag<Types::Differencing>{});
      return true;
    case Types::Classifier:
      std::forward<F>(f)(KindTag<Types::Classifier>{});
      return true;
    case Types::EndFeatureMembership:
      std::forward<F>(f)(KindTag<Types::EndFeatureMembership>{});
      return true;
    case Types::Class:
      std::forward<F>(f)(KindTag<Types::Class>{});
      return true;
    case Types::Structure:
      std::forward<F>(f)(KindTag<Types::Structure>{});
      return true;
    case Types::DataType:
      std::forward<F>(f)(KindTag<Types::DataType>{});
      return true;
    case Types::Package:
      std::forward<F>(f)(KindTag<Types::Package>{});
      return true;
    case Types::LibraryPackage:
      std::forward<F>(f)(KindTag<Types::LibraryPackage>{});
      return true;
    case Types::Step:
      std::forward<F>(f)(KindTag<Types::Step>{});
      return true;
    case Types::Expression:
      std::forward<F>(f)(KindTag<Types::Expression>{});
      return true;
    case Types::Behavior:
      std::forward<F>(f)(KindTag<Types::Behavior>{});
      return true;
    case Types::Function:
      std::forward<F>(f)(KindTag<Types::Function>{});
      return true;
    case Types::ElementFilterMembership:
      std::forward<F>(f)(KindTag<Types::ElementFilterMembership>{});
      return true;
    case Types::LiteralExpression:
      return false;
    case Types::LiteralString:
      std::forward<F>(f)(KindTag<Types::LiteralString>{});
      return true;
    case Types::LiteralRational:
      std::forward<F>(f)(KindTag<Types::LiteralRational>{});
      return true;
    case Types::FeatureReferenceExpression:
      std::forward<F>(f)(KindTag<Types::FeatureReferenceExpression>{});
      return true;
    case Types::LiteralInteger:
      std::forward<F>(f)(KindTag<Types::LiteralInteger>{});
      return true;
    case Types::InstantiationExpression:
      return false;
    case Types::InvocationExpression:
      std::forward<F>(f)(KindTag<Types::InvocationExpression>{});
      return true;
    case Types::ConstructorExpression:
      std::forward<F>(f)(KindTag<Types::ConstructorExpression>{});
      return true;
    case Types::OperatorExpression:
      std::forward<F>(f)(KindTag<Types::OperatorExpression>{});
      return true;
    case Types::SelectExpression:
      std::forward<F>(f)(KindTag<Types::SelectExpression>{});
      return true;
    case Types::CollectExpression:
      std::forward<F>(f)(KindTag<Types::CollectExpression>{});
      return true;
    case Types::LiteralBoolean:
      std::forward<F>(f)(KindTag<Types::LiteralBoolean>{});
      return true;
    case Types::NullExpression:
      std::forward<F>(f)(KindTag<Types::NullExpression>{});
      return true;
    case Types::LiteralInfinity:
      std::forward<F>(f)(KindTag<Types::LiteralInfinity>{});
      return true;
    case Types::FeatureChainExpression:
      std::forward<F>(f)(KindTag<Types::FeatureChainExpression>{});
      return true;
    case Types::MetadataAccessExpression:
      std::forward<F>(f)(KindTag<Types::MetadataAccessExpression>{});
      return true;
    case Types::MetadataFeature:
      std::forward<F>(f)(KindTag<Types::MetadataFeature>{});
      return true;
    case Types::Metaclass:
      std::forward<F>(f)(KindTag<Types::Metaclass>{});
      return true;
    case Types::ParameterMembership:
      std::forward<F>(f)(KindTag<Types::ParameterMembership>{});
      return true;
    case Types::FeatureValue:
      std::forward<F>(f)(KindTag<Types::FeatureValue>{});
      return true;
    case Types::Association:
      std::forward<F>(f)(KindTag<Types::Association>{});
      return true;
    case Types::AssociationStructure:
      std::forward<F>(f)(KindTag<Types::AssociationStructure>{});
      return true;
    case Types::BooleanExpression:
      std::forward<F>(f)(KindTag<Types::BooleanExpression>{});
      return true;
    case Types::Predicate:
      std::forward<F>(f)(KindTag<Types::Predicate>{});
      return true;
    case Types::ResultExpressionMembership:
      std::forward<F>(f)(KindTag<Types::ResultExpressionMembership>{});
      return true;
    case Types::Invariant:
      std::forward<F>(f)(KindTag<Types::Invariant>{});
      return true;
    case Types::ReturnParameterMembership:
      std::forward<F>(f)(KindTag<Types::ReturnParameterMembership>{});
      return true;
    case Types::Connector:
      std::forward<F>(f)(KindTag<Types::Connector>{});
      return true;
    case Types::Flow:
      std::forward<F>(f)(KindTag<Types::Flow>{});
      return true;
    case Types::FlowEnd:
      std::forward<F>(f)(KindTag<Types::FlowEnd>{});
      return true;
    case Types::PayloadFeature:
      std::forward<F>(f)(KindTag<Types::PayloadFeature>{});
      return true;
    case Types::Interaction:
      std::forward<F>(f)(KindTag<Types::Interaction>{});
      return true;
    case Types::Succession:
      std::forward<F>(f)(KindTag<Types::Succession>{});
      return true;
    case Types::SuccessionFlow:
      std::forward<F>(f)(KindTag<Types::SuccessionFlow>{});
      return true;
    case Types::BindingConnector:
      std::forward<F>(f)(KindTag<Types::BindingConnector>{});
      return true;
    case Types::MultiplicityRange:
      std::forward<F>(f)(KindTag<Types::MultiplicityRange>{});
      return true;
    case Types::Usage:
      std::forward<F>(f)(KindTag<Types::Usage>{});
      return true;
    case Types::ConnectorAsUsage:
      return false;
    case Types::OccurrenceUsage:
      std::forward<F>(f)(KindTag<Types::OccurrenceUsage>{});
      return true;
    case Types::ItemUsage:
      std::forward<F>(f)(KindTag<Types::ItemUsage>{});
      return true;
    case Types::PartUsage:
      std::forward<F>(f)(KindTag<Types::PartUsage>{});
      return true;
    case Types::ConnectionUsage:
      std::forward<F>(f)(KindTag<Types::ConnectionUsage>{});
      return true;
    case Types::InterfaceUsage:
      std::forward<F>(f)(KindTag<Types::InterfaceUsage>{});
      return true;
    case Types::VariantMembership:
      std::forward<F>(f)(KindTag<Types::VariantMembership>{});
      return true;
    case Types::Definition:
      std::forward<F>(f)(KindTag<Types::Definition>{});
      return true;
    case Types::ReferenceUsage:
      std::forward<F>(f)(KindTag<Types::ReferenceUsage>{});
      return true;
    case Types::AttributeUsage:
      std::forward<F>(f)(KindTag<Types::AttributeUsage>{});
      return true;
    case Types::EnumerationUsage:
      std::forward<F>(f)(KindTag<Types::EnumerationUsage>{});
      return true;
    case Types::AttributeDefinition:
      std::forward<F>(f)(KindTag<Types::AttributeDefinition>{});
      return true;
    case Types::EnumerationDefinition:
      std::forward<F>(f)(KindTag<Types::EnumerationDefinition>{});
      return true;
    case Types::OccurrenceDefinition:
      std::forward<F>(f)(KindTag<Types::OccurrenceDefinition>{});
      return true;
    case Types::ItemDefinition:
      std::forward<F>(f)(KindTag<Types::ItemDefinition>{});
      return true;
    case Types::PartDefinition:
      std::forward<F>(f)(KindTag<Types::PartDefinition>{});
      return true;
    case Types::PortUsage:
      std::forward<F>(f)(KindTag<Types::PortUsage>{});
      return true;
    case Types::PortDefinition:
      std::forward<F>(f)(KindTag<Types::PortDefinition>{});
      return true;
    case Types::ConjugatedPortDefinition:
      std::forward<F>(f)(KindTag<Types::ConjugatedPortDefinition>{});
      return true;
    case Types::PortConjugation:
      std::forward<F>(f)(KindTag<Types::PortConjugation>{});
      return true;
    case Types::ActionUsage:
      std::forward<F>(f)(KindTag<Types::ActionUsage>{});
      return true;
    case Types::FlowUsage:
      std::forward<F>(f)(KindTag<Types::FlowUsage>{});
      return true;
    case Types::AllocationUsage:
      std::forward<F>(f)(KindTag<Types::AllocationUsage>{});
      return true;
    case Types::ConnectionDefinition:
      std::forward<F>(f)(KindTag<Types::ConnectionDefinition>{});
      return true;
    case Types::AllocationDefinition:
      std::forward<F>(f)(KindTag<Types::AllocationDefinition>{});
      return true;
    case Types::StateUsage:
      std::forward<F>(f)(KindTag<Types::StateUsage>{});
      return true;
    case Types::TransitionUsage:
      std::forward<F>(f)(KindTag<Types::TransitionUsage>{});
      return true;
    case Types::AcceptActionUsage:
      std::forward<F>(f)(KindTag<Types::AcceptActionUsage>{});
      return true;
    case Types::CalculationUsage:
      std::forward<F>(f)(KindTag<Types::CalculationUsage>{});
      return true;
    case Types::ConstraintUsage:
      std::forward<F>(f)(KindTag<Types::ConstraintUsage>{});
      return true;
    case Types::RequirementUsage:
      std::forward<F>(f)(KindTag<Types::RequirementUsage>{});
      return true;
    case Types::ConstraintDefinition:
      std::forward<F>(f)(KindTag<Types::ConstraintDefinition>{});
      return true;
    case Types::RequirementDefinition:
      std::forward<F>(f)(KindTag<Types::RequirementDefinition>{});
      return true;
    case Types::ConcernUsage:
      std::forward<F>(f)(KindTag<Types::ConcernUsage>{});
      return true;
    case Types::ConcernDefinition:
      std::forward<F>(f)(KindTag<Types::ConcernDefinition>{});
      return true;
    case Types::CaseUsage:
      std::forward<F>(f)(KindTag<Types::CaseUsage>{});
      return true;
    case Types::ActionDefinition:
      std::forward<F>(f)(KindTag<Types::ActionDefinition>{});
      return true;
    case Types::CalculationDefinition:
      std::forward<F>(f)(KindTag<Types::CalculationDefinition>{});
      return true;
    case Types::CaseDefinition:
      std::forward<F>(f)(KindTag<Types::CaseDefinition>{});
      return true;
    case Types::AnalysisCaseUsage:
      std::forward<F>(f)(KindTag<Types::AnalysisCaseUsage>{});
      return true;
    case Types::AnalysisCaseDefinition:
      std::forward<F>(f)(KindTag<Types::AnalysisCaseDefinition>{});
      return true;
    case Types::VerificationCaseUsage:
      std::forward<F>(f)(KindTag<Types::VerificationCaseUsage>{});
      return true;
    case Types::VerificationCaseDefinition:
      std::forward<F>(f)(KindTag<Types::VerificationCaseDefinition>{});
      return true;
    case Types::UseCaseUsage:
      std::forward<F>(f)(KindTag<Types::UseCaseUsage>{});
      return true;
    case Types::UseCaseDefinition:
      std::forward<F>(f)(KindTag<Types::UseCaseDefinition>{});
      return true;
    case Types::ViewUsage:
      std::forward<F>(f)(KindTag<Types::ViewUsage>{});
      return true;
    case Types::ViewDefinition:
      std::forward<F>(f)(KindTag<Types::ViewDefinition>{});
      return true;
    case Types::ViewpointUsage:
      std::forward<F>(f)(KindTag<Types::ViewpointUsage>{});
      return true;
    case Types::ViewpointDefinition:
      std::forward<F>(f)(KindTag<Types::ViewpointDefinition>{});
      return true;
    case Types::RenderingUsage:
      std::forward<F>(f)(KindTag<Types::RenderingUsage>{});
      return true;
    case Types::RenderingDefinition:
      std::forward<F>(f)(KindTag<Types::RenderingDefinition>{});
      return true;
    case Types::MetadataUsage:
      std::forward<F>(f)(KindTag<Types::MetadataUsage>{});
      return true;
    case Types::InterfaceDefinition:
      std::forward<F>(f)(KindTag<Types::InterfaceDefinition>{});
      return true;
    case Types::EventOccurrenceUsage:
      std::forward<F>(f)(KindTag<Types::EventOccurrenceUsage>{});
      return true;
    case Types::MetadataDefinition:
      std::forward<F>(f)(KindTag<Types::MetadataDefinition>{});
      return true;
    case Types::BindingConnectorAsUsage:
      std::forward<F>(f)(KindTag<Types::BindingConnectorAsUsage>{});
      return true;
    case Types::SuccessionFlowUsage:
      std::forward<F>(f)(KindTag<Types::SuccessionFlowUsage>{});
      return true;
    case Types::SuccessionAsUsage:
      std::forward<F>(f)(KindTag<Types::SuccessionAsUsage>{});
      return true;
    case Types::FlowDefinition:
      std::forward<F>(f)(KindTag<Types::FlowDefinition>{});
      return true;
    case Types::RequirementConstraintMembership:
      std::forward<F>(f)(KindTag<Types::RequirementConstraintMembership>{});
      return true;
    case Types::RequirementVerificationMembership:
      std::forward<F>(f)(KindTag<Types::RequirementVerificationMembership>{});
      return true;
    case Types::FramedConcernMembership:
      std::forward<F>(f)(KindTag<Types::FramedConcernMembership>{});
      return true;
    case Types::SubjectMembership:
      std::forward<F>(f)(KindTag<Types::SubjectMembership>{});
      return true;
    case Types::ActorMembership:
      std::forward<F>(f)(KindTag<Types::ActorMembership>{});
      return true;
    case Types::StakeholderMembership:
      std::forward<F>(f)(KindTag<Types::StakeholderMembership>{});
      return true;
    case Types::AssertConstraintUsage:
      std::forward<F>(f)(KindTag<Types::AssertConstraintUsage>{});
      return true;
    case Types::SatisfyRequirementUsage:
      std::forward<F>(f)(KindTag<Types::SatisfyRequirementUsage>{});
      return true;
    case Types::ControlNode:
      return false;
    case Types::JoinNode:
      std::forward<F>(f)(KindTag<Types::JoinNode>{});
      return true;
    case Types::ForkNode:
      std::forward<F>(f)(KindTag<Types::ForkNode>{});
      return true;
    case Types::MergeNode:
      std::forward<F>(f)(KindTag<Types::MergeNode>{});
      return true;
    case Types::LoopActionUsage:
      return false;
    case Types::ForLoopActionUsage:
      std::forward<F>(f)(KindTag<Types::ForLoopActionUsage>{});
      return true;
    case Types::TriggerInvocationExpression:
      std::forward<F>(f)(KindTag<Types::TriggerInvocationExpression>{});
      return true;
    case Types::AssignmentActionUsage:
      std::forward<F>(f)(KindTag<Types::AssignmentActionUsage>{});
      return true;
    case Types::IfActionUsage:
      std::forward<F>(f)(KindTag<Types::IfActionUsage>{});
      return true;
    case Types::SendActionUsage:
      std::forward<F>(f)(KindTag<Types::SendActionUsage>{});
      return true;
    case Types::PerformActionUsage:
      std::forward<F>(f)(KindTag<Types::PerformActionUsage>{});
      return true;
    case Types::DecisionNode:
      std::forward<F>(f)(KindTag<Types::DecisionNode>{});
      return true;
    case Types::WhileLoopActionUsage:
      std::forward<F>(f)(KindTag<Types::WhileLoopActionUsage>{});
      return true;
    case Types::Expose:
      return false;
    case Types::MembershipExpose:
      std::forward<F>(f)(KindTag<Types::MembershipExpose>{});
      return true;
    case Types::NamespaceExpose:
      std::forward<F>(f)(KindTag<Types::NamespaceExpose>{});
      return true;
    case Types::ViewRenderingMembership:
      std::forward<F>(f)(KindTag<Types::ViewRenderingMembership>{});
      return true;
    case Types::ConjugatedPortTyping:
      std::forward<F>(f)(KindTag<Types::ConjugatedPortTyping>{});
      return true;
    case Types::ObjectiveMembership:
      std::forward<F>(f)(KindTag<Types::ObjectiveMembership>{});
      return true;
    case Types::StateDefinition:
      std::forward<F>(f)(KindTag<Types::StateDefinition>{});
      return true;
    case Types::StateSubactionMembership:
      std::forward<F>(f)(KindTag<Types::StateSubactionMembership>{});
      return true;
    case Types::ExhibitStateUsage:
      std::forward<F>(f)(KindTag<Types::ExhibitStateUsage>{});
      return true;
    case Types::TransitionFeatureMembership:
      std::forward<F>(f)(KindTag<Types::TransitionFeatureMembership>{});
      return true;
    case Types::IncludeUseCaseUsage:
      std::forward<F>(f)(KindTag<Types::IncludeUseCaseUsage>{});
      return true;
    case Types::TerminateActionUsage:
      std::forward<F>(f)(KindTag<Types::TerminateActionUsage>{});
      return true;
    case Types::IndexExpression:
      std::forward<F>(f)(KindTag<Types::IndexExpression>{});
      return true;
    case Types::CrossSubsetting:
      std::forward<F>(f)(KindTag<Types::CrossSubsetting>{});
      return true;
  }
  return false;
}

}  // namespace vorlan::sysml
