// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_Type_differencingType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_differencing_types<Type, Type>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);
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
      return list_value(c, read_shared_differencing_types<Type>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_ownedDifferencing(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_owned_differencings<Type, Type>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);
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
      return list_value(c, read_shared_owned_differencings<Type>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_Type_directedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Type:
      return list_value(c, read_directed_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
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
      return list_value(c, read_shared_directed_features<Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Type, e);
  }
}

Result reflect_TypeFeaturing_featureOfType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TypeFeaturing:
      return scalar_value(c, read_feature_of_type<TypeFeaturing, TypeFeaturing>(e));
    default:
      return kind_mismatch(Types::TypeFeaturing, e);
  }
}

Result reflect_TypeFeaturing_featuringType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TypeFeaturing:
      return scalar_value(c, read_featuring_type<TypeFeaturing, TypeFeaturing>(e));
    default:
      return kind_mismatch(Types::TypeFeaturing, e);
  }
}

Result reflect_TypeFeaturing_owningFeatureOfType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TypeFeaturing:
      return scalar_value(c, read_owning_feature_of_type<TypeFeaturing, TypeFeaturing>(e));
    default:
      return kind_mismatch(Types::TypeFeaturing, e);
  }
}

Result reflect_Unioning_unioningType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Unioning:
      return scalar_value(c, read_unioning_type<Unioning, Unioning>(e));
    default:
      return kind_mismatch(Types::Unioning, e);
  }
}

Result reflect_Unioning_typeUnioned(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Unioning:
      return scalar_value(c, read_type_unioned<Unioning, Unioning>(e));
    default:
      return kind_mismatch(Types::Unioning, e);
  }
}

Result reflect_Association_relatedType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Association:
      return feature_types_value(c, read_related_types<Association, Association>(e));
    case Types::AssociationStructure:
    case Types::Interaction:
      return feature_types_value(c, read_shared_related_types<Association>(e));
    case Types::ConnectionDefinition:
      return feature_types_value(c, read_related_types<AssociationMixin, ConnectionDefinition>(e));
    case Types::AllocationDefinition:
      return feature_types_value(c, read_related_types<AssociationMixin, AllocationDefinition>(e));
    case Types::InterfaceDefinition:
      return feature_types_value(c, read_related_types<AssociationMixin, InterfaceDefinition>(e));
    case Types::FlowDefinition:
      return feature_types_value(c, read_related_types<AssociationMixin, FlowDefinition>(e));
    default:
      return kind_mismatch(Types::Association, e);
  }
}

Result reflect_Association_sourceType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Association:
      return scalar_value(c, read_source_type<Association, Association>(e));
    case Types::AssociationStructure:
    case Types::Interaction:
      return scalar_value(c, read_shared_source_type<Association>(e));
    case Types::ConnectionDefinition:
      return scalar_value(c, read_source_type<AssociationMixin, ConnectionDefinition>(e));
    case Types::AllocationDefinition:
      return scalar_value(c, read_source_type<AssociationMixin, AllocationDefinition>(e));
    case Types::InterfaceDefinition:
      return scalar_value(c, read_source_type<AssociationMixin, InterfaceDefinition>(e));
    case Types::FlowDefinition:
      return scalar_value(c, read_source_type<AssociationMixin, FlowDefinition>(e));
    default:
      return kind_mismatch(Types::Association, e);
  }
}

Result reflect_Association_targetType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Association:
      return feature_types_value(c, read_target_types<Association, Association>(e));
    case Types::AssociationStructure:
    case Types::Interaction:
      return feature_types_value(c, read_shared_target_types<Association>(e));
    case Types::ConnectionDefinition:
      return feature_types_value(c, read_target_types<AssociationMixin, ConnectionDefinition>(e));
    case Types::AllocationDefinition:
      return feature_types_value(c, read_target_types<AssociationMixin, AllocationDefinition>(e));
    case Types::InterfaceDefinition:
      return feature_types_value(c, read_target_types<AssociationMixin, InterfaceDefinition>(e));
    case Types::FlowDefinition:
      return feature_types_value(c, read_target_types<AssociationMixin, FlowDefinition>(e));
    default:
      return kind_mismatch(Types::Association, e);
  }
}

