// The roles (implicit specialisation kinds) an element takes by its kind
// and its context: its owning type T, its owning relationship M, its owner
// O, its flags and its own typings. The first role comes from one table by
// kind; the whole list adds, per kind, the participant, occurrence, action,
// performance and requirement roles in a fixed order.
#include <algorithm>

#include "sema/implicit_supertypes.hpp"
#include "sema/rule_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/satisfy_requirement_usage.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

using K = ImplicitSpecializationKind;

bool in(const KindSet& set, const Element* element) noexcept {
  return element != nullptr && set.contains(element->type_id());
}
bool is_feature(const Element& element) noexcept { return kind_sets::implicit_features.contains(element.type_id()); }

const Feature* as_feature(const Type& element) noexcept {
  return is_feature(element) ? static_cast<const Feature*>(&element) : nullptr;
}
/// T: the owning type of a feature.
const Type* owning_type_of(const Type& element) noexcept {
  const Feature* feature = as_feature(element);
  return feature != nullptr ? feature->owning_type() : nullptr;
}
bool composite(const Type& element) noexcept {
  const Feature* feature = as_feature(element);
  return feature != nullptr && feature->is_composite();
}

bool typed_by(const Type& element, const KindSet& kinds) noexcept {
  const GenericRelatedElements& heritage = element.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::FeatureTyping && kinds.contains(heritage.element_kinds()[i])) {
      return true;
    }
  }
  return false;
}

/// T is of `kinds`, or T is a feature typed by one of them.
bool owner_is_or_typed_by(const Type* t, const KindSet& kinds) noexcept {
  if (t == nullptr) return false;
  if (kinds.contains(t->type_id())) return true;
  return is_feature(*t) && typed_by(*t, kinds);
}

bool is_object_part(const Type& e) noexcept {
  return composite(e) && owner_is_or_typed_by(owning_type_of(e), rule_kinds::structures);
}

bool is_subobject(const Type& e) noexcept {
  if (!is_object_part(e)) return false;
  return !(rule_kinds::item_usages.contains(e.type_id()) && in(rule_kinds::items, owning_type_of(e)));
}

template <typename MembershipClass>
std::optional<decltype(std::declval<const MembershipClass&>().kind())> membership_kind(const Element* m,
                                                                                      Types kind) noexcept {
  if (m == nullptr || m->type_id() != kind) return std::nullopt;
  return static_cast<const MembershipClass&>(*m).kind();
}

bool is_requirement_membership(const Element* m) noexcept {
  return m != nullptr && (m->type_id() == Types::RequirementConstraintMembership ||
                          m->type_id() == Types::RequirementVerificationMembership ||
                          m->type_id() == Types::FramedConcernMembership);
}

bool is_subaction(const Type& e) noexcept {
  if (!composite(e)) return false;
  if (const auto kind = membership_kind<StateSubactionMembership>(e.parent_element(), Types::StateSubactionMembership);
      kind && (*kind == StateSubactionKind::Entry || *kind == StateSubactionKind::Exit)) {
    return false;
  }
  return in(rule_kinds::actions, owning_type_of(e));
}

bool is_suboccurrence(const Type& e) noexcept {
  const Type* t = owning_type_of(e);
  switch (e.type_id()) {
    case Types::ItemUsage: case Types::PartUsage: case Types::ViewUsage: case Types::RenderingUsage:
    case Types::MetadataUsage:
      if (composite(e) && in(rule_kinds::items, t)) return false;
      break;
    case Types::EventOccurrenceUsage:
      return in(rule_kinds::occurrences, t);
    default:
      break;
  }
  if (rule_kinds::action_usages.contains(e.type_id()) && is_subaction(e)) return false;
  return composite(e) && owner_is_or_typed_by(t, rule_kinds::classes);
}

bool is_portion_of_occurrence(const Type& e) noexcept {
  const Feature* feature = as_feature(e);
  return feature != nullptr && feature->is_portion() && owner_is_or_typed_by(owning_type_of(e), rule_kinds::classes);
}

// An end of a connection-like type. The model owns end features declared in
// a body through a FeatureMembership with the end flag (only connector ends
// get an EndFeatureMembership), so both forms count, as for binary types.
bool is_participant(const Type& e) noexcept {
  const Element* m = e.parent_element();
  if (m == nullptr || !in(rule_kinds::connection_like, owning_type_of(e))) return false;
  if (m->type_id() == Types::EndFeatureMembership) return true;
  const Feature* feature = as_feature(e);
  return class_kinds::FeatureMembership.contains(m->type_id()) && feature != nullptr && feature->is_end();
}

