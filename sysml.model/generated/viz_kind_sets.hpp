// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::kind_sets {

/// Diagram construction: namespaces drawn as plain element nodes whose members are walked.
/// From: kinds Namespace, Package, LibraryPackage.
inline constexpr KindSet viz_namespace_node = KindSet::from_words({0x0000006000000020u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 3

/// Diagram construction: relationships drawn as an edge from their sources to their targets.
/// From: kinds Dependency, Membership, NamespaceImport, MembershipImport, MembershipExpose, NamespaceExpose.
inline constexpr KindSet viz_relationship_edge = KindSet::from_words({0x000000000000300cu, 0x0000000000000000u, 0x0000000c00000000u, 0x0000000000000000u});  // 6

/// Diagram construction: association-like definitions, a node and an edge between their ends.
/// From: kinds Association, AssociationStructure, Interaction, ConnectionDefinition, AllocationDefinition, InterfaceDefinition, FlowDefinition.
inline constexpr KindSet viz_association_edge = KindSet::from_words({0x0000000000000000u, 0x0000030000000803u, 0x0000000000000820u, 0x0000000000000000u});  // 7

/// Diagram construction: connectors, an edge between the features their ends reference (a node too when they have a body).
/// From: kinds Connector, Flow, Succession, SuccessionFlow, BindingConnector, ConnectionUsage, InterfaceUsage, AllocationUsage, BindingConnectorAsUsage, SuccessionFlowUsage, SuccessionAsUsage.
inline constexpr KindSet viz_connector_edge = KindSet::from_words({0x0000000000000000u, 0x0000008000607180u, 0x0000000000000700u, 0x0000000000000000u});  // 11

/// Diagram construction: kinds that make nothing and are not walked (type relationships, multiplicities, non-literal expressions).
/// From: kinds Annotation, Specialization, Subclassification, Subsetting, Redefinition, FeatureTyping, TypeFeaturing, FeatureInverting, FeatureChaining, ReferenceSubsetting, CrossSubsetting, Conjugation, PortConjugation, ConjugatedPortTyping, Multiplicity, MultiplicityRange, Intersecting, Unioning, Disjoining, Differencing, FeatureReferenceExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, FeatureChainExpression, IndexExpression, TriggerInvocationExpression.
inline constexpr KindSet viz_skipped = KindSet::from_words({0x047c8000fff8c400u, 0x0000001000008000u, 0x0000602004000000u, 0x0000000000000000u});  // 29

/// Diagram construction: kinds drawn as typed nodes (type declaration and heritage edges) whose members are walked.
/// From: kinds Type, Feature, Classifier, Class, Structure, DataType, Step, Expression, Behavior, Function, Predicate, BooleanExpression, Invariant, LiteralString, LiteralRational, LiteralInteger, LiteralBoolean, LiteralInfinity, NullExpression, MetadataAccessExpression, Metaclass, FlowEnd, PayloadFeature, Usage, OccurrenceUsage, ItemUsage, PartUsage, Definition, ReferenceUsage, AttributeUsage, EnumerationUsage, AttributeDefinition, EnumerationDefinition, OccurrenceDefinition, ItemDefinition, PartDefinition, PortUsage, PortDefinition, ConjugatedPortDefinition, ActionUsage, StateUsage, TransitionUsage, AcceptActionUsage, CalculationUsage, ConstraintUsage, RequirementUsage, ConstraintDefinition, RequirementDefinition, ConcernUsage, ConcernDefinition, CaseUsage, ActionDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseUsage, AnalysisCaseDefinition, VerificationCaseUsage, VerificationCaseDefinition, UseCaseUsage, UseCaseDefinition, ViewUsage, ViewDefinition, ViewpointUsage, ViewpointDefinition, RenderingUsage, RenderingDefinition, EventOccurrenceUsage, MetadataDefinition, AssertConstraintUsage, SatisfyRequirementUsage, JoinNode, ForkNode, MergeNode, DecisionNode, ForLoopActionUsage, WhileLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, StateDefinition, ExhibitStateUsage, IncludeUseCaseUsage, TerminateActionUsage.
inline constexpr KindSet viz_typed_node = KindSet::from_words({0x2b81679d00050000u, 0xfffffc2fff1d062cu, 0x00001a81faec00cfu, 0x0000000000000000u});  // 84

/// DOT rendering: kinds whose edges do not rank their ends (written with constraint=false).
/// From: kinds Element, Relationship, Membership, Namespace, Import, AnnotatingElement, Comment, Documentation, TextualRepresentation, NamespaceImport, MembershipImport, TypeFeaturing, FeatureInverting, FeatureChaining, Conjugation, Intersecting, Unioning, Disjoining, Differencing, Package, LibraryPackage, PortConjugation, Expose, MembershipExpose, NamespaceExpose.
inline constexpr KindSet viz_non_ranking = KindSet::from_words({0x00000060f5c03bebu, 0x0000001000000000u, 0x0000000e00000000u, 0x0000000000000000u});  // 25

/// DOT rendering: relationship and connector kinds whose edge label has a keyword ("=" of a binding plain, the rest in guillemets).
/// From: kinds NamespaceImport, MembershipImport, InterfaceUsage, FlowUsage, AllocationUsage, EventOccurrenceUsage, BindingConnectorAsUsage, SuccessionFlowUsage, RequirementConstraintMembership, RequirementVerificationMembership, FramedConcernMembership, AssertConstraintUsage, SatisfyRequirementUsage, PerformActionUsage, MembershipExpose, NamespaceExpose, ExhibitStateUsage, IncludeUseCaseUsage.
inline constexpr KindSet viz_edge_keyword = KindSet::from_words({0x0000000000003000u, 0x000000c000400000u, 0x00000a0c400c7340u, 0x0000000000000000u});  // 18

static_assert(viz_namespace_node.count() == 3);
static_assert(viz_relationship_edge.count() == 6);
static_assert(viz_association_edge.count() == 7);
static_assert(viz_connector_edge.count() == 11);
static_assert(viz_skipped.count() == 29);
static_assert(viz_typed_node.count() == 84);
static_assert(viz_non_ranking.count() == 25);
static_assert(viz_edge_keyword.count() == 18);

}  // namespace vorlan::sysml::kind_sets