Result reflect_Association_associationEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Association:
      return list_value(c, read_association_ends<Association, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::AssociationStructure:
    case Types::Interaction:
      return list_value(c, read_shared_association_ends<Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::ConnectionDefinition:
      return list_value(c, read_association_ends<AssociationMixin, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::AllocationDefinition:
      return list_value(c, read_association_ends<AssociationMixin, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::InterfaceDefinition:
      return list_value(c, read_association_ends<AssociationMixin, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::FlowDefinition:
      return list_value(c, read_association_ends<AssociationMixin, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Association, e);
  }
}

Result reflect_Behavior_step(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Behavior:
      return list_value(c, read_steps<Behavior, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    case Types::Function:
    case Types::Predicate:
      return list_value(c, read_shared_steps<Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    case Types::Interaction:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewpointDefinition:
    case Types::FlowDefinition:
    case Types::StateDefinition:
      return list_value(c, read_shared_steps<BehaviorMixin>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::Behavior, e);
  }
}

Result reflect_Behavior_parameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Behavior:
      return list_value(c, read_parameters<Behavior, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Function:
    case Types::Predicate:
      return list_value(c, read_shared_parameters<Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Interaction:
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::ActionDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewpointDefinition:
    case Types::FlowDefinition:
    case Types::StateDefinition:
      return list_value(c, read_shared_parameters<BehaviorMixin>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Behavior, e);
  }
}

Result reflect_BooleanExpression_predicate(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::BooleanExpression:
      return scalar_value(c, read_predicate<BooleanExpression, BooleanExpression>(e));
    case Types::Invariant:
      return scalar_value(c, read_shared_predicate<BooleanExpression>(e));
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_predicate<BooleanExpressionMixin>(e));
    default:
      return kind_mismatch(Types::BooleanExpression, e);
  }
}

Result reflect_CollectExpression_operator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CollectExpression:
      return scalar_value(c, read_shared_operator_kind<OperatorExpression>(e));
    default:
      return kind_mismatch(Types::CollectExpression, e);
  }
}

Result reflect_Connector_relatedFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return referenced_features_value(c, read_related_features<Connector, Connector>(e));
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return referenced_features_value(c, read_shared_related_features<Connector>(e));
    case Types::ConnectionUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, InterfaceUsage>(e));
    case Types::FlowUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, AllocationUsage>(e));
    case Types::BindingConnectorAsUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return referenced_features_value(c, read_related_features<ConnectorMixin, SuccessionAsUsage>(e));
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_Connector_association(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return list_value(c, read_associations<Connector, Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return list_value(c, read_shared_associations<Connector>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
      return list_value(c, read_associations<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
      return list_value(c, read_associations<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
      return list_value(c, read_associations<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::AllocationUsage:
      return list_value(c, read_associations<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_associations<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_associations<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionAsUsage:
      return list_value(c, read_associations<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_Connector_connectorEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return list_value(c, read_connector_ends<Connector, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return list_value(c, read_shared_connector_ends<Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::ConnectionUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::InterfaceUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::FlowUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::AllocationUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::BindingConnectorAsUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::SuccessionFlowUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::SuccessionAsUsage:
      return list_value(c, read_connector_ends<ConnectorMixin, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_Connector_sourceFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return scalar_value(c, read_source_feature<Connector, Connector>(e));
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return scalar_value(c, read_shared_source_feature<Connector>(e));
    case Types::ConnectionUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, InterfaceUsage>(e));
    case Types::FlowUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, AllocationUsage>(e));
    case Types::BindingConnectorAsUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return scalar_value(c, read_source_feature<ConnectorMixin, SuccessionAsUsage>(e));
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_Connector_targetFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return referenced_features_value(c, read_target_features<Connector, Connector>(e));
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return referenced_features_value(c, read_shared_target_features<Connector>(e));
    case Types::ConnectionUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, InterfaceUsage>(e));
    case Types::FlowUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, AllocationUsage>(e));
    case Types::BindingConnectorAsUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return referenced_features_value(c, read_target_features<ConnectorMixin, SuccessionAsUsage>(e));
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_Connector_defaultFeaturingType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Connector:
      return scalar_value(c, read_default_featuring_type<Connector, Connector>(e));
    case Types::Flow:
    case Types::Succession:
    case Types::SuccessionFlow:
    case Types::BindingConnector:
      return scalar_value(c, read_shared_default_featuring_type<Connector>(e));
    case Types::ConnectionUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, ConnectionUsage>(e));
    case Types::InterfaceUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, InterfaceUsage>(e));
    case Types::FlowUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, FlowUsage>(e));
    case Types::AllocationUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, AllocationUsage>(e));
    case Types::BindingConnectorAsUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, BindingConnectorAsUsage>(e));
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, SuccessionFlowUsage>(e));
    case Types::SuccessionAsUsage:
      return scalar_value(c, read_default_featuring_type<ConnectorMixin, SuccessionAsUsage>(e));
    default:
      return kind_mismatch(Types::Connector, e);
  }
}

