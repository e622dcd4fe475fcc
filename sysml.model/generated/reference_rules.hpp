// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

/// How a resolved reference is written into a relationship kind and taken
/// back (the table's `reference_path`).
enum class ReferencePath : std::uint8_t {
  /// No relationship kind, or an abstract one.
  None,
  /// The member element of a membership (its own end, a slot's or the owner's row).
  Membership,
  /// The imported namespace (the import's own end and the owner's row).
  NamespaceImport,
  /// The imported membership, never followed to its member.
  MembershipImport,
  /// The annotated element of an annotation (its own end and the about row).
  Annotation,
  /// A client or supplier row, appended on apply and removed on reset.
  Dependency,
  /// The source or target of a type relationship, typed by `source_end` and `target_end`.
  TypeRelationship,
  /// The target of a chaining, intersecting, unioning or differencing.
  DeclaredTarget,
};

/// Where the name a kind's element refers through is looked up (the table's
/// `scope_rule`).
enum class ScopeRule : std::uint8_t {
  /// Abstract kinds: no element has them.
  None,
  /// The element itself (elements that are no relationship).
  Self,
  /// The namespace enclosing the element.
  Enclosing,
  /// The explicit scope of the owning namespace, else the climbed scope of the membership;
  /// linking first applies the transition-source rule.
  Membership,
  /// The namespace enclosing the owner, flagged when it confines lookup to arguments.
  OwnerNamespaceArgument,
  /// The climbed scope of the owner; empty without owner.
  OwnerScope,
  /// The namespace enclosing the owner.
  OwnerNamespace,
  /// The feature chained before, or the scope of the chain's first step.
  Chaining,
  /// The namespace owning the connector of an end feature, else enclosing the owner.
  ConnectorEnd,
};

/// The reference facts of one kind.
struct ReferenceRules {
  ReferencePath path = ReferencePath::None;
  /// The type-relationship path: the classes the source and target ends
  /// hold, the first reported when a referent does not fit; Element otherwise.
  Types source_end = Types::Element;
  Types target_end = Types::Element;
  /// The placeholder a reset puts back where the owner's list (or the
  /// relationship's own single end) pairs the referent; none for
  /// dependencies, whose rows are removed.
  std::optional<PlaceholderRole> reset_placeholder;
  ScopeRule scope = ScopeRule::None;
};

