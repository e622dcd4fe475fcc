// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml::kind_sets {

/// Shown as namespaces in the editor.
/// From: kinds Namespace, Package, LibraryPackage.
inline constexpr KindSet ide_namespace = KindSet::from_words({0x0000006000000020u, 0x0000000000000000u, 0x0000000000000000u, 0x0000000000000000u});  // 3

/// Shown as classes in the editor: classes, behaviours and the occurrence, action, flow and state definitions.
/// From: kinds Class, Behavior, Interaction, OccurrenceDefinition, ActionDefinition, FlowDefinition, StateDefinition.
inline constexpr KindSet ide_class = KindSet::from_words({0x0000020400000000u, 0x0020000040000800u, 0x0000008000000800u, 0x0000000000000000u});  // 7

/// Shown as structs in the editor: the structure definitions.
/// From: kinds Structure, Metaclass, AssociationStructure, ItemDefinition, PartDefinition, PortDefinition, ConjugatedPortDefinition, ConnectionDefinition, AllocationDefinition, ViewDefinition, RenderingDefinition, MetadataDefinition.
inline constexpr KindSet ide_struct = KindSet::from_words({0x2000000800000000u, 0x8000030d80000002u, 0x0000000000000088u, 0x0000000000000000u});  // 12

/// Shown as functions in the editor: functions, predicates and the constraint, requirement, concern, calculation, case and viewpoint definitions.
/// From: kinds Function, Predicate, ConstraintDefinition, RequirementDefinition, ConcernDefinition, CalculationDefinition, CaseDefinition, AnalysisCaseDefinition, VerificationCaseDefinition, UseCaseDefinition, ViewpointDefinition.
inline constexpr KindSet ide_function = KindSet::from_words({0x0000040000000000u, 0x2acb000000000008u, 0x0000000000000002u, 0x0000000000000000u});  // 11

/// Shown as decorators in the editor: comments, documentation, textual representations and metadata.
/// From: kinds AnnotatingElement, Comment, Documentation, TextualRepresentation, MetadataFeature, MetadataUsage.
inline constexpr KindSet ide_decorator = KindSet::from_words({0x1000000000000b80u, 0x0000000000000000u, 0x0000000000000010u, 0x0000000000000000u});  // 6

/// Classified by the editor's feature rule (variant, constant, property or variable).
/// From: kinds Feature, Multiplicity, Step, Connector, Flow, FlowEnd, PayloadFeature, Succession, SuccessionFlow, BindingConnector, MultiplicityRange, Usage, ConnectorAsUsage, OccurrenceUsage, ItemUsage, PartUsage, ConnectionUsage, InterfaceUsage, ReferenceUsage, AttributeUsage, PortUsage, ActionUsage, FlowUsage, AllocationUsage, StateUsage, TransitionUsage, AcceptActionUsage, ViewUsage, RenderingUsage, EventOccurrenceUsage, BindingConnectorAsUsage, SuccessionFlowUsage, SuccessionAsUsage, ControlNode, JoinNode, ForkNode, MergeNode, LoopActionUsage, ForLoopActionUsage, AssignmentActionUsage, IfActionUsage, SendActionUsage, PerformActionUsage, DecisionNode, WhileLoopActionUsage, ExhibitStateUsage, TerminateActionUsage.
inline constexpr KindSet ide_feature = KindSet::from_words({0x0000008008040000u, 0x40001ce2067ff780u, 0x00001201fbf00744u, 0x0000000000000000u});  // 47

/// Classified by the editor's expression rule (method inside a type, else function): expressions and the calculation, constraint, requirement, case and viewpoint usages.
/// From: kinds Expression, LiteralExpression, LiteralString, LiteralRational, FeatureReferenceExpression, LiteralInteger, InstantiationExpression, InvocationExpression, ConstructorExpression, OperatorExpression, SelectExpression, CollectExpression, LiteralBoolean, NullExpression, LiteralInfinity, FeatureChainExpression, MetadataAccessExpression, BooleanExpression, Invariant, CalculationUsage, ConstraintUsage, RequirementUsage, ConcernUsage, CaseUsage, AnalysisCaseUsage, VerificationCaseUsage, UseCaseUsage, ViewpointUsage, AssertConstraintUsage, SatisfyRequirementUsage, TriggerInvocationExpression, IncludeUseCaseUsage, IndexExpression.
inline constexpr KindSet ide_expression = KindSet::from_words({0x0ffff10000000000u, 0x1514e00000000024u, 0x00002800040c0001u, 0x0000000000000000u});  // 33

/// The outline passes over these owning memberships and lists their members one level up.
/// From: kinds OwningMembership, FeatureMembership, EndFeatureMembership, ElementFilterMembership, ParameterMembership, ReturnParameterMembership, VariantMembership, RequirementConstraintMembership, RequirementVerificationMembership, FramedConcernMembership, SubjectMembership, ActorMembership, StakeholderMembership, ViewRenderingMembership, ObjectiveMembership, StateSubactionMembership, TransitionFeatureMembership.
inline constexpr KindSet outline_skip_node = KindSet::from_words({0x4000080200020010u, 0x0000000000800040u, 0x000005500003f000u, 0x0000000000000000u});  // 17

/// The outline leaves out these relationships and everything below them: imports, exposes, feature values and result expressions.
/// From: kinds Import, NamespaceImport, MembershipImport, FeatureValue, ResultExpressionMembership, Expose, MembershipExpose, NamespaceExpose.
inline constexpr KindSet outline_skip_subtree = KindSet::from_words({0x8000000000003040u, 0x0000000000000010u, 0x0000000e00000000u, 0x0000000000000000u});  // 8

static_assert(ide_namespace.count() == 3);
static_assert(ide_class.count() == 7);
static_assert(ide_struct.count() == 12);
static_assert(ide_function.count() == 11);
static_assert(ide_decorator.count() == 6);
static_assert(ide_feature.count() == 47);
static_assert(ide_expression.count() == 33);
static_assert(outline_skip_node.count() == 17);
static_assert(outline_skip_subtree.count() == 8);

}  // namespace vorlan::sysml::kind_sets