Result reflect_ElementFilterMembership_condition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ElementFilterMembership:
      return scalar_value(c, read_condition<ElementFilterMembership, ElementFilterMembership>(e));
    default:
      return kind_mismatch(Types::ElementFilterMembership, e);
  }
}

Result reflect_Expression_isModelLevelEvaluable(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Expression:
      return scalar_value(c, read_is_model_level_evaluable<Expression, Expression>(e));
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
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_is_model_level_evaluable<Expression>(e));
    case Types::CalculationUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, CalculationUsage>(e));
    case Types::ConstraintUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, ConstraintUsage>(e));
    case Types::RequirementUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, RequirementUsage>(e));
    case Types::ConcernUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, ConcernUsage>(e));
    case Types::CaseUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, CaseUsage>(e));
    case Types::AnalysisCaseUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, AnalysisCaseUsage>(e));
    case Types::VerificationCaseUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, VerificationCaseUsage>(e));
    case Types::UseCaseUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, UseCaseUsage>(e));
    case Types::ViewpointUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, ViewpointUsage>(e));
    case Types::AssertConstraintUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, AssertConstraintUsage>(e));
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, SatisfyRequirementUsage>(e));
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_is_model_level_evaluable<ExpressionMixin, IncludeUseCaseUsage>(e));
    default:
      return kind_mismatch(Types::Expression, e);
  }
}

Result reflect_Expression_function(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Expression:
      return scalar_value(c, read_function<Expression, Expression>(e));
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
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_function<Expression>(e));
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_function<ExpressionMixin>(e));
    default:
      return kind_mismatch(Types::Expression, e);
  }
}

Result reflect_Expression_result(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Expression:
      return scalar_value(c, read_result<Expression, Expression>(e));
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
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_result<Expression>(e));
    case Types::CalculationUsage:
    case Types::ConstraintUsage:
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_result<ExpressionMixin>(e));
    default:
      return kind_mismatch(Types::Expression, e);
  }
}

Result reflect_FeatureChainExpression_operator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureChainExpression:
      return scalar_value(c, read_shared_operator_kind<OperatorExpression>(e));
    default:
      return kind_mismatch(Types::FeatureChainExpression, e);
  }
}

Result reflect_FeatureChainExpression_targetFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureChainExpression:
      return scalar_value(c, read_target_feature<FeatureChainExpression, FeatureChainExpression>(e));
    default:
      return kind_mismatch(Types::FeatureChainExpression, e);
  }
}

Result reflect_FeatureReferenceExpression_referent(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureReferenceExpression:
      return scalar_value(c, read_referent<FeatureReferenceExpression, FeatureReferenceExpression>(e));
    default:
      return kind_mismatch(Types::FeatureReferenceExpression, e);
  }
}

Result reflect_FeatureValue_isInitial(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureValue:
      return scalar_value(c, read_is_initial<FeatureValue, FeatureValue>(e));
    default:
      return kind_mismatch(Types::FeatureValue, e);
  }
}

Result reflect_FeatureValue_isDefault(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureValue:
      return scalar_value(c, read_is_default<FeatureValue, FeatureValue>(e));
    default:
      return kind_mismatch(Types::FeatureValue, e);
  }
}

Result reflect_FeatureValue_featureWithValue(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureValue:
      return scalar_value(c, read_feature_with_value<FeatureValue, FeatureValue>(e));
    default:
      return kind_mismatch(Types::FeatureValue, e);
  }
}

