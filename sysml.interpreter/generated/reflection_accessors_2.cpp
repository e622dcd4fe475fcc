// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_Relationship_relatedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Annotation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::FeatureMembership:
    case Types::EndFeatureMembership:
    case Types::ElementFilterMembership:
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::ResultExpressionMembership:
    case Types::ReturnParameterMembership:
    case Types::VariantMembership:
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return list_value(c, read_shared_related_elements<Relationship>(e), false, KindSet::all(), KindSet::all());
    case Types::Specialization:
      return list_value(c, read_related_elements<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());
    case Types::Subclassification:
      return list_value(c, read_related_elements<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());
    case Types::Subsetting:
      return list_value(c, read_related_elements<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Redefinition:
      return list_value(c, read_related_elements<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureTyping:
      return list_value(c, read_related_elements<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::TypeFeaturing:
      return list_value(c, read_related_elements<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureInverting:
      return list_value(c, read_related_elements<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureChaining:
      return list_value(c, read_related_elements<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());
    case Types::ReferenceSubsetting:
      return list_value(c, read_related_elements<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Conjugation:
      return list_value(c, read_related_elements<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::Intersecting:
      return list_value(c, read_related_elements<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());
    case Types::Unioning:
      return list_value(c, read_related_elements<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());
    case Types::Disjoining:
      return list_value(c, read_related_elements<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());
    case Types::Differencing:
      return list_value(c, read_related_elements<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());
    case Types::Association:
      return list_value(c, read_related_elements<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());
    case Types::AssociationStructure:
      return list_value(c, read_related_elements<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());
    case Types::Connector:
      return list_value(c, read_related_elements<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
      return list_value(c, read_related_elements<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::Interaction:
      return list_value(c, read_related_elements<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());
    case Types::Succession:
      return list_value(c, read_related_elements<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_related_elements<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnector:
      return list_value(c, read_related_elements<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
      return list_value(c, read_related_elements<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
      return list_value(c, read_related_elements<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::PortConjugation:
      return list_value(c, read_related_elements<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
      return list_value(c, read_related_elements<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationUsage:
      return list_value(c, read_related_elements<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionDefinition:
      return list_value(c, read_related_elements<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationDefinition:
      return list_value(c, read_related_elements<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceDefinition:
      return list_value(c, read_related_elements<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_related_elements<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_related_elements<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionAsUsage:
      return list_value(c, read_related_elements<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowDefinition:
      return list_value(c, read_related_elements<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::ConjugatedPortTyping:
      return list_value(c, read_related_elements<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::CrossSubsetting:
      return list_value(c, read_related_elements<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

Result reflect_TextualRepresentation_language(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TextualRepresentation:
      return scalar_value(c, read_language<TextualRepresentation, TextualRepresentation>(e));
    default:
      return kind_mismatch(Types::TextualRepresentation, e);
  }
}

Result reflect_TextualRepresentation_body(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TextualRepresentation:
      return scalar_value(c, read_body<TextualRepresentation, TextualRepresentation>(e));
    default:
      return kind_mismatch(Types::TextualRepresentation, e);
  }
}

Result reflect_TextualRepresentation_representedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TextualRepresentation:
      return scalar_value(c, read_represented_element<TextualRepresentation, TextualRepresentation>(e));
    default:
      return kind_mismatch(Types::TextualRepresentation, e);
  }
}

Result reflect_Classifier_ownedSubclassification(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Classifier:
      return list_value(c, read_owned_subclassifications<Classifier, Classifier>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Behavior:
    case Types::Function:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::Predicate:
    case Types::Interaction:
    case Types::Definition:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewDefinition:
    case Types::ViewpointDefinition:
    case Types::RenderingDefinition:
    case Types::InterfaceDefinition:
    case Types::MetadataDefinition:
    case Types::FlowDefinition:
    case Types::StateDefinition:
      return list_value(c, read_shared_owned_subclassifications<Classifier>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);
    default:
      return kind_mismatch(Types::Classifier, e);
  }
}

Result reflect_Conjugation_originalType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Conjugation:
      return scalar_value(c, read_original_type<Conjugation, Conjugation>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_shared_original_type<Conjugation>(e));
    default:
      return kind_mismatch(Types::Conjugation, e);
  }
}

Result reflect_Conjugation_conjugatedType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Conjugation:
      return scalar_value(c, read_conjugated_type<Conjugation, Conjugation>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_shared_conjugated_type<Conjugation>(e));
    default:
      return kind_mismatch(Types::Conjugation, e);
  }
}

Result reflect_Conjugation_owningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Conjugation:
      return scalar_value(c, read_owning_type<Conjugation, Conjugation>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_shared_owning_type<Conjugation>(e));
    default:
      return kind_mismatch(Types::Conjugation, e);
  }
}

Result reflect_CrossSubsetting_crossedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CrossSubsetting:
      return scalar_value(c, read_crossed_feature<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::CrossSubsetting, e);
  }
}

Result reflect_CrossSubsetting_crossingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CrossSubsetting:
      return scalar_value(c, read_crossing_feature<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::CrossSubsetting, e);
  }
}

Result reflect_Differencing_differencingType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Differencing:
      return scalar_value(c, read_differencing_type<Differencing, Differencing>(e));
    default:
      return kind_mismatch(Types::Differencing, e);
  }
}

Result reflect_Differencing_typeDifferenced(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Differencing:
      return scalar_value(c, read_type_differenced<Differencing, Differencing>(e));
    default:
      return kind_mismatch(Types::Differencing, e);
  }
}

Result reflect_Disjoining_typeDisjoined(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Disjoining:
      return scalar_value(c, read_type_disjoined<Disjoining, Disjoining>(e));
    default:
      return kind_mismatch(Types::Disjoining, e);
  }
}

Result reflect_Disjoining_disjoiningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Disjoining:
      return scalar_value(c, read_disjoining_type<Disjoining, Disjoining>(e));
    default:
      return kind_mismatch(Types::Disjoining, e);
  }
}

Result reflect_Disjoining_owningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Disjoining:
      return scalar_value(c, read_owning_type<Disjoining, Disjoining>(e));
    default:
      return kind_mismatch(Types::Disjoining, e);
  }
}

Result reflect_EndFeatureMembership_ownedMemberFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EndFeatureMembership:
      return scalar_value(c, read_shared_owned_member_feature<FeatureMembership>(e));
    default:
      return kind_mismatch(Types::EndFeatureMembership, e);
  }
}

