// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Construction by kind: the new element's class, pool and block size per kind.

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/pool_ops.hpp"

namespace vorlan::sysml {

std::expected<Element*, std::string_view> GeneratedDocument::emplace_by_kind(Types kind) {
  switch (kind) {
    case Types::Element:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type Element"));
    case Types::Relationship:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type Relationship"));
    case Types::Dependency:
      return detail::PoolOps<Dependency, 4>::emplace(*this, pools_[0], kind);
    case Types::Membership:
      return detail::PoolOps<Membership, 16>::emplace(*this, pools_[1], kind);
    case Types::OwningMembership:
      return detail::PoolOps<OwningMembership, 16>::emplace(*this, pools_[2], kind);
    case Types::Namespace:
      return detail::PoolOps<Namespace, 4>::emplace(*this, pools_[3], kind);
    case Types::Import:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type Import"));
    case Types::AnnotatingElement:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type AnnotatingElement"));
    case Types::Comment:
      return detail::PoolOps<Comment, 16>::emplace(*this, pools_[4], kind);
    case Types::Documentation:
      return detail::PoolOps<Documentation, 16>::emplace(*this, pools_[5], kind);
    case Types::Annotation:
      return detail::PoolOps<Annotation, 16>::emplace(*this, pools_[6], kind);
    case Types::TextualRepresentation:
      return detail::PoolOps<TextualRepresentation, 16>::emplace(*this, pools_[7], kind);
    case Types::NamespaceImport:
      return detail::PoolOps<NamespaceImport, 16>::emplace(*this, pools_[8], kind);
    case Types::MembershipImport:
      return detail::PoolOps<MembershipImport, 16>::emplace(*this, pools_[9], kind);
    case Types::Specialization:
      return detail::PoolOps<Specialization, 16>::emplace(*this, pools_[10], kind);
    case Types::Subclassification:
      return detail::PoolOps<Subclassification, 16>::emplace(*this, pools_[11], kind);
    case Types::Type:
      return detail::PoolOps<Type, 16>::emplace(*this, pools_[12], kind);
    case Types::FeatureMembership:
      return detail::PoolOps<FeatureMembership, 16>::emplace(*this, pools_[13], kind);
    case Types::Feature:
      return detail::PoolOps<Feature, 16>::emplace(*this, pools_[14], kind);
    case Types::Subsetting:
      return detail::PoolOps<Subsetting, 16>::emplace(*this, pools_[15], kind);
    case Types::Redefinition:
      return detail::PoolOps<Redefinition, 16>::emplace(*this, pools_[16], kind);
    case Types::FeatureTyping:
      return detail::PoolOps<FeatureTyping, 16>::emplace(*this, pools_[17], kind);
    case Types::TypeFeaturing:
      return detail::PoolOps<TypeFeaturing, 16>::emplace(*this, pools_[18], kind);
    case Types::FeatureInverting:
      return detail::PoolOps<FeatureInverting, 16>::emplace(*this, pools_[19], kind);
    case Types::FeatureChaining:
      return detail::PoolOps<FeatureChaining, 16>::emplace(*this, pools_[20], kind);
    case Types::ReferenceSubsetting:
      return detail::PoolOps<ReferenceSubsetting, 16>::emplace(*this, pools_[21], kind);
    case Types::Conjugation:
      return detail::PoolOps<Conjugation, 16>::emplace(*this, pools_[22], kind);
    case Types::Multiplicity:
      return detail::PoolOps<Multiplicity, 16>::emplace(*this, pools_[23], kind);
    case Types::Intersecting:
      return detail::PoolOps<Intersecting, 16>::emplace(*this, pools_[24], kind);
    case Types::Unioning:
      return detail::PoolOps<Unioning, 16>::emplace(*this, pools_[25], kind);
    case Types::Disjoining:
      return detail::PoolOps<Disjoining, 16>::emplace(*this, pools_[26], kind);
    case Types::Differencing:
      return detail::PoolOps<Differencing, 16>::emplace(*this, pools_[27], kind);
    case Types::Classifier:
      return detail::PoolOps<Classifier, 16>::emplace(*this, pools_[28], kind);
    case Types::EndFeatureMembership:
      return detail::PoolOps<EndFeatureMembership, 16>::emplace(*this, pools_[29], kind);
    case Types::Class:
      return detail::PoolOps<Class, 16>::emplace(*this, pools_[30], kind);
    case Types::Structure:
      return detail::PoolOps<Structure, 16>::emplace(*this, pools_[31], kind);
    case Types::DataType:
      return detail::PoolOps<DataType, 16>::emplace(*this, pools_[32], kind);
    case Types::Package:
      return detail::PoolOps<Package, 16>::emplace(*this, pools_[33], kind);
    case Types::LibraryPackage:
      return detail::PoolOps<LibraryPackage, 16>::emplace(*this, pools_[34], kind);
    case Types::Step:
      return detail::PoolOps<Step, 16>::emplace(*this, pools_[35], kind);
    case Types::Expression:
      return detail::PoolOps<Expression, 16>::emplace(*this, pools_[36], kind);
    case Types::Behavior:
      return detail::PoolOps<Behavior, 16>::emplace(*this, pools_[37], kind);
    case Types::Function:
      return detail::PoolOps<Function, 16>::emplace(*this, pools_[38], kind);
    case Types::ElementFilterMembership:
      return detail::PoolOps<ElementFilterMembership, 16>::emplace(*this, pools_[39], kind);
    case Types::LiteralExpression:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type LiteralExpression"));
    case Types::LiteralString:
      return detail::PoolOps<LiteralString, 16>::emplace(*this, pools_[40], kind);
    case Types::LiteralRational:
      return detail::PoolOps<LiteralRational, 16>::emplace(*this, pools_[41], kind);
    case Types::FeatureReferenceExpression:
      return detail::PoolOps<FeatureReferenceExpression, 16>::emplace(*this, pools_[42], kind);
    case Types::LiteralInteger:
      return detail::PoolOps<LiteralInteger, 16>::emplace(*this, pools_[43], kind);
    case Types::InstantiationExpression:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type InstantiationExpression"));
    case Types::InvocationExpression:
      return detail::PoolOps<InvocationExpression, 16>::emplace(*this, pools_[44], kind);
    case Types::ConstructorExpression:
      return detail::PoolOps<ConstructorExpression, 16>::emplace(*this, pools_[45], kind);
    case Types::OperatorExpression:
      return detail::PoolOps<OperatorExpression, 16>::emplace(*this, pools_[46], kind);
    case Types::SelectExpression:
      return detail::PoolOps<SelectExpression, 16>::emplace(*this, pools_[47], kind);
    case Types::CollectExpression:
      return detail::PoolOps<CollectExpression, 16>::emplace(*this, pools_[48], kind);
    case Types::LiteralBoolean:
      return detail::PoolOps<LiteralBoolean, 16>::emplace(*this, pools_[49], kind);
    case Types::NullExpression:
      return detail::PoolOps<NullExpression, 16>::emplace(*this, pools_[50], kind);
    case Types::LiteralInfinity:
      return detail::PoolOps<LiteralInfinity, 16>::emplace(*this, pools_[51], kind);
    case Types::FeatureChainExpression:
      return detail::PoolOps<FeatureChainExpression, 16>::emplace(*this, pools_[52], kind);
    case Types::MetadataAccessExpression:
      return detail::PoolOps<MetadataAccessExpression, 16>::emplace(*this, pools_[53], kind);
    case Types::MetadataFeature:
      return detail::PoolOps<MetadataFeature, 16>::emplace(*this, pools_[54], kind);
    case Types::Metaclass:
      return detail::PoolOps<Metaclass, 16>::emplace(*this, pools_[55], kind);
    case Types::ParameterMembership:
      return detail::PoolOps<ParameterMembership, 16>::emplace(*this, pools_[56], kind);
    case Types::FeatureValue:
      return detail::PoolOps<FeatureValue, 16>::emplace(*this, pools_[57], kind);
    case Types::Association:
      return detail::PoolOps<Association, 16>::emplace(*this, pools_[58], kind);
    case Types::AssociationStructure:
      return detail::PoolOps<AssociationStructure, 16>::emplace(*this, pools_[59], kind);
    case Types::BooleanExpression:
      return detail::PoolOps<BooleanExpression, 16>::emplace(*this, pools_[60], kind);
    case Types::Predicate:
      return detail::PoolOps<Predicate, 16>::emplace(*this, pools_[61], kind);
    case Types::ResultExpressionMembership:
      return detail::PoolOps<ResultExpressionMembership, 16>::emplace(*this, pools_[62], kind);
    case Types::Invariant:
      return detail::PoolOps<Invariant, 16>::emplace(*this, pools_[63], kind);
    case Types::ReturnParameterMembership:
      return detail::PoolOps<ReturnParameterMembership, 16>::emplace(*this, pools_[64], kind);
    case Types::Connector:
      return detail::PoolOps<Connector, 16>::emplace(*this, pools_[65], kind);
    case Types::Flow:
      return detail::PoolOps<Flow, 16>::emplace(*this, pools_[66], kind);
    case Types::FlowEnd:
      return detail::PoolOps<FlowEnd, 16>::emplace(*this, pools_[67], kind);
    case Types::PayloadFeature:
      return detail::PoolOps<PayloadFeature, 16>::emplace(*this, pools_[68], kind);
    case Types::Interaction:
      return detail::PoolOps<Interaction, 16>::emplace(*this, pools_[69], kind);
    case Types::Succession:
      return detail::PoolOps<Succession, 16>::emplace(*this, pools_[70], kind);
    case Types::SuccessionFlow:
      return detail::PoolOps<SuccessionFlow, 16>::emplace(*this, pools_[71], kind);
    case Types::BindingConnector:
      return detail::PoolOps<BindingConnector, 16>::emplace(*this, pools_[72], kind);
    case Types::MultiplicityRange:
      return detail::PoolOps<MultiplicityRange, 16>::emplace(*this, pools_[73], kind);
    case Types::Usage:
      return detail::PoolOps<Usage, 16>::emplace(*this, pools_[74], kind);
    case Types::ConnectorAsUsage:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type ConnectorAsUsage"));
    case Types::OccurrenceUsage:
      return detail::PoolOps<OccurrenceUsage, 16>::emplace(*this, pools_[75], kind);
    case Types::ItemUsage:
      return detail::PoolOps<ItemUsage, 16>::emplace(*this, pools_[76], kind);
    case Types::PartUsage:
      return detail::PoolOps<PartUsage, 16>::emplace(*this, pools_[77], kind);
    case Types::ConnectionUsage:
      return detail::PoolOps<ConnectionUsage, 16>::emplace(*this, pools_[78], kind);
    case Types::InterfaceUsage:
      return detail::PoolOps<InterfaceUsage, 16>::emplace(*this, pools_[79], kind);
    case Types::VariantMembership:
      return detail::PoolOps<VariantMembership, 16>::emplace(*this, pools_[80], kind);
    case Types::Definition:
      return detail::PoolOps<Definition, 16>::emplace(*this, pools_[81], kind);
    case Types::ReferenceUsage:
      return detail::PoolOps<ReferenceUsage, 16>::emplace(*this, pools_[82], kind);
    case Types::AttributeUsage:
      return detail::PoolOps<AttributeUsage, 16>::emplace(*this, pools_[83], kind);
    case Types::EnumerationUsage:
      return detail::PoolOps<EnumerationUsage, 16>::emplace(*this, pools_[84], kind);
    case Types::AttributeDefinition:
      return detail::PoolOps<AttributeDefinition, 16>::emplace(*this, pools_[85], kind);
    case Types::EnumerationDefinition:
      return detail::PoolOps<EnumerationDefinition, 16>::emplace(*this, pools_[86], kind);
    case Types::OccurrenceDefinition:
      return detail::PoolOps<OccurrenceDefinition, 16>::emplace(*this, pools_[87], kind);
    case Types::ItemDefinition:
      return detail::PoolOps<ItemDefinition, 16>::emplace(*this, pools_[88], kind);
    case Types::PartDefinition:
      return detail::PoolOps<PartDefinition, 16>::emplace(*this, pools_[89], kind);
    case Types::PortUsage:
      return detail::PoolOps<PortUsage, 16>::emplace(*this, pools_[90], kind);
    case Types::PortDefinition:
      return detail::PoolOps<PortDefinition, 16>::emplace_completed<&PortDefinition::create_conjugate>(*this, pools_[91], kind);
    case Types::ConjugatedPortDefinition:
      return detail::PoolOps<ConjugatedPortDefinition, 16>::emplace(*this, pools_[92], kind);
    case Types::PortConjugation:
      return detail::PoolOps<PortConjugation, 16>::emplace(*this, pools_[93], kind);
    case Types::ActionUsage:
      return detail::PoolOps<ActionUsage, 16>::emplace(*this, pools_[94], kind);
    case Types::FlowUsage:
      return detail::PoolOps<FlowUsage, 16>::emplace(*this, pools_[95], kind);
    case Types::AllocationUsage:
      return detail::PoolOps<AllocationUsage, 16>::emplace(*this, pools_[96], kind);
    case Types::ConnectionDefinition:
      return detail::PoolOps<ConnectionDefinition, 16>::emplace(*this, pools_[97], kind);
    case Types::AllocationDefinition:
      return detail::PoolOps<AllocationDefinition, 16>::emplace(*this, pools_[98], kind);
    case Types::StateUsage:
      return detail::PoolOps<StateUsage, 16>::emplace(*this, pools_[99], kind);
    case Types::TransitionUsage:
      return detail::PoolOps<TransitionUsage, 16>::emplace(*this, pools_[100], kind);
    case Types::AcceptActionUsage:
      return detail::PoolOps<AcceptActionUsage, 16>::emplace(*this, pools_[101], kind);
    case Types::CalculationUsage:
      return detail::PoolOps<CalculationUsage, 16>::emplace(*this, pools_[102], kind);
    case Types::ConstraintUsage:
      return detail::PoolOps<ConstraintUsage, 16>::emplace(*this, pools_[103], kind);
    case Types::RequirementUsage:
      return detail::PoolOps<RequirementUsage, 16>::emplace(*this, pools_[104], kind);
    case Types::ConstraintDefinition:
      return detail::PoolOps<ConstraintDefinition, 16>::emplace(*this, pools_[105], kind);
    case Types::RequirementDefinition:
      return detail::PoolOps<RequirementDefinition, 16>::emplace(*this, pools_[106], kind);
    case Types::ConcernUsage:
      return detail::PoolOps<ConcernUsage, 16>::emplace(*this, pools_[107], kind);
    case Types::ConcernDefinition:
      return detail::PoolOps<ConcernDefinition, 16>::emplace(*this, pools_[108], kind);
    case Types::CaseUsage:
      return detail::PoolOps<CaseUsage, 16>::emplace(*this, pools_[109], kind);
    case Types::ActionDefinition:
      return detail::PoolOps<ActionDefinition, 16>::emplace(*this, pools_[110], kind);
    case Types::CalculationDefinition:
      return detail::PoolOps<CalculationDefinition, 16>::emplace(*this, pools_[111], kind);
    case Types::CaseDefinition:
      return detail::PoolOps<CaseDefinition, 16>::emplace(*this, pools_[112], kind);
    case Types::AnalysisCaseUsage:
      return detail::PoolOps<AnalysisCaseUsage, 16>::emplace(*this, pools_[113], kind);
    case Types::AnalysisCaseDefinition:
      return detail::PoolOps<AnalysisCaseDefinition, 16>::emplace(*this, pools_[114], kind);
    case Types::VerificationCaseUsage:
      return detail::PoolOps<VerificationCaseUsage, 16>::emplace(*this, pools_[115], kind);
    case Types::VerificationCaseDefinition:
      return detail::PoolOps<VerificationCaseDefinition, 16>::emplace(*this, pools_[116], kind);
    case Types::UseCaseUsage:
      return detail::PoolOps<UseCaseUsage, 16>::emplace(*this, pools_[117], kind);
    case Types::UseCaseDefinition:
      return detail::PoolOps<UseCaseDefinition, 16>::emplace(*this, pools_[118], kind);
    case Types::ViewUsage:
      return detail::PoolOps<ViewUsage, 16>::emplace(*this, pools_[119], kind);
    case Types::ViewDefinition:
      return detail::PoolOps<ViewDefinition, 16>::emplace(*this, pools_[120], kind);
    case Types::ViewpointUsage:
      return detail::PoolOps<ViewpointUsage, 16>::emplace(*this, pools_[121], kind);
    case Types::ViewpointDefinition:
      return detail::PoolOps<ViewpointDefinition, 16>::emplace(*this, pools_[122], kind);
    case Types::RenderingUsage:
      return detail::PoolOps<RenderingUsage, 16>::emplace(*this, pools_[123], kind);
    case Types::RenderingDefinition:
      return detail::PoolOps<RenderingDefinition, 16>::emplace(*this, pools_[124], kind);
    case Types::MetadataUsage:
      return detail::PoolOps<MetadataUsage, 16>::emplace(*this, pools_[125], kind);
    case Types::InterfaceDefinition:
      return detail::PoolOps<InterfaceDefinition, 16>::emplace(*this, pools_[126], kind);
    case Types::EventOccurrenceUsage:
      return detail::PoolOps<EventOccurrenceUsage, 16>::emplace(*this, pools_[127], kind);
    case Types::MetadataDefinition:
      return detail::PoolOps<MetadataDefinition, 16>::emplace(*this, pools_[128], kind);
    case Types::BindingConnectorAsUsage:
      return detail::PoolOps<BindingConnectorAsUsage, 16>::emplace(*this, pools_[129], kind);
    case Types::SuccessionFlowUsage:
      return detail::PoolOps<SuccessionFlowUsage, 16>::emplace(*this, pools_[130], kind);
    case Types::SuccessionAsUsage:
      return detail::PoolOps<SuccessionAsUsage, 16>::emplace(*this, pools_[131], kind);
    case Types::FlowDefinition:
      return detail::PoolOps<FlowDefinition, 16>::emplace(*this, pools_[132], kind);
    case Types::RequirementConstraintMembership:
      return detail::PoolOps<RequirementConstraintMembership, 16>::emplace(*this, pools_[133], kind);
    case Types::RequirementVerificationMembership:
      return detail::PoolOps<RequirementVerificationMembership, 16>::emplace(*this, pools_[134], kind);
    case Types::FramedConcernMembership:
      return detail::PoolOps<FramedConcernMembership, 16>::emplace(*this, pools_[135], kind);
    case Types::SubjectMembership:
      return detail::PoolOps<SubjectMembership, 16>::emplace(*this, pools_[136], kind);
    case Types::ActorMembership:
      return detail::PoolOps<ActorMembership, 16>::emplace(*this, pools_[137], kind);
    case Types::StakeholderMembership:
      return detail::PoolOps<StakeholderMembership, 16>::emplace(*this, pools_[138], kind);
    case Types::AssertConstraintUsage:
      return detail::PoolOps<AssertConstraintUsage, 16>::emplace(*this, pools_[139], kind);
    case Types::SatisfyRequirementUsage:
      return detail::PoolOps<SatisfyRequirementUsage, 16>::emplace(*this, pools_[140], kind);
    case Types::ControlNode:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type ControlNode"));
    case Types::JoinNode:
      return detail::PoolOps<JoinNode, 16>::emplace(*this, pools_[141], kind);
    case Types::ForkNode:
      return detail::PoolOps<ForkNode, 16>::emplace(*this, pools_[142], kind);
    case Types::MergeNode:
      return detail::PoolOps<MergeNode, 16>::emplace(*this, pools_[143], kind);
    case Types::LoopActionUsage:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type LoopActionUsage"));
    case Types::ForLoopActionUsage:
      return detail::PoolOps<ForLoopActionUsage, 16>::emplace(*this, pools_[144], kind);
    case Types::TriggerInvocationExpression:
      return detail::PoolOps<TriggerInvocationExpression, 16>::emplace(*this, pools_[145], kind);
    case Types::AssignmentActionUsage:
      return detail::PoolOps<AssignmentActionUsage, 16>::emplace(*this, pools_[146], kind);
    case Types::IfActionUsage:
      return detail::PoolOps<IfActionUsage, 16>::emplace(*this, pools_[147], kind);
    case Types::SendActionUsage:
      return detail::PoolOps<SendActionUsage, 16>::emplace(*this, pools_[148], kind);
    case Types::PerformActionUsage:
      return detail::PoolOps<PerformActionUsage, 16>::emplace(*this, pools_[149], kind);
    case Types::DecisionNode:
      return detail::PoolOps<DecisionNode, 16>::emplace(*this, pools_[150], kind);
    case Types::WhileLoopActionUsage:
      return detail::PoolOps<WhileLoopActionUsage, 16>::emplace(*this, pools_[151], kind);
    case Types::Expose:
      return std::unexpected(std::string_view("Cannot construct an abstract element of type Expose"));
    case Types::MembershipExpose:
      return detail::PoolOps<MembershipExpose, 16>::emplace(*this, pools_[152], kind);
    case Types::NamespaceExpose:
      return detail::PoolOps<NamespaceExpose, 16>::emplace(*this, pools_[153], kind);
    case Types::ViewRenderingMembership:
      return detail::PoolOps<ViewRenderingMembership, 16>::emplace(*this, pools_[154], kind);
    case Types::ConjugatedPortTyping:
      return detail::PoolOps<ConjugatedPortTyping, 16>::emplace(*this, pools_[155], kind);
    case Types::ObjectiveMembership:
      return detail::PoolOps<ObjectiveMembership, 16>::emplace(*this, pools_[156], kind);
    case Types::StateDefinition:
      return detail::PoolOps<StateDefinition, 16>::emplace(*this, pools_[157], kind);
    case Types::StateSubactionMembership:
      return detail::PoolOps<StateSubactionMembership, 16>::emplace(*this, pools_[158], kind);
    case Types::ExhibitStateUsage:
      return detail::PoolOps<ExhibitStateUsage, 16>::emplace(*this, pools_[159], kind);
    case Types::TransitionFeatureMembership:
      return detail::PoolOps<TransitionFeatureMembership, 16>::emplace(*this, pools_[160], kind);
    case Types::IncludeUseCaseUsage:
      return detail::PoolOps<IncludeUseCaseUsage, 16>::emplace(*this, pools_[161], kind);
    case Types::TerminateActionUsage:
      return detail::PoolOps<TerminateActionUsage, 16>::emplace(*this, pools_[162], kind);
    case Types::IndexExpression:
      return detail::PoolOps<IndexExpression, 16>::emplace(*this, pools_[163], kind);
    case Types::CrossSubsetting:
      return detail::PoolOps<CrossSubsetting, 16>::emplace(*this, pools_[164], kind);
  }
  return std::unexpected(std::string_view("Cannot construct an element of unknown type"));
}

}  // namespace vorlan::sysml
