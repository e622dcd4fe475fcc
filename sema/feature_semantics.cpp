#include "sema/feature_semantics.hpp"

#include <array>
#include <string_view>

#include "core/string_id.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/featurings.hpp"
#include "sema/implied_ends.hpp"
#include "sema/linker.hpp"
#include "sema/rule_kinds.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

constexpr KindSet action_usage_kinds = rule_kinds::action_usages | KindSet{Types::FlowUsage, Types::SuccessionFlowUsage};
constexpr KindSet action_kinds = rule_kinds::actions;
// Occurrence definitions in the sense of the rule: the class kinds.
constexpr KindSet occurrence_definitions = rule_kinds::classes;

// The library association is `Links::SelfLink`; a rule written against
// "SelfLinks" (no such element) would never hold. Interned once.
const std::array<StringID, 2>& self_link() {
  static const std::array<StringID, 2> name{StringID("Links"), StringID("SelfLink")};
  return name;
}
const std::array<StringID, 2>& happens_link() {
  static const std::array<StringID, 2> name{StringID("Occurrences"), StringID("HappensLink")};
  return name;
}
const std::array<StringID, 2>& occurrence() {
  static const std::array<StringID, 2> name{StringID("Occurrences"), StringID("Occurrence")};
  return name;
}
const std::array<StringID, 2>& action() {
  static const std::array<StringID, 2> name{StringID("Actions"), StringID("Action")};
  return name;
}

/// What the usage is or specialises, in one walk over its supertypes.
struct Reached {
  bool link = false;    // a self link or a happens link
  bool action = false;  // an action
};

Reached reached(const Feature& usage, bool composite) {
  Reached out;
  auto look = [&](const Type& type) {
    if (type.matches_qualified_name(std::span(self_link())) || type.matches_qualified_name(std::span(happens_link()))) {
      out.link = true;
    }
    if (composite && type.matches_qualified_name(std::span(action()))) out.action = true;
  };
  look(usage);
  Type::HeritageStream stream(usage, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
  while (!out.link) {
    const Type::HeritageStream::Entry* entry = stream.next();
    if (entry == nullptr) break;
    if (entry->target != nullptr) look(*entry->target);
  }
  return out;
}

}  // namespace

bool implied_variability(const Feature& usage) {
  const Types kind = usage.type_id();
  if (usage.is_portion() || kind == Types::BindingConnector || kind == Types::BindingConnectorAsUsage ||
      kind == Types::SuccessionAsUsage) {
    return false;
  }
  if (usage.is_composite() && action_usage_kinds.contains(kind)) return false;
  const Type* owner = usage.owning_type();
  if (owner == nullptr) return false;
  if (!occurrence_definitions.contains(owner->type_id()) && !owner->specializes(std::span(occurrence()))) return false;
  const bool composite = usage.is_composite();
  const Reached found = reached(usage, composite);
  if (found.link) return false;
  if (!composite) return true;
  const GenericRelatedElements& heritage = usage.heritage_list();
  for (const Types target : heritage.element_kinds()) {
    if (action_kinds.contains(target)) return false;
  }
  return !found.action;
}


namespace {

void finish_typing(Relationship& relationship) { mark_implied_relationship(relationship); }

void set_function(Element& expression, const Type* function) {
  InstantiationMixin::set_instantiated_type(expression, const_cast<Type*>(function));
}

}  // namespace

void type_from_value(Feature& feature, const RuleContext& context) {
  if (!may_type_from_value(feature)) return;
  const Expression* value = feature.feature_value_expression();
  if (value == nullptr) return;  // a value slot without expression counts as none
  const auto [type_ref, tag] = value->result_typing().split();
  const Type* type = (tag & 1u) != 0 ? context.sema.cache.boolean().get_ptr() : type_ref.get_ptr();
  if (type == nullptr || type == &feature) return;
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (const Element* target : heritage.elements()) {
    if (target == type) return;
  }
  const Types relationship = class_kinds::Feature.contains(type->type_id()) ? Types::Specialization : Types::FeatureTyping;
  const RelatedPair added = feature.heritage_mut().emplace_relationship({*const_cast<Type*>(type), relationship});
  finish_typing(static_cast<Relationship&>(*added.relationship));
}

