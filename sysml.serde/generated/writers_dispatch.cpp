// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// The writer of each kind, in kind order.

#include "sysml.serde/writer_steps.hpp"

namespace vorlan::sysml::serde::generated {

void write_Dependency(Accepter& a, const Element& e);
void write_Membership(Accepter& a, const Element& e);
void write_OwningMembership(Accepter& a, const Element& e);
void write_Namespace(Accepter& a, const Element& e);
void write_Comment(Accepter& a, const Element& e);
void write_Documentation(Accepter& a, const Element& e);
void write_Annotation(Accepter& a, const Element& e);
void write_TextualRepresentation(Accepter& a, const Element& e);
void write_NamespaceImport(Accepter& a, const Element& e);
void write_MembershipImport(Accepter& a, const Element& e);
void write_Specialization(Accepter& a, const Element& e);
void write_Subclassification(Accepter& a, const Element& e);
void write_Type(Accepter& a, const Element& e);
void write_FeatureMembership(Accepter& a, const Element& e);
void write_Feature(Accepter& a, const Element& e);
void write_Subsetting(Accepter& a, const Element& e);
void write_Redefinition(Accepter& a, const Element& e);
void write_FeatureTyping(Accepter& a, const Element& e);
void write_TypeFeaturing(Accepter& a, const Element& e);
void write_FeatureInverting(Accepter& a, const Element& e);
void write_FeatureChaining(Accepter& a, const Element& e);
void write_ReferenceSubsetting(Accepter& a, const Element& e);
void write_Conjugation(Accepter& a, const Element& e);
void write_Multiplicity(Accepter& a, const Element& e);
void write_Intersecting(Accepter& a, const Element& e);
void write_Unioning(Accepter& a, const Element& e);
void write_Disjoining(Accepter& a, const Element& e);
void write_Differencing(Accepter& a, const Element& e);
void write_Classifier(Accepter& a, const Element& e);
void write_EndFeatureMembership(Accepter& a, const Element& e);
void write_Class(Accepter& a, const Element& e);
void write_Structure(Accepter& a, const Element& e);
void write_DataType(Accepter& a, const Element& e);
void write_Package(Accepter& a, const Element& e);
void write_LibraryPackage(Accepter& a, const Element& e);
void write_Step(Accepter& a, const Element& e);
void write_Expression(Accepter& a, const Element& e);
void write_Behavior(Accepter& a, const Element& e);
void write_Function(Accepter& a, const Element& e);
void write_ElementFilterMembership(Accepter& a, const Element& e);
void write_LiteralString(Accepter& a, const Element& e);
void write_LiteralRational(Accepter& a, const Element& e);
void write_FeatureReferenceExpression(Accepter& a, const Element& e);
void write_LiteralInteger(Accepter& a, const Element& e);
void write_InvocationExpression(Accepter& a, const Element& e);
void write_ConstructorExpression(Accepter& a, const Element& e);
void write_OperatorExpression(Accepter& a, const Element& e);
void write_SelectExpression(Accepter& a, const Element& e);
void write_CollectExpression(Accepter& a, const Element& e);
void write_LiteralBoolean(Accepter& a, const Element& e);
void write_NullExpression(Accepter& a, const Element& e);
void write_LiteralInfinity(Accepter& a, const Element& e);
void write_FeatureChainExpression(Accepter& a, const Element& e);
void write_MetadataAccessExpression(Accepter& a, const Element& e);
void write_MetadataFeature(Accepter& a, const Element& e);
void write_Metaclass(Accepter& a, const Element& e);
void write_ParameterMembership(Accepter& a, const Element& e);
void write_FeatureValue(Accepter& a, const Element& e);
void write_Association(Accepter& a, const Element& e);
void write_AssociationStructure(Accepter& a, const Element& e);
void write_BooleanExpression(Accepter& a, const Element& e);
void write_Predicate(Accepter& a, const Element& e);
void write_ResultExpressionMembership(Accepter& a, const Element& e);
void write_Invariant(Accepter& a, const Element& e);
void write_ReturnParameterMembership(Accepter& a, const Element& e);
void write_Connector(Accepter& a, const Element& e);
void write_Flow(Accepter& a, const Element& e);
void write_FlowEnd(Accepter& a, const Element& e);
void write_PayloadFeature(Accepter& a, const Element& e);
void write_Interaction(Accepter& a, const Element& e);
void write_Succession(Accepter& a, const Element& e);
void write_SuccessionFlow(Accepter& a, const Element& e);
void write_BindingConnector(Accepter& a, const Element& e);
void write_MultiplicityRange(Accepter& a, const Element& e);
void write_Usage(Accepter& a, const Element& e);
void write_OccurrenceUsage(Accepter& a, const Element& e);
void write_ItemUsage(Accepter& a, const Element& e);
void write_PartUsage(Accepter& a, const Element& e);
void write_ConnectionUsage(Accepter& a, const Element& e);
void write_InterfaceUsage(Accepter& a, const Element& e);
void write_VariantMembership(Accepter& a, const Element& e);
void write_Definition(Accepter& a, const Element& e);
void write_ReferenceUsage(Accepter& a, const Element& e);
void write_AttributeUsage(Accepter& a, const Element& e);
void write_EnumerationUsage(Accepter& a, const Element& e);
void write_AttributeDefinition(Accepter& a, const Element& e);
void write_EnumerationDefinition(Accepter& a, const Element& e);
void write_OccurrenceDefinition(Accepter& a, const Element& e);
void write_ItemDefinition(Accepter& a, const Element& e);
void write_PartDefinition(Accepter& a, const Element& e);
void write_PortUsage(Accepter& a, const Element& e);
void write_PortDefinition(Accepter& a, const Element& e);
void write_ConjugatedPortDefinition(Accepter& a, const Element& e);
void write_PortConjugation(Accepter& a, const Element& e);
void write_ActionUsage(Accepter& a, const Element& e);
void write_FlowUsage(Accepter& a, const Element& e);
void write_AllocationUsage(Accepter& a, const Element& e);
void write_ConnectionDefinition(Accepter& a, const Element& e);
void write_AllocationDefinition(Accepter& a, const Element& e);
void write_StateUsage(Accepter& a, const Element& e);
void write_TransitionUsage(Accepter& a, const Element& e);
void write_AcceptActionUsage(Accepter& a, const Element& e);
void write_CalculationUsage(Accepter& a, const Element& e);
void write_ConstraintUsage(Accepter& a, const Element& e);
void write_RequirementUsage(Accepter& a, const Element& e);
void write_ConstraintDefinition(Accepter& a, const Element& e);
void write_RequirementDefinition(Accepter& a, const Element& e);
void write_ConcernUsage(Accepter& a, const Element& e);
void write_ConcernDefinition(Accepter& a, const Element& e);
void write_CaseUsage(Accepter& a, const Element& e);
void write_ActionDefinition(Accepter& a, const Element& e);
void write_CalculationDefinition(Accepter& a, const Element& e);
void write_CaseDefinition(Accepter& a, const Element& e);
void write_AnalysisCaseUsage(Accepter& a, const Element& e);
void write_AnalysisCaseDefinition(Accepter& a, const Element& e);
void write_VerificationCaseUsage(Accepter& a, const Element& e);
void write_VerificationCaseDefinition(Accepter& a, const Element& e);
void write_UseCaseUsage(Accepter& a, const Element& e);
void write_UseCaseDefinition(Accepter& a, const Element& e);
void write_ViewUsage(Accepter& a, const Element& e);
void write_ViewDefinition(Accepter& a, const Element& e);
void write_ViewpointUsage(Accepter& a, const Element& e);
void write_ViewpointDefinition(Accepter& a, const Element& e);
void write_RenderingUsage(Accepter& a, const Element& e);
void write_RenderingDefinition(Accepter& a, const Element& e);
void write_MetadataUsage(Accepter& a, const Element& e);
void write_InterfaceDefinition(Accepter& a, const Element& e);
void write_EventOccurrenceUsage(Accepter& a, const Element& e);
void write_MetadataDefinition(Accepter& a, const Element& e);
void write_BindingConnectorAsUsage(Accepter& a, const Element& e);
void write_SuccessionFlowUsage(Accepter& a, const Element& e);
void write_SuccessionAsUsage(Accepter& a, const Element& e);
void write_FlowDefinition(Accepter& a, const Element& e);
void write_RequirementConstraintMembership(Accepter& a, const Element& e);
void write_RequirementVerificationMembership(Accepter& a, const Element& e);
void write_FramedConcernMembership(Accepter& a, const Element& e);
void write_SubjectMembership(Accepter& a, const Element& e);
void write_ActorMembership(Accepter& a, const Element& e);
void write_StakeholderMembership(Accepter& a, const Element& e);
void write_AssertConstraintUsage(Accepter& a, const Element& e);
void write_SatisfyRequirementUsage(Accepter& a, const Element& e);
void write_JoinNode(Accepter& a, const Element& e);
void write_ForkNode(Accepter& a, const Element& e);
void write_MergeNode(Accepter& a, const Element& e);
void write_ForLoopActionUsage(Accepter& a, const Element& e);
void write_TriggerInvocationExpression(Accepter& a, const Element& e);
void write_AssignmentActionUsage(Accepter& a, const Element& e);
void write_IfActionUsage(Accepter& a, const Element& e);
void write_SendActionUsage(Accepter& a, const Element& e);
void write_PerformActionUsage(Accepter& a, const Element& e);
void write_DecisionNode(Accepter& a, const Element& e);
void write_WhileLoopActionUsage(Accepter& a, const Element& e);
void write_MembershipExpose(Accepter& a, const Element& e);
void write_NamespaceExpose(Accepter& a, const Element& e);
void write_ViewRenderingMembership(Accepter& a, const Element& e);
void write_ConjugatedPortTyping(Accepter& a, const Element& e);
void write_ObjectiveMembership(Accepter& a, const Element& e);
void write_StateDefinition(Accepter& a, const Element& e);
void write_StateSubactionMembership(Accepter& a, const Element& e);
void write_ExhibitStateUsage(Accepter& a, const Element& e);
void write_TransitionFeatureMembership(Accepter& a, const Element& e);
void write_IncludeUseCaseUsage(Accepter& a, const Element& e);
void write_TerminateActionUsage(Accepter& a, const Element& e);
void write_IndexExpression(Accepter& a, const Element& e);
void write_CrossSubsetting(Accepter& a, const Element& e);

namespace {
using KindWriter = void (*)(Accepter&, const Element&);
constexpr std::array<KindWriter, 175> kind_writers{{
    nullptr,
    nullptr,
    &write_Dependency,
    &write_Membership,
    &write_OwningMembership,
    &write_Namespace,
    nullptr,
    nullptr,
    &write_Comment,
    &write_Documentation,
    &write_Annotation,
    &write_TextualRepresentation,
    &write_NamespaceImport,
    &write_MembershipImport,
    &write_Specialization,
    &write_Subclassification,
    &write_Type,
    &write_FeatureMembership,
    &write_Feature,
    &write_Subsetting,
    &write_Redefinition,
    &write_FeatureTyping,
    &write_TypeFeaturing,
    &write_FeatureInverting,
    &write_FeatureChaining,
    &write_ReferenceSubsetting,
    &write_Conjugation,
    &write_Multiplicity,
    &write_Intersecting,
    &write_Unioning,
    &write_Disjoining,
    &write_Differencing,
    &write_Classifier,
    &write_EndFeatureMembership,
    &write_Class,
    &write_Structure,
    &write_DataType,
    &write_Package,
    &write_LibraryPackage,
    &write_Step,
    &write_Expression,
    &write_Behavior,
    &write_Function,
    &write_ElementFilterMembership,
    nullptr,
    &write_LiteralString,
    &write_LiteralRational,
    &write_FeatureReferenceExpression,
    &write_LiteralInteger,
    nullptr,
    &write_InvocationExpression,
    &write_ConstructorExpression,
    &write_OperatorExpression,
    &write_SelectExpression,
    &write_CollectExpression,
    &write_LiteralBoolean,
    &write_NullExpression,
    &write_LiteralInfinity,
    &write_FeatureChainExpression,
    &write_MetadataAccessExpression,
    &write_MetadataFeature,
    &write_Metaclass,
    &write_ParameterMembership,
    &write_FeatureValue,
    &write_Association,
    &write_AssociationStructure,
    &write_BooleanExpression,
    &write_Predicate,
    &write_ResultExpressionMembership,
    &write_Invariant,
    &write_ReturnParameterMembership,
    &write_Connector,
    &write_Flow,
    &write_FlowEnd,
    &write_PayloadFeature,
    &write_Interaction,
    &write_Succession,
    &write_SuccessionFlow,
    &write_BindingConnector,
    &write_MultiplicityRange,
    &write_Usage,
    nullptr,
    &write_OccurrenceUsage,
    &write_ItemUsage,
    &write_PartUsage,
    &write_ConnectionUsage,
    &write_InterfaceUsage,
    &write_VariantMembership,
    &write_Definition,
    &write_ReferenceUsage,
    &write_AttributeUsage,
    &write_EnumerationUsage,
    &write_AttributeDefinition,
    &write_EnumerationDefinition,
    &write_OccurrenceDefinition,
    &write_ItemDefinition,
    &write_PartDefinition,
    &write_PortUsage,
    &write_PortDefinition,
    &write_ConjugatedPortDefinition,
    &write_PortConjugation,
    &write_ActionUsage,
    &write_FlowUsage,
    &write_AllocationUsage,
    &write_ConnectionDefinition,
    &write_AllocationDefinition,
    &write_StateUsage,
    &write_TransitionUsage,
    &write_AcceptActionUsage,
    &write_CalculationUsage,
    &write_ConstraintUsage,
    &write_RequirementUsage,
    &write_ConstraintDefinition,
    &write_RequirementDefinition,
    &write_ConcernUsage,
    &write_ConcernDefinition,
    &write_CaseUsage,
    &write_ActionDefinition,
    &write_CalculationDefinition,
    &write_CaseDefinition,
    &write_AnalysisCaseUsage,
    &write_AnalysisCaseDefinition,
    &write_VerificationCaseUsage,
    &write_VerificationCaseDefinition,
    &write_UseCaseUsage,
    &write_UseCaseDefinition,
    &write_ViewUsage,
    &write_ViewDefinition,
    &write_ViewpointUsage,
    &write_ViewpointDefinition,
    &write_RenderingUsage,
    &write_RenderingDefinition,
    &write_MetadataUsage,
    &write_InterfaceDefinition,
    &write_EventOccurrenceUsage,
    &write_MetadataDefinition,
    &write_BindingConnectorAsUsage,
    &write_SuccessionFlowUsage,
    &write_SuccessionAsUsage,
    &write_FlowDefinition,
    &write_RequirementConstraintMembership,
    &write_RequirementVerificationMembership,
    &write_FramedConcernMembership,
    &write_SubjectMembership,
    &write_ActorMembership,
    &write_StakeholderMembership,
    &write_AssertConstraintUsage,
    &write_SatisfyRequirementUsage,
    nullptr,
    &write_JoinNode,
    &write_ForkNode,
    &write_MergeNode,
    nullptr,
    &write_ForLoopActionUsage,
    &write_TriggerInvocationExpression,
    &write_AssignmentActionUsage,
    &write_IfActionUsage,
    &write_SendActionUsage,
    &write_PerformActionUsage,
    &write_DecisionNode,
    &write_WhileLoopActionUsage,
    nullptr,
    &write_MembershipExpose,
    &write_NamespaceExpose,
    &write_ViewRenderingMembership,
    &write_ConjugatedPortTyping,
    &write_ObjectiveMembership,
    &write_StateDefinition,
    &write_StateSubactionMembership,
    &write_ExhibitStateUsage,
    &write_TransitionFeatureMembership,
    &write_IncludeUseCaseUsage,
    &write_TerminateActionUsage,
    &write_IndexExpression,
    &write_CrossSubsetting,
}};
}  // namespace

bool write_kind(Accepter& a, const Element& e) {
  const auto index = static_cast<std::size_t>(e.type_id());
  if (index >= kind_writers.size() || kind_writers[index] == nullptr) return false;
  kind_writers[index](a, e);
  return true;
}

}  // namespace vorlan::sysml::serde::generated
