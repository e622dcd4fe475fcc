// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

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

Result reflect_RequirementDefinition_stakeholderParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return list_value(c, read_stakeholder_parameters<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_stakeholder_parameters<RequirementDefinition>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_assumedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return list_value(c, read_assumed_constraints<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_assumed_constraints<RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_requiredConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return list_value(c, read_required_constraints<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_required_constraints<RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementDefinition_framedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementDefinition:
      return list_value(c, read_framed_concerns<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);
    case Types::ConcernDefinition:
    case Types::ViewpointDefinition:
      return list_value(c, read_shared_framed_concerns<RequirementDefinition>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);
    default:
      return kind_mismatch(Types::RequirementDefinition, e);
  }
}

Result reflect_RequirementUsage_reqId(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return scalar_value(c, read_req_id<RequirementUsage, RequirementUsage>(e));
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_req_id<RequirementUsage>(e));
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_text(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return texts_value(c, read_texts<RequirementUsage, RequirementUsage>(e));
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return texts_value(c, read_shared_texts<RequirementUsage>(e));
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_requirementDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return scalar_value(c, read_requirement_definition<RequirementUsage, RequirementUsage>(e));
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_requirement_definition<RequirementUsage>(e));
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_requiredConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return list_value(c, read_required_constraints<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return list_value(c, read_shared_required_constraints<RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_assumedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return list_value(c, read_assumed_constraints<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return list_value(c, read_shared_assumed_constraints<RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_subjectParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return scalar_value(c, read_subject_parameter<RequirementUsage, RequirementUsage>(e));
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_shared_subject_parameter<RequirementUsage>(e));
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_framedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return list_value(c, read_framed_concerns<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return list_value(c, read_shared_framed_concerns<RequirementUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_actorParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return list_value(c, read_actor_parameters<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return list_value(c, read_shared_actor_parameters<RequirementUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementUsage_stakeholderParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementUsage:
      return list_value(c, read_stakeholder_parameters<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);
    case Types::ConcernUsage:
    case Types::ViewpointUsage:
    case Types::SatisfyRequirementUsage:
      return list_value(c, read_shared_stakeholder_parameters<RequirementUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);
    default:
      return kind_mismatch(Types::RequirementUsage, e);
  }
}

Result reflect_RequirementVerificationMembership_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementVerificationMembership:
      return scalar_value(c, read_shared_kind<RequirementConstraintMembership>(e));
    default:
      return kind_mismatch(Types::RequirementVerificationMembership, e);
  }
}

Result reflect_RequirementVerificationMembership_ownedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementVerificationMembership:
      return scalar_value(c, read_owned_requirement<RequirementVerificationMembership, RequirementVerificationMembership>(e));
    default:
      return kind_mismatch(Types::RequirementVerificationMembership, e);
  }
}

Result reflect_RequirementVerificationMembership_verifiedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::RequirementVerificationMembership:
      return scalar_value(c, read_verified_requirement<RequirementVerificationMembership, RequirementVerificationMembership>(e));
    default:
      return kind_mismatch(Types::RequirementVerificationMembership, e);
  }
}

Result reflect_SatisfyRequirementUsage_satisfiedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_satisfied_requirement<SatisfyRequirementUsage, SatisfyRequirementUsage>(e));
    default:
      return kind_mismatch(Types::SatisfyRequirementUsage, e);
  }
}

Result reflect_SatisfyRequirementUsage_satisfyingFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SatisfyRequirementUsage:
      return scalar_value(c, read_satisfying_feature<SatisfyRequirementUsage, SatisfyRequirementUsage>(e));
    default:
      return kind_mismatch(Types::SatisfyRequirementUsage, e);
  }
}

Result reflect_SendActionUsage_receiverArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SendActionUsage:
      return scalar_value(c, read_receiver_argument<SendActionUsage, SendActionUsage>(e));
    default:
      return kind_mismatch(Types::SendActionUsage, e);
  }
}

Result reflect_SendActionUsage_payloadArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SendActionUsage:
      return scalar_value(c, read_payload_argument<SendActionUsage, SendActionUsage>(e));
    default:
      return kind_mismatch(Types::SendActionUsage, e);
  }
}

Result reflect_SendActionUsage_senderArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SendActionUsage:
      return scalar_value(c, read_sender_argument<SendActionUsage, SendActionUsage>(e));
    default:
      return kind_mismatch(Types::SendActionUsage, e);
  }
}

