// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Reflection accessors (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"
#include "sysml.interpreter/generated/reflection_reads.hpp"

namespace vorlan::sysml::vm::detail::generated {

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

Result reflect_TransitionFeatureMembership_transitionFeature(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionFeatureMembership:
      return scalar_value(c, read_transition_feature<TransitionFeatureMembership, TransitionFeatureMembership>(e));
    default:
      return kind_mismatch(Types::TransitionFeatureMembership, e);
  }
}

Result reflect_TransitionUsage_source(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return scalar_value(c, read_source<TransitionUsage, TransitionUsage>(e));
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TransitionUsage_target(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return scalar_value(c, read_target<TransitionUsage, TransitionUsage>(e));
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TransitionUsage_triggerAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return list_value(c, read_trigger_actions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::AcceptActionUsage);
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TransitionUsage_guardExpression(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return list_value(c, read_guard_expressions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::Expression);
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TransitionUsage_effectAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return list_value(c, read_effect_actions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::ActionUsage);
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TransitionUsage_succession(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TransitionUsage:
      return scalar_value(c, read_succession<TransitionUsage, TransitionUsage>(e));
    default:
      return kind_mismatch(Types::TransitionUsage, e);
  }
}

Result reflect_TriggerInvocationExpression_kind(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::TriggerInvocationExpression:
      return scalar_value(c, read_kind<TriggerInvocationExpression, TriggerInvocationExpression>(e));
    default:
      return kind_mismatch(Types::TriggerInvocationExpression, e);
  }
}

Result reflect_Usage_isVariation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return scalar_value(c, read_is_variation<Usage, Usage>(e));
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return scalar_value(c, read_shared_is_variation<Usage>(e));
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_mayTimeVary(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return scalar_value(c, read_may_time_vary<Usage, Usage>(e));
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return scalar_value(c, read_shared_may_time_vary<Usage>(e));
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_isReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return scalar_value(c, read_is_reference<Usage, Usage>(e));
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return scalar_value(c, read_shared_is_reference<Usage>(e));
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_variant(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_variants<Usage, Usage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_variants<Usage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_variantMembership(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_variant_memberships<Usage, Usage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_variant_memberships<Usage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_owningDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return scalar_value(c, read_owning_definition<Usage, Usage>(e));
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return scalar_value(c, read_shared_owning_definition<Usage>(e));
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_owningUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return scalar_value(c, read_owning_usage<Usage, Usage>(e));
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return scalar_value(c, read_shared_owning_usage<Usage>(e));
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_definition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_definitions<Usage, Usage>(e), false, KindSet::all(), KindSet::all());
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_definitions<Usage>(e), false, KindSet::all(), KindSet::all());
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_usage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_usages<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_directedUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_directed_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_directed_usages<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_usages<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedReference(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_references<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_references<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedAttribute(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_attributes<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_attributes<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedEnumeration(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_enumerations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_enumerations<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedOccurrence(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_occurrences<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_occurrences<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedItem(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_items<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_items<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedPart(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_part_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_part_usages<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedPort(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_ports<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_ports<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedConnection(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_connections<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_connections<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedFlow(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_flows<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_flows<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedInterface(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_interfaces<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_interfaces<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedAllocation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_allocations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_allocations<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedAction(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_action_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_action_usages<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedState(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_states<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_states<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedTransition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_transitions<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_transitions<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedCalculation(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_calculations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_calculations<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedConstraint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_constraints<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_constraints<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_requirements<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_requirements<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedConcern(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_concerns<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_concerns<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_cases<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedAnalysisCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_analysis_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_analysis_cases<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedVerificationCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_verification_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_verification_cases<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedUseCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_use_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_use_cases<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedView(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_views<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_views<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedViewpoint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_viewpoints<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_viewpoints<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_renderings<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_renderings<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_Usage_nestedMetadata(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::Usage:
      return list_value(c, read_nested_metadata<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);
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
    case Types::AssignmentActionUsage:
    case Types::IfActionUsage:
    case Types::SendActionUsage:
    case Types::PerformActionUsage:
    case Types::DecisionNode:
    case Types::WhileLoopActionUsage:
    case Types::ExhibitStateUsage:
    case Types::IncludeUseCaseUsage:
    case Types::TerminateActionUsage:
      return list_value(c, read_shared_nested_metadata<Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);
    default:
      return kind_mismatch(Types::Usage, e);
  }
}

Result reflect_UseCaseDefinition_includedUseCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::UseCaseDefinition:
      return list_value(c, read_included_use_cases<UseCaseDefinition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);
    default:
      return kind_mismatch(Types::UseCaseDefinition, e);
  }
}

Result reflect_UseCaseUsage_useCaseDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::UseCaseUsage:
      return scalar_value(c, read_use_case_definition<UseCaseUsage, UseCaseUsage>(e));
    case Types::IncludeUseCaseUsage:
      return scalar_value(c, read_shared_use_case_definition<UseCaseUsage>(e));
    default:
      return kind_mismatch(Types::UseCaseUsage, e);
  }
}

Result reflect_UseCaseUsage_includedUseCase(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::UseCaseUsage:
      return list_value(c, read_included_use_cases<UseCaseUsage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);
    case Types::IncludeUseCaseUsage:
      return list_value(c, read_shared_included_use_cases<UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);
    default:
      return kind_mismatch(Types::UseCaseUsage, e);
  }
}

Result reflect_VariantMembership_ownedVariantUsage(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::VariantMembership:
      return scalar_value(c, read_owned_variant_usage<VariantMembership, VariantMembership>(e));
    default:
      return kind_mismatch(Types::VariantMembership, e);
  }
}

Result reflect_VerificationCaseDefinition_verifiedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::VerificationCaseDefinition:
      return list_value(c, read_verified_requirements<VerificationCaseDefinition, VerificationCaseDefinition>(e), false, metamodel_kinds::RequirementVerificationMembership, metamodel_kinds::RequirementUsage);
    default:
      return kind_mismatch(Types::VerificationCaseDefinition, e);
  }
}

Result reflect_VerificationCaseUsage_verificationCaseDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::VerificationCaseUsage:
      return scalar_value(c, read_verification_case_definition<VerificationCaseUsage, VerificationCaseUsage>(e));
    default:
      return kind_mismatch(Types::VerificationCaseUsage, e);
  }
}

Result reflect_VerificationCaseUsage_verifiedRequirement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::VerificationCaseUsage:
      return list_value(c, read_verified_requirements<VerificationCaseUsage, VerificationCaseUsage>(e), false, metamodel_kinds::RequirementVerificationMembership, metamodel_kinds::RequirementUsage);
    default:
      return kind_mismatch(Types::VerificationCaseUsage, e);
  }
}

Result reflect_ViewDefinition_view(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewDefinition:
      return list_value(c, read_views<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);
    default:
      return kind_mismatch(Types::ViewDefinition, e);
  }
}

Result reflect_ViewDefinition_satisfiedViewpoint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewDefinition:
      return list_value(c, read_satisfied_viewpoints<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
    default:
      return kind_mismatch(Types::ViewDefinition, e);
  }
}

Result reflect_ViewDefinition_viewRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewDefinition:
      return scalar_value(c, read_view_rendering<ViewDefinition, ViewDefinition>(e));
    default:
      return kind_mismatch(Types::ViewDefinition, e);
  }
}

