// Mixin classes: what a metaclass inherits from a second generalisation of
// the KerML and SysML metamodels (a ConnectorAsUsage is a Usage that also
// behaves as a Connector: its class derives from Usage and ConnectorMixin).
//
// Invariants:
// - A mixin has no virtual operation and is never a primary base: the
//   Element part of every element object stays at offset 0, and a mixin
//   part lies at an offset that differs from class to class.
// - Converting between an element and one of its mixin parts goes through
//   the element's kind (`mixin_cast`, `mixin_part`, `element_of` in
//   class_info.hpp), and only after a kind-set test showed that the class
//   has the mixin.
// - No class reaches one mixin twice (the generator refuses such a table),
//   so every conversion is unambiguous.
// - A mixin part holds no pointer to its element, so every operation of a
//   mixin is a static function taking the element: one implementation per
//   mixin serves every class that has it (the bindings register it on each).
//   An element of a class without the mixin is a contract failure ("Cannot
//   cast {} to {}").
//
// Data a mixin holds (member slots, the about list, the instantiated type)
// is reset and visited by the classes that name the mixin. The table
// (sysml.model/metaclasses.toml, [[mixin]]) lists the mixins with their
// bases, slots, selectors and types views; the classes here must follow it
// (sysml.model/generated/class_checks.cpp) and include their members file.
// The operations are implemented in behavior_mixins.cpp, relation_mixins.cpp
// and usage_mixins.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sysml.model/class_info.hpp"
#include "sysml.model/containers.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visitable.hpp"

namespace vorlan::sysml {

class ActionUsage;
class Annotation;
class ConstraintUsage;
class Documentation;
class ElementFilterMembership;
class Expression;
class Feature;
class FeatureMembership;
class Flow;
class FlowUsage;
class FramedConcernMembership;
class ConcernUsage;
class PayloadFeature;
class PortUsage;
class RenderingUsage;
class RequirementConstraintMembership;
class RequirementUsage;
class RequirementVerificationMembership;
class ResultExpressionMembership;
class ActorMembership;
class StakeholderMembership;
class Step;
class Type;
class Usage;
class ViewRenderingMembership;
class ViewpointUsage;

/// A step of a transition: a step or expression, an action, constraint or
/// flow usage, or a flow (the classes whose kinds perform behaviour).
using StepLikeRef = OptionalNodeRef<const Step, const ActionUsage, const ConstraintUsage, const Flow, const FlowUsage>;

/// The parts of the transition a succession belongs to, gathered in one
/// walk over the transition step's owned features. Everything is empty when
/// the succession has no transition step.
struct SuccessionSteps {
  const Feature* transition_step = nullptr;
  StepLikeRef trigger_step;
  const Expression* guard_expression = nullptr;
  StepLikeRef effect_step;

  friend bool operator==(const SuccessionSteps&, const SuccessionSteps&) noexcept = default;
};

namespace detail {
class RelatedElements;
}  // namespace detail

// Mixins that other mixins derive from come first.

/// Behaviours: Behavior, Interaction, ConstraintDefinition and what derives
/// from them.
class BehaviorMixin {
#include "sysml.model/generated/members/behavior_mixin.inc"
};

/// Steps: Step and its subclasses (expressions included), action, constraint
/// and flow usages, flows.
class StepMixin {
#include "sysml.model/generated/members/step_mixin.inc"
};

/// Named by AnnotatingElement. Holds the about list: the Annotation
/// relationships the annotating element owns, with the annotated elements.
class AnnotatingElementMixin {
 public:
  [[nodiscard]] const GenericRelatedElements& about_list() const noexcept { return about_; }
  [[nodiscard]] GenericRelatedElements& about_list_mut() noexcept { return about_; }

  /// The about list of an annotating element, to read; `about_mut` gives the
  /// adapter that edits it.
  [[nodiscard]] static const GenericRelatedElements& about(const Element& element) noexcept;
  [[nodiscard]] static detail::RelatedElements about_mut(Element& element) noexcept;
  /// The parent when it is an Annotation (the element annotates through an
  /// annotation it is owned by), else null.
  [[nodiscard]] static const Annotation* owning_annotating_relationship(const Element& element) noexcept;
  /// The annotations of the about list.
  [[nodiscard]] static ElementSpan<const Element> owned_annotating_relationships(const Element& element) noexcept;
  /// The owning annotation alone when there is one, else those of the
  /// about list.
  [[nodiscard]] static ElementSpan<const Element> annotations(const Element& element) noexcept;
  /// The elements the about list annotates; a documentation comment or a
  /// textual representation, or an element with an empty about list, is
  /// about its owner (none when the owner is an annotating element or a
  /// plain Element).
  [[nodiscard]] static ElementSpan<const Element> annotated_elements(const Element& element) noexcept;

