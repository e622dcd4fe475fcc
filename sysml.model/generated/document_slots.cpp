// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Release and reuse of one element's slot; one branch per kind.

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/pool_ops.hpp"

namespace vorlan::sysml {

void GeneratedDocument::release_slot(Element& element) {
  const Types kind = element.type_id();
  switch (kind) {
    case Types::Element:
      return;
    case Types::Relationship:
      return;
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::release_slot(pools_[0], element);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::release_slot(pools_[1], element);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::release_slot(pools_[2], element);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::release_slot(pools_[3], element);
    case Types::Import:
      return;
    case Types::AnnotatingElement:
      return;
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::release_slot(pools_[4], element);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::release_slot(pools_[5], element);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::release_slot(pools_[6], element);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::release_slot(pools_[7], element);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::release_slot(pools_[8], element);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::release_slot(pools_[9], element);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::release_slot(pools_[10], element);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::release_slot(pools_[11], element);
    case Types::Type:
      return detail::PoolOps<Type, 16>::release_slot(pools_[12], element);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::release_slot(pools_[13], element);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::release_slot(pools_[14], element);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::release_slot(pools_[15], element);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::release_slot(pools_[16], element);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::release_slot(pools_[17], element);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::release_slot(pools_[18], element);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::release_slot(pools_[19], element);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::release_slot(pools_[20], element);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::release_slot(pools_[21], element);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::release_slot(pools_[22], element);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::release_slot(pools_[23], element);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::release_slot(pools_[24], element);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::release_slot(pools_[25], element);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::release_slot(pools_[26], element);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::release_slot(pools_[27], element);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::release_slot(pools_[28], element);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::release_slot(pools_[29], element);
    case Types::Class:
      return detail::PoolOps<Class, 16>::release_slot(pools_[30], element);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::release_slot(pools_[31], element);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::release_slot(pools_[32], element);
    case Types::Package:
      return detail::PoolOps<Package, 16>::release_slot(pools_[33], element);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::release_slot(pools_[34], element);
    case Types::Step:
      return detail::PoolOps<Step, 16>::release_slot(pools_[35], element);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::release_slot(pools_[36], element);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::release_slot(pools_[37], element);
    case Types::Function:
      return detail::PoolOps<Function, 16>::release_slot(pools_[38], element);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::release_slot(pools_[39], element);
    case Types::LiteralExpression:
      return;
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::release_slot(pools_[40], element);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::release_slot(pools_[41], element);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::release_slot(pools_[42], element);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::release_slot(pools_[43], element);
    case Types::InstantiationExpression:
      return;
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::release_slot(pools_[44], element);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::release_slot(pools_[45], element);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::release_slot(pools_[46], element);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::release_slot(pools_[47], element);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::release_slot(pools_[48], element);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::release_slot(pools_[49], element);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::release_slot(pools_[50], element);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::release_slot(pools_[51], element);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::release_slot(pools_[52], element);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::release_slot(pools_[53], element);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::release_slot(pools_[54], element);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::release_slot(pools_[55], element);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::release_slot(pools_[56], element);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::release_slot(pools_[57], element);
    case Types::Association:
      return detail::PoolOps<Association, 16>::release_slot(pools_[58], element);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::release_slot(pools_[59], element);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::release_slot(pools_[60], element);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::release_slot(pools_[61], element);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::release_slot(pools_[62], element);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::release_slot(pools_[63], element);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::release_slot(pools_[64], element);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::release_slot(pools_[65], element);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::release_slot(pools_[66], element);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::release_slot(pools_[67], element);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::release_slot(pools_[68], element);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::release_slot(pools_[69], element);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::release_slot(pools_[70], element);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::release_slot(pools_[71], element);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::release_slot(pools_[72], element);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::release_slot(pools_[73], element);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::release_slot(pools_[74], element);
    case Types::ConnectorAsUsage:
      return;
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::release_slot(pools_[75], element);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::release_slot(pools_[76], element);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::release_slot(pools_[77], element);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::release_slot(pools_[78], element);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::release_slot(pools_[79], element);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::release_slot(pools_[80], element);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::release_slot(pools_[81], element);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::release_slot(pools_[82], element);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::release_slot(pools_[83], element);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::release_slot(pools_[84], element);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::release_slot(pools_[85], element);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::release_slot(pools_[86], element);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::release_slot(pools_[87], element);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::release_slot(pools_[88], element);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::release_slot(pools_[89], element);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::release_slot(pools_[90], element);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::release_slot(pools_[91], element);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::release_slot(pools_[92], element);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::release_slot(pools_[93], element);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::release_slot(pools_[94], element);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::release_slot(pools_[95], element);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::release_slot(pools_[96], element);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::release_slot(pools_[97], element);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::release_slot(pools_[98], element);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::release_slot(pools_[99], element);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::release_slot(pools_[100], element);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::release_slot(pools_[101], element);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::release_slot(pools_[102], element);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::release_slot(pools_[103], element);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::release_slot(pools_[104], element);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::release_slot(pools_[105], element);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::release_slot(pools_[106], element);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::release_slot(pools_[107], element);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::release_slot(pools_[108], element);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::release_slot(pools_[109], element);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::release_slot(pools_[110], element);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::release_slot(pools_[111], element);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::release_slot(pools_[112], element);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::release_slot(pools_[113], element);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::release_slot(pools_[114], element);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::release_slot(pools_[115], element);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::release_slot(pools_[116], element);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::release_slot(pools_[117], element);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::release_slot(pools_[118], element);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::release_slot(pools_[119], element);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::release_slot(pools_[120], element);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::release_slot(pools_[121], element);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::release_slot(pools_[122], element);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::release_slot(pools_[123], element);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::release_slot(pools_[124], element);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::release_slot(pools_[125], element);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::release_slot(pools_[126], element);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::release_slot(pools_[127], element);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::release_slot(pools_[128], element);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::release_slot(pools_[129], element);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::release_slot(pools_[130], element);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::release_slot(pools_[131], element);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::release_slot(pools_[132], element);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::release_slot(pools_[133], element);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::release_slot(pools_[134], element);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::release_slot(pools_[135], element);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::release_slot(pools_[136], element);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::release_slot(pools_[137], element);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::release_slot(pools_[138], element);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::release_slot(pools_[139], element);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::release_slot(pools_[140], element);
    case Types::ControlNode:
      return;
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::release_slot(pools_[141], element);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::release_slot(pools_[142], element);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::release_slot(pools_[143], element);
    case Types::LoopActionUsage:
      return;
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::release_slot(pools_[144], element);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::release_slot(pools_[145], element);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::release_slot(pools_[146], element);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::release_slot(pools_[147], element);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::release_slot(pools_[148], element);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::release_slot(pools_[149], element);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::release_slot(pools_[150], element);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::release_slot(pools_[151], element);
    case Types::Expose:
      return;
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::release_slot(pools_[152], element);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::release_slot(pools_[153], element);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::release_slot(pools_[154], element);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::release_slot(pools_[155], element);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::release_slot(pools_[156], element);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::release_slot(pools_[157], element);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::release_slot(pools_[158], element);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::release_slot(pools_[159], element);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::release_slot(pools_[160], element);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::release_slot(pools_[161], element);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::release_slot(pools_[162], element);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::release_slot(pools_[163], element);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::release_slot(pools_[164], element);
  }
}

void GeneratedDocument::reuse_by_kind(Element& element, Types kind) {
  switch (kind) {
    case Types::Element:
      return;
    case Types::Relationship:
      return;
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::reuse(pools_[0], element);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::reuse(pools_[1], element);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::reuse(pools_[2], element);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::reuse(pools_[3], element);
    case Types::Import:
      return;
    case Types::AnnotatingElement:
      return;
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::reuse(pools_[4], element);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::reuse(pools_[5], element);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::reuse(pools_[6], element);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::reuse(pools_[7], element);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::reuse(pools_[8], element);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::reuse(pools_[9], element);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::reuse(pools_[10], element);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::reuse(pools_[11], element);
    case Types::Type:
      return detail::PoolOps<Type, 16>::reuse(pools_[12], element);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::reuse(pools_[13], element);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::reuse(pools_[14], element);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::reuse(pools_[15], element);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::reuse(pools_[16], element);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::reuse(pools_[17], element);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::reuse(pools_[18], element);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::reuse(pools_[19], element);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::reuse(pools_[20], element);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::reuse(pools_[21], element);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::reuse(pools_[22], element);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::reuse(pools_[23], element);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::reuse(pools_[24], element);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::reuse(pools_[25], element);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::reuse(pools_[26], element);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::reuse(pools_[27], element);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::reuse(pools_[28], element);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::reuse(pools_[29], element);
    case Types::Class:
      return detail::PoolOps<Class, 16>::reuse(pools_[30], element);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::reuse(pools_[31], element);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::reuse(pools_[32], element);
    case Types::Package:
      return detail::PoolOps<Package, 16>::reuse(pools_[33], element);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::reuse(pools_[34], element);
    case Types::Step:
      return detail::PoolOps<Step, 16>::reuse(pools_[35], element);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::reuse(pools_[36], element);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::reuse(pools_[37], element);
    case Types::Function:
      return detail::PoolOps<Function, 16>::reuse(pools_[38], element);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::reuse(pools_[39], element);
    case Types::LiteralExpression:
      return;
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::reuse(pools_[40], element);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::reuse(pools_[41], element);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::reuse(pools_[42], element);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::reuse(pools_[43], element);
    case Types::InstantiationExpression:
      return;
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::reuse(pools_[44], element);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::reuse(pools_[45], element);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::reuse(pools_[46], element);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::reuse(pools_[47], element);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::reuse(pools_[48], element);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::reuse(pools_[49], element);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::reuse(pools_[50], element);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::reuse(pools_[51], element);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::reuse(pools_[52], element);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::reuse(pools_[53], element);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::reuse(pools_[54], element);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::reuse(pools_[55], element);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::reuse(pools_[56], element);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::reuse(pools_[57], element);
    case Types::Association:
      return detail::PoolOps<Association, 16>::reuse(pools_[58], element);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::reuse(pools_[59], element);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::reuse(pools_[60], element);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::reuse(pools_[61], element);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::reuse(pools_[62], element);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::reuse(pools_[63], element);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::reuse(pools_[64], element);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::reuse(pools_[65], element);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::reuse(pools_[66], element);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::reuse(pools_[67], element);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::reuse(pools_[68], element);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::reuse(pools_[69], element);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::reuse(pools_[70], element);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::reuse(pools_[71], element);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::reuse(pools_[72], element);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::reuse(pools_[73], element);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::reuse(pools_[74], element);
    case Types::ConnectorAsUsage:
      return;
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::reuse(pools_[75], element);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::reuse(pools_[76], element);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::reuse(pools_[77], element);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::reuse(pools_[78], element);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::reuse(pools_[79], element);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::reuse(pools_[80], element);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::reuse(pools_[81], element);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::reuse(pools_[82], element);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::reuse(pools_[83], element);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::reuse(pools_[84], element);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::reuse(pools_[85], element);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::reuse(pools_[86], element);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::reuse(pools_[87], element);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::reuse(pools_[88], element);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::reuse(pools_[89], element);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::reuse(pools_[90], element);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::reuse_completed<&PortDefinition::create_conjugate>(*this, pools_[91], element);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::reuse(pools_[92], element);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::reuse(pools_[93], element);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::reuse(pools_[94], element);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::reuse(pools_[95], element);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::reuse(pools_[96], element);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::reuse(pools_[97], element);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::reuse(pools_[98], element);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::reuse(pools_[99], element);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::reuse(pools_[100], element);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::reuse(pools_[101], element);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::reuse(pools_[102], element);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::reuse(pools_[103], element);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::reuse(pools_[104], element);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::reuse(pools_[105], element);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::reuse(pools_[106], element);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::reuse(pools_[107], element);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::reuse(pools_[108], element);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::reuse(pools_[109], element);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::reuse(pools_[110], element);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::reuse(pools_[111], element);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::reuse(pools_[112], element);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::reuse(pools_[113], element);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::reuse(pools_[114], element);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::reuse(pools_[115], element);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::reuse(pools_[116], element);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::reuse(pools_[117], element);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::reuse(pools_[118], element);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::reuse(pools_[119], element);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::reuse(pools_[120], element);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::reuse(pools_[121], element);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::reuse(pools_[122], element);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::reuse(pools_[123], element);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::reuse(pools_[124], element);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::reuse(pools_[125], element);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::reuse(pools_[126], element);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::reuse(pools_[127], element);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::reuse(pools_[128], element);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::reuse(pools_[129], element);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::reuse(pools_[130], element);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::reuse(pools_[131], element);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::reuse(pools_[132], element);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::reuse(pools_[133], element);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::reuse(pools_[134], element);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::reuse(pools_[135], element);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::reuse(pools_[136], element);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::reuse(pools_[137], element);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::reuse(pools_[138], element);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::reuse(pools_[139], element);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::reuse(pools_[140], element);
    case Types::ControlNode:
      return;
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::reuse(pools_[141], element);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::reuse(pools_[142], element);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::reuse(pools_[143], element);
    case Types::LoopActionUsage:
      return;
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::reuse(pools_[144], element);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::reuse(pools_[145], element);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::reuse(pools_[146], element);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::reuse(pools_[147], element);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::reuse(pools_[148], element);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::reuse(pools_[149], element);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::reuse(pools_[150], element);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::reuse(pools_[151], element);
    case Types::Expose:
      return;
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::reuse(pools_[152], element);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::reuse(pools_[153], element);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::reuse(pools_[154], element);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::reuse(pools_[155], element);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::reuse(pools_[156], element);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::reuse(pools_[157], element);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::reuse(pools_[158], element);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::reuse(pools_[159], element);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::reuse(pools_[160], element);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::reuse(pools_[161], element);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::reuse(pools_[162], element);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::reuse(pools_[163], element);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::reuse(pools_[164], element);
  }
}

}  // namespace vorlan::sysml
