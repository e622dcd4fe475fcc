// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_AnnotatingElement_annotatedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
    case Types::Documentation:
    case Types::TextualRepresentation:
      return list_value(c, read_shared_annotated_elements<AnnotatingElement>(e), false, KindSet::all(), KindSet::all());
    case Types::MetadataFeature:
    case Types::MetadataUsage:
      return list_value(c, read_shared_annotated_elements<AnnotatingElementMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::AnnotatingElement, e);
  }
}

Result reflect_AnnotatingElement_ownedAnnotatingRelationship(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
    case Types::Documentation:
    case Types::TextualRepresentation:
      return list_value(c, read_shared_owned_annotating_relationships<AnnotatingElement>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::MetadataFeature:
    case Types::MetadataUsage:
      return list_value(c, read_shared_owned_annotating_relationships<AnnotatingElementMixin>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::AnnotatingElement, e);
  }
}

Result reflect_AnnotatingElement_owningAnnotatingRelationship(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
    case Types::Documentation:
    case Types::TextualRepresentation:
      return scalar_value(c, read_shared_owning_annotating_relationship<AnnotatingElement>(e));
    case Types::MetadataFeature:
    case Types::MetadataUsage:
      return scalar_value(c, read_shared_owning_annotating_relationship<AnnotatingElementMixin>(e));
    default:
      return kind_mismatch(Types::AnnotatingElement, e);
  }
}

Result reflect_AnnotatingElement_annotation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
    case Types::Documentation:
    case Types::TextualRepresentation:
      return list_value(c, read_shared_annotations<AnnotatingElement>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::MetadataFeature:
    case Types::MetadataUsage:
      return list_value(c, read_shared_annotations<AnnotatingElementMixin>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::AnnotatingElement, e);
  }
}

Result reflect_Annotation_annotatedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Annotation:
      return scalar_value(c, read_annotated_element<Annotation, Annotation>(e));
    default:
      return kind_mismatch(Types::Annotation, e);
  }
}

Result reflect_Annotation_annotatingElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Annotation:
      return scalar_value(c, read_annotating_element<Annotation, Annotation>(e));
    default:
      return kind_mismatch(Types::Annotation, e);
  }
}

Result reflect_Annotation_owningAnnotatedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Annotation:
      return scalar_value(c, read_owning_annotated_element<Annotation, Annotation>(e));
    default:
      return kind_mismatch(Types::Annotation, e);
  }
}

Result reflect_Annotation_owningAnnotatingElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Annotation:
      return scalar_value(c, read_owning_annotating_element<Annotation, Annotation>(e));
    default:
      return kind_mismatch(Types::Annotation, e);
  }
}

Result reflect_Annotation_ownedAnnotatingElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Annotation:
      return scalar_value(c, read_owned_annotating_element<Annotation, Annotation>(e));
    default:
      return kind_mismatch(Types::Annotation, e);
  }
}

Result reflect_Comment_locale(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
      return scalar_value(c, non_empty_text(read_locale<Comment, Comment>(e)));
    case Types::Documentation:
      return scalar_value(c, non_empty_text(read_shared_locale<Comment>(e)));
    default:
      return kind_mismatch(Types::Comment, e);
  }
}

Result reflect_Comment_body(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Comment:
      return scalar_value(c, read_body<Comment, Comment>(e));
    case Types::Documentation:
      return scalar_value(c, read_shared_body<Comment>(e));
    default:
      return kind_mismatch(Types::Comment, e);
  }
}

Result reflect_Dependency_client(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
      return list_value(c, read_clients<Dependency, Dependency>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Dependency, e);
  }
}

Result reflect_Dependency_supplier(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
      return list_value(c, read_suppliers<Dependency, Dependency>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Dependency, e);
  }
}

Result reflect_Documentation_documentedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Documentation:
      return scalar_value(c, read_owner<Documentation, Documentation>(e));
    default:
      return kind_mismatch(Types::Documentation, e);
  }
}