Result reflect_Feature_isUnique(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_unique<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_unique<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isOrdered(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_ordered<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_ordered<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isComposite(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_composite<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_composite<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_end<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_end<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isDerived(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_derived<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_derived<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isPortion(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_portion<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_portion<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isVariable(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_variable<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_variable<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_isConstant(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_is_constant<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_constant<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_direction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_direction<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_direction<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_owningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_owning_type<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owning_type<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_type(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return all_types_value(e, c);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedRedefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_redefinitions<Feature, Feature>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_redefinitions<Feature>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedSubsetting(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_subsettings<Feature, Feature>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_subsettings<Feature>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_owningFeatureMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_owning_feature_membership<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owning_feature_membership<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_endOwningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_end_owning_type<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_end_owning_type<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedTyping(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_typings<Feature, Feature>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_typings<Feature>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_featuringType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return featuring_types_value(e, c);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedTypeFeaturing(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_type_featurings<Feature, Feature>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_type_featurings<Feature>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_chainingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_chaining_features<Feature, Feature>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_chaining_features<Feature>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedFeatureInverting(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_feature_invertings<Feature, Feature>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_feature_invertings<Feature>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedFeatureChaining(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return list_value(c, read_owned_feature_chainings<Feature, Feature>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_feature_chainings<Feature>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedReferenceSubsetting(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_owned_reference_subsetting<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owned_reference_subsetting<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_featureTarget(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_feature_target<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_feature_target<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_crossFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_cross_feature<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_cross_feature<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_Feature_ownedCrossSubsetting(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Feature:
      return scalar_value(c, read_owned_cross_subsetting<Feature, Feature>(e));
    case Types::Multiplicity:
    case Types::Step:
    case Types::Expression:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewUsage:
    case Types::ViewpointUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owned_cross_subsetting<Feature>(e));
    default:
      return kind_mismatch(Types::Feature, e);
  }
}

Result reflect_FeatureChaining_chainingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureChaining:
      return scalar_value(c, read_chaining_feature<FeatureChaining, FeatureChaining>(e));
    default:
      return kind_mismatch(Types::FeatureChaining, e);
  }
}

Result reflect_FeatureChaining_featureChained(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureChaining:
      return scalar_value(c, read_feature_chained<FeatureChaining, FeatureChaining>(e));
    default:
      return kind_mismatch(Types::FeatureChaining, e);
  }
}

Result reflect_FeatureInverting_featureInverted(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureInverting:
      return scalar_value(c, read_feature_inverted<FeatureInverting, FeatureInverting>(e));
    default:
      return kind_mismatch(Types::FeatureInverting, e);
  }
}

Result reflect_FeatureInverting_invertingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureInverting:
      return scalar_value(c, read_inverting_feature<FeatureInverting, FeatureInverting>(e));
    default:
      return kind_mismatch(Types::FeatureInverting, e);
  }
}

Result reflect_FeatureInverting_owningFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureInverting:
      return scalar_value(c, read_owning_feature<FeatureInverting, FeatureInverting>(e));
    default:
      return kind_mismatch(Types::FeatureInverting, e);
  }
}

Result reflect_FeatureMembership_owningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureMembership:
      return scalar_value(c, read_owning_type<FeatureMembership, FeatureMembership>(e));
    case Types::EndFeatureMembership:
    case Types::ParameterMembership:
    case Types::ResultExpressionMembership:
    case Types::ReturnParameterMembership:
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owning_type<FeatureMembership>(e));
    default:
      return kind_mismatch(Types::FeatureMembership, e);
  }
}

Result reflect_FeatureMembership_ownedMemberFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureMembership:
      return scalar_value(c, read_owned_member_feature<FeatureMembership, FeatureMembership>(e));
    case Types::EndFeatureMembership:
    case Types::ParameterMembership:
    case Types::ResultExpressionMembership:
    case Types::ReturnParameterMembership:
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owned_member_feature<FeatureMembership>(e));
    default:
      return kind_mismatch(Types::FeatureMembership, e);
  }
}

