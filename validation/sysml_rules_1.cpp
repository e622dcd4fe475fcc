#include "validation/sysml_rules_1.hpp"

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/port_definition.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/visit.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/rule_object.hpp"
#include "validation/shared_checks.hpp"
#include "validation/sysml_helpers.hpp"

namespace vorlan::sysml {

// The descriptors: code, source and documentation text of each rule.
#define VORLAN_SYSML_RULE_INFO(Rule, code_text, doc)                                                    \
  ValidationRuleInfo Rule::info() {                                                                     \
    static const StringID code(code_text);                                                              \
    return {.code = code, .source = rule_source(), .documentation = rule_docs::doc()};                  \
  }

VORLAN_SYSML_RULE_INFO(DefinitionVariationOwnedFeatureMembership, "definition-variation-owned-feature-membership",
                       definition_variation_owned_feature_membership)
VORLAN_SYSML_RULE_INFO(DefinitionVariationSpecialization, "definition-variation-specialization",
                       definition_variation_specialization)
VORLAN_SYSML_RULE_INFO(UsageVariationOwnedFeatureMembership, "usage-variation-owned-feature-membership",
                       usage_variation_owned_feature_membership)
VORLAN_SYSML_RULE_INFO(UsageVariationSpecialization, "usage-variation-specialization", usage_variation_specialization)
VORLAN_SYSML_RULE_INFO(AttributeDefinitionFeatures, "attribute-definition-features", attribute_definition_features)
VORLAN_SYSML_RULE_INFO(AttributeUsageFeatures, "attribute-usage-features", attribute_usage_features)
VORLAN_SYSML_RULE_INFO(OccurrenceUsageIndividualDefinition, "occurrence-usage-individual-definition",
                       occurrence_usage_individual_definition)
VORLAN_SYSML_RULE_INFO(OccurrenceUsageIndividualUsage, "occurrence-usage-individual-usage",
                       occurrence_usage_individual_usage)
VORLAN_SYSML_RULE_INFO(ConjugatedPortDefinitionConjugatedPortDefinitionIsEmpty,
                       "conjugated-port-definition-conjugated-port-definition-is-empty",
                       conjugated_port_definition_conjugated_port_definition_is_empty)
VORLAN_SYSML_RULE_INFO(ConjugatedPortDefinitionOriginalPortDefinition,
                       "conjugated-port-definition-original-port-definition",
                       conjugated_port_definition_original_port_definition)
VORLAN_SYSML_RULE_INFO(TriggerInvocationExpressionAfterArgument, "trigger-invocation-expression-after-argument",
                       trigger_invocation_expression_after_argument)
VORLAN_SYSML_RULE_INFO(TriggerInvocationExpressionAtArgument, "trigger-invocation-expression-at-argument",
                       trigger_invocation_expression_at_argument)
VORLAN_SYSML_RULE_INFO(TriggerInvocationExpressionWhenArgument, "trigger-invocation-expression-when-argument",
                       trigger_invocation_expression_when_argument)
VORLAN_SYSML_RULE_INFO(StateDefinitionParallelSubactions, "state-definition-parallel-subactions",
                       state_definition_parallel_subactions)
VORLAN_SYSML_RULE_INFO(StateDefinitionStateSubactionKind, "state-definition-state-subaction-kind",
                       state_definition_state_subaction_kind)
VORLAN_SYSML_RULE_INFO(StateUsageParallelSubactions, "state-usage-parallel-subactions", state_usage_parallel_subactions)
VORLAN_SYSML_RULE_INFO(StateUsageStateSubactionKind, "state-usage-state-subaction-kind",
                       state_usage_state_subaction_kind)
VORLAN_SYSML_RULE_INFO(TransitionFeatureMembershipEffectAction, "transition-feature-membership-effect-action",
                       transition_feature_membership_effect_action)
VORLAN_SYSML_RULE_INFO(TransitionFeatureMembershipGuardExpression, "transition-feature-membership-guard-expression",
                       transition_feature_membership_guard_expression)
VORLAN_SYSML_RULE_INFO(TransitionFeatureMembershipTriggerAction, "transition-feature-membership-trigger-action",
                       transition_feature_membership_trigger_action)
VORLAN_SYSML_RULE_INFO(TransitionUsageSuccession, "transition-usage-succession", transition_usage_succession)
VORLAN_SYSML_RULE_INFO(FlowDefinitionConnectionEnds, "flow-definition-connection-ends", flow_definition_connection_ends)
VORLAN_SYSML_RULE_INFO(TransitionUsageTriggerActions, "transition-usage-trigger-actions",
                       transition_usage_trigger_actions)
VORLAN_SYSML_RULE_INFO(QuantityOperatorExpression, "quantity-operator-expression", quantity_operator_expression)
VORLAN_SYSML_RULE_INFO(OccurrenceUsagePortionKind, "occurrence-usage-portion-kind", occurrence_usage_portion_kind)
VORLAN_SYSML_RULE_INFO(UsageFeatureTyping, "usage-feature-typing", usage_feature_typing)

#undef VORLAN_SYSML_RULE_INFO

// The kinds each rule walks, as the metamodel closes them.
template <typename Node, typename Rule>
constexpr std::size_t rule_kind_count = StaticModelValidationRuleFn<NodeRef<const Node>, void, Rule>::kinds.count();
static_assert(rule_kind_count<Definition, DefinitionVariationSpecialization> == 26);
static_assert(rule_kind_count<Usage, UsageVariationSpecialization> == 50);
static_assert(rule_kind_count<AttributeDefinition, AttributeDefinitionFeatures> == 2);
static_assert(rule_kind_count<AttributeUsage, AttributeUsageFeatures> == 2);
static_assert(rule_kind_count<Usage, OccurrenceUsagePortionKind> == 43);
static_assert(rule_kind_count<ConjugatedPortDefinition, ConjugatedPortDefinitionOriginalPortDefinition> == 1);
static_assert(rule_kind_count<FeatureTyping, UsageFeatureTyping> == 2);
static_assert(rule_kind_count<TriggerInvocationExpression, TriggerInvocationExpressionAtArgument> == 1);
static_assert(rule_kind_count<StateDefinition, StateDefinitionParallelSubactions> == 1);
static_assert(rule_kind_count<StateUsage, StateUsageParallelSubactions> == 2);
static_assert(rule_kind_count<TransitionFeatureMembership, TransitionFeatureMembershipGuardExpression> == 1);
static_assert(rule_kind_count<TransitionUsage, TransitionUsageSuccession> == 1);
static_assert(rule_kind_count<FlowDefinition, FlowDefinitionConnectionEnds> == 1);
static_assert(rule_kind_count<OperatorExpression, QuantityOperatorExpression> == 1);

namespace {

/// Reports a constant message (no placeholders) at `at`.
void report_at(ModelValidationContext context, DiagnosticLocation at, std::string_view message,
               std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = at};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

void report_on(ModelValidationContext context, const Element& element, std::string_view message,
               std::vector<DiagnosticRelatedInformation> related = {}) {
  report_at(context, NodeSegment{&element}, message, std::move(related));
}

/// Expressions of the class hierarchy (no calculation or constraint
/// usages): what a referent or a transition feature is taken as.
constexpr KindSet expression_classes = class_kinds::Expression;
static_assert(expression_classes.count() == 21);

/// Occurrence definitions and usages: the owners a portion may have.
constexpr KindSet occurrence_kinds = metamodel_kinds::OccurrenceDefinition | metamodel_kinds::OccurrenceUsage;
static_assert(occurrence_kinds.count() == 66);
static_assert(metamodel_kinds::OccurrenceDefinition.count() == 23);
static_assert(metamodel_kinds::Classifier.count() == 37);

/// The kind names of state subactions, by slot.
constexpr std::array<std::string_view, 3> state_action_names{"entry", "do", "exit"};

// ---------------------------------------------------------------------------
// Attributes

/// Reports every composite feature the type owns through a feature
/// membership (whatever its visibility), expression-like ones left out.
void check_owned_features_referential(const Type& type, ModelValidationContext context, std::string_view message) {
  const GenericRelatedElements& children = type.children_list();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const RelatedPair row = children[i];
    if (!class_kinds::FeatureMembership.contains(row.relationship_kind)) continue;
    if (!class_kinds::Feature.contains(row.element_kind) || row.element == nullptr) continue;
    if (sysml_kinds::expression_like.contains(row.element_kind)) continue;
    const auto& feature = static_cast<const Feature&>(*row.element);
    if (feature.is_composite()) report_on(context, feature, message);
  }
}

// ---------------------------------------------------------------------------
// States

void check_state_subaction_kinds(const Type& state, ModelValidationContext context) {
  StateActionSlots slots{};
  const GenericRelatedElements& children = state.children_list();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const RelatedPair row = children[i];
    if (row.relationship_kind != Types::StateSubactionMembership || row.relationship == nullptr) continue;
    const auto& membership = static_cast<const StateSubactionMembership&>(*row.relationship);
    const std::size_t slot = state_action_slot(static_cast<std::uint8_t>(membership.kind()));
    check_single_state_action(context, slots[slot], membership, state_action_names[slot]);
  }
}