Result reflect_Element_elementId(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_element_id<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_element_id<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_element_id<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_element_id<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_element_id<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_element_id<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_element_id<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_element_id<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_element_id<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_element_id<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_element_id<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_element_id<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_element_id<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_element_id<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_element_id<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_element_id<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_element_id<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_element_id<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_aliasIds(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Specialization:
    case Types::Subclassification:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::TypeFeaturing:
    case Types::FeatureInverting:
    case Types::FeatureChaining:
    case Types::ReferenceSubsetting:
    case Types::Conjugation:
    case Types::Multiplicity:
    case Types::Intersecting:
    case Types::Unioning:
    case Types::Disjoining:
    case Types::Differencing:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::PortConjugation:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ConjugatedPortTyping:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
    case Types::CrossSubsetting:
      return null_value(e, c);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_declaredShortName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_declared_short_name<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_declared_short_name<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_declared_short_name<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_declared_short_name<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_declared_short_name<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_declared_short_name<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_declared_short_name<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_declared_short_name<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_declared_short_name<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_declared_short_name<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_declared_short_name<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_declared_short_name<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_declared_short_name<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_declared_short_name<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_declared_short_name<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_declared_short_name<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_declared_short_name<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_declared_short_name<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_declaredName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_declared_name<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_declared_name<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_declared_name<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_declared_name<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_declared_name<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_declared_name<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_declared_name<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_declared_name<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_declared_name<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_declared_name<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_declared_name<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_declared_name<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_declared_name<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_declared_name<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_declared_name<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_declared_name<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_declared_name<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_declared_name<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_isImpliedIncluded(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_implied_included<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_is_implied_included<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_is_implied_included<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_is_implied_included<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_is_implied_included<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_is_implied_included<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_is_implied_included<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_is_implied_included<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_is_implied_included<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_is_implied_included<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_is_implied_included<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_is_implied_included<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_is_implied_included<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_is_implied_included<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_is_implied_included<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_is_implied_included<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_is_implied_included<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_is_implied_included<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_shortName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_short_name<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_short_name<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_short_name<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_short_name<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_short_name<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_short_name<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_short_name<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_short_name<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_short_name<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_short_name<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_short_name<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_short_name<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_short_name<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_short_name<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_short_name<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_short_name<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_short_name<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_short_name<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_name(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_name<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_name<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_name<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_name<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_name<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_name<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_name<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_name<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_name<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_name<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_name<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_name<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_name<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_name<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_name<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_name<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_name<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_name<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_qualifiedName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Specialization:
    case Types::Subclassification:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::TypeFeaturing:
    case Types::FeatureInverting:
    case Types::FeatureChaining:
    case Types::ReferenceSubsetting:
    case Types::Conjugation:
    case Types::Multiplicity:
    case Types::Intersecting:
    case Types::Unioning:
    case Types::Disjoining:
    case Types::Differencing:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::PortConjugation:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ConjugatedPortTyping:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
    case Types::CrossSubsetting:
      return qualified_name_value(e, c);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_isLibraryElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_library_element<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_is_library_element<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_is_library_element<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_is_library_element<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_is_library_element<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_is_library_element<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_is_library_element<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_is_library_element<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_is_library_element<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_is_library_element<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_is_library_element<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_is_library_element<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_is_library_element<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_is_library_element<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_is_library_element<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_is_library_element<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_is_library_element<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_is_library_element<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_owningRelationship(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owning_relationship<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_owning_relationship<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_owning_relationship<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_owning_relationship<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_owning_relationship<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_owning_relationship<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_owning_relationship<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_owning_relationship<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_owning_relationship<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_owning_relationship<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_owning_relationship<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_owning_relationship<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_owning_relationship<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_owning_relationship<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_owning_relationship<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_owning_relationship<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_owning_relationship<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_owning_relationship<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_ownedRelationship(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Specialization:
    case Types::Subclassification:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::TypeFeaturing:
    case Types::FeatureInverting:
    case Types::FeatureChaining:
    case Types::ReferenceSubsetting:
    case Types::Conjugation:
    case Types::Multiplicity:
    case Types::Intersecting:
    case Types::Unioning:
    case Types::Disjoining:
    case Types::Differencing:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::PortConjugation:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ConjugatedPortTyping:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
    case Types::CrossSubsetting:
      return owned_relationships_value(e, c);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_owningMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owning_membership<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_owning_membership<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_owning_membership<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_owning_membership<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_owning_membership<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_owning_membership<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_owning_membership<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_owning_membership<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_owning_membership<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_owning_membership<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_owning_membership<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_owning_membership<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_owning_membership<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_owning_membership<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_owning_membership<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_owning_membership<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_owning_membership<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_owning_membership<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_owningNamespace(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owning_namespace<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_owning_namespace<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_owning_namespace<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_owning_namespace<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_owning_namespace<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_owning_namespace<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_owning_namespace<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_owning_namespace<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_owning_namespace<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_owning_namespace<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_owning_namespace<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_owning_namespace<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_owning_namespace<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_owning_namespace<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_owning_namespace<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_owning_namespace<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_owning_namespace<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_owning_namespace<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_owner(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_owner<Element>(e));
    case Types::Specialization:
      return scalar_value(c, read_owner<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_owner<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_owner<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_owner<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_owner<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_owner<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_owner<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_owner<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_owner<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_owner<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_owner<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_owner<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_owner<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_owner<Differencing, Differencing>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_owner<PortConjugation, PortConjugation>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_owner<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_owner<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_ownedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Specialization:
    case Types::Subclassification:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::TypeFeaturing:
    case Types::FeatureInverting:
    case Types::FeatureChaining:
    case Types::ReferenceSubsetting:
    case Types::Conjugation:
    case Types::Multiplicity:
    case Types::Intersecting:
    case Types::Unioning:
    case Types::Disjoining:
    case Types::Differencing:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::PortConjugation:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ConjugatedPortTyping:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
    case Types::CrossSubsetting:
      return owned_elements_value(e, c);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_documentation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Namespace:
    case Types::Comment:
    case Types::Documentation:
    case Types::Annotation:
    case Types::TextualRepresentation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Type:
    case Types::FeatureMembership:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::EndFeatureMembership:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
    case Types::Step:
    case Types::Expression:
    case Types::Behavior:
    case Types::Function:
    case Types::ElementFilterMembership:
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
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::Association:
    case Types::AssociationStructure:
    case Types::BooleanExpression:
    case Types::Predicate:
    case Types::ResultExpressionMembership:
    case Types::Invariant:
    case Types::ReturnParameterMembership:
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
    case Types::VariantMembership:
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
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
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
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateDefinition:
    case Types::StateSubactionMembership:
    case Types::ExhibitStateUsage:
    case Types::TransitionFeatureMembership:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
    case Types::IndexExpression:
      return list_value(c, read_shared_documentation<Element>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Specialization:
      return list_value(c, read_documentation<Specialization, Specialization>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Subclassification:
      return list_value(c, read_documentation<Subclassification, Subclassification>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Subsetting:
      return list_value(c, read_documentation<Subsetting, Subsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Redefinition:
      return list_value(c, read_documentation<Redefinition, Redefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::FeatureTyping:
      return list_value(c, read_documentation<FeatureTyping, FeatureTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::TypeFeaturing:
      return list_value(c, read_documentation<TypeFeaturing, TypeFeaturing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::FeatureInverting:
      return list_value(c, read_documentation<FeatureInverting, FeatureInverting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::FeatureChaining:
      return list_value(c, read_documentation<FeatureChaining, FeatureChaining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::ReferenceSubsetting:
      return list_value(c, read_documentation<ReferenceSubsetting, ReferenceSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Conjugation:
      return list_value(c, read_documentation<Conjugation, Conjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Intersecting:
      return list_value(c, read_documentation<Intersecting, Intersecting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Unioning:
      return list_value(c, read_documentation<Unioning, Unioning>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Disjoining:
      return list_value(c, read_documentation<Disjoining, Disjoining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::Differencing:
      return list_value(c, read_documentation<Differencing, Differencing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::PortConjugation:
      return list_value(c, read_documentation<PortConjugation, PortConjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::ConjugatedPortTyping:
      return list_value(c, read_documentation<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    case Types::CrossSubsetting:
      return list_value(c, read_documentation<CrossSubsetting, CrossSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