Result reflect_FeatureTyping_typedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureTyping:
      return scalar_value(c, read_typed_feature<FeatureTyping, FeatureTyping>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_shared_typed_feature<FeatureTyping>(e));
    default:
      return kind_mismatch(Types::FeatureTyping, e);
  }
}

Result reflect_FeatureTyping_type(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureTyping:
      return scalar_value(c, read_type<FeatureTyping, FeatureTyping>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_shared_type<FeatureTyping>(e));
    default:
      return kind_mismatch(Types::FeatureTyping, e);
  }
}

Result reflect_FeatureTyping_owningFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureTyping:
      return scalar_value(c, read_owning_feature<FeatureTyping, FeatureTyping>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_shared_owning_feature<FeatureTyping>(e));
    default:
      return kind_mismatch(Types::FeatureTyping, e);
  }
}

Result reflect_Intersecting_intersectingType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Intersecting:
      return scalar_value(c, read_intersecting_type<Intersecting, Intersecting>(e));
    default:
      return kind_mismatch(Types::Intersecting, e);
  }
}

Result reflect_Intersecting_typeIntersected(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Intersecting:
      return scalar_value(c, read_type_intersected<Intersecting, Intersecting>(e));
    default:
      return kind_mismatch(Types::Intersecting, e);
  }
}

Result reflect_Redefinition_redefiningFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Redefinition:
      return scalar_value(c, read_redefining_feature<Redefinition, Redefinition>(e));
    default:
      return kind_mismatch(Types::Redefinition, e);
  }
}

Result reflect_Redefinition_redefinedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Redefinition:
      return scalar_value(c, read_redefined_feature<Redefinition, Redefinition>(e));
    default:
      return kind_mismatch(Types::Redefinition, e);
  }
}

Result reflect_ReferenceSubsetting_referencedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_referenced_feature<ReferenceSubsetting, ReferenceSubsetting>(e));
    default:
      return kind_mismatch(Types::ReferenceSubsetting, e);
  }
}

Result reflect_ReferenceSubsetting_referencingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_referencing_feature<ReferenceSubsetting, ReferenceSubsetting>(e));
    default:
      return kind_mismatch(Types::ReferenceSubsetting, e);
  }
}

Result reflect_Specialization_general(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Specialization:
      return scalar_value(c, read_general<Specialization, Specialization>(e));
    case Types::Subclassification:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::ReferenceSubsetting:
    case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_general<Specialization>(e));
    default:
      return kind_mismatch(Types::Specialization, e);
  }
}

Result reflect_Specialization_specific(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Specialization:
      return scalar_value(c, read_specific<Specialization, Specialization>(e));
    case Types::Subclassification:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::ReferenceSubsetting:
    case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_specific<Specialization>(e));
    default:
      return kind_mismatch(Types::Specialization, e);
  }
}

Result reflect_Specialization_owningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Specialization:
      return scalar_value(c, read_owning_type<Specialization, Specialization>(e));
    case Types::Subclassification:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::ReferenceSubsetting:
    case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_owning_type<Specialization>(e));
    default:
      return kind_mismatch(Types::Specialization, e);
  }
}

Result reflect_Subclassification_superclassifier(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subclassification:
      return scalar_value(c, read_superclassifier<Subclassification, Subclassification>(e));
    default:
      return kind_mismatch(Types::Subclassification, e);
  }
}

Result reflect_Subclassification_subclassifier(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subclassification:
      return scalar_value(c, read_subclassifier<Subclassification, Subclassification>(e));
    default:
      return kind_mismatch(Types::Subclassification, e);
  }
}

