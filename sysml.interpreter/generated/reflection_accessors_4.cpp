// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_AssignmentActionUsage_targetArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AssignmentActionUsage:
      return scalar_value(c, read_target_argument<AssignmentActionUsage, AssignmentActionUsage>(e));
    default:
      return kind_mismatch(Types::AssignmentActionUsage, e);
  }
}

Result reflect_AssignmentActionUsage_valueExpression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AssignmentActionUsage:
      return scalar_value(c, read_value_expression<AssignmentActionUsage, AssignmentActionUsage>(e));
    default:
      return kind_mismatch(Types::AssignmentActionUsage, e);
  }
}

Result reflect_AssignmentActionUsage_referent(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AssignmentActionUsage:
      return scalar_value(c, read_referent<AssignmentActionUsage, AssignmentActionUsage>(e));
    default:
      return kind_mismatch(Types::AssignmentActionUsage, e);
  }
}

Result reflect_AttributeUsage_isReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AttributeUsage:
    case Types::EnumerationUsage:
      return scalar_value(c, read_shared_is_reference<Usage>(e));
    default:
      return kind_mismatch(Types::AttributeUsage, e);
  }
}

Result reflect_AttributeUsage_attributeDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::AttributeUsage:
      return list_value(c, read_attribute_definitions<AttributeUsage, AttributeUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::EnumerationUsage:
      return list_value(c, read_shared_attribute_definitions<AttributeUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::AttributeUsage, e);
  }
}

Result reflect_CalculationDefinition_calculation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CalculationDefinition:
      return list_value(c, read_calculations<CalculationDefinition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
    case Types::CaseDefinition:
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
      return list_value(c, read_shared_calculations<CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
    default:
      return kind_mismatch(Types::CalculationDefinition, e);
  }
}

Result reflect_CalculationUsage_calculationDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CalculationUsage:
      return scalar_value(c, read_calculation_definition<CalculationUsage, CalculationUsage>(e));
    case Types::CaseUsage:
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_calculation_definition<CalculationUsage>(e));
    default:
      return kind_mismatch(Types::CalculationUsage, e);
  }
}

Result reflect_CaseDefinition_objectiveRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseDefinition:
      return scalar_value(c, read_objective_requirement<CaseDefinition, CaseDefinition>(e));
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
      return scalar_value(c, read_shared_objective_requirement<CaseDefinition>(e));
    default:
      return kind_mismatch(Types::CaseDefinition, e);
  }
}

Result reflect_CaseDefinition_subjectParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseDefinition:
      return scalar_value(c, read_subject_parameter<CaseDefinition, CaseDefinition>(e));
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
      return scalar_value(c, read_shared_subject_parameter<CaseDefinition>(e));
    default:
      return kind_mismatch(Types::CaseDefinition, e);
  }
}

Result reflect_CaseDefinition_actorParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseDefinition:
      return list_value(c, read_actor_parameters<CaseDefinition, CaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    case Types::AnalysisCaseDefinition:
    case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition:
      return list_value(c, read_shared_actor_parameters<CaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::CaseDefinition, e);
  }
}

Result reflect_CaseUsage_objectiveRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseUsage:
      return scalar_value(c, read_objective_requirement<CaseUsage, CaseUsage>(e));
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_objective_requirement<CaseUsage>(e));
    default:
      return kind_mismatch(Types::CaseUsage, e);
  }
}

Result reflect_CaseUsage_caseDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseUsage:
      return scalar_value(c, read_case_definition<CaseUsage, CaseUsage>(e));
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_case_definition<CaseUsage>(e));
    default:
      return kind_mismatch(Types::CaseUsage, e);
  }
}

Result reflect_CaseUsage_subjectParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseUsage:
      return scalar_value(c, read_subject_parameter<CaseUsage, CaseUsage>(e));
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_subject_parameter<CaseUsage>(e));
    default:
      return kind_mismatch(Types::CaseUsage, e);
  }
}