Result reflect_ViewDefinition_viewCondition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewDefinition:
      return list_value(c, read_view_conditions<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::ElementFilterMembership, metamodel_kinds::Expression);
    default:
      return kind_mismatch(Types::ViewDefinition, e);
  }
}

Result reflect_ViewRenderingMembership_ownedRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewRenderingMembership:
      return scalar_value(c, read_owned_rendering<ViewRenderingMembership, ViewRenderingMembership>(e));
    default:
      return kind_mismatch(Types::ViewRenderingMembership, e);
  }
}

Result reflect_ViewRenderingMembership_referencedRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewRenderingMembership:
      return scalar_value(c, read_referenced_rendering<ViewRenderingMembership, ViewRenderingMembership>(e));
    default:
      return kind_mismatch(Types::ViewRenderingMembership, e);
  }
}

Result reflect_ViewUsage_viewDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewUsage:
      return scalar_value(c, read_view_definition<ViewUsage, ViewUsage>(e));
    default:
      return kind_mismatch(Types::ViewUsage, e);
  }
}

Result reflect_ViewUsage_satisfiedViewpoint(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewUsage:
      return list_value(c, read_satisfied_viewpoints<ViewUsage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);
    default:
      return kind_mismatch(Types::ViewUsage, e);
  }
}

Result reflect_ViewUsage_exposedElement(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewUsage:
      return list_value(c, read_exposed_elements<ViewUsage, ViewUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);
    default:
      return kind_mismatch(Types::ViewUsage, e);
  }
}

Result reflect_ViewUsage_viewRendering(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewUsage:
      return scalar_value(c, read_view_rendering<ViewUsage, ViewUsage>(e));
    default:
      return kind_mismatch(Types::ViewUsage, e);
  }
}

Result reflect_ViewUsage_viewCondition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewUsage:
      return list_value(c, read_view_conditions<ViewUsage, ViewUsage>(e), false, metamodel_kinds::ElementFilterMembership, metamodel_kinds::Expression);
    default:
      return kind_mismatch(Types::ViewUsage, e);
  }
}

Result reflect_ViewpointDefinition_viewpointStakeholder(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewpointDefinition:
      return viewpoint_stakeholders_value(e, c);
    default:
      return kind_mismatch(Types::ViewpointDefinition, e);
  }
}

Result reflect_ViewpointUsage_viewpointDefinition(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewpointUsage:
      return scalar_value(c, read_viewpoint_definition<ViewpointUsage, ViewpointUsage>(e));
    default:
      return kind_mismatch(Types::ViewpointUsage, e);
  }
}

Result reflect_ViewpointUsage_viewpointStakeholder(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::ViewpointUsage:
      return viewpoint_stakeholders_value(e, c);
    default:
      return kind_mismatch(Types::ViewpointUsage, e);
  }
}

Result reflect_WhileLoopActionUsage_whileArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::WhileLoopActionUsage:
      return scalar_value(c, read_while_argument<WhileLoopActionUsage, WhileLoopActionUsage>(e));
    default:
      return kind_mismatch(Types::WhileLoopActionUsage, e);
  }
}

Result reflect_WhileLoopActionUsage_untilArgument(const Element& e, const Context& c) {
  switch (e.type_id()) {
    case Types::WhileLoopActionUsage:
      return scalar_value(c, read_until_argument<WhileLoopActionUsage, WhileLoopActionUsage>(e));
    default:
      return kind_mismatch(Types::WhileLoopActionUsage, e);
  }
}

}  // namespace vorlan::sysml::vm::detail::generated
