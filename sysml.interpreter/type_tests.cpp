#include "sysml.interpreter/type_tests.hpp"

#include <array>
#include <string_view>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm {

namespace {

struct LibraryScalar {
  const Type* cached = nullptr;
  std::array<std::string_view, 2> name{};
  bool known = false;
};

// The library type of a scalar kind; `known` is false for elements and
// metaclasses, which are tested against the model instead.
LibraryScalar library_scalar(const stdlib::Cached* cache, ValueKind kind) {
  const auto pick = [&](auto cached, std::string_view name) {
    LibraryScalar out;
    out.known = true;
    out.name = {"ScalarValues", name};
    if (cache != nullptr && cached) out.cached = cached.get_ptr();
    return out;
  };
  static const stdlib::Cached empty;
  const stdlib::Cached& c = cache != nullptr ? *cache : empty;
  switch (kind) {
    case ValueKind::Integer: return pick(c.integer(), "Integer");
    case ValueKind::Real: return pick(c.real(), "Real");
    case ValueKind::Bool: return pick(c.boolean(), "Boolean");
    case ValueKind::Infinity: return pick(c.positive(), "Positive");
    case ValueKind::String: return pick(c.string(), "String");
    case ValueKind::Complex: return pick(c.complex(), "Complex");
    case ValueKind::Rational: return pick(c.rational(), "Rational");
    default: return {};
  }
}

bool in_library(const Element& element) {
  return element.generated_document().document_tier() == DocumentTier::StandardLibrary;
}

// The metaclass kind a library type names by its declared name.
std::optional<Types> library_kind_named(const Type& type) {
  if (!in_library(type)) return std::nullopt;
  const auto name = type.declared_name();
  if (!name) return std::nullopt;
  return type_from_name(name->view());
}

// Walks the feature's types as its heritage yields them; true at the first
// that `accept` takes.
template <typename Accept>
bool any_feature_type(const Feature& feature, Accept&& accept) {
  Type::HeritageStream stream(feature, Type::HeritageStream::all_options);
  while (const auto found = stream.next_supertype()) {
    if (found->second != nullptr && accept(*found->second)) return true;
  }
  return false;
}

const Feature* as_feature(const ScalarView& item) {
  const Element* element = item.get_element().get();
  if (element == nullptr || !class_kinds::Feature.contains(element->type_id())) return nullptr;
  return static_cast<const Feature*>(element);
}

template <bool Exact>
bool item_test(const stdlib::Cached* cache, const ScalarView& item, const Type& type) {
  switch (item.kind()) {
    case ValueKind::Element: {
      const Feature* feature = as_feature(item);
      if (feature == nullptr) return false;
      if (static_cast<const Type*>(feature) == &type) return true;
      return any_feature_type(*feature, [&](const Type& t) { return &t == &type || (!Exact && t.specializes(type)); });
    }
    case ValueKind::Metaclass: {
      const BoundMetaclass bound = item.get_metaclass();
      if (Exact && bound.metaclass) return static_cast<const Type*>(bound.metaclass.get_ptr()) == &type;
      const auto kind = library_kind_named(type);
      if (!kind) return false;
      const Types actual = bound.element->type_id();
      return Exact ? actual == *kind : metamodel_kind_set(*kind).contains(actual);
    }
    default: {
      const LibraryScalar library = library_scalar(cache, item.kind());
      if (!library.known) return false;
      if (library.cached != nullptr) {
        return library.cached == &type || (!Exact && library.cached->specializes(type));
      }
      return type.matches_qualified_name(std::span<const std::string_view>(library.name));
    }
  }
}

// A range counts as the integer 0; a scalar as itself; anything else has
// no single item.
std::optional<ScalarView> whole_item(const Value& value) {
  if (const auto scalar = value.as_scalar()) return *scalar;
  if (value.is_range()) return ScalarView(Integer{0});
  return std::nullopt;
}

// Every item (All) or some item (!All) passes `test`.
template <bool All, typename Test>
bool over_items(const Value& value, Test&& test) {
  if (value.is_null()) return false;
  if (const auto item = whole_item(value)) return test(*item);
  if (const auto items = value.as_array()) {
    for (const Scalar& scalar : *items) {
      if (test(scalar.view()) != All) return !All;
    }
    return All;
  }
  if (const auto elements = value.as_elements()) {
    for (const ElementRef& element : *elements) {
      if (test(ScalarView(element)) != All) return !All;
    }
    return All;
  }
  return false;
}

}  // namespace