// ---------------------------------------------------------------------------
// Boolean tests

/// The type is, or specializes, the library's Boolean: the cached element
/// when the cache holds it, else by qualified name.
bool is_boolean_type(const Type& type, ModelValidationContext context) {
  const stdlib::Cached* cache = context.data().cache;
  if (cache != nullptr) {
    if (const OptionalNodeRef<Type> boolean = cache->boolean(); boolean.has_value()) {
      return type.specializes(*boolean);
    }
  }
  return type.specializes(boolean_name());
}

// ---------------------------------------------------------------------------
// Trigger arguments

bool is_operator_expression(const Expression& expression) noexcept {
  return sysml_kinds::operator_kinds.contains(expression.type_id());
}

Operator operator_of(const Expression& expression) noexcept {
  return static_cast<const OperatorExpression&>(expression).operator_kind();
}

/// A duration: a duration quantity or value, or sums, differences and
/// remainders whose operands are durations (walked on a stack).
bool is_duration_expression(const Expression& expression) {
  if (is_duration_quantity(expression) || is_duration_value(expression)) return true;
  if (!is_operator_expression(expression)) return false;
  ExpressionStack stack{&expression};
  while (!stack.empty()) {
    const Expression* top = stack.back();
    stack.pop_back();
    if (is_duration_quantity(*top)) continue;
    if (is_operator_expression(*top)) {
      const Operator op = operator_of(*top);
      if (op != Operator::Plus && op != Operator::Minus && op != Operator::Modulo) return false;
      // Pushed in order, the last argument ends on top.
      static_cast<void>(append_arguments(*top, stack));
      continue;
    }
    if (!is_duration_value(*top)) return false;
  }
  return true;
}

