// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_Element_ownedAnnotation(const Element& e, const Context& c) {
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
      return list_value(c, read_shared_owned_annotations<Element>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Specialization:
      return list_value(c, read_owned_annotations<Specialization, Specialization>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Subclassification:
      return list_value(c, read_owned_annotations<Subclassification, Subclassification>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Subsetting:
      return list_value(c, read_owned_annotations<Subsetting, Subsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Redefinition:
      return list_value(c, read_owned_annotations<Redefinition, Redefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::FeatureTyping:
      return list_value(c, read_owned_annotations<FeatureTyping, FeatureTyping>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::TypeFeaturing:
      return list_value(c, read_owned_annotations<TypeFeaturing, TypeFeaturing>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::FeatureInverting:
      return list_value(c, read_owned_annotations<FeatureInverting, FeatureInverting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::FeatureChaining:
      return list_value(c, read_owned_annotations<FeatureChaining, FeatureChaining>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::ReferenceSubsetting:
      return list_value(c, read_owned_annotations<ReferenceSubsetting, ReferenceSubsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Conjugation:
      return list_value(c, read_owned_annotations<Conjugation, Conjugation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Intersecting:
      return list_value(c, read_owned_annotations<Intersecting, Intersecting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Unioning:
      return list_value(c, read_owned_annotations<Unioning, Unioning>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Disjoining:
      return list_value(c, read_owned_annotations<Disjoining, Disjoining>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::Differencing:
      return list_value(c, read_owned_annotations<Differencing, Differencing>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::PortConjugation:
      return list_value(c, read_owned_annotations<PortConjugation, PortConjugation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::ConjugatedPortTyping:
      return list_value(c, read_owned_annotations<ConjugatedPortTyping, ConjugatedPortTyping>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    case Types::CrossSubsetting:
      return list_value(c, read_owned_annotations<CrossSubsetting, CrossSubsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Element_textualRepresentation(const Element& e, const Context& c) {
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
      return list_value(c, read_shared_textual_representations<Element>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Specialization:
      return list_value(c, read_textual_representations<Specialization, Specialization>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Subclassification:
      return list_value(c, read_textual_representations<Subclassification, Subclassification>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Subsetting:
      return list_value(c, read_textual_representations<Subsetting, Subsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Redefinition:
      return list_value(c, read_textual_representations<Redefinition, Redefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::FeatureTyping:
      return list_value(c, read_textual_representations<FeatureTyping, FeatureTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::TypeFeaturing:
      return list_value(c, read_textual_representations<TypeFeaturing, TypeFeaturing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::FeatureInverting:
      return list_value(c, read_textual_representations<FeatureInverting, FeatureInverting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::FeatureChaining:
      return list_value(c, read_textual_representations<FeatureChaining, FeatureChaining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::ReferenceSubsetting:
      return list_value(c, read_textual_representations<ReferenceSubsetting, ReferenceSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Conjugation:
      return list_value(c, read_textual_representations<Conjugation, Conjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Intersecting:
      return list_value(c, read_textual_representations<Intersecting, Intersecting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Unioning:
      return list_value(c, read_textual_representations<Unioning, Unioning>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Disjoining:
      return list_value(c, read_textual_representations<Disjoining, Disjoining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::Differencing:
      return list_value(c, read_textual_representations<Differencing, Differencing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::PortConjugation:
      return list_value(c, read_textual_representations<PortConjugation, PortConjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::ConjugatedPortTyping:
      return list_value(c, read_textual_representations<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    case Types::CrossSubsetting:
      return list_value(c, read_textual_representations<CrossSubsetting, CrossSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);
    default:
      return kind_mismatch(Types::Element, e);
  }
}

Result reflect_Import_visibility(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_visibility<Import>(e));
    default:
      return kind_mismatch(Types::Import, e);
  }
}

Result reflect_Import_isRecursive(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_is_recursive<Import>(e));
    default:
      return kind_mismatch(Types::Import, e);
  }
}

Result reflect_Import_isImportAll(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_is_import_all<Import>(e));
    default:
      return kind_mismatch(Types::Import, e);
  }
}

Result reflect_Import_importOwningNamespace(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_import_owning_namespace<Import>(e));
    default:
      return kind_mismatch(Types::Import, e);
  }
}

Result reflect_Import_importedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_imported_element<Import>(e));
    default:
      return kind_mismatch(Types::Import, e);
  }
}

Result reflect_Membership_memberShortName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_declared_member_short_name<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_declared_member_short_name<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_Membership_memberName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_declared_member_name<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_declared_member_name<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_Membership_visibility(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_visibility<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_visibility<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_Membership_memberElementId(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_member_element_id<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_member_element_id<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_Membership_memberElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_member_element<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_member_element<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_Membership_membershipOwningNamespace(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Membership:
      return scalar_value(c, read_membership_owning_namespace<Membership, Membership>(e));
    case Types::OwningMembership:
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_membership_owning_namespace<Membership>(e));
    default:
      return kind_mismatch(Types::Membership, e);
  }
}

Result reflect_MembershipImport_importedMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MembershipImport:
      return scalar_value(c, read_imported_membership<MembershipImport, MembershipImport>(e));
    case Types::MembershipExpose:
      return scalar_value(c, read_shared_imported_membership<MembershipImport>(e));
    default:
      return kind_mismatch(Types::MembershipImport, e);
  }
}

Result reflect_Namespace_membership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_memberships<Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_Namespace_ownedImport(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_owned_imports<Namespace, Namespace>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_owned_imports<Namespace>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_Namespace_member(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_members<Namespace, Namespace>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_members<Namespace>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_Namespace_ownedMember(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_owned_members<Namespace, Namespace>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_owned_members<Namespace>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_Namespace_ownedMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_owned_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_owned_memberships<Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_Namespace_importedMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Namespace:
      return list_value(c, read_imported_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    case Types::Type:
    case Types::Feature:
    case Types::Multiplicity:
    case Types::Classifier:
    case Types::Class:
    case Types::Structure:
    case Types::DataType:
    case Types::Package:
    case Types::LibraryPackage:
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
      return list_value(c, read_shared_imported_memberships<Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::Namespace, e);
  }
}

Result reflect_NamespaceImport_importedNamespace(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::NamespaceImport:
      return scalar_value(c, read_imported_namespace<NamespaceImport, NamespaceImport>(e));
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_imported_namespace<NamespaceImport>(e));
    default:
      return kind_mismatch(Types::NamespaceImport, e);
  }
}

Result reflect_OwningMembership_ownedMemberElementId(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OwningMembership:
      return scalar_value(c, read_owned_member_element_id<OwningMembership, OwningMembership>(e));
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owned_member_element_id<OwningMembership>(e));
    default:
      return kind_mismatch(Types::OwningMembership, e);
  }
}

Result reflect_OwningMembership_ownedMemberShortName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OwningMembership:
      return scalar_value(c, read_owned_member_short_name<OwningMembership, OwningMembership>(e));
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owned_member_short_name<OwningMembership>(e));
    default:
      return kind_mismatch(Types::OwningMembership, e);
  }
}

Result reflect_OwningMembership_ownedMemberName(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OwningMembership:
      return scalar_value(c, read_owned_member_name<OwningMembership, OwningMembership>(e));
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owned_member_name<OwningMembership>(e));
    default:
      return kind_mismatch(Types::OwningMembership, e);
  }
}

Result reflect_OwningMembership_ownedMemberElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OwningMembership:
      return scalar_value(c, read_owned_member_element<OwningMembership, OwningMembership>(e));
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
    case Types::ViewRenderingMembership:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_shared_owned_member_element<OwningMembership>(e));
    default:
      return kind_mismatch(Types::OwningMembership, e);
  }
}

Result reflect_Relationship_isImplied(const Element& e, const Context& c) {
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
      return scalar_value(c, read_shared_is_implied<Relationship>(e));
    case Types::Specialization:
      return scalar_value(c, read_is_implied<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_is_implied<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_is_implied<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_is_implied<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_is_implied<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_is_implied<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_is_implied<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_is_implied<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_is_implied<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_is_implied<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_is_implied<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_is_implied<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_is_implied<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_is_implied<Differencing, Differencing>(e));
    case Types::Association:
      return scalar_value(c, read_is_implied<AssociationMixin, Association>(e));
    case Types::AssociationStructure:
      return scalar_value(c, read_is_implied<AssociationMixin, AssociationStructure>(e));
    case Types::Connector:
      return scalar_value(c, read_is_implied<ConnectorMixin, Connector>(e));
    case Types::Flow:
      return scalar_value(c, read_is_implied<ConnectorMixin, Flow>(e));
    case Types::Interaction:
      return scalar_value(c, read_is_implied<AssociationMixin, Interaction>(e));
    case Types::Succession:
      return scalar_value(c, read_is_implied<ConnectorMixin, Succession>(e));
    case Types::SuccessionFlow:
      return scalar_value(c, read_is_implied<ConnectorMixin, SuccessionFlow>(e));
    case Types::BindingConnector:
      return scalar_value(c, read_is_implied<ConnectorMixin, BindingConnector>(e));
    case Types::ConnectionUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, InterfaceUsage>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_is_implied<PortConjugation, PortConjugation>(e));
    case Types::FlowUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, AllocationUsage>(e));
    case Types::ConnectionDefinition:
      return scalar_value(c, read_is_implied<AssociationMixin, ConnectionDefinition>(e));
    case Types::AllocationDefinition:
      return scalar_value(c, read_is_implied<AssociationMixin, AllocationDefinition>(e));
    case Types::InterfaceDefinition:
      return scalar_value(c, read_is_implied<AssociationMixin, InterfaceDefinition>(e));
    case Types::BindingConnectorAsUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return scalar_value(c, read_is_implied<ConnectorMixin, SuccessionAsUsage>(e));
    case Types::FlowDefinition:
      return scalar_value(c, read_is_implied<AssociationMixin, FlowDefinition>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_is_implied<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_is_implied<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

Result reflect_Relationship_target(const Element& e, const Context& c) {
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
      return list_value(c, read_shared_targets<Relationship>(e), false, KindSet::all(), KindSet::all());
    case Types::Specialization:
      return list_value(c, read_targets<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());
    case Types::Subclassification:
      return list_value(c, read_targets<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());
    case Types::Subsetting:
      return list_value(c, read_targets<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Redefinition:
      return list_value(c, read_targets<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureTyping:
      return list_value(c, read_targets<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::TypeFeaturing:
      return list_value(c, read_targets<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureInverting:
      return list_value(c, read_targets<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureChaining:
      return list_value(c, read_targets<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());
    case Types::ReferenceSubsetting:
      return list_value(c, read_targets<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Conjugation:
      return list_value(c, read_targets<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::Intersecting:
      return list_value(c, read_targets<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());
    case Types::Unioning:
      return list_value(c, read_targets<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());
    case Types::Disjoining:
      return list_value(c, read_targets<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());
    case Types::Differencing:
      return list_value(c, read_targets<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());
    case Types::Association:
      return list_value(c, read_targets<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());
    case Types::AssociationStructure:
      return list_value(c, read_targets<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());
    case Types::Connector:
      return list_value(c, read_targets<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
      return list_value(c, read_targets<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::Interaction:
      return list_value(c, read_targets<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());
    case Types::Succession:
      return list_value(c, read_targets<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_targets<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnector:
      return list_value(c, read_targets<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
      return list_value(c, read_targets<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
      return list_value(c, read_targets<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::PortConjugation:
      return list_value(c, read_targets<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
      return list_value(c, read_targets<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationUsage:
      return list_value(c, read_targets<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionDefinition:
      return list_value(c, read_targets<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationDefinition:
      return list_value(c, read_targets<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceDefinition:
      return list_value(c, read_targets<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_targets<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_targets<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionAsUsage:
      return list_value(c, read_targets<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowDefinition:
      return list_value(c, read_targets<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::ConjugatedPortTyping:
      return list_value(c, read_targets<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::CrossSubsetting:
      return list_value(c, read_targets<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

Result reflect_Relationship_source(const Element& e, const Context& c) {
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
      return list_value(c, read_shared_sources<Relationship>(e), false, KindSet::all(), KindSet::all());
    case Types::Specialization:
      return list_value(c, read_sources<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());
    case Types::Subclassification:
      return list_value(c, read_sources<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());
    case Types::Subsetting:
      return list_value(c, read_sources<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Redefinition:
      return list_value(c, read_sources<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureTyping:
      return list_value(c, read_sources<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::TypeFeaturing:
      return list_value(c, read_sources<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureInverting:
      return list_value(c, read_sources<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());
    case Types::FeatureChaining:
      return list_value(c, read_sources<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());
    case Types::ReferenceSubsetting:
      return list_value(c, read_sources<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());
    case Types::Conjugation:
      return list_value(c, read_sources<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::Intersecting:
      return list_value(c, read_sources<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());
    case Types::Unioning:
      return list_value(c, read_sources<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());
    case Types::Disjoining:
      return list_value(c, read_sources<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());
    case Types::Differencing:
      return list_value(c, read_sources<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());
    case Types::Association:
    case Types::AssociationStructure:
    case Types::Interaction:
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::InterfaceDefinition:
    case Types::FlowDefinition:
      return association_source_value(e, c);
    case Types::Connector:
      return list_value(c, read_sources<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
      return list_value(c, read_sources<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::Succession:
      return list_value(c, read_sources<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_sources<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnector:
      return list_value(c, read_sources<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
      return list_value(c, read_sources<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
      return list_value(c, read_sources<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::PortConjugation:
      return list_value(c, read_sources<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
      return list_value(c, read_sources<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationUsage:
      return list_value(c, read_sources<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_sources<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_sources<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionAsUsage:
      return list_value(c, read_sources<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConjugatedPortTyping:
      return list_value(c, read_sources<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());
    case Types::CrossSubsetting:
      return list_value(c, read_sources<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

Result reflect_Relationship_owningRelatedElement(const Element& e, const Context& c) {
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
      return scalar_value(c, read_shared_owning_related_element<Relationship>(e));
    case Types::Specialization:
      return scalar_value(c, read_owning_related_element<Specialization, Specialization>(e));
    case Types::Subclassification:
      return scalar_value(c, read_owning_related_element<Subclassification, Subclassification>(e));
    case Types::Subsetting:
      return scalar_value(c, read_owning_related_element<Subsetting, Subsetting>(e));
    case Types::Redefinition:
      return scalar_value(c, read_owning_related_element<Redefinition, Redefinition>(e));
    case Types::FeatureTyping:
      return scalar_value(c, read_owning_related_element<FeatureTyping, FeatureTyping>(e));
    case Types::TypeFeaturing:
      return scalar_value(c, read_owning_related_element<TypeFeaturing, TypeFeaturing>(e));
    case Types::FeatureInverting:
      return scalar_value(c, read_owning_related_element<FeatureInverting, FeatureInverting>(e));
    case Types::FeatureChaining:
      return scalar_value(c, read_owning_related_element<FeatureChaining, FeatureChaining>(e));
    case Types::ReferenceSubsetting:
      return scalar_value(c, read_owning_related_element<ReferenceSubsetting, ReferenceSubsetting>(e));
    case Types::Conjugation:
      return scalar_value(c, read_owning_related_element<Conjugation, Conjugation>(e));
    case Types::Intersecting:
      return scalar_value(c, read_owning_related_element<Intersecting, Intersecting>(e));
    case Types::Unioning:
      return scalar_value(c, read_owning_related_element<Unioning, Unioning>(e));
    case Types::Disjoining:
      return scalar_value(c, read_owning_related_element<Disjoining, Disjoining>(e));
    case Types::Differencing:
      return scalar_value(c, read_owning_related_element<Differencing, Differencing>(e));
    case Types::Association:
      return scalar_value(c, read_owning_related_element<AssociationMixin, Association>(e));
    case Types::AssociationStructure:
      return scalar_value(c, read_owning_related_element<AssociationMixin, AssociationStructure>(e));
    case Types::Connector:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, Connector>(e));
    case Types::Flow:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, Flow>(e));
    case Types::Interaction:
      return scalar_value(c, read_owning_related_element<AssociationMixin, Interaction>(e));
    case Types::Succession:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, Succession>(e));
    case Types::SuccessionFlow:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, SuccessionFlow>(e));
    case Types::BindingConnector:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, BindingConnector>(e));
    case Types::ConnectionUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, InterfaceUsage>(e));
    case Types::PortConjugation:
      return scalar_value(c, read_owning_related_element<PortConjugation, PortConjugation>(e));
    case Types::FlowUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, AllocationUsage>(e));
    case Types::ConnectionDefinition:
      return scalar_value(c, read_owning_related_element<AssociationMixin, ConnectionDefinition>(e));
    case Types::AllocationDefinition:
      return scalar_value(c, read_owning_related_element<AssociationMixin, AllocationDefinition>(e));
    case Types::InterfaceDefinition:
      return scalar_value(c, read_owning_related_element<AssociationMixin, InterfaceDefinition>(e));
    case Types::BindingConnectorAsUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return scalar_value(c, read_owning_related_element<ConnectorMixin, SuccessionAsUsage>(e));
    case Types::FlowDefinition:
      return scalar_value(c, read_owning_related_element<AssociationMixin, FlowDefinition>(e));
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_owning_related_element<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    case Types::CrossSubsetting:
      return scalar_value(c, read_owning_related_element<CrossSubsetting, CrossSubsetting>(e));
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

Result reflect_Relationship_ownedRelatedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Dependency:
    case Types::Membership:
    case Types::OwningMembership:
    case Types::Annotation:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Specialization:
    case Types::Subclassification:
    case Types::FeatureMembership:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::TypeFeaturing:
    case Types::FeatureInverting:
    case Types::FeatureChaining:
    case Types::ReferenceSubsetting:
    case Types::Conjugation:
    case Types::Intersecting:
    case Types::Unioning:
    case Types::Disjoining:
    case Types::Differencing:
    case Types::EndFeatureMembership:
    case Types::ElementFilterMembership:
    case Types::ParameterMembership:
    case Types::FeatureValue:
    case Types::ResultExpressionMembership:
    case Types::ReturnParameterMembership:
    case Types::VariantMembership:
    case Types::PortConjugation:
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
    case Types::ViewRenderingMembership:
    case Types::ConjugatedPortTyping:
    case Types::ObjectiveMembership:
    case Types::StateSubactionMembership:
    case Types::TransitionFeatureMembership:
    case Types::CrossSubsetting:
      return owned_related_elements_value(e, c);
    case Types::Association:
      return list_value(c, read_owned_related_elements<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());
    case Types::AssociationStructure:
      return list_value(c, read_owned_related_elements<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());
    case Types::Connector:
      return list_value(c, read_owned_related_elements<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
      return list_value(c, read_owned_related_elements<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::Interaction:
      return list_value(c, read_owned_related_elements<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());
    case Types::Succession:
      return list_value(c, read_owned_related_elements<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_owned_related_elements<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnector:
      return list_value(c, read_owned_related_elements<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionDefinition:
      return list_value(c, read_owned_related_elements<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationDefinition:
      return list_value(c, read_owned_related_elements<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceDefinition:
      return list_value(c, read_owned_related_elements<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionAsUsage:
      return list_value(c, read_owned_related_elements<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowDefinition:
      return list_value(c, read_owned_related_elements<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Relationship, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