 private:
  GenericRelatedElements about_;
};

/// Named by Invariant: the negated flag.
class InvariantMixin {
 public:
  [[nodiscard]] static bool is_negated(const Element& element) noexcept;
  static void set_is_negated(Element& element, bool value) noexcept;
};

/// The subject, actors and stakeholders of requirements and cases (through
/// CaseMixin and RequirementMixin only).
class ParticipantsMixin {
 public:
  /// The element's own subject parameter (a satisfaction's subject slot, else
  /// the usage of the first SubjectMembership of the body), else the first
  /// found among its supertypes that have participants, depth first.
  [[nodiscard]] static const Usage* subject_parameter(const Element& element);
  /// The own subject parameter only (no supertype is asked).
  [[nodiscard]] static const Usage* own_subject_parameter(const Element& element) noexcept;
#include "sysml.model/generated/members/participants_mixin.inc"
};

/// The result expression of expressions, functions and the calculation and
/// constraint usages and definitions, with their model-level evaluability
/// (the expression and function kinds are exactly the kinds of this mixin).
class ResultExpressionMixin {
 public:
  /// The member of the result-expression slot when it is an expression.
  [[nodiscard]] static const Expression* result_expression(const Element& element) noexcept;
  [[nodiscard]] static bool is_model_level_evaluable(const Element& element) noexcept;
  /// Stores the value and clears the fixed mark, unless the mark is set
  /// (literals, calculation and constraint usages): then nothing changes.
  /// Answers whether the value was stored.
  static bool set_is_model_level_evaluable(Element& element, bool value) noexcept;

 protected:
  /// Visits the result-expression membership after the body's state: the
  /// classes' `visit_body` is the body, then this.
  VisitAction visit_result_after(VisitAction body, AstNodeVisitor<Element>& visitor) const {
    return body == VisitAction::Stop ? VisitAction::Stop : visit_result_expression_slots(visitor);
  }
#include "sysml.model/generated/members/result_expression_mixin.inc"
};

/// Named by EventOccurrenceUsage.
class EventOccurrenceUsageMixin {
 public:
  /// The referenced occurrence: the target of the first reference
  /// subsetting (its last chaining feature when chained) when it is an
  /// occurrence usage, else null; the element itself without one.
  [[nodiscard]] static const Feature* event_occurrence(const Element& element) noexcept;
};

/// Action definitions: ActionDefinition and what derives from it.
class ActionDefinitionMixin : public BehaviorMixin {
#include "sysml.model/generated/members/action_definition_mixin.inc"
};

/// Action usages: ActionUsage and its subclasses, flow usages.
class ActionUsageMixin : public StepMixin {
#include "sysml.model/generated/members/action_usage_mixin.inc"
};

/// Named by AssertConstraintUsage, SatisfyRequirementUsage.
class AssertConstraintUsageMixin : public InvariantMixin {
 public:
  /// The referenced constraint (the target of the first reference
  /// subsetting, its last chaining feature when chained) when it is a
  /// constraint usage, else null; the element itself without one.
  [[nodiscard]] static const ConstraintUsage* asserted_constraint(const Element& element) noexcept;
};

/// Associations: Association, ConnectionDefinition, FlowDefinition and what
/// derives from them. The association is a relationship between its ends;
/// its implied flag is the element's (`Element::is_implied`).
class AssociationMixin {
 public:
  /// An association is owned through a membership, never by a related element.
  [[nodiscard]] static const Element* owning_related_element(const Element& element) noexcept;
  /// The first type of the first end feature (own ends, then inherited
  /// ones) that has a type; ends without one are passed over.
  [[nodiscard]] static const Type* source_type(const Element& element);
#include "sysml.model/generated/members/association_mixin.inc"
};

/// Named by BooleanExpression, ConstraintUsage.
class BooleanExpressionMixin {
 public:
  /// The first supertype (heritage stream, depth first) that is a
  /// Predicate, ConstraintDefinition, RequirementDefinition,
  /// ConcernDefinition or ViewpointDefinition; null without one.
  [[nodiscard]] static const Type* predicate(const Element& element);
};

/// Cases: the objective.
class CaseMixin : public ParticipantsMixin {
 public:
  /// The member of the first ObjectiveMembership of the body when it is a
  /// requirement usage; supertypes are not asked.
  [[nodiscard]] static const RequirementUsage* objective_requirement(const Element& element) noexcept;
  /// The requirements the case verifies: the requirement verification
  /// memberships of its objective (inherited ones included); nothing to
  /// visit when the case has no objective requirement.
  [[nodiscard]] static Visitable<const RequirementVerificationMembership, const RequirementUsage> verified_requirements(
      const Element& element) noexcept;
};

/// Connectors: Connector, ConnectorAsUsage and what derives from them; the
/// implied flag is the element's (`Element::is_implied`). Holds the
/// declared ends: the end features the declaration names (`connect a to
/// b`), in source order, before the body; or, for a flow usage declared as
/// a message, the message events (sysml.model/types/connector.hpp reads
/// and edits them).
class ConnectorMixin {
 public:
  /// A connector is owned through a membership, never by a related element.
  [[nodiscard]] static const Element* owning_related_element(const Element& element) noexcept;
  /// The declared ends of a connector, to read.
  [[nodiscard]] static const GenericRelatedElements& ends(const Element& element) noexcept;