/// A time instant, possibly plus or minus durations (the instant first).
bool is_time_instant_expression(const Expression& argument) {
  const Types kind = argument.type_id();
  if (kind == Types::SelectExpression || kind == Types::CollectExpression) return false;
  if (kind != Types::OperatorExpression) return is_time_instant_value(argument);
  ExpressionStack stack{&argument};
  while (!stack.empty()) {
    const Expression* top = stack.back();
    stack.pop_back();
    if (top->type_id() != Types::OperatorExpression) {
      if (is_time_instant_value(*top)) continue;
      return false;
    }
    const Operator op = operator_of(*top);
    if (op != Operator::Plus && op != Operator::Minus) return false;
    const std::size_t count = append_arguments(*top, stack);
    if (count > 2) return false;
    if (count == 2) {
      // The second operand is a duration; only the first is walked on.
      if (!is_duration_expression(*stack.back())) return false;
      stack.pop_back();
      continue;
    }
    // A negated instant is no instant; a unary plus leaves it one.
    if (op == Operator::Minus) return false;
  }
  return true;
}

/// A when argument: a Boolean literal, an expression whose result is a
/// Boolean, or a reference to a Boolean feature.
bool is_boolean_argument(const Expression& argument, ModelValidationContext context) {
  const Expression* tested = &argument;
  if (argument.type_id() == Types::FeatureReferenceExpression) {
    const Feature* referent = static_cast<const FeatureReferenceExpression&>(argument).referent();
    if (referent == nullptr) return false;
    if (!expression_classes.contains(referent->type_id())) return is_boolean_type(*referent, context);
    tested = static_cast<const Expression*>(referent);
  }
  if (tested->type_id() == Types::LiteralBoolean) return true;
  return type_conforms_to(*tested, boolean_name());
}

