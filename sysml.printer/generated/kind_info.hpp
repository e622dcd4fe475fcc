// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::printer_kinds {

/// Where `has_children` reads an element's own members.
enum class ChildrenFamily : std::uint8_t { None, Namespace, Membership, Import, TypeRelationship, Dependency };

/// The function-like kinds whose bodies end with their result expression.
inline constexpr KindSet result_expression = KindSet::from_words({0x0ffde50000000000u, 0x3fdfe0000000002cu, 0x00002800040c0003u, 0x0000000000000000u});  // 42
inline constexpr std::size_t result_expression_count = 42;
inline constexpr std::size_t refused_count = 12;
/// Kinds with a printer today (the others fail with a print error).
inline constexpr std::size_t printer_count = 16;

/// The family of every kind, in kind order (abstract kinds: none).
inline constexpr std::array<ChildrenFamily, 175> children_family{
    ChildrenFamily::None,  // Element
    ChildrenFamily::None,  // Relationship
    ChildrenFamily::Dependency,  // Dependency
    ChildrenFamily::Membership,  // Membership
    ChildrenFamily::Membership,  // OwningMembership
    ChildrenFamily::Namespace,  // Namespace
    ChildrenFamily::None,  // Import
    ChildrenFamily::None,  // AnnotatingElement
    ChildrenFamily::None,  // Comment
    ChildrenFamily::None,  // Documentation
    ChildrenFamily::None,  // Annotation
    ChildrenFamily::None,  // TextualRepresentation
    ChildrenFamily::Import,  // NamespaceImport
    ChildrenFamily::Import,  // MembershipImport
    ChildrenFamily::TypeRelationship,  // Specialization
    ChildrenFamily::TypeRelationship,  // Subclassification
    ChildrenFamily::Namespace,  // Type
    ChildrenFamily::Membership,  // FeatureMembership
    ChildrenFamily::Namespace,  // Feature
    ChildrenFamily::TypeRelationship,  // Subsetting
    ChildrenFamily::TypeRelationship,  // Redefinition
    ChildrenFamily::TypeRelationship,  // FeatureTyping
    ChildrenFamily::TypeRelationship,  // TypeFeaturing
    ChildrenFamily::TypeRelationship,  // FeatureInverting
    ChildrenFamily::None,  // FeatureChaining
    ChildrenFamily::TypeRelationship,  // ReferenceSubsetting
    ChildrenFamily::TypeRelationship,  // Conjugation
    ChildrenFamily::Namespace,  // Multiplicity
    ChildrenFamily::None,  // Intersecting
    ChildrenFamily::None,  // Unioning
    ChildrenFamily::TypeRelationship,  // Disjoining
    ChildrenFamily::None,  // Differencing
    ChildrenFamily::Namespace,  // Classifier
    ChildrenFamily::Membership,  // EndFeatureMembership
    ChildrenFamily::Namespace,  // Class
    ChildrenFamily::Namespace,  // Structure
    ChildrenFamily::Namespace,  // DataType
    ChildrenFamily::Namespace,  // Package
    ChildrenFamily::Namespace,  // LibraryPackage
    ChildrenFamily::Namespace,  // Step
    ChildrenFamily::Namespace,  // Expression
    ChildrenFamily::Namespace,  // Behavior
    ChildrenFamily::Namespace,  // Function
    ChildrenFamily::Membership,  // ElementFilterMembership
    ChildrenFamily::None,  // LiteralExpression
    ChildrenFamily::Namespace,  // LiteralString
    ChildrenFamily::Namespace,  // LiteralRational
    ChildrenFamily::Namespace,  // FeatureReferenceExpression
    ChildrenFamily::Namespace,  // LiteralInteger
    ChildrenFamily::None,  // InstantiationExpression
    ChildrenFamily::Namespace,  // InvocationExpression
    ChildrenFamily::Namespace,  // ConstructorExpression
    ChildrenFamily::Namespace,  // OperatorExpression
    ChildrenFamily::Namespace,  // SelectExpression
    ChildrenFamily::Namespace,  // CollectExpression
    ChildrenFamily::Namespace,  // LiteralBoolean
    ChildrenFamily::Namespace,  // NullExpression
    ChildrenFamily::Namespace,  // LiteralInfinity
    ChildrenFamily::Namespace,  // FeatureChainExpression
    ChildrenFamily::Namespace,  // MetadataAccessExpression
    ChildrenFamily::Namespace,  // MetadataFeature
    ChildrenFamily::Namespace,  // Metaclass
    ChildrenFamily::Membership,  // ParameterMembership
    ChildrenFamily::Membership,  // FeatureValue
    ChildrenFamily::Namespace,  // Association
    ChildrenFamily::Namespace,  // AssociationStructure
    ChildrenFamily::Namespace,  // BooleanExpression
    ChildrenFamily::Namespace,  // Predicate
    ChildrenFamily::Membership,  // ResultExpressionMembership
    ChildrenFamily::Namespace,  // Invariant
    ChildrenFamily::Membership,  // ReturnParameterMembership
    ChildrenFamily::Namespace,  // Connector
    ChildrenFamily::Namespace,  // Flow
    ChildrenFamily::Namespace,  // FlowEnd
    ChildrenFamily::Namespace,  // PayloadFeature
    ChildrenFamily::Namespace,  // Interaction
    ChildrenFamily::Namespace,  // Succession
    ChildrenFamily::Namespace,  // SuccessionFlow
    ChildrenFamily::Namespace,  // BindingConnector
    ChildrenFamily::Namespace,  // MultiplicityRange
    ChildrenFamily::Namespace,  // Usage
    ChildrenFamily::None,  // ConnectorAsUsage
    ChildrenFamily::Namespace,  // OccurrenceUsage
    ChildrenFamily::Namespace,  // ItemUsage
    ChildrenFamily::Namespace,  // PartUsage
    ChildrenFamily::Namespace,  // ConnectionUsage
    ChildrenFamily::Namespace,  // InterfaceUsage
    ChildrenFamily::Membership,  // VariantMembership
    ChildrenFamily::Namespace,  // Definition
    ChildrenFamily::Namespace,  // ReferenceUsage
    ChildrenFamily::Namespace,  // AttributeUsage
    ChildrenFamily::Namespace,  // EnumerationUsage
    ChildrenFamily::Namespace,  // AttributeDefinition
    ChildrenFamily::Namespace,  // EnumerationDefinition
    ChildrenFamily::Namespace,  // OccurrenceDefinition
    ChildrenFamily::Namespace,  // ItemDefinition
    ChildrenFamily::Namespace,  // PartDefinition
    ChildrenFamily::Namespace,  // PortUsage
    ChildrenFamily::Namespace,  // PortDefinition
    ChildrenFamily::Namespace,  // ConjugatedPortDefinition
    ChildrenFamily::TypeRelationship,  // PortConjugation
    ChildrenFamily::Namespace,  // ActionUsage
    ChildrenFamily::Namespace,  // FlowUsage
    ChildrenFamily::Namespace,  // AllocationUsage
    ChildrenFamily::Namespace,  // ConnectionDefinition
    ChildrenFamily::Namespace,  // AllocationDefinition
    ChildrenFamily::Namespace,  // StateUsage
    ChildrenFamily::Namespace,  // TransitionUsage
    ChildrenFamily::Namespace,  // AcceptActionUsage
    ChildrenFamily::Namespace,  // CalculationUsage
    ChildrenFamily::Namespace,  // ConstraintUsage
    ChildrenFamily::Namespace,  // RequirementUsage
    ChildrenFamily::Namespace,  // ConstraintDefinition
    ChildrenFamily::Namespace,  // RequirementDefinition
    ChildrenFamily::Namespace,  // ConcernUsage
    ChildrenFamily::Namespace,  // ConcernDefinition
    ChildrenFamily::Namespace,  // CaseUsage
    ChildrenFamily::Namespace,  // ActionDefinition
    ChildrenFamily::Namespace,  // CalculationDefinition
    ChildrenFamily::Namespace,  // CaseDefinition
    ChildrenFamily::Namespace,  // AnalysisCaseUsage
    ChildrenFamily::Namespace,  // AnalysisCaseDefinition
    ChildrenFamily::Namespace,  // VerificationCaseUsage
    ChildrenFamily::Namespace,  // VerificationCaseDefinition
    ChildrenFamily::Namespace,  // UseCaseUsage
    ChildrenFamily::Namespace,  // UseCaseDefinition
    ChildrenFamily::Namespace,  // ViewUsage
    ChildrenFamily::Namespace,  // ViewDefinition
    ChildrenFamily::Namespace,  // ViewpointUsage
    ChildrenFamily::Namespace,  // ViewpointDefinition
    ChildrenFamily::Namespace,  // RenderingUsage
    ChildrenFamily::Namespace,  // RenderingDefinition
    ChildrenFamily::Namespace,  // MetadataUsage
    ChildrenFamily::Namespace,  // InterfaceDefinition
    ChildrenFamily::Namespace,  // EventOccurrenceUsage
    ChildrenFamily::Namespace,  // MetadataDefinition
    ChildrenFamily::Namespace,  // BindingConnectorAsUsage
    ChildrenFamily::Namespace,  // SuccessionFlowUsage
    ChildrenFamily::Namespace,  // SuccessionAsUsage
    ChildrenFamily::Namespace,  // FlowDefinition
    ChildrenFamily::Membership,  // RequirementConstraintMembership
    ChildrenFamily::Membership,  // RequirementVerificationMembership
    ChildrenFamily::Membership,  // FramedConcernMembership
    ChildrenFamily::Membership,  // SubjectMembership
    ChildrenFamily::Membership,  // ActorMembership
    ChildrenFamily::Membership,  // StakeholderMembership
    ChildrenFamily::Namespace,  // AssertConstraintUsage
    ChildrenFamily::Namespace,  // SatisfyRequirementUsage
    ChildrenFamily::None,  // ControlNode
    ChildrenFamily::Namespace,  // JoinNode
    ChildrenFamily::Namespace,  // ForkNode
    ChildrenFamily::Namespace,  // MergeNode
    ChildrenFamily::None,  // LoopActionUsage
    ChildrenFamily::Namespace,  // ForLoopActionUsage
    ChildrenFamily::Namespace,  // TriggerInvocationExpression
    ChildrenFamily::Namespace,  // AssignmentActionUsage
    ChildrenFamily::Namespace,  // IfActionUsage
    ChildrenFamily::Namespace,  // SendActionUsage
    ChildrenFamily::Namespace,  // PerformActionUsage
    ChildrenFamily::Namespace,  // DecisionNode
    ChildrenFamily::Namespace,  // WhileLoopActionUsage
    ChildrenFamily::None,  // Expose
    ChildrenFamily::Import,  // MembershipExpose
    ChildrenFamily::Import,  // NamespaceExpose
    ChildrenFamily::Membership,  // ViewRenderingMembership
    ChildrenFamily::TypeRelationship,  // ConjugatedPortTyping
    ChildrenFamily::Membership,  // ObjectiveMembership
    ChildrenFamily::Namespace,  // StateDefinition
    ChildrenFamily::Membership,  // StateSubactionMembership
    ChildrenFamily::Namespace,  // ExhibitStateUsage
    ChildrenFamily::Membership,  // TransitionFeatureMembership
    ChildrenFamily::Namespace,  // IncludeUseCaseUsage
    ChildrenFamily::Namespace,  // TerminateActionUsage
    ChildrenFamily::Namespace,  // IndexExpression
    ChildrenFamily::TypeRelationship,  // CrossSubsetting
};

}  // namespace vorlan::sysml::printer_kinds