bool scalar_classifies(const stdlib::Cached* cache, const ScalarView& item, const Type& type) {
  return item_test<false>(cache, item, type);
}

bool scalar_has_type(const stdlib::Cached* cache, const ScalarView& item, const Type& type) {
  return item_test<true>(cache, item, type);
}

bool is_type(const Value& value, const Type& type, const stdlib::Cached* cache) {
  return over_items<true>(value, [&](const ScalarView& item) { return scalar_classifies(cache, item, type); });
}

bool has_type(const Value& value, const Type& type, const stdlib::Cached* cache) {
  return over_items<true>(value, [&](const ScalarView& item) { return scalar_has_type(cache, item, type); });
}

bool classifies_as(const Value& value, const Type& type, const stdlib::Cached* cache) {
  return over_items<false>(value, [&](const ScalarView& item) { return scalar_classifies(cache, item, type); });
}

Value cast_to_type(Value&& value, const stdlib::Cached* cache, const Type& type) {
  if (value.is_null()) return Value();
  if (const auto item = whole_item(value)) {
    return scalar_classifies(cache, *item, type) ? std::move(value) : Value();
  }
  if (const auto items = value.as_array()) {
    std::vector<Scalar> kept;
    for (const Scalar& scalar : *items) {
      if (scalar_classifies(cache, scalar.view(), type)) kept.push_back(scalar);
    }
    return Value(std::move(kept));
  }
  if (const auto elements = value.as_elements()) {
    std::vector<Scalar> kept;
    for (const ElementRef& element : *elements) {
      if (scalar_classifies(cache, ScalarView(element), type)) kept.emplace_back(element);
    }
    return Value(std::move(kept));
  }
  return Value();
}

namespace detail {

namespace {

bool is_operand_membership(Types kind) {
  switch (kind) {
    case Types::ParameterMembership:
    case Types::ReturnParameterMembership:
    case Types::SubjectMembership:
    case Types::ActorMembership:
    case Types::StakeholderMembership: return true;
    default: return false;
  }
}

// The target of the first FeatureTyping or ConjugatedPortTyping in the
// feature's heritage.
const Type* first_feature_typing(const Feature& feature) {
  const GenericRelatedElements& rows = feature.heritage_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Types kind = rows.relationship_kinds()[i];
    if (kind != Types::FeatureTyping && kind != Types::ConjugatedPortTyping) continue;
    const Element* target = rows.elements()[i];
    if (target == nullptr || !class_kinds::Type.contains(target->type_id())) return nullptr;
    return static_cast<const Type*>(target);
  }
  return nullptr;
}

}  // namespace

std::pair<const Expression*, const Type*> argument_expression_pair(const Expression& expression) {
  const Expression* operand = nullptr;
  bool first = true;
  const GenericRelatedElements& rows = expression.children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Types relationship = rows.relationship_kinds()[i];
    if (!class_kinds::FeatureMembership.contains(relationship)) continue;
    const Element* member = rows.elements()[i];
    // A well-built model puts only features under feature memberships.
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    const auto& feature = static_cast<const Feature&>(*member);
    if (first) {
      first = false;
      if (is_operand_membership(relationship)) {
        if (feature.feature_value() != nullptr) {
          operand = feature.feature_value_expression();
          continue;
        }
        // An operand written as an expression stands in the parameter's
        // place itself.
        if (class_kinds::Expression.contains(feature.type_id())) {
          operand = static_cast<const Expression*>(&feature);
          continue;
        }
      }
    }
    const Type* type = first_feature_typing(feature);
    if (type != nullptr && is_placeholder(*type)) type = nullptr;
    return {operand, type};
  }
  return {operand, nullptr};
}

}  // namespace detail

}  // namespace vorlan::sysml::vm
