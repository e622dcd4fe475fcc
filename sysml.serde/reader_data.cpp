// Data attributes of the reader: key lookup, the dispatch of scalar values by
// the key's category, the value setters and the enumeration decoders.
//
// Every setter tests the current element's kind against a fixed kind set
// before it casts, so outside input never reaches a failing cast; a refusal
// is a short reason, reported as a warning, and the element keeps its value.
#include <cmath>
#include <expected>

#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.serde/literals.hpp"
#include "sysml.serde/reader.hpp"

#include <boost/uuid/string_generator.hpp>

namespace vorlan::sysml::serde {
namespace {

using Result = std::expected<void, std::string>;
using D = DataAttribute;

Result refuse(std::string_view reason) { return std::unexpected(std::string(reason)); }

namespace sets {
inline constexpr const KindSet& features = class_kinds::Feature;
inline constexpr const KindSet& types = class_kinds::Type;
inline constexpr const KindSet& relationships = class_kinds::Relationship;
inline constexpr KindSet relationship_like =
    metamodel_kinds::Relationship | metamodel_kinds::Association | metamodel_kinds::Connector;
inline constexpr const KindSet& occurrence_usages = class_kinds::OccurrenceUsageMixin;
inline constexpr KindSet occurrences = class_kinds::OccurrenceUsageMixin | class_kinds::OccurrenceDefinition;
inline constexpr const KindSet& usages = class_kinds::Usage;
inline constexpr const KindSet& definitions = class_kinds::Definition;
inline constexpr const KindSet& imports = class_kinds::Import;
inline constexpr const KindSet& comments = class_kinds::Comment;
inline constexpr const KindSet& literals = class_kinds::LiteralExpression;
inline constexpr const KindSet& invariants = class_kinds::InvariantMixin;
inline constexpr const KindSet& states = class_kinds::StateMixin;
inline constexpr const KindSet& operator_expressions = class_kinds::OperatorExpression;
inline constexpr const KindSet& constraint_memberships = class_kinds::RequirementConstraintMembership;
}  // namespace sets

bool is_subtype_kind(Types kind, Types base) noexcept {
  return is_valid_kind(base) && metamodel_kind_set(base).contains(kind);
}

std::string_view attribute_name(DataAttribute a) noexcept { return literal_text(a); }

// -- Null ----------------------------------------------------------------------

Result set_null_attribute(Element& e, Types kind, DataAttribute a) {
  switch (a) {
    case D::DeclaredName:
      e.set_declared_name(StringID::empty());
      return {};
    case D::DeclaredShortName:
      e.set_declared_short_name(StringID::empty());
      return {};
    case D::Name:
      e.set_name(StringID::empty());
      return {};
    case D::ShortName:
      e.set_short_name(StringID::empty());
      return {};
    case D::Direction:
      if (!sets::features.contains(kind)) return refuse("not a Feature");
      e.cast<Feature>()->set_direction(std::nullopt);
      return {};
    case D::Locale:
      if (!sets::comments.contains(kind)) return refuse("not a Comment");
      e.cast<Comment>()->set_locale({});
      return {};
    case D::PortionKind:
      if (!sets::occurrence_usages.contains(kind)) return refuse("not an OccurrenceUsage");
      OccurrenceUsageMixin::set_portion_kind(e, std::nullopt);
      return {};
    case D::Visibility:
      if (!sets::relationships.contains(kind)) return refuse("not a Relationship");
      // The Expose kinds refuse any visibility; clearing it there changes nothing.
      (void)e.cast<Relationship>()->set_visibility(std::nullopt);
      return {};
    default:
      return refuse("expected a value");
  }
}

// -- Booleans ------------------------------------------------------------------

Result set_bool_attribute(Element& e, Types kind, DataAttribute a, bool v) {
  switch (a) {
    case D::Body:
    case D::Language:
      return refuse("expected a string");
    case D::DeclaredName:
    case D::DeclaredShortName:
    case D::Locale:
    case D::Name:
    case D::ShortName:
      return refuse("expected a string or null");
    case D::Direction:
      return refuse("expected a FeatureDirectionKind");
    case D::ElementId:
      return refuse("expected a UUID");
    case D::Kind:
      return refuse("expected an enumeration");
    case D::Operator:
      return refuse("expected an Operator");
    case D::PortionKind:
      return refuse("expected a PortionKind");
    case D::Visibility:
      return refuse("expected a VisibilityKind");
    case D::ImportsAll: {
      if (!sets::imports.contains(kind)) return refuse("not an Import");
      Import& import = *e.cast<Import>();
      if (import.try_set_is_import_all(v) || import.is_import_all() == v) return {};
      return refuse("does not match default value");
    }
    case D::IsAbstract:
      if (!sets::types.contains(kind)) return refuse("not a Type");
      e.cast<Type>()->set_abstract(v);
      return {};
    case D::IsSufficient:
      if (!sets::types.contains(kind)) return refuse("not a Type");
      e.cast<Type>()->set_sufficient(v);
      return {};
    case D::IsComposite:
    case D::IsDerived:
    case D::IsEnd:
    case D::IsUnique:
    case D::IsOrdered:
    case D::IsPortion:
    case D::IsConstant:
    case D::IsVariable: {
      if (!sets::features.contains(kind)) return refuse("not a Feature");
      Feature& f = *e.cast<Feature>();
      switch (a) {
        case D::IsComposite: f.set_is_composite(v); break;
        case D::IsDerived: f.set_is_derived(v); break;
        case D::IsEnd: f.set_is_end(v); break;
        case D::IsUnique: f.set_is_unique(v); break;
        case D::IsOrdered: f.set_is_ordered(v); break;
        case D::IsPortion: f.set_is_portion(v); break;
        case D::IsConstant: f.set_is_constant(v); break;
        default:
          // A usage keeps "may time vary" in the variable bit, through its own setter.
          if (!f.try_set_is_variable(v) && sets::usages.contains(kind)) e.cast<Usage>()->set_may_time_vary(v);
          break;
      }
      return {};
    }
    case D::IsDefault:
      if (kind != Types::FeatureValue) return refuse("not a FeatureValue");
      e.cast<FeatureValue>()->set_is_default(v);
      return {};
    case D::IsInitial:
      if (kind != Types::FeatureValue) return refuse("not a FeatureValue");
      e.cast<FeatureValue>()->set_is_initial(v);
      return {};
    case D::IsImplied:
      if (!sets::relationship_like.contains(kind)) return refuse("not a Relationship");
      e.set_implied(v);
      return {};
    case D::IsImpliedIncluded:
      e.set_sema_state(static_cast<std::uint8_t>((e.sema_state() & 1u) | (v ? 2u : 0u)));
      return {};
    case D::IsIndividual:
      if (sets::occurrence_usages.contains(kind)) {
        OccurrenceUsageMixin::set_is_individual(e, v);
        return {};
      }
      if (class_kinds::OccurrenceDefinition.contains(kind)) {
        e.cast<OccurrenceDefinition>()->set_is_individual(v);
        return {};
      }
      return refuse("not an Occurrence");
    case D::IsNegated:
      if (!sets::invariants.contains(kind)) return refuse("not an Invariant");
      InvariantMixin::set_is_negated(e, v);
      return {};
    case D::IsParallel:
      if (!sets::states.contains(kind)) return refuse("not an Occurrence");
      StateMixin::set_is_parallel(e, v);
      return {};
    case D::IsRecursive:
      if (!sets::imports.contains(kind)) return refuse("not a Import");
      e.cast<Import>()->set_is_recursive(v);
      return {};
    case D::IsStandard:
      if (kind != Types::LibraryPackage) return refuse("not a LibraryPackage");
      e.cast<LibraryPackage>()->set_is_standard(v);
      return {};
    case D::IsVariation:
      if (sets::definitions.contains(kind)) {
        Definition& d = *e.cast<Definition>();
        if (d.try_set_is_variation(v) || d.is_variation() == v) return {};
        return refuse("does not match default value");
      }
      if (sets::usages.contains(kind)) {
        e.cast<Usage>()->set_is_variation(v);
        return {};
      }
      return refuse("not a Usage or Definition");
    case D::Literal:
      if (kind != Types::LiteralBoolean) return refuse("not a LiteralBoolean");
      e.cast<LiteralBoolean>()->set_value(v);
      return {};
    default:
      return refuse("expected a value");
  }
}

// -- Enumerations ----------------------------------------------------------------

Result set_visibility(Element& e, Types kind, std::string_view text) {
  const auto value = decode<VisibilityKind>(text);
  if (!value) return refuse("invalid VisibilityKind value");
  if (!sets::relationships.contains(kind)) return refuse("not a Relationship");
  Relationship& r = *e.cast<Relationship>();
  if (r.set_visibility(*value) || r.visibility() == *value) return {};
  return refuse("invalid visibility kind value, does not match default");
}

Result set_operator(Element& e, Types kind, std::string_view text) {
  const auto value = decode<Operator>(text);
  if (!value) return refuse("invalid Operator value");
  if (!sets::operator_expressions.contains(kind)) return refuse("not an OperatorExpression");
  OperatorExpression& x = *e.cast<OperatorExpression>();
  if (x.operator_kind() == *value) return {};
  const auto explicit_op = static_cast<std::size_t>(*value) < explicit_operator_count
                               ? std::optional(static_cast<ExplicitOperator>(*value))
                               : std::nullopt;
  if (explicit_op && x.try_set_operator(*explicit_op)) return {};
  return refuse("invalid operator value, does not match default");
}

Result set_kind_attribute(detail::OpenElement& open, Types kind, std::string_view text) {
  Element& e = *open.element;
  if (kind == Types::TriggerInvocationExpression) {
    const auto value = decode<TriggerKind>(text);
    if (!value) return refuse("invalid TriggerKind value");
    e.cast<TriggerInvocationExpression>()->set_kind(*value);
    return {};
  }
  if (sets::constraint_memberships.contains(kind)) {
    const auto value = decode<RequirementConstraintKind>(text);
    if (!value) return refuse("invalid RequirementConstraintKind value");
    RequirementConstraintMembership& m = *e.cast<RequirementConstraintMembership>();
    if (m.try_set_kind(*value) || m.kind() == *value) return {};
    return refuse("invalid constraint kind value, does not match default");
  }
  if (kind == Types::TransitionFeatureMembership) {
    const auto value = decode<TransitionFeatureKind>(text);
    if (!value) return refuse("invalid TransitionFeatureKind value");
    // Stored as well as placed: the writers write the stored kind, so a
    // guard read back must stay a guard.
    e.cast<TransitionFeatureMembership>()->set_kind(*value);
    open.flags |= detail::slot_given_flag;
    open.slot = static_cast<ChildSlot>(std::to_underlying(ChildSlot::Trigger) + std::to_underlying(*value));
    return {};
  }
  if (kind == Types::StateSubactionMembership) {
    const auto value = decode<StateSubactionKind>(text);
    if (!value) return refuse("invalid StateSubactionKind value");
    e.cast<StateSubactionMembership>()->set_kind(*value);
    return {};
  }
  return refuse("invalid kind");
}

// -- Strings ---------------------------------------------------------------------

Result set_string_attribute(detail::OpenElement& open, Types kind, DataAttribute a, std::string_view v) {
  Element& e = *open.element;
  switch (a) {
    case D::DeclaredName:
      e.set_declared_name(StringID(v));
      return {};
    case D::DeclaredShortName:
      e.set_declared_short_name(StringID(v));
      return {};
    case D::Name:
      e.set_name(StringID(v));
      return {};
    case D::ShortName:
      e.set_short_name(StringID(v));
      return {};
    case D::Body:
      if (sets::comments.contains(kind)) {
        e.cast<Comment>()->set_body(v);
        return {};
      }
      if (kind == Types::TextualRepresentation) {
        e.cast<TextualRepresentation>()->set_body(v);
        return {};
      }
      return refuse("not a Comment or TextualRepresentation");
    case D::Locale:
      if (!sets::comments.contains(kind)) return refuse("not a Comment");
      e.cast<Comment>()->set_locale(v);
      return {};
    case D::Language:
      if (kind != Types::TextualRepresentation) return refuse("not a TextualRepresentation");
      e.cast<TextualRepresentation>()->set_language(StringID(v));
      return {};
    case D::Literal:
      if (kind != Types::LiteralString) return refuse("not a LiteralString");
      e.cast<LiteralString>()->set_value(v);
      return {};
    case D::ElementId:
      try {
        e.set_element_id(boost::uuids::string_generator{}(v.begin(), v.end()));
        return {};
      } catch (const std::exception&) {
        return refuse("could not parse UUID");
      }
    case D::Direction: {
      const auto value = decode<FeatureDirectionKind>(v);
      if (!value) return refuse("invalid FeatureDirectionKind value");
      if (!sets::features.contains(kind)) return refuse("not a Feature");
      e.cast<Feature>()->set_direction(*value);
      return {};
    }
    case D::PortionKind: {
      const auto value = decode<PortionKind>(v);
      if (!value) return refuse("invalid PortionKind value");
      if (!sets::occurrence_usages.contains(kind)) return refuse("not an OccurrenceUsage");
      OccurrenceUsageMixin::set_portion_kind(e, *value);
      return {};
    }
    case D::Visibility:
      return set_visibility(e, kind, v);
    case D::Operator:
      return set_operator(e, kind, v);
    case D::Kind:
      return set_kind_attribute(open, kind, v);
    default:
      return refuse("expected a boolean value");
  }
}

// -- Numbers -----------------------------------------------------------------------

Result set_uint(Element& e, Types kind, DataAttribute a, std::uint64_t v) {
  if (a == D::Literal && kind == Types::LiteralInteger) {
    e.cast<LiteralInteger>()->set_value(v);
    return {};
  }
  if (a == D::Literal && kind == Types::LiteralRational) {
    e.cast<LiteralRational>()->set_value(static_cast<double>(v));
    return {};
  }
  return refuse("not a LiteralInteger or a LiteralRational");
}

Result set_double(Element& e, Types kind, DataAttribute a, double v) {
  if (!std::isfinite(v)) return refuse("not a finite number");
  if (a == D::Literal && kind == Types::LiteralRational) {
    e.cast<LiteralRational>()->set_value(v);
    return {};
  }
  return refuse("not a LiteralRational");
}

/// The data attribute of a scalar key, or none (after the error the
/// category asks for) when the key sets nothing.
std::optional<DataAttribute> scalar_attribute(const DeserializationAccepter& acc, std::string_view key,
                                              const Place& place) {
  const auto attribute = acc.find_attribute(key, place);
  if (!attribute) return std::nullopt;
  switch (attribute->category) {
    case AttributeCategory::Data:
    case AttributeCategory::Literal:
      return attribute->data();
    case AttributeCategory::Ignored:
      return std::nullopt;
    default:
      acc.report(place, Severity::Error, "Invalid data attribute {}", quoted(key));
      return std::nullopt;
  }
}

template <typename Value>
void report_refusal(const DeserializationAccepter& acc, const Place& place, DataAttribute a, const Value& value,
                    const Result& result) {
  if (result) return;
  acc.report(place, Severity::Warning, "Invalid attribute value {}::{} ({}): {}", acc.current_kind(),
             attribute_name(a), value, result.error());
}

}  // namespace

bool owned_list_applies(InternalAttribute attribute, Types kind) noexcept {
  const auto bound = attribute.bound_kind();
  if (!bound) return true;
  if (!is_subtype_kind(kind, *bound)) return false;
  return *bound != Types::Relationship || !is_subtype_kind(kind, Types::Type);
}

std::optional<InternalAttribute> DeserializationAccepter::find_attribute(std::string_view key,
                                                                         const Place& place) const {
  if (auto found = map_->find(key)) return found;
  report(place, Severity::Warning, "Unknown attribute {}", quoted(key));
  return std::nullopt;
}

std::optional<NodeAttribute> DeserializationAccepter::to_node_attribute(InternalAttribute attribute,
                                                                        std::string_view key,
                                                                        const Place& place) const {
  const Types kind = current_kind();
  switch (attribute.category) {
    case AttributeCategory::Node:
      return attribute.node();
    case AttributeCategory::OwnedList:
      if (!owned_list_applies(attribute, kind)) return std::nullopt;
      return attribute.node();
    case AttributeCategory::NodeOfKind:
      if (kind != *attribute.bound_kind()) return std::nullopt;
      return attribute.node();
    case AttributeCategory::NodeOfKindOrBelow:
      if (!is_subtype_kind(kind, *attribute.bound_kind())) return std::nullopt;
      return attribute.node();
    case AttributeCategory::Ignored:
      return std::nullopt;
    case AttributeCategory::Literal:
      if (!sets::literals.contains(kind)) return std::nullopt;
      [[fallthrough]];
    case AttributeCategory::Data:
      report(place, Severity::Error, "Invalid node attribute {}", quoted(key));
      return std::nullopt;
  }
  return std::nullopt;
}

void DeserializationAccepter::accept_null(std::string_view key, const Place& place) const {
  const auto attribute = find_attribute(key, place);
  if (!attribute) return;
  const Types kind = current_kind();
  DataAttribute data{};
  switch (attribute->category) {
    case AttributeCategory::Ignored:
      return;
    case AttributeCategory::Literal:
      if (!sets::literals.contains(kind)) return;
      [[fallthrough]];
    case AttributeCategory::Data: {
      data = attribute->data();
      const Result r = set_null_attribute(*current().element, kind, data);
      if (!r) report(place, Severity::Warning, "invalid null {} value: {}", attribute_name(data), r.error());
      return;
    }
    case AttributeCategory::OwnedList:
      if (!owned_list_applies(*attribute, kind)) return;
      report(place, Severity::Warning, "missing attribute for null reference");
      return;
    case AttributeCategory::Node:
    case AttributeCategory::NodeOfKind:
    case AttributeCategory::NodeOfKindOrBelow:
      if (const auto node = to_node_attribute(*attribute, key, place)) apply_null_reference(*node, place);
      return;
  }
}

void DeserializationAccepter::accept_bool(std::string_view key, bool value, const Place& place) const {
  const auto a = scalar_attribute(*this, key, place);
  if (!a) return;
  report_refusal(*this, place, *a, value, set_bool_attribute(*current().element, current_kind(), *a, value));
}

void DeserializationAccepter::accept_uint(std::string_view key, std::uint64_t value, const Place& place) const {
  const auto a = scalar_attribute(*this, key, place);
  if (!a) return;
  report_refusal(*this, place, *a, value, set_uint(*current().element, current_kind(), *a, value));
}

void DeserializationAccepter::accept_int(std::string_view key, std::int64_t value, const Place& place) const {
  if (value >= 0) {
    accept_uint(key, static_cast<std::uint64_t>(value), place);
    return;
  }
  const auto a = scalar_attribute(*this, key, place);
  if (!a) return;
  Result r = refuse("not a LiteralRational");
  if (*a == D::Literal && current_kind() == Types::LiteralRational) {
    current().element->cast<LiteralRational>()->set_value(static_cast<double>(value));
    r = {};
  }
  report_refusal(*this, place, *a, value, r);
}

void DeserializationAccepter::accept_double(std::string_view key, double value, const Place& place) const {
  const auto a = scalar_attribute(*this, key, place);
  if (!a) return;
  report_refusal(*this, place, *a, value, set_double(*current().element, current_kind(), *a, value));
}

void DeserializationAccepter::accept_string(std::string_view key, std::string_view value,
                                            const Place& place) const {
  const auto a = scalar_attribute(*this, key, place);
  if (!a) return;
  if (value.size() > state_->limits.max_string_bytes) {
    report(place, Severity::Error, "String of {} bytes exceeds the limit of {} bytes", value.size(),
           state_->limits.max_string_bytes);
    return;
  }
  const Result r = set_string_attribute(current(), current_kind(), *a, value);
  if (!r) {
    report(place, Severity::Warning, "Invalid attribute value {}::{} ({}): {}", current_kind(), attribute_name(*a),
           quoted(value), r.error());
  }
}

}  // namespace vorlan::sysml::serde