Result reflect_FeatureValue_value(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FeatureValue:
      return scalar_value(c, read_value<FeatureValue, FeatureValue>(e));
    default:
      return kind_mismatch(Types::FeatureValue, e);
  }
}

Result reflect_Flow_payloadType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
      return list_value(c, read_payload_types<Flow, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_shared_payload_types<Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_payload_types<FlowMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Flow_targetInputFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
    case Types::SuccessionFlow:
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return flow_end_feature_value<1>(e, c);
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Flow_sourceOutputFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
    case Types::SuccessionFlow:
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return flow_end_feature_value<0>(e, c);
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Flow_flowEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
      return list_value(c, read_flow_ends<Flow, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);
    case Types::SuccessionFlow:
      return list_value(c, read_shared_flow_ends<Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_flow_ends<FlowMixin>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Flow_payloadFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
      return scalar_value(c, read_payload_feature<Flow, Flow>(e));
    case Types::SuccessionFlow:
      return scalar_value(c, read_shared_payload_feature<Flow>(e));
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_shared_payload_feature<FlowMixin>(e));
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Flow_interaction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Flow:
      return list_value(c, read_interactions<Flow, Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlow:
      return list_value(c, read_shared_interactions<Flow>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_interactions<FlowMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Flow, e);
  }
}

Result reflect_Function_isModelLevelEvaluable(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Function:
      return scalar_value(c, read_is_model_level_evaluable<Function, Function>(e));
    case Types::Predicate:
      return scalar_value(c, read_shared_is_model_level_evaluable<Function>(e));
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewpointDefinition:
      return scalar_value(c, read_shared_is_model_level_evaluable<FunctionMixin>(e));
    default:
      return kind_mismatch(Types::Function, e);
  }
}

Result reflect_Function_expression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Function:
      return list_value(c, read_expressions<Function, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);
    case Types::Predicate:
      return list_value(c, read_shared_expressions<Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_expressions<FunctionMixin>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::Function, e);
  }
}

Result reflect_Function_result(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Function:
      return scalar_value(c, read_result<Function, Function>(e));
    case Types::Predicate:
      return scalar_value(c, read_shared_result<Function>(e));
    case Types::ConstraintDefinition:
    case Types::RequirementDefinition:
    case Types::ConcernDefinition:
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::ViewpointDefinition:
      return scalar_value(c, read_shared_result<FunctionMixin>(e));
    default:
      return kind_mismatch(Types::Function, e);
  }
}

Result reflect_IndexExpression_operator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::IndexExpression:
      return scalar_value(c, read_shared_operator_kind<OperatorExpression>(e));
    default:
      return kind_mismatch(Types::IndexExpression, e);
  }
}

Result reflect_InstantiationExpression_argument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::FeatureChainExpression:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return list_value(c, read_shared_arguments<InstantiationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::InstantiationExpression, e);
  }
}

Result reflect_InstantiationExpression_instantiatedType(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::InvocationExpression:
    case Types::ConstructorExpression:
    case Types::OperatorExpression:
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::FeatureChainExpression:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_instantiated_type<InstantiationExpression>(e));
    default:
      return kind_mismatch(Types::InstantiationExpression, e);
  }
}

Result reflect_Invariant_isNegated(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Invariant:
      return scalar_value(c, read_is_negated<Invariant, Invariant>(e));
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_is_negated<InvariantMixin>(e));
    default:
      return kind_mismatch(Types::Invariant, e);
  }
}

Result reflect_LibraryPackage_isStandard(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::LibraryPackage:
      return scalar_value(c, read_is_standard<LibraryPackage, LibraryPackage>(e));
    default:
      return kind_mismatch(Types::LibraryPackage, e);
  }
}

Result reflect_LiteralBoolean_value(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::LiteralBoolean:
      return scalar_value(c, read_value<LiteralBoolean, LiteralBoolean>(e));
    default:
      return kind_mismatch(Types::LiteralBoolean, e);
  }
}

Result reflect_LiteralInteger_value(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::LiteralInteger:
      return scalar_value(c, read_value<LiteralInteger, LiteralInteger>(e));
    default:
      return kind_mismatch(Types::LiteralInteger, e);
  }
}