Result reflect_CaseUsage_actorParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::CaseUsage:
      return list_value(c, read_actor_parameters<CaseUsage, CaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage:
    case Types::UseCaseUsage:
    case Types::IncludeUseCaseUsage:
      return list_value(c, read_shared_actor_parameters<CaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::CaseUsage, e);
  }
}

Result reflect_ConcernUsage_concernDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConcernUsage:
      return scalar_value(c, read_concern_definition<ConcernUsage, ConcernUsage>(e));
    default:
      return kind_mismatch(Types::ConcernUsage, e);
  }
}

Result reflect_ConjugatedPortDefinition_originalPortDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConjugatedPortDefinition:
      return scalar_value(c, read_original_port_definition<ConjugatedPortDefinition, ConjugatedPortDefinition>(e));
    default:
      return kind_mismatch(Types::ConjugatedPortDefinition, e);
  }
}

Result reflect_ConjugatedPortDefinition_ownedPortConjugator(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConjugatedPortDefinition:
      return scalar_value(c, read_owned_port_conjugator<ConjugatedPortDefinition, ConjugatedPortDefinition>(e));
    default:
      return kind_mismatch(Types::ConjugatedPortDefinition, e);
  }
}

Result reflect_ConjugatedPortTyping_conjugatedPortDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_conjugated_port_definition<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    default:
      return kind_mismatch(Types::ConjugatedPortTyping, e);
  }
}

Result reflect_ConjugatedPortTyping_portDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConjugatedPortTyping:
      return scalar_value(c, read_port_definition<ConjugatedPortTyping, ConjugatedPortTyping>(e));
    default:
      return kind_mismatch(Types::ConjugatedPortTyping, e);
  }
}

Result reflect_ConnectionDefinition_isSufficient(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConnectionDefinition:
    case Types::AllocationDefinition:
    case Types::InterfaceDefinition:
      return scalar_value(c, read_shared_is_sufficient<Type>(e));
    default:
      return kind_mismatch(Types::ConnectionDefinition, e);
  }
}

Result reflect_ConnectionDefinition_connectionEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConnectionDefinition:
      return list_value(c, read_connection_ends<ConnectionDefinition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    case Types::AllocationDefinition:
    case Types::InterfaceDefinition:
      return list_value(c, read_shared_connection_ends<ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::ConnectionDefinition, e);
  }
}

Result reflect_ConnectionUsage_connectionDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConnectionUsage:
      return list_value(c, read_connection_definitions<ConnectionUsage, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::InterfaceUsage:
    case Types::AllocationUsage:
      return list_value(c, read_shared_connection_definitions<ConnectionUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::ConnectionUsage, e);
  }
}

Result reflect_ConstraintUsage_constraintDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ConstraintUsage:
      return scalar_value(c, read_constraint_definition<ConstraintUsage, ConstraintUsage>(e));
    case Types::RequirementUsage:
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_constraint_definition<ConstraintUsage>(e));
    default:
      return kind_mismatch(Types::ConstraintUsage, e);
  }
}