  /// The referenced feature of the first end feature (declared ends, body,
  /// then inherited ends) that has a resolved one: ends without a reference
  /// subsetting or whose reference is still a placeholder are passed over.
  [[nodiscard]] static std::optional<TypedRef<const Feature>> source_feature(const Element& element);
  /// The same as a collection of at most one feature.
  [[nodiscard]] static ElementSpan<const Feature> sources(const Element& element);
  /// The most specific type that features every related feature
  /// (`context_type_from_related_features` over `related_features`), or null.
  [[nodiscard]] static const Type* default_featuring_type(const Element& element);

  [[nodiscard]] const GenericRelatedElements& ends_list() const noexcept { return ends_; }
  [[nodiscard]] GenericRelatedElements& ends_list_mut() noexcept { return ends_; }

 private:
  GenericRelatedElements ends_;
#include "sysml.model/generated/members/connector_mixin.inc"
};

/// Expressions: Expression and its subclasses, the calculation and
/// constraint usages.
class ExpressionMixin {
 public:
  /// The function the expression evaluates: for an instantiation
  /// expression with an instantiated type, that type when it is a function
  /// (or, for a feature, the feature's first function supertype); otherwise
  /// the first supertype (heritage stream) that is a function.
  [[nodiscard]] static const Type* function(const Element& element);
  /// The expression's own result parameter; else the result of its first
  /// supertype that is a Function, Predicate or calculation or case
  /// definition (by the function rule); else null.
  [[nodiscard]] static const Feature* result(const Element& element);
};

/// Flows: Flow, FlowUsage and their succession forms. Holds the payload
/// slot.
class FlowMixin {
 public:
  /// The payload slot's member when it is a PayloadFeature.
  [[nodiscard]] static const PayloadFeature* payload_feature(const Element& element) noexcept;
  /// The types of the payload feature; empty without payload.
  [[nodiscard]] static TypesView payload_types(const Element& element) noexcept;
  /// The first owned feature of the source (position 0) or target
  /// (position 1) end: `ends` are the flow's end features as the caller
  /// computed them; without an end at the position, the flow's end features
  /// (owned and inherited) are counted instead.
  [[nodiscard]] static const Feature* source_output_feature(const Element& element,
                                                            std::span<const Feature* const> ends);
  [[nodiscard]] static const Feature* target_input_feature(const Element& element,
                                                           std::span<const Feature* const> ends);
#include "sysml.model/generated/members/flow_mixin.inc"
};

/// Functions: Function, ConstraintDefinition, CalculationDefinition and what
/// derives from them (the function-mixin kinds).
class FunctionMixin : public ResultExpressionMixin {
 public:
  /// The function's own result parameter; else, depth first through the
  /// supertypes (implied ones included, chains not resolved), the first own
  /// result parameter found. A supertype that is no function is searched
  /// but its own supertypes are not.
  [[nodiscard]] static const Feature* result(const Element& element);
  /// The same as `result`.
  [[nodiscard]] static const Feature* any_result(const Element& element) { return result(element); }
#include "sysml.model/generated/members/function_mixin.inc"
};

/// Named by OperatorExpression, TriggerInvocationExpression. Holds the type
/// semantic analysis resolved for the operator or trigger. A type of
/// another document holds a count on that document; the placeholders'
/// document counts nothing.
class InstantiationMixin {
 public:
  /// The stored instantiated type, or null.
  [[nodiscard]] static const Type* stored_instantiated_type(const Element& element) noexcept;
  /// Replaces the stored type (null clears it): the count on the new type's
  /// document is taken before the old one's is released.
  static void set_instantiated_type(Element& element, Type* type);