bool is_subrequirement(const Type& e) noexcept {
  if (!composite(e) || !is_requirement_membership(e.parent_element())) return false;
  const auto& m = static_cast<const RequirementConstraintMembership&>(*e.parent_element());
  return m.kind() == RequirementConstraintKind::Requirement && in(rule_kinds::requirements, owning_type_of(e));
}

bool is_verification(const Type& e) noexcept {
  const Element* m = e.parent_element();
  if (m == nullptr || m->type_id() != Types::RequirementVerificationMembership) return false;
  const Element* owner = m->parent_element();
  if (!in(rule_kinds::requirement_usages, owner)) return false;
  const Element* objective = owner->parent_element();
  if (objective == nullptr || objective->type_id() != Types::ObjectiveMembership) return false;
  const Element* verification = objective->parent_element();
  return verification != nullptr && (verification->type_id() == Types::VerificationCaseUsage ||
                                     verification->type_id() == Types::VerificationCaseDefinition);
}

/// Owned end features: children owned through a feature membership that
/// are owned through an EndFeatureMembership or marked end.
std::size_t owned_end_feature_count(const Type& e, std::size_t stop_at) noexcept {
  std::size_t count = 0;
  const GenericRelatedElements& body = e.children_list();
  for (std::size_t i = 0; i < body.size() && count < stop_at; ++i) {
    const Types relationship = body.relationship_kinds()[i];
    const Element* member = body.elements()[i];
    if (!class_kinds::FeatureMembership.contains(relationship) || member == nullptr || !is_feature(*member)) continue;
    if (relationship == Types::EndFeatureMembership || static_cast<const Feature&>(*member).is_end()) ++count;
  }
  return count;
}

K feature_rule(const Type& e) noexcept {
  if (typed_by_structure(e)) return is_subobject(e) ? K::Subobject : K::Object;
  if (typed_by_class(e)) {
    if (is_suboccurrence(e)) return K::Suboccurrence;
    if (is_portion_of_occurrence(e)) return K::Portion;
    return K::Occurrence;
  }
  return typed_by_data_type(e) ? K::DataValue : K::Base;
}

std::optional<K> performance_entry(const Type& e) noexcept {
  const Type* t = owning_type_of(e);
  if (is_object_part(e)) return K::OwnedPerformance;
  if (!in(rule_kinds::performances, t)) return std::nullopt;
  return composite(e) ? K::Subperformance : K::EnclosedPerformance;
}

std::optional<K> action_entry(const Type& e) noexcept {
  if (is_subaction(e)) return K::Subaction;
  if (composite(e) && in(rule_kinds::parts, owning_type_of(e))) return K::OwnedAction;
  return std::nullopt;
}

std::optional<K> requirement_entry(const Type& e) noexcept {
  if (rule_kinds::requirement_usages.contains(e.type_id()) && is_verification(e)) return K::Verification;
  if (!is_requirement_membership(e.parent_element())) return std::nullopt;
  const auto& m = static_cast<const RequirementConstraintMembership&>(*e.parent_element());
  return m.kind() == RequirementConstraintKind::Requirement ? K::Requirement : K::Assumption;
}

struct ListBuilder {
  GeneralTypes list;
  void add(K kind, Types relationship = Types{}) { list.push_back(GeneralType{kind, relationship}); }
  void add(std::optional<K> kind) {
    if (kind) add(*kind);
  }
};

void occurrence_entries(const Type& e, ListBuilder& out) {
  if (typed_by_data_type(e)) out.add(K::DataValue);
  if (typed_by_structure(e)) {
    out.add(is_subobject(e) ? K::Subobject : K::Object);
  } else if (is_suboccurrence(e)) {
    out.add(K::Suboccurrence);
  }
  if (const auto portion = OccurrenceUsageMixin::portion_kind(e)) {
    out.add(*portion == PortionKind::Snapshot ? K::Snapshot : K::Timeslice);
  }
}

void first_participant(const Type& e, ListBuilder& out) {
  out.add(default_implicit_kind(e));
  if (is_participant(e)) out.add(K::Participant);
}