Result reflect_Definition_isVariation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return scalar_value(c, read_is_variation<Definition, Definition>(e));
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
      return scalar_value(c, read_shared_is_variation<Definition>(e));
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_variant(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_variants<Definition, Definition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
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
      return list_value(c, read_shared_variants<Definition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_variantMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_variant_memberships<Definition, Definition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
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
      return list_value(c, read_shared_variant_memberships<Definition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_usage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
      return list_value(c, read_shared_usages<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_directedUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_directed_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
      return list_value(c, read_shared_directed_usages<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
      return list_value(c, read_shared_owned_usages<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_references<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);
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
      return list_value(c, read_shared_owned_references<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedAttribute(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_attributes<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);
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
      return list_value(c, read_shared_owned_attributes<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedEnumeration(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_enumerations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);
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
      return list_value(c, read_shared_owned_enumerations<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedOccurrence(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_occurrences<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);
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
      return list_value(c, read_shared_owned_occurrences<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedItem(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_items<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);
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
      return list_value(c, read_shared_owned_items<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedPart(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_part_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);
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
      return list_value(c, read_shared_owned_part_usages<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedPort(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_ports<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);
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
      return list_value(c, read_shared_owned_ports<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedConnection(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_connections<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);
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
      return list_value(c, read_shared_owned_connections<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedFlow(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_flows<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);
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
      return list_value(c, read_shared_owned_flows<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedInterface(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_interfaces<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);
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
      return list_value(c, read_shared_owned_interfaces<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedAllocation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_allocations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);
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
      return list_value(c, read_shared_owned_allocations<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_action_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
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
      return list_value(c, read_shared_owned_action_usages<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedState(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_states<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);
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
      return list_value(c, read_shared_owned_states<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedTransition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_transitions<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);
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
      return list_value(c, read_shared_owned_transitions<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedCalculation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_calculations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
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
      return list_value(c, read_shared_owned_calculations<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_constraints<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);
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
      return list_value(c, read_shared_owned_constraints<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_requirements<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);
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
      return list_value(c, read_shared_owned_requirements<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_concerns<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);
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
      return list_value(c, read_shared_owned_concerns<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);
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
      return list_value(c, read_shared_owned_cases<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedAnalysisCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_analysis_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);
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
      return list_value(c, read_shared_owned_analysis_cases<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedVerificationCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_verification_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);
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
      return list_value(c, read_shared_owned_verification_cases<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedUseCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_use_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);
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
      return list_value(c, read_shared_owned_use_cases<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedView(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_views<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);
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
      return list_value(c, read_shared_owned_views<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedViewpoint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_viewpoints<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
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
      return list_value(c, read_shared_owned_viewpoints<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_renderings<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);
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
      return list_value(c, read_shared_owned_renderings<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_Definition_ownedMetadata(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Definition:
      return list_value(c, read_owned_metadata<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);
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
      return list_value(c, read_shared_owned_metadata<Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);
    default:
      return kind_mismatch(Types::Definition, e);
  }
}

Result reflect_EnumerationDefinition_isVariation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EnumerationDefinition:
      return scalar_value(c, read_shared_is_variation<Definition>(e));
    default:
      return kind_mismatch(Types::EnumerationDefinition, e);
  }
}

Result reflect_EnumerationDefinition_enumeratedValue(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EnumerationDefinition:
      return list_value(c, read_enumerated_values<EnumerationDefinition, EnumerationDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::EnumerationUsage);
    default:
      return kind_mismatch(Types::EnumerationDefinition, e);
  }
}

Result reflect_EnumerationUsage_enumerationDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EnumerationUsage:
      return scalar_value(c, read_enumeration_definition<EnumerationUsage, EnumerationUsage>(e));
    default:
      return kind_mismatch(Types::EnumerationUsage, e);
  }
}

Result reflect_EventOccurrenceUsage_isReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EventOccurrenceUsage:
    case Types::PerformActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_is_reference<Usage>(e));
    default:
      return kind_mismatch(Types::EventOccurrenceUsage, e);
  }
}

Result reflect_EventOccurrenceUsage_eventOccurrence(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::EventOccurrenceUsage:
      return scalar_value(c, read_event_occurrence<EventOccurrenceUsage, EventOccurrenceUsage>(e));
    case Types::PerformActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_event_occurrence<EventOccurrenceUsageMixin>(e));
    default:
      return kind_mismatch(Types::EventOccurrenceUsage, e);
  }
}

Result reflect_ExhibitStateUsage_exhibitedState(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ExhibitStateUsage:
      return scalar_value(c, read_exhibited_state<ExhibitStateUsage, ExhibitStateUsage>(e));
    default:
      return kind_mismatch(Types::ExhibitStateUsage, e);
  }
}

Result reflect_Expose_visibility(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_visibility<Import>(e));
    default:
      return kind_mismatch(Types::Expose, e);
  }
}

Result reflect_Expose_isImportAll(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return scalar_value(c, read_shared_is_import_all<Import>(e));
    default:
      return kind_mismatch(Types::Expose, e);
  }
}

Result reflect_FlowDefinition_flowEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FlowDefinition:
      return list_value(c, read_flow_ends<FlowDefinition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::FlowDefinition, e);
  }
}

Result reflect_FlowUsage_flowDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FlowUsage:
      return list_value(c, read_flow_definitions<FlowUsage, FlowUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_flow_definitions<FlowUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::FlowUsage, e);
  }
}

Result reflect_ForLoopActionUsage_seqArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ForLoopActionUsage:
      return scalar_value(c, read_seq_argument<ForLoopActionUsage, ForLoopActionUsage>(e));
    default:
      return kind_mismatch(Types::ForLoopActionUsage, e);
  }
}

