#include "validation/sysml_helpers.hpp"

#include <string>
#include <utility>

#include "sysml.model/visit.hpp"
#include "validation/helpers.hpp"

namespace vorlan::sysml {

namespace {

/// Reports a constant message (no placeholders) on the whole of `element`.
void report_constant(ModelValidationContext context, const Element& element, std::string_view message,
                     std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = NodeSegment{&element}};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

/// The variation bit, read only on the kinds that carry it (other kinds use
/// that bit for other flags).
bool is_variation(const Element& element) noexcept {
  return sysml_kinds::definition_or_usage.contains(element.type_id()) && element.attribute(attribute::variation) != 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Variations

void check_variation_owned_feature_memberships(const Type& type, ModelValidationContext context) {
  if (!is_variation(type)) return;
  for_each(type.owned_feature_memberships(), [&](const FeatureMembership& membership, const Feature& feature) {
    if (sysml_kinds::parameter_like_memberships.contains(membership.type_id())) return;
    // `in x;` in an action body is a parameter the notation owns through a
    // plain feature membership.
    if (feature.has_direction()) return;
    report_constant(context, membership, "Owned features are not allowed in `variations`, did you forget `variant`?");
  });
}

void check_variation_specializations(const Type& type, ModelValidationContext context) {
  if (!is_variation(type)) return;
  for_each(type.owned_specializations(), [&](const Specialization& specialization, const Type& general) {
    if (!is_variation(general)) return;
    report_constant(context, specialization, "A `variation` must not specialize another `variation`");
  });
}

// ---------------------------------------------------------------------------
// Composite features

void collect_composite_features(const Type& type, std::uint64_t index, CompositeFeatureList& list) {
  const GenericRelatedElements& children = type.children_list();
  const std::span<const Types> relationship_kinds = children.relationship_kinds();
  const std::span<const Types> element_kinds = children.element_kinds();
  const std::span<Element* const> relationships = children.relationships();
  const std::span<Element* const> elements = children.elements();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(relationship_kinds[i])) continue;
    if (!class_kinds::Feature.contains(element_kinds[i]) || elements[i] == nullptr || relationships[i] == nullptr) {
      continue;
    }
    if (sysml_kinds::expression_like.contains(element_kinds[i])) continue;
    if (static_cast<const Relationship*>(relationships[i])->visibility() == VisibilityKind::Private) continue;
    const auto* feature = static_cast<const Feature*>(elements[i]);
    if (feature->is_composite()) list.push_back({feature, index});
  }
}

void check_inherited_features_non_composite(const Type& type, ModelValidationContext context,
                                            std::string_view inherited, std::string_view implied) {
  const GenericRelatedElements& heritage = type.heritage_list();
  const std::span<Element* const> generals = heritage.elements();
  const std::span<Element* const> relationships = heritage.relationships();

  CompositeFeatureList collected;
  for (std::size_t i = 0; i < generals.size(); ++i) {
    const Element* general = generals[i];
    if (general == nullptr || !general->is<Type>()) continue;
    const auto* supertype = static_cast<const Type*>(general);
    // A plain feature (a chain, say) stands for the feature it ends in.
    if (supertype->type_id() == Types::Feature) supertype = &static_cast<const Feature*>(supertype)->feature_target();
    // Attributes are checked on their own, and so is all above them.
    if (sysml_kinds::attribute_kinds.contains(supertype->type_id())) continue;
    collect_composite_features(*supertype, i, collected);
    Type::HeritageStream stream(*supertype,
                                Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
    while (const Type::HeritageStream::Entry* entry = stream.next()) {
      if (entry->target == nullptr) continue;
      if (sysml_kinds::attribute_kinds.contains(entry->target->type_id())) {
        stream.pop();
        continue;
      }
      collect_composite_features(*entry->target, i, collected);
    }
  }
  if (collected.empty()) return;

  // Only what the type still has: a feature it redefines drops out, and a
  // feature reached along several entries keeps the first.
  CompositeFeatureList visible;
  for_each(type.features(), [&](const FeatureMembership& /*membership*/, const Feature& feature) {
    for (const CompositeFeature& pair : collected) {
      if (pair.feature == &feature) {
        visible.push_back(pair);
        break;
      }
    }
  });

  for (std::size_t j = 0; j < relationships.size(); ++j) {
    std::vector<DiagnosticRelatedInformation> related;
    for (const CompositeFeature& pair : visible) {
      if (pair.heritage_index == j) add_related(related, *pair.feature, "Inherited feature is composite");
    }
    if (related.empty() || relationships[j] == nullptr) continue;
    report_constant(context, *relationships[j], relationships[j]->is_implied() ? implied : inherited,
                    std::move(related));
  }
}

// ---------------------------------------------------------------------------
// States

void check_no_state_transitions(const Type& state, ModelValidationContext context) {
  if (!metamodel_kinds::StateUsage.contains(state.type_id()) && state.type_id() != Types::StateDefinition) return;
  if (!StateMixin::is_parallel(state)) return;
  for_each(state.owned_features(), [&](const FeatureMembership& /*membership*/, const Feature& feature) {
    if (!sysml_kinds::succession_like.contains(feature.type_id())) return;
    report_constant(context, feature, "A parallel state cannot have successions or transitions");
  });
}

std::size_t state_action_slot(std::uint8_t kind) noexcept {
  switch (kind) {
    case static_cast<std::uint8_t>(StateSubactionKind::Do):
      return 1;
    case static_cast<std::uint8_t>(StateSubactionKind::Exit):
      return 2;
    default:
      return 0;
  }
}

void check_single_state_action(ModelValidationContext context, const Element*& slot, const Element& membership,
                               std::string_view kind_name) {
  if (slot == nullptr) {
    slot = &membership;
    return;
  }
  DiagnosticArgs args{.segment = NodeSegment{&membership}};
  add_related_fmt(args.related_information, *slot, 0, "'{}' action already declared here", kind_name);
  context.report(std::move(args), "A state may have at most one '{}' action", kind_name);
}

// ---------------------------------------------------------------------------
// Library-type tests of expressions

std::span<const StringID> duration_unit_name() {
  static const std::array<StringID, 2> name{StringID("ISQBase"), StringID("DurationUnit")};
  return name;
}

std::span<const StringID> duration_value_name() {
  static const std::array<StringID, 2> name{StringID("ISQBase"), StringID("DurationValue")};
  return name;
}

std::span<const StringID> time_instant_value_name() {
  static const std::array<StringID, 2> name{StringID("Time"), StringID("TimeInstantValue")};
  return name;
}

std::span<const StringID> boolean_name() {
  static const std::array<StringID, 2> name{StringID("ScalarValues"), StringID("Boolean")};
  return name;
}

const Type* result_type_of(const Expression& expression) noexcept {
  return expression.result_typing().get().get_ptr();
}

bool type_conforms_to(const Expression& expression, std::span<const StringID> qualified_name) {
  const Type* type = result_type_of(expression);
  return type != nullptr && type->conforms(qualified_name);
}

bool is_duration_quantity(const Expression& expression) {
  if (!sysml_kinds::operator_kinds.contains(expression.type_id())) return false;
  if (static_cast<const OperatorExpression&>(expression).operator_kind() != Operator::Quantity) return false;
  const Expression* unit = argument_at(expression, 1);
  return unit != nullptr && type_conforms_to(*unit, duration_unit_name());
}

bool is_duration_value(const Expression& expression) { return type_conforms_to(expression, duration_value_name()); }

bool is_time_instant_value(const Expression& expression) {
  return type_conforms_to(expression, time_instant_value_name());
}

namespace {

/// Calls `f` with each argument value of an instantiation expression, in
/// order, until it answers false. The arguments are the features its body
/// (a constructor's: its result's) owns through feature memberships that
/// are not outputs: an argument written as an expression is that
/// expression, one written as a feature stands for its value; the operand
/// in brackets, owned through a plain feature membership, counts as well.
template <typename F>
void for_each_argument(const Expression& expression, F&& f) {
  if (!class_kinds::InstantiationExpression.contains(expression.type_id())) return;
  const Element* holder = static_cast<const InstantiationExpression&>(expression).arguments().element;
  if (holder == nullptr || !class_kinds::Namespace.contains(holder->type_id())) holder = &expression;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(*holder).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Types relationship = rows.relationship_kinds()[i];
    const Types member_kind = rows.element_kinds()[i];
    const Element* member = rows.elements()[i];
    if (!class_kinds::FeatureMembership.contains(relationship) || member == nullptr ||
        !class_kinds::Feature.contains(member_kind)) {
      continue;
    }
    const auto& feature = static_cast<const Feature&>(*member);
    if (relationship != Types::ParameterMembership) {
      const std::optional<FeatureDirectionKind> direction = feature.direction();
      if (direction && *direction == FeatureDirectionKind::Out) continue;
    }
    const Expression* value = class_kinds::Expression.contains(member_kind)
                                  ? static_cast<const Expression*>(&feature)
                                  : feature.feature_value_expression();
    if (value != nullptr && !f(*value)) return;
  }
}

}  // namespace

std::size_t append_arguments(const Expression& expression, ExpressionStack& stack) {
  std::size_t count = 0;
  for_each_argument(expression, [&](const Expression& value) {
    stack.push_back(&value);
    ++count;
    return true;
  });
  return count;
}

const Expression* argument_at(const Expression& expression, std::size_t position) {
  const Expression* found = nullptr;
  std::size_t index = 0;
  for_each_argument(expression, [&](const Expression& value) {
    if (index++ < position) return true;
    found = &value;
    return false;
  });
  return found;
}

// ---------------------------------------------------------------------------
// Port definitions

const Element* first_conjugated_port_definition(const Type& definition) noexcept {
  // The model keeps a port definition's conjugate in a slot of its own;
  // models built otherwise may hold one in the body.
  if (definition.is<PortDefinition>()) {
    if (const Element* conjugate = static_cast<const PortDefinition&>(definition).conjugated_port_definition()) {
      return conjugate;
    }
  }
  const GenericRelatedElements& children = definition.children_list();
  const std::span<const Types> relationship_kinds = children.relationship_kinds();
  const std::span<const Types> element_kinds = children.element_kinds();
  for (std::size_t i = 0; i < relationship_kinds.size(); ++i) {
    if (class_kinds::OwningMembership.contains(relationship_kinds[i]) &&
        element_kinds[i] == Types::ConjugatedPortDefinition && children.elements()[i] != nullptr) {
      return children.elements()[i];
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Flow definitions

void collect_owned_ends(const Type& type, EndList& ends) {
  for_each(type.owned_end_features(),
           [&](const FeatureMembership& /*membership*/, const Feature& end) { ends.push_back(&end); });
}

void collect_inherited_ends(const Type& type, EndList& ends) {
  Type::HeritageStream stream(type, Type::HeritageStream::all_options);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    if (entry->target == nullptr) continue;
    std::size_t count = 0;
    for_each(entry->target->owned_end_features(), [&](const FeatureMembership& /*membership*/, const Feature& end) {
      ++count;
      // The n-th end of a supertype stands for the n-th end of the type:
      // it fills that position only when nobody before did.
      if (ends.size() < count) ends.push_back(&end);
    });
  }
}

}  // namespace vorlan::sysml