/// Reports `message` at the first argument of a trigger, or at the trigger
/// itself when it has none.
void report_trigger(ModelValidationContext context, const TriggerInvocationExpression& trigger,
                    const Expression* argument, std::string_view message) {
  report_on(context, argument != nullptr ? static_cast<const Element&>(*argument) : trigger, message);
}

}  // namespace

// ---------------------------------------------------------------------------
// Variations

void DefinitionVariationOwnedFeatureMembership::operator()(NodeRef<const Definition> element,
                                                           ModelValidationContext context) const {
  check_variation_owned_feature_memberships(*element, context);
}

void DefinitionVariationSpecialization::operator()(NodeRef<const Definition> element,
                                                   ModelValidationContext context) const {
  check_variation_specializations(*element, context);
}

void UsageVariationOwnedFeatureMembership::operator()(NodeRef<const Usage> element,
                                                      ModelValidationContext context) const {
  check_variation_owned_feature_memberships(*element, context);
}

void UsageVariationSpecialization::operator()(NodeRef<const Usage> element, ModelValidationContext context) const {
  check_variation_specializations(*element, context);
}

// ---------------------------------------------------------------------------
// Attributes

void AttributeDefinitionFeatures::operator()(NodeRef<const AttributeDefinition> element,
                                             ModelValidationContext context) const {
  check_owned_features_referential(*element, context, "Features of an attribute definition must be referential");
  check_inherited_features_non_composite(
      *element, context, "Features inherited by an attribute definition must be referential",
      "Features implicitly inherited by an attribute definition must be referential");
}

void AttributeUsageFeatures::operator()(NodeRef<const AttributeUsage> element, ModelValidationContext context) const {
  check_owned_features_referential(*element, context, "Features of an attribute usage must be referential");
  check_inherited_features_non_composite(*element, context,
                                         "Features inherited by an attribute usage must be referential",
                                         "Features implicitly inherited by an attribute usage must be referential");
}

// ---------------------------------------------------------------------------
// Occurrences

void OccurrenceUsageIndividualDefinition::operator()(NodeRef<const Usage> element,
                                                     ModelValidationContext context) const {
  // Most usages have no individual definition at all: count before
  // collecting.
  std::vector<const Type*> individuals;
  const Type* first = nullptr;
  OccurrenceUsageMixin::occurrence_definitions(*element).for_each([&](Types kind, const Type& type) {
    if (!metamodel_kinds::OccurrenceDefinition.contains(kind) || type.attribute(attribute::individual) == 0) return;
    if (first == nullptr) {
      first = &type;
      return;
    }
    if (individuals.empty()) individuals.push_back(first);
    if (std::find(individuals.begin(), individuals.end(), &type) == individuals.end()) individuals.push_back(&type);
  });
  if (individuals.size() < 2) return;
  most_specific_types(individuals);
  if (individuals.size() < 2) return;
  DiagnosticArgs args{.segment = NodeSegment{element.get()}};
  for (const Type* definition : individuals) {
    const DeclaredNameField at = declared_name_field(*definition);
    add_related(args.related_information, *at.element, "Individual definition here", 0, EntryAt{at.field, 0});
  }
  context.report(std::move(args), "Occurrence definition may have at most one individual occurrence definition");
}