void action_list(const Type& e, ListBuilder& out) {
  first_participant(e, out);
  occurrence_entries(e, out);
  out.add(action_entry(e));
  out.add(performance_entry(e));
}

void constraint_list(const Type& e, ListBuilder& out) {
  out.add(requirement_entry(e));
  first_participant(e, out);
  occurrence_entries(e, out);
  if (composite(e) && in(rule_kinds::items, owning_type_of(e))) out.add(K::CheckedConstraint);
  out.add(performance_entry(e));
}

bool owned_by_view(const Type& e) noexcept {
  const Type* t = owning_type_of(e);
  return t != nullptr && (t->type_id() == Types::ViewUsage || t->type_id() == Types::ViewDefinition);
}

bool is_state_like(const Element* element) noexcept {
  return element != nullptr && (element->type_id() == Types::StateUsage || element->type_id() == Types::ExhibitStateUsage);
}

}  // namespace

bool typed_by_structure(const Type& element) noexcept { return typed_by(element, rule_kinds::structures); }
bool typed_by_class(const Type& element) noexcept { return typed_by(element, rule_kinds::classes); }
bool typed_by_data_type(const Type& element) noexcept { return typed_by(element, rule_kinds::data_types); }

bool is_binary_type(const Type& element) noexcept { return owned_end_feature_count(element, 3) == 2; }

bool is_binary_connector(const Type& element) noexcept {
  std::size_t ends = 0;
  switch (element.type_id()) {
    case Types::Connector: case Types::Succession: case Types::BindingConnector: case Types::Flow:
    case Types::SuccessionFlow:
      ends = ConnectorMixin::ends(element).size();
      break;
    case Types::ConnectionUsage: case Types::InterfaceUsage: case Types::AllocationUsage:
    case Types::BindingConnectorAsUsage: case Types::SuccessionAsUsage: case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      ends = static_cast<const ConnectorAsUsage&>(element).declared_ends().size();
      break;
    default:
      return false;
  }
  if (ends > 2) return false;
  return ends + owned_end_feature_count(element, 3) == 2;
}

ImplicitSpecializationKind default_implicit_kind(const Type& e) {
  const Type* t = owning_type_of(e);
  const Element* m = e.parent_element();
  switch (e.type_id()) {
    case Types::Feature: case Types::FlowEnd: case Types::Usage: case Types::ReferenceUsage:
    case Types::AttributeUsage: case Types::EnumerationUsage:
      return feature_rule(e);
    case Types::Multiplicity: case Types::MultiplicityRange: {
      const Element* o = e.owner();
      if (in(class_kinds::Classifier, o)) return K::Classifier;
      if (in(class_kinds::Feature, o)) return K::Feature;
      return K::Base;
    }
    case Types::Step:
      return performance_entry(e).value_or(K::Base);
    case Types::Association: case Types::AssociationStructure: case Types::Interaction:
    case Types::ConnectionDefinition: case Types::AllocationDefinition: case Types::InterfaceDefinition:
    case Types::FlowDefinition:
      return is_binary_type(e) ? K::Binary : K::Base;
    case Types::Connector: case Types::Succession: case Types::BindingConnector:
      if (typed_by_structure(e)) return is_binary_connector(e) ? K::BinaryObject : K::Object;
      return is_binary_connector(e) ? K::Binary : K::Base;
    case Types::ConnectionUsage: case Types::InterfaceUsage: case Types::AllocationUsage:
    case Types::BindingConnectorAsUsage: case Types::SuccessionAsUsage:
      return is_binary_connector(e) ? K::Binary : K::Base;
    case Types::Flow: case Types::SuccessionFlow:
      return ConnectorMixin::ends(e).size() > 0 ? K::Flow : K::Base;
    case Types::FlowUsage: case Types::SuccessionFlowUsage:
      return owned_end_feature_count(e, 1) > 0 ? K::Base : K::Message;
    case Types::PayloadFeature: {
      const Element* o = e.owner();
      return o != nullptr && (o->type_id() == Types::FlowUsage || o->type_id() == Types::SuccessionFlowUsage)
                 ? K::Message
                 : K::Payload;
    }
    case Types::Invariant: case Types::AssertConstraintUsage: case Types::SatisfyRequirementUsage:
      return InvariantMixin::is_negated(e) ? K::Negated : K::Base;
    case Types::ItemUsage:
      return composite(e) && in(rule_kinds::items, t) ? K::Subitem : K::Base;
    case Types::PartUsage: {
      const bool actor = m != nullptr && m->type_id() == Types::ActorMembership;
      const bool stakeholder = m != nullptr && m->type_id() == Types::StakeholderMembership;
      if (actor && in(rule_kinds::requirements, t)) return K::RequirementActor;
      if (stakeholder && in(rule_kinds::requirements, t)) return K::RequirementStakeholder;
      if (actor && in(rule_kinds::cases, t)) return K::CaseActor;
      return composite(e) && in(rule_kinds::items, t) ? K::Subitem : K::Base;
    }
    case Types::PortUsage:
      if (in(rule_kinds::parts, t)) return K::OwnedPort;
      return composite(e) ? K::Subport : K::Base;
    case Types::TransitionUsage: {
      if (!composite(e) || t == nullptr) return K::Base;
      const ActionUsage* source = static_cast<const TransitionUsage&>(e).source();
      const bool state_source = is_state_like(source);
      const bool state_owner = t->type_id() == Types::StateUsage || t->type_id() == Types::StateDefinition ||
                               t->type_id() == Types::ExhibitStateUsage;
      if (state_owner && state_source) return K::StateTransition;
      if (rule_kinds::actions.contains(t->type_id())) return state_source ? K::Base : K::ActionTransition;
      return K::Base;
    }
    case Types::RequirementUsage:
      return is_subrequirement(e) ? K::Subrequirement : K::Base;
    case Types::ViewUsage:
      return owned_by_view(e) ? K::Subview : K::Base;
    case Types::ViewpointUsage:
      return owned_by_view(e) ? K::Satisfied : K::Base;
    case Types::RenderingUsage:
      return t != nullptr && (t->type_id() == Types::RenderingUsage || t->type_id() == Types::RenderingDefinition)
                 ? K::Subrendering
                 : K::Base;
    case Types::EventOccurrenceUsage:
      return is_suboccurrence(e) ? K::Suboccurrence : K::Base;
    default:
      return K::Base;
  }
}

