#include "sysml.model/scopes.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/reference_rules.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

namespace {

bool has_kind(const Element* element, const KindSet& kinds) noexcept {
  return element != nullptr && kinds.contains(element->type_id());
}
bool is_exactly(const Element* element, Types kind) noexcept {
  return element != nullptr && element->type_id() == kind;
}

// Scopes inside expressions climb out of these. A metadata access
// expression names its element like a feature reference does (`x meta T`
// builds one for `x`), so its name is looked up outside it too.
bool is_climbing(const Element* element) noexcept {
  return has_kind(element, class_kinds::InstantiationExpression) ||
         is_exactly(element, Types::FeatureReferenceExpression) ||
         is_exactly(element, Types::MetadataAccessExpression);
}

ReferenceScope typing_scope(const Expression* expression) noexcept {
  if (expression == nullptr) return {nullptr, true, 0};
  const auto [type, tag] = expression->result_typing().split();
  return {type.get_ptr(), true, static_cast<std::uint8_t>(tag)};
}

ReferenceScope namespace_scope(const Element* scope) noexcept { return {scope, false, 0}; }

// The feature that the chaining `chaining` of `feature` follows: the
// target of the nearest earlier chaining row; none for the first.
const Element* previous_chained(const Element& feature, const Element& chaining) noexcept {
  const GenericRelatedElements& rows = static_cast<const Type&>(feature).type_relationships_list();
  const auto row = rows.find_relationship(chaining);
  if (!row) return nullptr;
  for (std::size_t i = *row; i-- > 0;) {
    if (rows.relationship_kinds()[i] == Types::FeatureChaining) return rows.elements()[i];
  }
  return nullptr;
}

ReferenceScope chaining_scope(const Element& chaining) noexcept {
  const Element* const feature = chaining.parent_element();
  if (!has_kind(feature, class_kinds::Feature)) return namespace_scope(enclosing_namespace(feature));
  if (const Element* before = previous_chained(*feature, chaining)) return {before, true, 0};
  // The first step of a chain: looked up where the chain is written.
  const Element* names = feature->owning_namespace();
  const Element* start = feature;
  const Element* const via = feature->parent_element();
  if (has_kind(via, class_kinds::Subsetting)) {
    const Element* const subsetter = via->parent_element();
    if (!has_kind(subsetter, class_kinds::Feature)) return owner_argument_scope(subsetter);
    names = subsetter->owning_namespace();
    start = subsetter;
    // An end of a connector names what it connects from around the connector.
    if (has_kind(names, class_kinds::ConnectorMixin) && via->type_id() == Types::ReferenceSubsetting) start = names;
  }
  return resolve_reference_scope(*start, names);
}

// Whether `end` is the second end of the succession in `transition`'s slot.
bool is_transition_target_end(const Element& succession, const Element& end) noexcept {
  const Element* const transition = succession.scoped_owner();
  if (!is_exactly(transition, Types::TransitionUsage)) return false;
  if (static_cast<const TransitionUsage*>(transition)->succession_member().membership() !=
      succession.owning_membership()) {
    return false;
  }
  const GenericRelatedElements& ends = ConnectorMixin::ends(succession);
  return ends.size() > 1 && ends.elements()[1] == &end;
}

ReferenceScope connector_end_scope(const Element& subsetting) noexcept {
  const Element* const owner = subsetting.parent_element();
  const Element* referencing = static_cast<const detail::TypeRelationship&>(subsetting).end(RelationshipEnd::Source);
  if (!has_kind(referencing, class_kinds::Feature)) return namespace_scope(enclosing_namespace(owner));
  const auto& feature = static_cast<const Feature&>(*referencing);
  const Type* const connector = feature.is_end() ? feature.owning_type() : nullptr;
  if (!has_kind(connector, class_kinds::ConnectorMixin)) return namespace_scope(enclosing_namespace(owner));
  if (is_exactly(connector, Types::SuccessionAsUsage) && is_transition_target_end(*connector, feature)) {
    return namespace_scope(enclosing_namespace(connector->scoped_owner()));
  }
  return namespace_scope(connector->owning_namespace());
}

ReferenceScope transition_source_scope(const Element& membership) noexcept {
  const Element* const owner = membership.scoped_owner();
  if (is_exactly(owner, Types::TransitionUsage) &&
      static_cast<const TransitionUsage*>(owner)->source_member().membership() == &membership) {
    return namespace_scope(enclosing_namespace(owner));
  }
  return membership_scope(membership);
}

ReferenceScope scope_by_rule(const Element& node, bool linking) noexcept {
  const ScopeRule rule = reference_rules(node.type_id()).scope;
  const Element* const owner = node.parent_element();
  switch (rule) {
    case ScopeRule::Self:
      return namespace_scope(&node);
    case ScopeRule::Enclosing:
      return namespace_scope(enclosing_namespace(&node));
    case ScopeRule::Membership:
      return linking ? transition_source_scope(node) : membership_scope(node);
    case ScopeRule::OwnerNamespaceArgument:
      return owner_argument_scope(owner);
    case ScopeRule::OwnerScope:
      return owner != nullptr ? reference_scope_of(*owner) : ReferenceScope{};
    case ScopeRule::OwnerNamespace:
      return namespace_scope(enclosing_namespace(owner));
    case ScopeRule::Chaining:
      return chaining_scope(node);
    case ScopeRule::ConnectorEnd:
      return connector_end_scope(node);
    case ScopeRule::None:
      break;
  }
  VORLAN_UNREACHABLE();
}

}  // namespace