void OccurrenceUsageIndividualUsage::operator()(NodeRef<const Usage> element, ModelValidationContext context) const {
  if (!OccurrenceUsageMixin::is_individual(*element)) return;
  if (OccurrenceUsageMixin::individual_definition(*element) != nullptr) return;
  report_on(context, *element, "Individual occurrence usage must have an individual definition");
}

void OccurrenceUsagePortionKind::operator()(NodeRef<const Usage> element, ModelValidationContext context) const {
  if (!OccurrenceUsageMixin::portion_kind(*element).has_value()) return;
  const Type* owner = element->owning_type();
  if (owner != nullptr && occurrence_kinds.contains(owner->type_id())) return;
  report_at(context, NodeFieldSegment{element.get(), "portion_kind", 0},
            "Portion occurrence must be owned an occurrence definition or usage");
}

// ---------------------------------------------------------------------------
// Port definitions and typings

void ConjugatedPortDefinitionConjugatedPortDefinitionIsEmpty::operator()(
    NodeRef<const ConjugatedPortDefinition> element, ModelValidationContext context) const {
  if (first_conjugated_port_definition(*element) == nullptr) return;
  report_on(context, *element, "A conjugated port definition must not have a conjugated port definition");
}

void ConjugatedPortDefinitionOriginalPortDefinition::operator()(NodeRef<const ConjugatedPortDefinition> element,
                                                                ModelValidationContext context) const {
  const PortDefinition* owner = element->original_port_definition();
  const PortDefinition* conjugated = nullptr;
  if (const PortConjugation* conjugation = element->owned_port_conjugator()) {
    conjugated = conjugation->original_port_definition().get_ptr();
  }
  if (owner == conjugated) return;
  report_on(context, *element, "A conjugated port definition must be owned by its original port definition");
}

void UsageFeatureTyping::operator()(NodeRef<const FeatureTyping> element, ModelValidationContext context) const {
  if (element->is_implied()) return;
  const Type* type = element->type().get_ptr();
  if (type == nullptr || is_placeholder(*type)) return;
  if (metamodel_kinds::Classifier.contains(type->type_id())) return;
  // Features of operator expressions (casts, selections, chains, indexes)
  // may be typed by anything.
  const Element* parent = element->parent_element();
  if (parent != nullptr && parent->is<Feature>()) {
    const Type* owner = static_cast<const Feature*>(parent)->owning_type();
    if (owner != nullptr && class_kinds::OperatorExpression.contains(owner->type_id())) return;
  }
  report_at(context, NodeFieldSegment{element.get(), "target", 0}, "Usages should only be typed by Classifiers");
}

// ---------------------------------------------------------------------------
// Flow definitions and quantities

void FlowDefinitionConnectionEnds::operator()(NodeRef<const FlowDefinition> element,
                                              ModelValidationContext context) const {
  // Room for the usual two ends and a few extraneous ones on the stack; the
  // default resource takes over beyond.
  std::array<std::byte, 16 * sizeof(const Feature*)> room;
  std::pmr::monotonic_buffer_resource arena(room.data(), room.size(), std::pmr::get_default_resource());
  EndList ends(&arena);
  ends.reserve(4);
  collect_owned_ends(*element, ends);
  collect_inherited_ends(*element, ends);
  if (ends.size() <= 2) return;
  DiagnosticArgs args{.segment = NodeSegment{element.get()}};
  for (std::size_t i = 2; i < ends.size(); ++i) {
    const std::string_view source = ends[i]->owner() == element.get() ? "owned" : "inherited";
    add_related_fmt(args.related_information, *ends[i], 0, "Extraneous {} end feature declared here", source);
  }
  context.report(std::move(args), "Flow definition may have at most two end features");
}