Result reflect_StakeholderMembership_ownedStakeholderParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StakeholderMembership:
      return scalar_value(c, read_owned_stakeholder_parameter<StakeholderMembership, StakeholderMembership>(e));
    default:
      return kind_mismatch(Types::StakeholderMembership, e);
  }
}

Result reflect_StateDefinition_isParallel(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateDefinition:
      return scalar_value(c, read_is_parallel<StateDefinition, StateDefinition>(e));
    default:
      return kind_mismatch(Types::StateDefinition, e);
  }
}

Result reflect_StateDefinition_state(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateDefinition:
      return list_value(c, read_states<StateDefinition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);
    default:
      return kind_mismatch(Types::StateDefinition, e);
  }
}

Result reflect_StateDefinition_entryAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateDefinition:
      return scalar_value(c, read_entry_action<StateDefinition, StateDefinition>(e));
    default:
      return kind_mismatch(Types::StateDefinition, e);
  }
}

Result reflect_StateDefinition_doAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateDefinition:
      return scalar_value(c, read_do_action<StateDefinition, StateDefinition>(e));
    default:
      return kind_mismatch(Types::StateDefinition, e);
  }
}

Result reflect_StateDefinition_exitAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateDefinition:
      return scalar_value(c, read_exit_action<StateDefinition, StateDefinition>(e));
    default:
      return kind_mismatch(Types::StateDefinition, e);
  }
}

Result reflect_StateSubactionMembership_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateSubactionMembership:
      return scalar_value(c, read_kind<StateSubactionMembership, StateSubactionMembership>(e));
    default:
      return kind_mismatch(Types::StateSubactionMembership, e);
  }
}

Result reflect_StateSubactionMembership_action(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateSubactionMembership:
      return scalar_value(c, read_action<StateSubactionMembership, StateSubactionMembership>(e));
    default:
      return kind_mismatch(Types::StateSubactionMembership, e);
  }
}

Result reflect_StateUsage_isParallel(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateUsage:
      return scalar_value(c, read_is_parallel<StateUsage, StateUsage>(e));
    case Types::ExhibitStateUsage:
      return scalar_value(c, read_shared_is_parallel<StateUsage>(e));
    default:
      return kind_mismatch(Types::StateUsage, e);
  }
}

Result reflect_StateUsage_stateDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateUsage:
      return list_value(c, read_state_definitions<StateUsage, StateUsage>(e), false, KindSet::all(), KindSet::all());
    case Types::ExhibitStateUsage:
      return list_value(c, read_shared_state_definitions<StateUsage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::StateUsage, e);
  }
}

Result reflect_StateUsage_entryAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateUsage:
      return scalar_value(c, read_entry_action<StateUsage, StateUsage>(e));
    case Types::ExhibitStateUsage:
      return scalar_value(c, read_shared_entry_action<StateUsage>(e));
    default:
      return kind_mismatch(Types::StateUsage, e);
  }
}

Result reflect_StateUsage_doAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateUsage:
      return scalar_value(c, read_do_action<StateUsage, StateUsage>(e));
    case Types::ExhibitStateUsage:
      return scalar_value(c, read_shared_do_action<StateUsage>(e));
    default:
      return kind_mismatch(Types::StateUsage, e);
  }
}

Result reflect_StateUsage_exitAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::StateUsage:
      return scalar_value(c, read_exit_action<StateUsage, StateUsage>(e));
    case Types::ExhibitStateUsage:
      return scalar_value(c, read_shared_exit_action<StateUsage>(e));
    default:
      return kind_mismatch(Types::StateUsage, e);
  }
}

Result reflect_SubjectMembership_ownedSubjectParameter(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::SubjectMembership:
      return scalar_value(c, read_owned_subject_parameter<SubjectMembership, SubjectMembership>(e));
    default:
      return kind_mismatch(Types::SubjectMembership, e);
  }
}

Result reflect_TerminateActionUsage_terminatedOccurrenceArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TerminateActionUsage:
      return scalar_value(c, read_terminated_occurrence_argument<TerminateActionUsage, TerminateActionUsage>(e));
    default:
      return kind_mismatch(Types::TerminateActionUsage, e);
  }
}

Result reflect_TransitionFeatureMembership_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_kind<TransitionFeatureMembership, TransitionFeatureMembership>(e));
    default:
      return kind_mismatch(Types::TransitionFeatureMembership, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