void resolve_instantiated_type(Expression& expression, const RuleContext& context) {
  if (context.sema.worker == nullptr) return;
  const Element* membership = static_cast<const InstantiationExpression&>(expression).instantiated_type_membership();
  if (membership == nullptr) return;
  Element* target = const_cast<Element*>(membership);
  if (class_kinds::OwningMembership.contains(membership->type_id())) {
    target = static_cast<Membership&>(*target).member_element_mut();
    if (target == nullptr) return;  // a membership without member: nothing to resolve
  }
  context.sema.worker->schedule(*target, context.document);
}

void named_argument_directions(Type& invocation, bool set) {
  if (invocation.type_id() != Types::InvocationExpression) return;
  const GenericRelatedElements& body = invocation.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.relationship_kinds()[i] != Types::FeatureMembership) continue;
    Element* member = body.elements()[i];
    if (member == nullptr || member->type_id() != Types::Feature) continue;
    static_cast<Feature&>(*member).set_direction(set ? std::optional(FeatureDirectionKind::In) : std::nullopt);
  }
}

void expression_feature_step(Expression& expression, const RuleContext& context) {
  type_from_value(expression, context);
  switch (expression.type_id()) {
    case Types::InvocationExpression:
      named_argument_directions(expression, true);
      resolve_instantiated_type(expression, context);
      break;
    case Types::ConstructorExpression:
      resolve_instantiated_type(expression, context);
      break;
    case Types::OperatorExpression: case Types::SelectExpression: case Types::CollectExpression:
    case Types::FeatureChainExpression: {
      const auto op = static_cast<const OperatorExpression&>(expression).operator_kind();
      const auto function = context.sema.cache.operator_function_for_checked(std::to_underlying(op));
      set_function(expression, function ? function->get_ptr() : nullptr);
      break;
    }
    default:
      break;
  }
}

void feature_semantics(Element& element, const RuleContext& context) {
  const Types kind = element.type_id();
  switch (kind) {
    case Types::InvocationExpression: case Types::ConstructorExpression: case Types::OperatorExpression:
    case Types::SelectExpression: case Types::CollectExpression: case Types::FeatureChainExpression:
      expression_feature_step(static_cast<Expression&>(element), context);
      return;
    case Types::TriggerInvocationExpression: {
      auto& trigger = static_cast<TriggerInvocationExpression&>(element);
      type_from_value(trigger, context);
      ImplicitSpecializationKind role = ImplicitSpecializationKind::AccessedFeature;
      switch (trigger.kind()) {
        case TriggerKind::When: role = ImplicitSpecializationKind::When; break;
        case TriggerKind::At: role = ImplicitSpecializationKind::At; break;
        case TriggerKind::After: role = ImplicitSpecializationKind::After; break;
      }
      set_function(trigger, context.sema.cache.implicit_supertype_for(kind, role).get_ptr());
      return;
    }
    case Types::TransitionUsage:
      prepare_transition(static_cast<Type&>(element), context);
      return;
    case Types::SuccessionAsUsage:
      prepare_succession(static_cast<Type&>(element), context);
      return;
    case Types::ForLoopActionUsage:
      prepare_for_loop(static_cast<Type&>(element), context);
      return;
    case Types::IndexExpression: {
      auto& index = static_cast<Expression&>(element);
      type_from_value(index, context);
      set_function(index, context.sema.cache.operator_function_for(Operator::Index).get_ptr());
      return;
    }
    case Types::Expression: case Types::LiteralString: case Types::LiteralRational:
    case Types::FeatureReferenceExpression: case Types::LiteralInteger: case Types::LiteralBoolean:
    case Types::NullExpression: case Types::LiteralInfinity: case Types::MetadataAccessExpression:
    case Types::BooleanExpression: case Types::Invariant:
      // A body written as an argument takes the argument's specialisations,
      // so that its parameters redefine those of the function's parameter.
      type_from_value(static_cast<Feature&>(element), context);
      inherit_argument_specializations(static_cast<Type&>(element));
      return;
    default:
      break;
  }
  if (class_kinds::Usage.contains(kind)) {
    // An enumerated value is typed by its enumeration, a variant by its
    // variation, before a value may type it.
    variant_specialization(static_cast<Feature&>(element));
  }
  if (class_kinds::Feature.contains(kind)) type_from_value(static_cast<Feature&>(element), context);
}

}  // namespace vorlan::sysml::sema