void QuantityOperatorExpression::operator()(NodeRef<const OperatorExpression> element,
                                            ModelValidationContext context) const {
  if (element->operator_kind() != Operator::Quantity) return;
  const Expression* unit = argument_at(*element, 1);
  if (unit == nullptr) return;
  const Type* type = result_type_of(*unit);
  if (type == nullptr) return;
  static const std::array<StringID, 2> reference_name{StringID("MeasurementReferences"),
                                                      StringID("TensorMeasurementReference")};
  const stdlib::Cached* cache = context.data().cache;
  const OptionalNodeRef<Type> reference =
      cache != nullptr ? cache->tensor_measurement_reference() : OptionalNodeRef<Type>();
  const bool conforms = reference.has_value() ? type->specializes(*reference)
                                              : type->specializes(std::span<const StringID>(reference_name));
  if (conforms) return;
  DiagnosticArgs args{.segment = NodeSegment{element.get()}};
  add_related_fmt(args.related_information, *unit, 0, "{} does not conform to MeasurementReferences::MeasurementUnit",
                  static_cast<const Element&>(*type));
  context.report(std::move(args), "Invalid quantity expression, expected a measurement unit as the second argument");
}

// ---------------------------------------------------------------------------
// Triggers

void TriggerInvocationExpressionAfterArgument::operator()(NodeRef<const TriggerInvocationExpression> element,
                                                          ModelValidationContext context) const {
  if (element->kind() != TriggerKind::After) return;
  const Expression* argument = argument_at(*element, 0);
  if (argument != nullptr && is_duration_expression(*argument)) return;
  report_trigger(context, *element, argument, "An after expression must be a DurationValue");
}

void TriggerInvocationExpressionAtArgument::operator()(NodeRef<const TriggerInvocationExpression> element,
                                                       ModelValidationContext context) const {
  if (element->kind() != TriggerKind::At) return;
  const Expression* argument = argument_at(*element, 0);
  if (argument != nullptr && is_time_instant_expression(*argument)) return;
  report_trigger(context, *element, argument, "An at expression must be a TimeInstantValue");
}

void TriggerInvocationExpressionWhenArgument::operator()(NodeRef<const TriggerInvocationExpression> element,
                                                         ModelValidationContext context) const {
  if (element->kind() != TriggerKind::When) return;
  const Expression* argument = argument_at(*element, 0);
  if (argument != nullptr && is_boolean_argument(*argument, context)) return;
  report_trigger(context, *element, argument, "A when expression must be a Boolean");
}

void TransitionUsageTriggerActions::operator()(NodeRef<const TransitionUsage> element,
                                               ModelValidationContext context) const {
  const Element* accepter = element->trigger_action_member().membership();
  if (accepter == nullptr) return;
  // A transition that names no source (`accept s then b;` in a state body)
  // takes the feature before it; until semantic analysis fills the slot
  // there is nothing to judge.
  if (!element->source_member()) return;
  const ActionUsage* source = element->source();
  if (source != nullptr && metamodel_kinds::StateUsage.contains(source->type_id())) return;
  std::vector<DiagnosticRelatedInformation> related;
  // A source the text did not write (a transition in a state body) has no
  // place to point at.
  const Element* source_membership = element->source_member().membership();
  if (source_membership != nullptr && source_membership->has_cst_node()) {
    add_related(related, *source_membership, "Source declared here");
  }
  report_on(context, *accepter, "A transition with an accepter must have a state as its source", std::move(related));
}