const Namespace* enclosing_namespace(const Element* element) noexcept {
  if (element == nullptr) return nullptr;
  for (const Element* up = element->scoped_owner(); up != nullptr; up = up->scoped_owner()) {
    if (up->is<Namespace>()) return static_cast<const Namespace*>(up);
  }
  return nullptr;
}

bool is_argument_scope(const Element* scope) noexcept {
  if (has_kind(scope, class_kinds::InstantiationExpression)) return true;
  return is_exactly(scope, Types::Feature) && is_exactly(scope->parent_element(), Types::ReturnParameterMembership) &&
         is_exactly(scope->owner(), Types::ConstructorExpression);
}

ReferenceScope reference_scope_step(const Element& element) noexcept {
  const Element* inner = enclosing_namespace(&element);
  if (inner == nullptr) return {};
  const Element* outer = enclosing_namespace(inner);
  if (is_exactly(inner, Types::Feature)) {
    // The result feature of a constructor expression, and the features
    // inside it, take the constructor expression's place.
    if (is_exactly(outer, Types::ConstructorExpression)) {
      inner = outer;
      outer = outer->owning_namespace();
    } else if (is_exactly(outer, Types::Feature) &&
               is_exactly(outer->parent_element(), Types::ReturnParameterMembership)) {
      if (const Element* constructor = enclosing_namespace(outer);
          is_exactly(constructor, Types::ConstructorExpression)) {
        inner = outer;
        outer = constructor;
      }
    }
  }
  if (has_kind(outer, class_kinds::InstantiationExpression)) {
    // A feature value's content is looked up around the expression; an
    // argument inside it.
    const Element* const deciding = element.is<Relationship>() ? &element : element.owning_membership();
    return {is_exactly(deciding, Types::FeatureValue) ? outer : inner, true, 0};
  }
  return {inner, has_kind(inner, class_kinds::InstantiationExpression), 0};
}

ReferenceScope reference_scope_of(const Element& element) noexcept {
  ReferenceScope scope = reference_scope_step(element);
  const Element* current = &element;
  for (;;) {
    // A feature value always climbs on from its scope (the expression's
    // feature); a model read from elsewhere may lack one.
    if (!is_exactly(current, Types::FeatureValue) && !is_climbing(scope.scope)) return scope;
    if (scope.scope == nullptr) return scope;
    const Element* const membership = scope.scope->owning_membership();
    if (membership == nullptr) return scope;
    current = membership;
    scope = reference_scope_step(*membership);
  }
}

ReferenceScope explicit_reference_scope(const Element* owner) noexcept {
  if (is_exactly(owner, Types::AssignmentActionUsage)) {
    const Expression* const target = static_cast<const AssignmentActionUsage*>(owner)->target_argument();
    return target != nullptr ? typing_scope(target) : namespace_scope(owner);
  }
  if (is_exactly(owner, Types::FeatureChainExpression)) {
    const Feature* const argument = first(static_cast<const FeatureChainExpression*>(owner)->arguments());
    // The parser owns an argument expression as the parameter itself; a
    // model read from elsewhere may hang it on a parameter's value.
    if (argument != nullptr && argument->is<Expression>()) return typing_scope(static_cast<const Expression*>(argument));
    return typing_scope(argument != nullptr ? argument->feature_value_expression() : nullptr);
  }
  return {};
}

ReferenceScope resolve_reference_scope(const Element& element, const Element* owner) noexcept {
  const ReferenceScope explicit_scope = explicit_reference_scope(owner);
  return explicit_scope.is_set() ? explicit_scope : reference_scope_of(element);
}

ReferenceScope owner_argument_scope(const Element* parent) noexcept {
  const Namespace* const scope = enclosing_namespace(parent);
  return {scope, is_argument_scope(scope), 0};
}

ReferenceScope membership_scope(const Element& membership) noexcept {
  return resolve_reference_scope(membership, static_cast<const Membership&>(membership).membership_owning_namespace());
}

ReferenceScope relationship_scope(const Element& node) noexcept { return scope_by_rule(node, false); }
ReferenceScope relationship_scope_for_linking(const Element& node) noexcept { return scope_by_rule(node, true); }

const Namespace* lookup_namespace_of(const Element& element) noexcept {
  const Element* const owner = element.owner();
  if (element.type_id() == Types::Expression && is_exactly(owner, Types::FeatureReferenceExpression)) {
    const Element* const scope = reference_scope_of(*owner).scope;
    const Element* const owner_of_owner = owner->owner();
    const Element* const via = owner_of_owner != nullptr ? owner_of_owner->owning_relationship() : nullptr;
    if (has_kind(via, class_kinds::ParameterMembership)) {
      return scope != nullptr && scope->is<Namespace>() ? static_cast<const Namespace*>(scope) : nullptr;
    }
    return enclosing_namespace(scope);
  }
  return enclosing_namespace(&element);
}

}  // namespace vorlan::sysml