Result reflect_Subclassification_owningClassifier(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subclassification:
      return scalar_value(c, read_owning_classifier<Subclassification, Subclassification>(e));
    default:
      return kind_mismatch(Types::Subclassification, e);
  }
}

Result reflect_Subsetting_subsettedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subsetting:
      return scalar_value(c, read_subsetted_feature<Subsetting, Subsetting>(e));
    case Types::Redefinition:
    case Types::ReferenceSubsetting:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_subsetted_feature<Subsetting>(e));
    default:
      return kind_mismatch(Types::Subsetting, e);
  }
}

Result reflect_Subsetting_subsettingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subsetting:
      return scalar_value(c, read_subsetting_feature<Subsetting, Subsetting>(e));
    case Types::Redefinition:
    case Types::ReferenceSubsetting:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_subsetting_feature<Subsetting>(e));
    default:
      return kind_mismatch(Types::Subsetting, e);
  }
}

Result reflect_Subsetting_owningFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Subsetting:
      return scalar_value(c, read_owning_feature<Subsetting, Subsetting>(e));
    case Types::Redefinition:
    case Types::ReferenceSubsetting:
    case Types::CrossSubsetting:
      return scalar_value(c, read_shared_owning_feature<Subsetting>(e));
    default:
      return kind_mismatch(Types::Subsetting, e);
  }
}

Result reflect_Type_isAbstract(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return scalar_value(c, read_is_abstract<Type, Type>(e));
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_abstract<Type>(e));
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_isSufficient(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return scalar_value(c, read_is_sufficient<Type, Type>(e));
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_sufficient<Type>(e));
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_isConjugated(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return scalar_value(c, read_is_conjugated<Type, Type>(e));
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_conjugated<Type>(e));
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedSpecialization(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_specializations<Type, Type>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_specializations<Type>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedFeatureMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_feature_memberships<Type, Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_feature_memberships<Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_feature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_input(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_inputs<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_inputs<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_output(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_outputs<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_outputs<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_inheritedMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_inherited_memberships<Type, Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_inherited_memberships<Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_endFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_end_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_end_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedEndFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_end_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_end_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedConjugator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return scalar_value(c, read_owned_conjugator<Type, Type>(e));
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owned_conjugator<Type>(e));
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_inheritedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_inherited_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_inherited_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_multiplicity(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return scalar_value(c, read_multiplicity<Type, Type>(e));
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_multiplicity<Type>(e));
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_unioningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_unioning_types<Type, Type>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_unioning_types<Type>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedIntersecting(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_intersectings<Type, Type>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_intersectings<Type>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_intersectingType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_intersecting_types<Type, Type>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_intersecting_types<Type>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedUnioning(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_unionings<Type, Type>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_unionings<Type>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedDisjoining(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_disjoinings<Type, Type>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_owned_disjoinings<Type>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_featureMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_feature_memberships<Type, Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::LiteralString:
    case Types::LiteralRational:
    case Types::FeatureReferenceExpression:
    case Types::LiteralInteger:
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::LiteralBoolean:
    case Types::NullExpression:
    case Types::LiteralInfinity:
    case Types::FeatureChainExpression:
    case Types::MetadataAccessExpression:
    case Types::MetadataFeature:
    case Types::Metaclass:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::Invariant:
    case Types::Connector:
    case Types::Flow:
    case Types::FlowEnd:
    case Types::PayloadFeature:
    case Types::Interaction:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
    case Types::MultiplicityRange:
    case Types::Usage:
    case Types::OccurrenceUsage:
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::Definition:
    case Types::ReferenceUsage:
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
    case Types::AttributeDefinition:
    case Types::EnumerationDefinition:
    case Types::OccurrenceDefinition:
    case Types::ItemDefinition:
    case Types::PartDefinition:
    case Types::PortUsage:
    case Types::PortDefinition:
    case Types::ConjugatedPortDefinition:
    case Types::ActionUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernUsage:
    case Types::ConcernDefinition:
    case Types::CaseUsage:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseUsage:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseUsage:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseUsage:
    case Types::UseCaseDefinition:
    case Types::ViewUsage:
    case Types::ViewDefinition:
    case Types::ViewpointUsage:
    case Types::ViewpointDefinition:
    case Types::RenderingUsage:
    case Types::RenderingDefinition:
    case Types::MetadataUsage:
    case Types::InterfaceDefinition:
    case Types::EventOccurrenceUsage:
    case Types::MetadataDefinition:
    case Types::BindingConnectorAsUsage:
    case Types::SuccessionFlowUsage:
    case Types::SuccessionAsUsage:
    case Types::FlowDefinition:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::TriggerInvocationExpression:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::StateDefinition:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_feature_memberships<Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