Result reflect_ForLoopActionUsage_loopVariable(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ForLoopActionUsage:
      return scalar_value(c, read_loop_variable<ForLoopActionUsage, ForLoopActionUsage>(e));
    default:
      return kind_mismatch(Types::ForLoopActionUsage, e);
  }
}

Result reflect_FramedConcernMembership_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FramedConcernMembership:
      return scalar_value(c, read_shared_kind<RequirementConstraintMembership>(e));
    default:
      return kind_mismatch(Types::FramedConcernMembership, e);
  }
}

Result reflect_FramedConcernMembership_ownedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FramedConcernMembership:
      return scalar_value(c, read_owned_concern<FramedConcernMembership, FramedConcernMembership>(e));
    default:
      return kind_mismatch(Types::FramedConcernMembership, e);
  }
}

Result reflect_FramedConcernMembership_referencedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::FramedConcernMembership:
      return scalar_value(c, read_referenced_concern<FramedConcernMembership, FramedConcernMembership>(e));
    default:
      return kind_mismatch(Types::FramedConcernMembership, e);
  }
}

Result reflect_IfActionUsage_elseAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::IfActionUsage:
      return scalar_value(c, read_else_action<IfActionUsage, IfActionUsage>(e));
    default:
      return kind_mismatch(Types::IfActionUsage, e);
  }
}

Result reflect_IfActionUsage_thenAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::IfActionUsage:
      return scalar_value(c, read_then_action<IfActionUsage, IfActionUsage>(e));
    default:
      return kind_mismatch(Types::IfActionUsage, e);
  }
}

Result reflect_IfActionUsage_ifArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::IfActionUsage:
      return scalar_value(c, read_if_argument<IfActionUsage, IfActionUsage>(e));
    default:
      return kind_mismatch(Types::IfActionUsage, e);
  }
}

Result reflect_IncludeUseCaseUsage_useCaseIncluded(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_use_case_included<IncludeUseCaseUsage, IncludeUseCaseUsage>(e));
    default:
      return kind_mismatch(Types::IncludeUseCaseUsage, e);
  }
}

Result reflect_InterfaceDefinition_interfaceEnd(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::InterfaceDefinition:
      return list_value(c, read_interface_ends<InterfaceDefinition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);
    default:
      return kind_mismatch(Types::InterfaceDefinition, e);
  }
}

Result reflect_InterfaceUsage_interfaceDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::InterfaceUsage:
      return list_value(c, read_interface_definitions<InterfaceUsage, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::InterfaceUsage, e);
  }
}

Result reflect_ItemUsage_itemDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ItemUsage:
      return list_value(c, read_item_definitions<ItemUsage, ItemUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::PartUsage:
    case Types::ViewUsage:
    case Types::RenderingUsage:
    case Types::MetadataUsage:
      return list_value(c, read_shared_item_definitions<ItemUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::AllocationUsage:
      return list_value(c, read_shared_item_definitions<ItemUsageMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::ItemUsage, e);
  }
}

