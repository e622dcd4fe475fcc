// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Positions, lookups and walks of one kind's pool; one branch per kind.

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/pool_ops.hpp"

namespace vorlan::sysml {

std::optional<ElementPosition> GeneratedDocument::position_of(const Element& element) const noexcept {
  const Types kind = element.type_id();
  switch (kind) {
    case Types::Element:
      return std::nullopt;
    case Types::Relationship:
      return std::nullopt;
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::position_of(pools_[0], element, kind);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::position_of(pools_[1], element, kind);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::position_of(pools_[2], element, kind);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::position_of(pools_[3], element, kind);
    case Types::Import:
      return std::nullopt;
    case Types::AnnotatingElement:
      return std::nullopt;
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::position_of(pools_[4], element, kind);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::position_of(pools_[5], element, kind);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::position_of(pools_[6], element, kind);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::position_of(pools_[7], element, kind);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::position_of(pools_[8], element, kind);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::position_of(pools_[9], element, kind);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::position_of(pools_[10], element, kind);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::position_of(pools_[11], element, kind);
    case Types::Type:
      return detail::PoolOps<Type, 16>::position_of(pools_[12], element, kind);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::position_of(pools_[13], element, kind);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::position_of(pools_[14], element, kind);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::position_of(pools_[15], element, kind);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::position_of(pools_[16], element, kind);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::position_of(pools_[17], element, kind);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::position_of(pools_[18], element, kind);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::position_of(pools_[19], element, kind);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::position_of(pools_[20], element, kind);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::position_of(pools_[21], element, kind);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::position_of(pools_[22], element, kind);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::position_of(pools_[23], element, kind);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::position_of(pools_[24], element, kind);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::position_of(pools_[25], element, kind);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::position_of(pools_[26], element, kind);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::position_of(pools_[27], element, kind);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::position_of(pools_[28], element, kind);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::position_of(pools_[29], element, kind);
    case Types::Class:
      return detail::PoolOps<Class, 16>::position_of(pools_[30], element, kind);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::position_of(pools_[31], element, kind);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::position_of(pools_[32], element, kind);
    case Types::Package:
      return detail::PoolOps<Package, 16>::position_of(pools_[33], element, kind);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::position_of(pools_[34], element, kind);
    case Types::Step:
      return detail::PoolOps<Step, 16>::position_of(pools_[35], element, kind);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::position_of(pools_[36], element, kind);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::position_of(pools_[37], element, kind);
    case Types::Function:
      return detail::PoolOps<Function, 16>::position_of(pools_[38], element, kind);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::position_of(pools_[39], element, kind);
    case Types::LiteralExpression:
      return std::nullopt;
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::position_of(pools_[40], element, kind);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::position_of(pools_[41], element, kind);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::position_of(pools_[42], element, kind);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::position_of(pools_[43], element, kind);
    case Types::InstantiationExpression:
      return std::nullopt;
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::position_of(pools_[44], element, kind);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::position_of(pools_[45], element, kind);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::position_of(pools_[46], element, kind);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::position_of(pools_[47], element, kind);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::position_of(pools_[48], element, kind);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::position_of(pools_[49], element, kind);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::position_of(pools_[50], element, kind);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::position_of(pools_[51], element, kind);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::position_of(pools_[52], element, kind);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::position_of(pools_[53], element, kind);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::position_of(pools_[54], element, kind);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::position_of(pools_[55], element, kind);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::position_of(pools_[56], element, kind);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::position_of(pools_[57], element, kind);
    case Types::Association:
      return detail::PoolOps<Association, 16>::position_of(pools_[58], element, kind);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::position_of(pools_[59], element, kind);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::position_of(pools_[60], element, kind);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::position_of(pools_[61], element, kind);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::position_of(pools_[62], element, kind);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::position_of(pools_[63], element, kind);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::position_of(pools_[64], element, kind);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::position_of(pools_[65], element, kind);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::position_of(pools_[66], element, kind);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::position_of(pools_[67], element, kind);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::position_of(pools_[68], element, kind);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::position_of(pools_[69], element, kind);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::position_of(pools_[70], element, kind);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::position_of(pools_[71], element, kind);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::position_of(pools_[72], element, kind);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::position_of(pools_[73], element, kind);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::position_of(pools_[74], element, kind);
    case Types::ConnectorAsUsage:
      return std::nullopt;
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::position_of(pools_[75], element, kind);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::position_of(pools_[76], element, kind);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::position_of(pools_[77], element, kind);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::position_of(pools_[78], element, kind);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::position_of(pools_[79], element, kind);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::position_of(pools_[80], element, kind);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::position_of(pools_[81], element, kind);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::position_of(pools_[82], element, kind);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::position_of(pools_[83], element, kind);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::position_of(pools_[84], element, kind);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::position_of(pools_[85], element, kind);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::position_of(pools_[86], element, kind);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::position_of(pools_[87], element, kind);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::position_of(pools_[88], element, kind);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::position_of(pools_[89], element, kind);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::position_of(pools_[90], element, kind);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::position_of(pools_[91], element, kind);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::position_of(pools_[92], element, kind);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::position_of(pools_[93], element, kind);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::position_of(pools_[94], element, kind);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::position_of(pools_[95], element, kind);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::position_of(pools_[96], element, kind);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::position_of(pools_[97], element, kind);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::position_of(pools_[98], element, kind);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::position_of(pools_[99], element, kind);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::position_of(pools_[100], element, kind);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::position_of(pools_[101], element, kind);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::position_of(pools_[102], element, kind);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::position_of(pools_[103], element, kind);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::position_of(pools_[104], element, kind);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::position_of(pools_[105], element, kind);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::position_of(pools_[106], element, kind);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::position_of(pools_[107], element, kind);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::position_of(pools_[108], element, kind);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::position_of(pools_[109], element, kind);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::position_of(pools_[110], element, kind);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::position_of(pools_[111], element, kind);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::position_of(pools_[112], element, kind);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::position_of(pools_[113], element, kind);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::position_of(pools_[114], element, kind);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::position_of(pools_[115], element, kind);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::position_of(pools_[116], element, kind);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::position_of(pools_[117], element, kind);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::position_of(pools_[118], element, kind);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::position_of(pools_[119], element, kind);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::position_of(pools_[120], element, kind);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::position_of(pools_[121], element, kind);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::position_of(pools_[122], element, kind);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::position_of(pools_[123], element, kind);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::position_of(pools_[124], element, kind);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::position_of(pools_[125], element, kind);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::position_of(pools_[126], element, kind);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::position_of(pools_[127], element, kind);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::position_of(pools_[128], element, kind);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::position_of(pools_[129], element, kind);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::position_of(pools_[130], element, kind);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::position_of(pools_[131], element, kind);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::position_of(pools_[132], element, kind);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::position_of(pools_[133], element, kind);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::position_of(pools_[134], element, kind);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::position_of(pools_[135], element, kind);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::position_of(pools_[136], element, kind);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::position_of(pools_[137], element, kind);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::position_of(pools_[138], element, kind);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::position_of(pools_[139], element, kind);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::position_of(pools_[140], element, kind);
    case Types::ControlNode:
      return std::nullopt;
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::position_of(pools_[141], element, kind);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::position_of(pools_[142], element, kind);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::position_of(pools_[143], element, kind);
    case Types::LoopActionUsage:
      return std::nullopt;
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::position_of(pools_[144], element, kind);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::position_of(pools_[145], element, kind);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::position_of(pools_[146], element, kind);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::position_of(pools_[147], element, kind);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::position_of(pools_[148], element, kind);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::position_of(pools_[149], element, kind);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::position_of(pools_[150], element, kind);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::position_of(pools_[151], element, kind);
    case Types::Expose:
      return std::nullopt;
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::position_of(pools_[152], element, kind);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::position_of(pools_[153], element, kind);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::position_of(pools_[154], element, kind);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::position_of(pools_[155], element, kind);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::position_of(pools_[156], element, kind);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::position_of(pools_[157], element, kind);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::position_of(pools_[158], element, kind);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::position_of(pools_[159], element, kind);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::position_of(pools_[160], element, kind);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::position_of(pools_[161], element, kind);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::position_of(pools_[162], element, kind);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::position_of(pools_[163], element, kind);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::position_of(pools_[164], element, kind);
  }
  return std::nullopt;
}

Element* GeneratedDocument::element_at(ElementPosition position) const noexcept {
  const Types kind = position.kind;
  switch (kind) {
    case Types::Element:
      return nullptr;
    case Types::Relationship:
      return nullptr;
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::element_at(pools_[0], position);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::element_at(pools_[1], position);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::element_at(pools_[2], position);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::element_at(pools_[3], position);
    case Types::Import:
      return nullptr;
    case Types::AnnotatingElement:
      return nullptr;
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::element_at(pools_[4], position);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::element_at(pools_[5], position);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::element_at(pools_[6], position);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::element_at(pools_[7], position);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::element_at(pools_[8], position);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::element_at(pools_[9], position);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::element_at(pools_[10], position);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::element_at(pools_[11], position);
    case Types::Type:
      return detail::PoolOps<Type, 16>::element_at(pools_[12], position);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::element_at(pools_[13], position);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::element_at(pools_[14], position);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::element_at(pools_[15], position);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::element_at(pools_[16], position);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::element_at(pools_[17], position);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::element_at(pools_[18], position);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::element_at(pools_[19], position);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::element_at(pools_[20], position);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::element_at(pools_[21], position);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::element_at(pools_[22], position);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::element_at(pools_[23], position);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::element_at(pools_[24], position);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::element_at(pools_[25], position);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::element_at(pools_[26], position);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::element_at(pools_[27], position);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::element_at(pools_[28], position);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::element_at(pools_[29], position);
    case Types::Class:
      return detail::PoolOps<Class, 16>::element_at(pools_[30], position);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::element_at(pools_[31], position);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::element_at(pools_[32], position);
    case Types::Package:
      return detail::PoolOps<Package, 16>::element_at(pools_[33], position);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::element_at(pools_[34], position);
    case Types::Step:
      return detail::PoolOps<Step, 16>::element_at(pools_[35], position);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::element_at(pools_[36], position);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::element_at(pools_[37], position);
    case Types::Function:
      return detail::PoolOps<Function, 16>::element_at(pools_[38], position);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::element_at(pools_[39], position);
    case Types::LiteralExpression:
      return nullptr;
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::element_at(pools_[40], position);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::element_at(pools_[41], position);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::element_at(pools_[42], position);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::element_at(pools_[43], position);
    case Types::InstantiationExpression:
      return nullptr;
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::element_at(pools_[44], position);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::element_at(pools_[45], position);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::element_at(pools_[46], position);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::element_at(pools_[47], position);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::element_at(pools_[48], position);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::element_at(pools_[49], position);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::element_at(pools_[50], position);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::element_at(pools_[51], position);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::element_at(pools_[52], position);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::element_at(pools_[53], position);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::element_at(pools_[54], position);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::element_at(pools_[55], position);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::element_at(pools_[56], position);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::element_at(pools_[57], position);
    case Types::Association:
      return detail::PoolOps<Association, 16>::element_at(pools_[58], position);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::element_at(pools_[59], position);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::element_at(pools_[60], position);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::element_at(pools_[61], position);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::element_at(pools_[62], position);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::element_at(pools_[63], position);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::element_at(pools_[64], position);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::element_at(pools_[65], position);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::element_at(pools_[66], position);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::element_at(pools_[67], position);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::element_at(pools_[68], position);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::element_at(pools_[69], position);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::element_at(pools_[70], position);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::element_at(pools_[71], position);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::element_at(pools_[72], position);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::element_at(pools_[73], position);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::element_at(pools_[74], position);
    case Types::ConnectorAsUsage:
      return nullptr;
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::element_at(pools_[75], position);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::element_at(pools_[76], position);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::element_at(pools_[77], position);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::element_at(pools_[78], position);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::element_at(pools_[79], position);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::element_at(pools_[80], position);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::element_at(pools_[81], position);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::element_at(pools_[82], position);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::element_at(pools_[83], position);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::element_at(pools_[84], position);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::element_at(pools_[85], position);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::element_at(pools_[86], position);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::element_at(pools_[87], position);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::element_at(pools_[88], position);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::element_at(pools_[89], position);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::element_at(pools_[90], position);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::element_at(pools_[91], position);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::element_at(pools_[92], position);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::element_at(pools_[93], position);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::element_at(pools_[94], position);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::element_at(pools_[95], position);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::element_at(pools_[96], position);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::element_at(pools_[97], position);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::element_at(pools_[98], position);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::element_at(pools_[99], position);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::element_at(pools_[100], position);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::element_at(pools_[101], position);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::element_at(pools_[102], position);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::element_at(pools_[103], position);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::element_at(pools_[104], position);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::element_at(pools_[105], position);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::element_at(pools_[106], position);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::element_at(pools_[107], position);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::element_at(pools_[108], position);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::element_at(pools_[109], position);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::element_at(pools_[110], position);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::element_at(pools_[111], position);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::element_at(pools_[112], position);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::element_at(pools_[113], position);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::element_at(pools_[114], position);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::element_at(pools_[115], position);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::element_at(pools_[116], position);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::element_at(pools_[117], position);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::element_at(pools_[118], position);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::element_at(pools_[119], position);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::element_at(pools_[120], position);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::element_at(pools_[121], position);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::element_at(pools_[122], position);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::element_at(pools_[123], position);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::element_at(pools_[124], position);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::element_at(pools_[125], position);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::element_at(pools_[126], position);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::element_at(pools_[127], position);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::element_at(pools_[128], position);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::element_at(pools_[129], position);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::element_at(pools_[130], position);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::element_at(pools_[131], position);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::element_at(pools_[132], position);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::element_at(pools_[133], position);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::element_at(pools_[134], position);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::element_at(pools_[135], position);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::element_at(pools_[136], position);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::element_at(pools_[137], position);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::element_at(pools_[138], position);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::element_at(pools_[139], position);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::element_at(pools_[140], position);
    case Types::ControlNode:
      return nullptr;
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::element_at(pools_[141], position);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::element_at(pools_[142], position);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::element_at(pools_[143], position);
    case Types::LoopActionUsage:
      return nullptr;
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::element_at(pools_[144], position);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::element_at(pools_[145], position);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::element_at(pools_[146], position);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::element_at(pools_[147], position);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::element_at(pools_[148], position);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::element_at(pools_[149], position);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::element_at(pools_[150], position);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::element_at(pools_[151], position);
    case Types::Expose:
      return nullptr;
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::element_at(pools_[152], position);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::element_at(pools_[153], position);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::element_at(pools_[154], position);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::element_at(pools_[155], position);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::element_at(pools_[156], position);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::element_at(pools_[157], position);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::element_at(pools_[158], position);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::element_at(pools_[159], position);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::element_at(pools_[160], position);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::element_at(pools_[161], position);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::element_at(pools_[162], position);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::element_at(pools_[163], position);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::element_at(pools_[164], position);
  }
  return nullptr;
}

void GeneratedDocument::for_each_live(Types kind, FunctionRef<void(Element&)> f) const {
  switch (kind) {
    case Types::Element:
      return;
    case Types::Relationship:
      return;
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::for_each_live(pools_[0], f);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::for_each_live(pools_[1], f);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::for_each_live(pools_[2], f);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::for_each_live(pools_[3], f);
    case Types::Import:
      return;
    case Types::AnnotatingElement:
      return;
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::for_each_live(pools_[4], f);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::for_each_live(pools_[5], f);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::for_each_live(pools_[6], f);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::for_each_live(pools_[7], f);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::for_each_live(pools_[8], f);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::for_each_live(pools_[9], f);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::for_each_live(pools_[10], f);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::for_each_live(pools_[11], f);
    case Types::Type:
      return detail::PoolOps<Type, 16>::for_each_live(pools_[12], f);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::for_each_live(pools_[13], f);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::for_each_live(pools_[14], f);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::for_each_live(pools_[15], f);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::for_each_live(pools_[16], f);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::for_each_live(pools_[17], f);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::for_each_live(pools_[18], f);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::for_each_live(pools_[19], f);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::for_each_live(pools_[20], f);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::for_each_live(pools_[21], f);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::for_each_live(pools_[22], f);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::for_each_live(pools_[23], f);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::for_each_live(pools_[24], f);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::for_each_live(pools_[25], f);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::for_each_live(pools_[26], f);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::for_each_live(pools_[27], f);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::for_each_live(pools_[28], f);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::for_each_live(pools_[29], f);
    case Types::Class:
      return detail::PoolOps<Class, 16>::for_each_live(pools_[30], f);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::for_each_live(pools_[31], f);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::for_each_live(pools_[32], f);
    case Types::Package:
      return detail::PoolOps<Package, 16>::for_each_live(pools_[33], f);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::for_each_live(pools_[34], f);
    case Types::Step:
      return detail::PoolOps<Step, 16>::for_each_live(pools_[35], f);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::for_each_live(pools_[36], f);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::for_each_live(pools_[37], f);
    case Types::Function:
      return detail::PoolOps<Function, 16>::for_each_live(pools_[38], f);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::for_each_live(pools_[39], f);
    case Types::LiteralExpression:
      return;
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::for_each_live(pools_[40], f);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::for_each_live(pools_[41], f);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::for_each_live(pools_[42], f);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::for_each_live(pools_[43], f);
    case Types::InstantiationExpression:
      return;
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::for_each_live(pools_[44], f);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::for_each_live(pools_[45], f);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::for_each_live(pools_[46], f);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::for_each_live(pools_[47], f);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::for_each_live(pools_[48], f);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::for_each_live(pools_[49], f);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::for_each_live(pools_[50], f);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::for_each_live(pools_[51], f);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::for_each_live(pools_[52], f);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::for_each_live(pools_[53], f);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::for_each_live(pools_[54], f);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::for_each_live(pools_[55], f);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::for_each_live(pools_[56], f);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::for_each_live(pools_[57], f);
    case Types::Association:
      return detail::PoolOps<Association, 16>::for_each_live(pools_[58], f);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::for_each_live(pools_[59], f);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::for_each_live(pools_[60], f);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::for_each_live(pools_[61], f);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::for_each_live(pools_[62], f);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::for_each_live(pools_[63], f);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::for_each_live(pools_[64], f);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::for_each_live(pools_[65], f);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::for_each_live(pools_[66], f);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::for_each_live(pools_[67], f);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::for_each_live(pools_[68], f);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::for_each_live(pools_[69], f);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::for_each_live(pools_[70], f);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::for_each_live(pools_[71], f);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::for_each_live(pools_[72], f);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::for_each_live(pools_[73], f);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::for_each_live(pools_[74], f);
    case Types::ConnectorAsUsage:
      return;
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::for_each_live(pools_[75], f);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::for_each_live(pools_[76], f);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::for_each_live(pools_[77], f);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::for_each_live(pools_[78], f);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::for_each_live(pools_[79], f);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::for_each_live(pools_[80], f);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::for_each_live(pools_[81], f);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::for_each_live(pools_[82], f);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::for_each_live(pools_[83], f);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::for_each_live(pools_[84], f);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::for_each_live(pools_[85], f);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::for_each_live(pools_[86], f);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::for_each_live(pools_[87], f);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::for_each_live(pools_[88], f);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::for_each_live(pools_[89], f);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::for_each_live(pools_[90], f);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::for_each_live(pools_[91], f);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::for_each_live(pools_[92], f);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::for_each_live(pools_[93], f);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::for_each_live(pools_[94], f);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::for_each_live(pools_[95], f);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::for_each_live(pools_[96], f);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::for_each_live(pools_[97], f);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::for_each_live(pools_[98], f);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::for_each_live(pools_[99], f);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::for_each_live(pools_[100], f);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::for_each_live(pools_[101], f);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::for_each_live(pools_[102], f);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::for_each_live(pools_[103], f);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::for_each_live(pools_[104], f);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::for_each_live(pools_[105], f);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::for_each_live(pools_[106], f);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::for_each_live(pools_[107], f);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::for_each_live(pools_[108], f);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::for_each_live(pools_[109], f);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::for_each_live(pools_[110], f);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::for_each_live(pools_[111], f);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::for_each_live(pools_[112], f);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::for_each_live(pools_[113], f);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::for_each_live(pools_[114], f);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::for_each_live(pools_[115], f);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::for_each_live(pools_[116], f);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::for_each_live(pools_[117], f);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::for_each_live(pools_[118], f);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::for_each_live(pools_[119], f);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::for_each_live(pools_[120], f);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::for_each_live(pools_[121], f);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::for_each_live(pools_[122], f);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::for_each_live(pools_[123], f);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::for_each_live(pools_[124], f);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::for_each_live(pools_[125], f);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::for_each_live(pools_[126], f);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::for_each_live(pools_[127], f);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::for_each_live(pools_[128], f);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::for_each_live(pools_[129], f);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::for_each_live(pools_[130], f);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::for_each_live(pools_[131], f);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::for_each_live(pools_[132], f);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::for_each_live(pools_[133], f);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::for_each_live(pools_[134], f);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::for_each_live(pools_[135], f);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::for_each_live(pools_[136], f);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::for_each_live(pools_[137], f);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::for_each_live(pools_[138], f);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::for_each_live(pools_[139], f);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::for_each_live(pools_[140], f);
    case Types::ControlNode:
      return;
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::for_each_live(pools_[141], f);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::for_each_live(pools_[142], f);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::for_each_live(pools_[143], f);
    case Types::LoopActionUsage:
      return;
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::for_each_live(pools_[144], f);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::for_each_live(pools_[145], f);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::for_each_live(pools_[146], f);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::for_each_live(pools_[147], f);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::for_each_live(pools_[148], f);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::for_each_live(pools_[149], f);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::for_each_live(pools_[150], f);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::for_each_live(pools_[151], f);
    case Types::Expose:
      return;
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::for_each_live(pools_[152], f);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::for_each_live(pools_[153], f);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::for_each_live(pools_[154], f);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::for_each_live(pools_[155], f);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::for_each_live(pools_[156], f);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::for_each_live(pools_[157], f);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::for_each_live(pools_[158], f);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::for_each_live(pools_[159], f);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::for_each_live(pools_[160], f);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::for_each_live(pools_[161], f);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::for_each_live(pools_[162], f);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::for_each_live(pools_[163], f);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::for_each_live(pools_[164], f);
  }
}

}  // namespace vorlan::sysml