namespace detail {

inline constexpr std::array<ReferenceRules, kind_count> reference_rules{{
    {},  // Element
    {},  // Relationship
    {.path = ReferencePath::Dependency, .scope = ScopeRule::Enclosing},  // Dependency
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // Membership
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // OwningMembership
    {.scope = ScopeRule::Self},  // Namespace
    {},  // Import
    {},  // AnnotatingElement
    {.scope = ScopeRule::Enclosing},  // Comment
    {.scope = ScopeRule::Enclosing},  // Documentation
    {.path = ReferencePath::Annotation, .reset_placeholder = PlaceholderRole::Element, .scope = ScopeRule::Enclosing},  // Annotation
    {.scope = ScopeRule::Enclosing},  // TextualRepresentation
    {.path = ReferencePath::NamespaceImport, .reset_placeholder = PlaceholderRole::Namespace, .scope = ScopeRule::Enclosing},  // NamespaceImport
    {.path = ReferencePath::MembershipImport, .reset_placeholder = PlaceholderRole::Membership, .scope = ScopeRule::Enclosing},  // MembershipImport
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerNamespaceArgument},  // Specialization
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Classifier, .target_end = Types::Classifier, .reset_placeholder = PlaceholderRole::ConjugatedPortDefinition, .scope = ScopeRule::OwnerNamespaceArgument},  // Subclassification
    {.scope = ScopeRule::Self},  // Type
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // FeatureMembership
    {.scope = ScopeRule::Self},  // Feature
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Feature, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerNamespaceArgument},  // Subsetting
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Feature, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerNamespaceArgument},  // Redefinition
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerScope},  // FeatureTyping
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // TypeFeaturing
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Feature, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // FeatureInverting
    {.path = ReferencePath::DeclaredTarget, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Chaining},  // FeatureChaining
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Feature, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::ConnectorEnd},  // ReferenceSubsetting
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerNamespace},  // Conjugation
    {.scope = ScopeRule::Self},  // Multiplicity
    {.path = ReferencePath::DeclaredTarget, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // Intersecting
    {.path = ReferencePath::DeclaredTarget, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // Unioning
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // Disjoining
    {.path = ReferencePath::DeclaredTarget, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Enclosing},  // Differencing
    {.scope = ScopeRule::Self},  // Classifier
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // EndFeatureMembership
    {.scope = ScopeRule::Self},  // Class
    {.scope = ScopeRule::Self},  // Structure
    {.scope = ScopeRule::Self},  // DataType
    {.scope = ScopeRule::Self},  // Package
    {.scope = ScopeRule::Self},  // LibraryPackage
    {.scope = ScopeRule::Self},  // Step
    {.scope = ScopeRule::Self},  // Expression
    {.scope = ScopeRule::Self},  // Behavior
    {.scope = ScopeRule::Self},  // Function
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // ElementFilterMembership
    {},  // LiteralExpression
    {.scope = ScopeRule::Self},  // LiteralString
    {.scope = ScopeRule::Self},  // LiteralRational
    {.scope = ScopeRule::Self},  // FeatureReferenceExpression
    {.scope = ScopeRule::Self},  // LiteralInteger
    {},  // InstantiationExpression
    {.scope = ScopeRule::Self},  // InvocationExpression
    {.scope = ScopeRule::Self},  // ConstructorExpression
    {.scope = ScopeRule::Self},  // OperatorExpression
    {.scope = ScopeRule::Self},  // SelectExpression
    {.scope = ScopeRule::Self},  // CollectExpression
    {.scope = ScopeRule::Self},  // LiteralBoolean
    {.scope = ScopeRule::Self},  // NullExpression
    {.scope = ScopeRule::Self},  // LiteralInfinity
    {.scope = ScopeRule::Self},  // FeatureChainExpression
    {.scope = ScopeRule::Self},  // MetadataAccessExpression
    {.scope = ScopeRule::Self},  // MetadataFeature
    {.scope = ScopeRule::Self},  // Metaclass
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // ParameterMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // FeatureValue
    {.scope = ScopeRule::Self},  // Association
    {.scope = ScopeRule::Self},  // AssociationStructure
    {.scope = ScopeRule::Self},  // BooleanExpression
    {.scope = ScopeRule::Self},  // Predicate
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // ResultExpressionMembership
    {.scope = ScopeRule::Self},  // Invariant
    {.path = ReferencePath::Membership, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::Membership},  // ReturnParameterMembership
    {.scope = ScopeRule::Self},  // Connector
    {.scope = ScopeRule::Self},  // Flow
    {.scope = ScopeRule::Self},  // FlowEnd
    {.scope = ScopeRule::Self},  // PayloadFeature
    {.scope = ScopeRule::Self},  // Interaction
    {.scope = ScopeRule::Self},  // Succession
    {.scope = ScopeRule::Self},  // SuccessionFlow
    {.scope = ScopeRule::Self},  // BindingConnector
    {.scope = ScopeRule::Self},  // MultiplicityRange
    {.scope = ScopeRule::Self},  // Usage
    {},  // ConnectorAsUsage
    {.scope = ScopeRule::Self},  // OccurrenceUsage
    {.scope = ScopeRule::Self},  // ItemUsage
    {.scope = ScopeRule::Self},  // PartUsage
    {.scope = ScopeRule::Self},  // ConnectionUsage
    {.scope = ScopeRule::Self},  // InterfaceUsage
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // VariantMembership
    {.scope = ScopeRule::Self},  // Definition
    {.scope = ScopeRule::Self},  // ReferenceUsage
    {.scope = ScopeRule::Self},  // AttributeUsage
    {.scope = ScopeRule::Self},  // EnumerationUsage
    {.scope = ScopeRule::Self},  // AttributeDefinition
    {.scope = ScopeRule::Self},  // EnumerationDefinition
    {.scope = ScopeRule::Self},  // OccurrenceDefinition
    {.scope = ScopeRule::Self},  // ItemDefinition
    {.scope = ScopeRule::Self},  // PartDefinition
    {.scope = ScopeRule::Self},  // PortUsage
    {.scope = ScopeRule::Self},  // PortDefinition
    {.scope = ScopeRule::Self},  // ConjugatedPortDefinition
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::ConjugatedPortDefinition, .scope = ScopeRule::OwnerNamespace},  // PortConjugation
    {.scope = ScopeRule::Self},  // ActionUsage
    {.scope = ScopeRule::Self},  // FlowUsage
    {.scope = ScopeRule::Self},  // AllocationUsage
    {.scope = ScopeRule::Self},  // ConnectionDefinition
    {.scope = ScopeRule::Self},  // AllocationDefinition
    {.scope = ScopeRule::Self},  // StateUsage
    {.scope = ScopeRule::Self},  // TransitionUsage
    {.scope = ScopeRule::Self},  // AcceptActionUsage
    {.scope = ScopeRule::Self},  // CalculationUsage
    {.scope = ScopeRule::Self},  // ConstraintUsage
    {.scope = ScopeRule::Self},  // RequirementUsage
    {.scope = ScopeRule::Self},  // ConstraintDefinition
    {.scope = ScopeRule::Self},  // RequirementDefinition
    {.scope = ScopeRule::Self},  // ConcernUsage
    {.scope = ScopeRule::Self},  // ConcernDefinition
    {.scope = ScopeRule::Self},  // CaseUsage
    {.scope = ScopeRule::Self},  // ActionDefinition
    {.scope = ScopeRule::Self},  // CalculationDefinition
    {.scope = ScopeRule::Self},  // CaseDefinition
    {.scope = ScopeRule::Self},  // AnalysisCaseUsage
    {.scope = ScopeRule::Self},  // AnalysisCaseDefinition
    {.scope = ScopeRule::Self},  // VerificationCaseUsage
    {.scope = ScopeRule::Self},  // VerificationCaseDefinition
    {.scope = ScopeRule::Self},  // UseCaseUsage
    {.scope = ScopeRule::Self},  // UseCaseDefinition
    {.scope = ScopeRule::Self},  // ViewUsage
    {.scope = ScopeRule::Self},  // ViewDefinition
    {.scope = ScopeRule::Self},  // ViewpointUsage
    {.scope = ScopeRule::Self},  // ViewpointDefinition
    {.scope = ScopeRule::Self},  // RenderingUsage
    {.scope = ScopeRule::Self},  // RenderingDefinition
    {.scope = ScopeRule::Self},  // MetadataUsage
    {.scope = ScopeRule::Self},  // InterfaceDefinition
    {.scope = ScopeRule::Self},  // EventOccurrenceUsage
    {.scope = ScopeRule::Self},  // MetadataDefinition
    {.scope = ScopeRule::Self},  // BindingConnectorAsUsage
    {.scope = ScopeRule::Self},  // SuccessionFlowUsage
    {.scope = ScopeRule::Self},  // SuccessionAsUsage
    {.scope = ScopeRule::Self},  // FlowDefinition
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // RequirementConstraintMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // RequirementVerificationMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // FramedConcernMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // SubjectMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // ActorMembership
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // StakeholderMembership
    {.scope = ScopeRule::Self},  // AssertConstraintUsage
    {.scope = ScopeRule::Self},  // SatisfyRequirementUsage
    {},  // ControlNode
    {.scope = ScopeRule::Self},  // JoinNode
    {.scope = ScopeRule::Self},  // ForkNode
    {.scope = ScopeRule::Self},  // MergeNode
    {},  // LoopActionUsage
    {.scope = ScopeRule::Self},  // ForLoopActionUsage
    {.scope = ScopeRule::Self},  // TriggerInvocationExpression
    {.scope = ScopeRule::Self},  // AssignmentActionUsage
    {.scope = ScopeRule::Self},  // IfActionUsage
    {.scope = ScopeRule::Self},  // SendActionUsage
    {.scope = ScopeRule::Self},  // PerformActionUsage
    {.scope = ScopeRule::Self},  // DecisionNode
    {.scope = ScopeRule::Self},  // WhileLoopActionUsage
    {},  // Expose
    {.path = ReferencePath::MembershipImport, .reset_placeholder = PlaceholderRole::Membership, .scope = ScopeRule::Enclosing},  // MembershipExpose
    {.path = ReferencePath::NamespaceImport, .reset_placeholder = PlaceholderRole::Namespace, .scope = ScopeRule::Enclosing},  // NamespaceExpose
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // ViewRenderingMembership
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Type, .target_end = Types::Type, .reset_placeholder = PlaceholderRole::ConjugatedPortDefinition, .scope = ScopeRule::OwnerScope},  // ConjugatedPortTyping
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // ObjectiveMembership
    {.scope = ScopeRule::Self},  // StateDefinition
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // StateSubactionMembership
    {.scope = ScopeRule::Self},  // ExhibitStateUsage
    {.path = ReferencePath::Membership, .scope = ScopeRule::Membership},  // TransitionFeatureMembership
    {.scope = ScopeRule::Self},  // IncludeUseCaseUsage
    {.scope = ScopeRule::Self},  // TerminateActionUsage
    {.scope = ScopeRule::Self},  // IndexExpression
    {.path = ReferencePath::TypeRelationship, .source_end = Types::Feature, .target_end = Types::Feature, .reset_placeholder = PlaceholderRole::Feature, .scope = ScopeRule::OwnerNamespaceArgument},  // CrossSubsetting
}};

}  // namespace detail

/// The reference facts of `kind`; a value that is no kind is a contract failure.
[[nodiscard]] inline const ReferenceRules& reference_rules(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return detail::reference_rules[std::to_underlying(kind)];
}

}  // namespace vorlan::sysml