Result reflect_LiteralRational_value(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::LiteralRational:
      return scalar_value(c, read_value<LiteralRational, LiteralRational>(e));
    default:
      return kind_mismatch(Types::LiteralRational, e);
  }
}

Result reflect_LiteralString_value(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::LiteralString:
      return scalar_value(c, read_value<LiteralString, LiteralString>(e));
    default:
      return kind_mismatch(Types::LiteralString, e);
  }
}

Result reflect_MetadataAccessExpression_referencedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MetadataAccessExpression:
      return scalar_value(c, read_referenced_element<MetadataAccessExpression, MetadataAccessExpression>(e));
    default:
      return kind_mismatch(Types::MetadataAccessExpression, e);
  }
}

Result reflect_MetadataFeature_metaclass(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MetadataFeature:
      return scalar_value(c, read_metaclass<MetadataFeature, MetadataFeature>(e));
    case Types::MetadataUsage:
      return scalar_value(c, read_metaclass<MetadataFeatureMixin, MetadataUsage>(e));
    default:
      return kind_mismatch(Types::MetadataFeature, e);
  }
}

Result reflect_MultiplicityRange_lowerBound(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MultiplicityRange:
      return scalar_value(c, read_lower_bound<MultiplicityRange, MultiplicityRange>(e));
    default:
      return kind_mismatch(Types::MultiplicityRange, e);
  }
}

Result reflect_MultiplicityRange_upperBound(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MultiplicityRange:
      return scalar_value(c, read_upper_bound<MultiplicityRange, MultiplicityRange>(e));
    default:
      return kind_mismatch(Types::MultiplicityRange, e);
  }
}

Result reflect_MultiplicityRange_bound(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MultiplicityRange:
      return list_value(c, read_bounds<MultiplicityRange, MultiplicityRange>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Expression);
    default:
      return kind_mismatch(Types::MultiplicityRange, e);
  }
}

Result reflect_OperatorExpression_operator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OperatorExpression:
      return scalar_value(c, read_operator_kind<OperatorExpression, OperatorExpression>(e));
    case Types::SelectExpression:
    case Types::CollectExpression:
    case Types::FeatureChainExpression:
    case Types::IndexExpression:
      return scalar_value(c, read_shared_operator_kind<OperatorExpression>(e));
    default:
      return kind_mismatch(Types::OperatorExpression, e);
  }
}

Result reflect_Package_filterCondition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Package:
    case Types::LibraryPackage:
      return filter_conditions_value(e, c);
    default:
      return kind_mismatch(Types::Package, e);
  }
}

Result reflect_ParameterMembership_ownedMemberParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ParameterMembership:
      return scalar_value(c, read_owned_member_parameter<ParameterMembership, ParameterMembership>(e));
    case Types::ReturnParameterMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership:
      return scalar_value(c, read_shared_owned_member_parameter<ParameterMembership>(e));
    default:
      return kind_mismatch(Types::ParameterMembership, e);
  }
}

Result reflect_ResultExpressionMembership_ownedResultExpression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ResultExpressionMembership:
      return scalar_value(c, read_owned_result_expression<ResultExpressionMembership, ResultExpressionMembership>(e));
    default:
      return kind_mismatch(Types::ResultExpressionMembership, e);
  }
}

Result reflect_SelectExpression_operator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SelectExpression:
      return scalar_value(c, read_shared_operator_kind<OperatorExpression>(e));
    default:
      return kind_mismatch(Types::SelectExpression, e);
  }
}

Result reflect_Step_behavior(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Step:
      return list_value(c, read_behaviors<Step, Step>(e), false, KindSet::all(), KindSet::all());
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
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return list_value(c, read_shared_behaviors<Step>(e), false, KindSet::all(), KindSet::all());
    case Types::Flow:
    case Types::SuccessionFlow:
    case Types::ActionUsage:
    case Types::FlowUsage:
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
    case Types::ViewpointUsage:
    case Types::SuccessionFlowUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_behaviors<StepMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Step, e);
  }
}