void TransitionFeatureMembershipTriggerAction::operator()(NodeRef<const TransitionFeatureMembership> element,
                                                          ModelValidationContext context) const {
  if (element->kind() != TransitionFeatureKind::Trigger) return;
  const Element* feature = element->transition_feature();
  // A membership without a transition feature has no accepter either.
  if (feature != nullptr && feature->type_id() == Types::AcceptActionUsage) return;
  report_on(context, *element, "Transition trigger must be an accept action usage");
}

// ---------------------------------------------------------------------------
// States and transitions

void StateDefinitionParallelSubactions::operator()(NodeRef<const StateDefinition> element,
                                                   ModelValidationContext context) const {
  check_no_state_transitions(*element, context);
}

void StateDefinitionStateSubactionKind::operator()(NodeRef<const StateDefinition> element,
                                                   ModelValidationContext context) const {
  check_state_subaction_kinds(*element, context);
}

void StateUsageParallelSubactions::operator()(NodeRef<const StateUsage> element, ModelValidationContext context) const {
  check_no_state_transitions(*element, context);
}

void StateUsageStateSubactionKind::operator()(NodeRef<const StateUsage> element, ModelValidationContext context) const {
  check_state_subaction_kinds(*element, context);
}

void TransitionFeatureMembershipEffectAction::operator()(NodeRef<const TransitionFeatureMembership> element,
                                                         ModelValidationContext context) const {
  if (element->kind() != TransitionFeatureKind::Effect) return;
  const Element* feature = element->transition_feature();
  // A membership without a transition feature is no action either.
  if (feature != nullptr && sysml_kinds::action_like.contains(feature->type_id())) return;
  report_on(context, *element, "Transition effect must be an action usage");
}

void TransitionFeatureMembershipGuardExpression::operator()(NodeRef<const TransitionFeatureMembership> element,
                                                            ModelValidationContext context) const {
  if (element->kind() != TransitionFeatureKind::Guard) return;
  const Element* feature = element->transition_feature();
  const Type* type = nullptr;
  if (feature != nullptr && expression_classes.contains(feature->type_id())) {
    type = result_type_of(static_cast<const Expression&>(*feature));
  }
  if (type != nullptr) {
    if (is_boolean_type(*type, context)) return;
  } else if (feature != nullptr && feature->type_id() == Types::LiteralBoolean) {
    return;
  }
  report_on(context, *element, "Transition guard must be an expression which evaluates to boolean");
}

void TransitionUsageSuccession::operator()(NodeRef<const TransitionUsage> element,
                                           ModelValidationContext context) const {
  const SuccessionAsUsage* succession = element->succession();
  if (succession == nullptr) {
    report_on(context, *element, "A transition must own a succession to an action usage");
    return;
  }
  // The targets: the ends after the source, each standing for the feature
  // it references. An end without one, or whose reference is unresolved
  // (the linker said so already), is passed over.
  bool targets_actions = true;
  for_each(ConnectorMixin::target_features(*succession), [&](const FeatureMembership& /*membership*/,
                                                             const Feature& end) {
    const Feature* referenced = end.referenced_feature();
    if (referenced == nullptr || is_placeholder(*referenced)) return VisitAction::Continue;
    if (sysml_kinds::action_like.contains(referenced->feature_target().type_id())) return VisitAction::Continue;
    targets_actions = false;
    return VisitAction::Stop;
  });
  if (targets_actions) return;
  std::vector<DiagnosticRelatedInformation> related;
  const auto ends = succession->declared_ends();
  if (const std::optional<RelatedPair> second = ends.at(1); second && second->element != nullptr &&
                                                             second->element->is<Feature>()) {
    if (const Feature* target = static_cast<const Feature*>(second->element)->referenced_feature()) {
      const DeclaredNameField at = declared_name_field(*target);
      add_related(related, *at.element, "Succession target declared here", 0, EntryAt{at.field, 0});
    }
  }
  report_on(context, *succession, "A transition succession must target an action usage", std::move(related));
}

}  // namespace vorlan::sysml