GeneralTypes general_types_of(const Type& e) {
  ListBuilder out;
  const Type* t = owning_type_of(e);
  const Element* m = e.parent_element();
  switch (e.type_id()) {
    case Types::Type: case Types::Classifier: case Types::Class: case Types::Structure: case Types::DataType:
    case Types::Behavior: case Types::Function: case Types::Metaclass: case Types::Association:
    case Types::AssociationStructure: case Types::Predicate: case Types::Interaction: case Types::Definition:
    case Types::AttributeDefinition: case Types::EnumerationDefinition:
      out.add(default_implicit_kind(e));
      break;
    case Types::Feature: case Types::Multiplicity: case Types::Step: case Types::MetadataFeature:
    case Types::Connector: case Types::PayloadFeature: case Types::Succession: case Types::BindingConnector:
    case Types::MultiplicityRange: case Types::Usage: case Types::AttributeUsage: case Types::EnumerationUsage:
    case Types::BindingConnectorAsUsage: case Types::SuccessionAsUsage:
      first_participant(e, out);
      break;
    case Types::Expression: case Types::LiteralString: case Types::LiteralRational:
    case Types::FeatureReferenceExpression: case Types::LiteralInteger: case Types::InvocationExpression:
    case Types::ConstructorExpression: case Types::OperatorExpression: case Types::SelectExpression:
    case Types::CollectExpression: case Types::LiteralBoolean: case Types::NullExpression:
    case Types::LiteralInfinity: case Types::FeatureChainExpression: case Types::MetadataAccessExpression:
    case Types::BooleanExpression: case Types::Invariant: case Types::TriggerInvocationExpression:
    case Types::IndexExpression: case Types::Flow: case Types::SuccessionFlow:
      first_participant(e, out);
      out.add(performance_entry(e));
      break;
    case Types::FlowEnd:
      break;
    case Types::OccurrenceUsage: case Types::ItemUsage: case Types::PartUsage: case Types::MetadataUsage:
    case Types::EventOccurrenceUsage:
      first_participant(e, out);
      occurrence_entries(e, out);
      break;
    case Types::ConnectionUsage: case Types::InterfaceUsage: case Types::AllocationUsage:
      first_participant(e, out);
      if (composite(e) && in(rule_kinds::items, t)) out.add(K::Subpart);
      break;
    case Types::ReferenceUsage: {
      if (t != nullptr && t->type_id() == Types::TransitionUsage &&
          static_cast<const TransitionUsage&>(*t).payload_parameter() == &e) {
        break;
      }
      first_participant(e, out);
      break;
    }
    case Types::PortUsage:
      first_participant(e, out);
      if (is_object_part(e)) out.add(K::Subobject);
      break;
    case Types::OccurrenceDefinition: case Types::ItemDefinition: case Types::PartDefinition:
    case Types::PortDefinition: case Types::ConjugatedPortDefinition: case Types::ConnectionDefinition:
    case Types::AllocationDefinition: case Types::ConstraintDefinition: case Types::RequirementDefinition:
    case Types::ConcernDefinition: case Types::ActionDefinition: case Types::CalculationDefinition:
    case Types::CaseDefinition: case Types::AnalysisCaseDefinition: case Types::VerificationCaseDefinition:
    case Types::UseCaseDefinition: case Types::ViewDefinition: case Types::ViewpointDefinition:
    case Types::RenderingDefinition: case Types::InterfaceDefinition: case Types::MetadataDefinition:
    case Types::FlowDefinition: case Types::StateDefinition:
      out.add(default_implicit_kind(e));
      if (e.attribute(attribute::individual) != 0) out.add(K::Life);
      break;
    case Types::ActionUsage: case Types::FlowUsage: case Types::StateUsage: case Types::TransitionUsage:
    case Types::CalculationUsage: case Types::CaseUsage: case Types::AnalysisCaseUsage:
    case Types::VerificationCaseUsage: case Types::UseCaseUsage: case Types::JoinNode: case Types::ForkNode:
    case Types::MergeNode: case Types::ForLoopActionUsage: case Types::AssignmentActionUsage:
    case Types::SendActionUsage: case Types::DecisionNode: case Types::WhileLoopActionUsage:
    case Types::TerminateActionUsage: case Types::SuccessionFlowUsage:
      action_list(e, out);
      break;
    case Types::AcceptActionUsage:
      if (const auto kind = membership_kind<TransitionFeatureMembership>(m, Types::TransitionFeatureMembership);
          kind && *kind == TransitionFeatureKind::Trigger) {
        break;
      }
      action_list(e, out);
      break;
    case Types::IfActionUsage:
      action_list(e, out);
      if (static_cast<const IfActionUsage&>(e).else_action_member()) out.add(K::IfThenElse);
      break;
    case Types::PerformActionUsage: case Types::ExhibitStateUsage: case Types::IncludeUseCaseUsage:
      action_list(e, out);
      if (in(rule_kinds::parts, t)) out.add(K::PerformedAction);
      break;
    case Types::ConstraintUsage: case Types::RequirementUsage: case Types::ViewpointUsage:
    case Types::AssertConstraintUsage:
      constraint_list(e, out);
      break;
    case Types::ConcernUsage:
      constraint_list(e, out);
      if (is_subrequirement(e)) out.add(K::Subrequirement);
      break;
    case Types::SatisfyRequirementUsage: {
      constraint_list(e, out);
      const auto& satisfy = static_cast<const SatisfyRequirementUsage&>(e);
      const RequirementUsage* satisfied = satisfy.satisfied_requirement();
      if (owned_by_view(e) && satisfy.satisfaction_subject() != nullptr && satisfied != nullptr &&
          satisfied->type_id() == Types::ViewpointUsage) {
        out.add(K::Satisfied, Types::Subsetting);
      }
      break;
    }
    case Types::ViewUsage:
      first_participant(e, out);
      occurrence_entries(e, out);
      if (composite(e) && in(rule_kinds::items, t)) out.add(K::Subpart);
      break;
    case Types::RenderingUsage:
      first_participant(e, out);
      occurrence_entries(e, out);
      if (composite(e) && in(rule_kinds::items, t)) out.add(K::Subpart);
      if (m != nullptr && m->type_id() == Types::ViewRenderingMembership) out.add(K::ViewRendering, Types::Redefinition);
      break;
    default:
      break;
  }
  return std::move(out.list);
}

}  // namespace vorlan::sysml::sema