Result reflect_Step_parameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Step:
      return list_value(c, read_parameters<Step, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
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
    case Types::BooleanExpression:
    case Types::Invariant:
    case Types::TriggerInvocationExpression:
    case Types::IndexExpression:
      return list_value(c, read_shared_parameters<Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    case Types::Flow:
    case Types::SuccessionFlow:
    case Types::ActionUsage:
    case Types::FlowUsage:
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
    case Types::ViewpointUsage:
    case Types::SuccessionFlowUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_parameters<StepMixin>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);
    default:
      return kind_mismatch(Types::Step, e);
  }
}

Result reflect_AcceptActionUsage_receiverArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AcceptActionUsage:
      return scalar_value(c, read_receiver_argument<AcceptActionUsage, AcceptActionUsage>(e));
    default:
      return kind_mismatch(Types::AcceptActionUsage, e);
  }
}

Result reflect_AcceptActionUsage_payloadParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AcceptActionUsage:
      return scalar_value(c, read_payload_parameter<AcceptActionUsage, AcceptActionUsage>(e));
    default:
      return kind_mismatch(Types::AcceptActionUsage, e);
  }
}

Result reflect_AcceptActionUsage_payloadArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AcceptActionUsage:
      return scalar_value(c, read_payload_argument<AcceptActionUsage, AcceptActionUsage>(e));
    default:
      return kind_mismatch(Types::AcceptActionUsage, e);
  }
}

Result reflect_ActionDefinition_action(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ActionDefinition:
      return list_value(c, read_actions<ActionDefinition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    case Types::CalculationDefinition:
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
    case Types::FlowDefinition:
    case Types::StateDefinition:
      return list_value(c, read_shared_actions<ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::ActionDefinition, e);
  }
}

Result reflect_ActionUsage_actionDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ActionUsage:
      return list_value(c, read_action_definitions<ActionUsage, ActionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_action_definitions<ActionUsageMixin>(e), false, KindSet::all(), KindSet::all());
    case Types::StateUsage:
    case Types::TransitionUsage:
    case Types::AcceptActionUsage:
    case Types::CalculationUsage:
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::JoinNode:
    case Types::ForkNode:
    case Types::MergeNode:
    case Types::ForLoopActionUsage:
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_action_definitions<ActionUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::ActionUsage, e);
  }
}

Result reflect_ActorMembership_ownedActorParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ActorMembership:
      return scalar_value(c, read_owned_actor_parameter<ActorMembership, ActorMembership>(e));
    default:
      return kind_mismatch(Types::ActorMembership, e);
  }
}

Result reflect_AllocationDefinition_allocation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AllocationDefinition:
      return list_value(c, read_allocations<AllocationDefinition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);
    default:
      return kind_mismatch(Types::AllocationDefinition, e);
  }
}

Result reflect_AllocationUsage_allocationDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AllocationUsage:
      return list_value(c, read_allocation_definitions<AllocationUsage, AllocationUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::AllocationUsage, e);
  }
}

Result reflect_AnalysisCaseDefinition_resultExpression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AnalysisCaseDefinition:
      return scalar_value(c, read_result_expression<AnalysisCaseDefinition, AnalysisCaseDefinition>(e));
    default:
      return kind_mismatch(Types::AnalysisCaseDefinition, e);
  }
}

Result reflect_AnalysisCaseUsage_analysisCaseDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AnalysisCaseUsage:
      return scalar_value(c, read_analysis_case_definition<AnalysisCaseUsage, AnalysisCaseUsage>(e));
    default:
      return kind_mismatch(Types::AnalysisCaseUsage, e);
  }
}

Result reflect_AnalysisCaseUsage_resultExpression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AnalysisCaseUsage:
      return scalar_value(c, read_result_expression<AnalysisCaseUsage, AnalysisCaseUsage>(e));
    default:
      return kind_mismatch(Types::AnalysisCaseUsage, e);
  }
}

Result reflect_AssertConstraintUsage_assertedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AssertConstraintUsage:
      return scalar_value(c, read_asserted_constraint<AssertConstraintUsage, AssertConstraintUsage>(e));
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_asserted_constraint<AssertConstraintUsageMixin>(e));
    default:
      return kind_mismatch(Types::AssertConstraintUsage, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