Result reflect_LoopActionUsage_bodyAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ForLoopActionUsage:
    case Types::WhileLoopActionUsage:
      return scalar_value(c, read_shared_body_action<LoopActionUsage>(e));
    default:
      return kind_mismatch(Types::LoopActionUsage, e);
  }
}

Result reflect_MetadataUsage_metadataDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::MetadataUsage:
      return scalar_value(c, read_metadata_definition<MetadataUsage, MetadataUsage>(e));
    default:
      return kind_mismatch(Types::MetadataUsage, e);
  }
}

Result reflect_ObjectiveMembership_ownedObjectiveRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ObjectiveMembership:
      return scalar_value(c, read_owned_objective_requirement<ObjectiveMembership, ObjectiveMembership>(e));
    default:
      return kind_mismatch(Types::ObjectiveMembership, e);
  }
}

Result reflect_OccurrenceDefinition_isIndividual(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OccurrenceDefinition:
      return scalar_value(c, read_is_individual<OccurrenceDefinition, OccurrenceDefinition>(e));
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
      return scalar_value(c, read_shared_is_individual<OccurrenceDefinition>(e));
    default:
      return kind_mismatch(Types::OccurrenceDefinition, e);
  }
}

Result reflect_OccurrenceUsage_isIndividual(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OccurrenceUsage:
      return scalar_value(c, read_is_individual<OccurrenceUsage, OccurrenceUsage>(e));
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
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
      return scalar_value(c, read_shared_is_individual<OccurrenceUsage>(e));
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_shared_is_individual<OccurrenceUsageMixin>(e));
    default:
      return kind_mismatch(Types::OccurrenceUsage, e);
  }
}

Result reflect_OccurrenceUsage_portionKind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OccurrenceUsage:
      return scalar_value(c, read_portion_kind<OccurrenceUsage, OccurrenceUsage>(e));
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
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
      return scalar_value(c, read_shared_portion_kind<OccurrenceUsage>(e));
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_shared_portion_kind<OccurrenceUsageMixin>(e));
    default:
      return kind_mismatch(Types::OccurrenceUsage, e);
  }
}

Result reflect_OccurrenceUsage_occurrenceDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OccurrenceUsage:
      return list_value(c, read_occurrence_definitions<OccurrenceUsage, OccurrenceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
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
      return list_value(c, read_shared_occurrence_definitions<OccurrenceUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::SuccessionFlowUsage:
      return list_value(c, read_shared_occurrence_definitions<OccurrenceUsageMixin>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::OccurrenceUsage, e);
  }
}

Result reflect_OccurrenceUsage_individualDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::OccurrenceUsage:
      return scalar_value(c, read_individual_definition<OccurrenceUsage, OccurrenceUsage>(e));
    case Types::ItemUsage:
    case Types::PartUsage:
    case Types::PortUsage:
    case Types::ActionUsage:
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
      return scalar_value(c, read_shared_individual_definition<OccurrenceUsage>(e));
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::FlowUsage:
    case Types::AllocationUsage:
    case Types::SuccessionFlowUsage:
      return scalar_value(c, read_shared_individual_definition<OccurrenceUsageMixin>(e));
    default:
      return kind_mismatch(Types::OccurrenceUsage, e);
  }
}

Result reflect_PartUsage_partDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PartUsage:
      return list_value(c, read_part_definitions<PartUsage, PartUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ConnectionUsage:
    case Types::InterfaceUsage:
    case Types::AllocationUsage:
      return list_value(c, read_shared_part_definitions<PartUsageMixin>(e), false, KindSet::all(), KindSet::all());
    case Types::ViewUsage:
    case Types::RenderingUsage:
      return list_value(c, read_shared_part_definitions<PartUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::PartUsage, e);
  }
}