 private:
  Type* instantiated_type_ = nullptr;
};

/// Item usages: ItemUsage and its subclasses, connection usages.
class ItemUsageMixin {
#include "sysml.model/generated/members/item_usage_mixin.inc"
};

/// Named by MetadataFeature, MetadataUsage.
class MetadataFeatureMixin : public AnnotatingElementMixin {};

/// Occurrence usages: OccurrenceUsage and its subclasses, connection and
/// flow usages (43 kinds).
class OccurrenceUsageMixin {
 public:
  [[nodiscard]] static bool is_individual(const Element& element) noexcept;
  static void set_is_individual(Element& element, bool value) noexcept;
  /// The portion kind, or none when the usage has none.
  [[nodiscard]] static std::optional<PortionKind> portion_kind(const Element& element) noexcept;
  /// Stores a kind, or with none marks it absent (the stored value goes
  /// back to snapshot).
  static void set_portion_kind(Element& element, std::optional<PortionKind> kind) noexcept;
  /// The first supertype (heritage stream) that is an individual
  /// occurrence definition, else null.
  [[nodiscard]] static const Type* individual_definition(const Element& element);
#include "sysml.model/generated/members/occurrence_usage_mixin.inc"
};

/// Part usages: PartUsage and its subclasses, connection usages.
class PartUsageMixin {
#include "sysml.model/generated/members/part_usage_mixin.inc"
};

/// Named by PerformActionUsage, ExhibitStateUsage, IncludeUseCaseUsage.
class PerformActionUsageMixin : public EventOccurrenceUsageMixin {
 public:
  /// The referenced action (as `event_occurrence`) when it is an action
  /// usage, else null; the element itself without reference subsetting.
  [[nodiscard]] static const Feature* performed_action(const Element& element) noexcept;
};

/// Requirements: the id, texts and constraints.
class RequirementMixin : public ParticipantsMixin {
 public:
  /// The requirement id is the declared short name.
  [[nodiscard]] static std::optional<StringID> req_id(const Element& element);
  static void set_req_id(Element& element, std::optional<StringID> id);
#include "sysml.model/generated/members/requirement_mixin.inc"
};

/// States: the parallel flag.
class StateMixin {
 public:
  [[nodiscard]] static bool is_parallel(const Element& element) noexcept;
  static void set_is_parallel(Element& element, bool value) noexcept;
  /// The action of the first state subaction membership of the body (own
  /// body only, in body order) whose kind is `kind`, or null.
  [[nodiscard]] static const ActionUsage* subaction(const Element& element, StateSubactionKind kind);
  [[nodiscard]] static const ActionUsage* entry_action(const Element& element) {
    return subaction(element, StateSubactionKind::Entry);
  }
  [[nodiscard]] static const ActionUsage* do_action(const Element& element) {
    return subaction(element, StateSubactionKind::Do);
  }
  [[nodiscard]] static const ActionUsage* exit_action(const Element& element) {
    return subaction(element, StateSubactionKind::Exit);
  }
};

/// Successions: the transition step they belong to.
class SuccessionMixin {
 public:
  /// The succession's owner when it is a step that specialises
  /// `TransitionPerformances::TransitionPerformance`, else null.
  [[nodiscard]] static const Feature* transition_step(const Element& element);
  /// The transition step with its trigger, guard and effect, in one walk
  /// (`steps_of_transition`); all empty without a transition step.
  [[nodiscard]] static SuccessionSteps steps(const Element& element);
  [[nodiscard]] static StepLikeRef trigger_step(const Element& element) { return steps(element).trigger_step; }
  [[nodiscard]] static const Expression* guard_expression(const Element& element) {
    return steps(element).guard_expression;
  }
  [[nodiscard]] static StepLikeRef effect_step(const Element& element) { return steps(element).effect_step; }
  /// The steps of a transition step: a transition usage's trigger action,
  /// guard expression and effect action slots; for any other step its owned
  /// features by position (the second is the trigger, the third the guard,
  /// the fourth the effect). A trigger or effect that is no step-like
  /// feature, and a guard that is no expression, are empty.
  [[nodiscard]] static SuccessionSteps steps_of_transition(const Feature& transition_step);
};

/// Views: viewpoints and conditions.
class ViewMixin {
 public:
  /// The first view rendering membership of the view, own ones before
  /// inherited ones, or null.
  [[nodiscard]] static const ViewRenderingMembership* view_rendering_membership(const Element& element);
  /// The rendering that membership names (its referenced rendering), or null.
  [[nodiscard]] static const RenderingUsage* view_rendering(const Element& element);
#include "sysml.model/generated/members/view_mixin.inc"
};

}  // namespace vorlan::sysml