Result reflect_PerformActionUsage_performedAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PerformActionUsage:
      return scalar_value(c, read_performed_action<PerformActionUsage, PerformActionUsage>(e));
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_performed_action<PerformActionUsageMixin>(e));
    default:
      return kind_mismatch(Types::PerformActionUsage, e);
  }
}

Result reflect_PortConjugation_originalPortDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PortConjugation:
      return scalar_value(c, read_original_port_definition<PortConjugation, PortConjugation>(e));
    default:
      return kind_mismatch(Types::PortConjugation, e);
  }
}

Result reflect_PortConjugation_conjugatedPortDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PortConjugation:
      return scalar_value(c, read_conjugated_port_definition<PortConjugation, PortConjugation>(e));
    default:
      return kind_mismatch(Types::PortConjugation, e);
  }
}

Result reflect_PortDefinition_conjugatedPortDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PortDefinition:
      return scalar_value(c, read_conjugated_port_definition<PortDefinition, PortDefinition>(e));
    case Types::ConjugatedPortDefinition:
      return scalar_value(c, read_shared_conjugated_port_definition<PortDefinition>(e));
    default:
      return kind_mismatch(Types::PortDefinition, e);
  }
}

Result reflect_PortUsage_portDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::PortUsage:
      return list_value(c, read_port_definitions<PortUsage, PortUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::PortUsage, e);
  }
}

Result reflect_ReferenceUsage_isReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ReferenceUsage:
      return scalar_value(c, read_shared_is_reference<Usage>(e));
    default:
      return kind_mismatch(Types::ReferenceUsage, e);
  }
}

Result reflect_RenderingDefinition_rendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RenderingDefinition:
      return list_value(c, read_renderings<RenderingDefinition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);
    default:
      return kind_mismatch(Types::RenderingDefinition, e);
  }
}

Result reflect_RenderingUsage_renderingDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RenderingUsage:
      return scalar_value(c, read_rendering_definition<RenderingUsage, RenderingUsage>(e));
    default:
      return kind_mismatch(Types::RenderingUsage, e);
  }
}

Result reflect_RequirementConstraintMembership_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementConstraintMembership:
      return scalar_value(c, read_kind<RequirementConstraintMembership, RequirementConstraintMembership>(e));
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
      return scalar_value(c, read_shared_kind<RequirementConstraintMembership>(e));
    default:
      return kind_mismatch(Types::RequirementConstraintMembership, e);
  }
}

Result reflect_RequirementConstraintMembership_ownedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementConstraintMembership:
      return scalar_value(c, read_owned_constraint<RequirementConstraintMembership, RequirementConstraintMembership>(e));
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
      return scalar_value(c, read_shared_owned_constraint<RequirementConstraintMembership>(e));
    default:
      return kind_mismatch(Types::RequirementConstraintMembership, e);
  }
}

Result reflect_RequirementConstraintMembership_referencedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementConstraintMembership:
      return scalar_value(c, read_referenced_constraint<RequirementConstraintMembership, RequirementConstraintMembership>(e));
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
      return scalar_value(c, read_shared_referenced_constraint<RequirementConstraintMembership>(e));
    default:
      return kind_mismatch(Types::RequirementConstraintMembership, e);
  }
}

Result reflect_RequirementDefinition_reqId(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return scalar_value(c, read_req_id<RequirementDefinition, RequirementDefinition>(e));
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return scalar_value(c, read_shared_req_id<RequirementDefinition>(e));
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_text(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return texts_value(c, read_texts<RequirementDefinition, RequirementDefinition>(e));
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return texts_value(c, read_shared_texts<RequirementDefinition>(e));
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_subjectParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return scalar_value(c, read_subject_parameter<RequirementDefinition, RequirementDefinition>(e));
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return scalar_value(c, read_shared_subject_parameter<RequirementDefinition>(e));
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_actorParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return list_value(c, read_actor_parameters<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_actor_parameters<RequirementDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
