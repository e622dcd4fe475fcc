// What the generated reflection accessors (sysml.interpreter/generated/
// reflection_accessors_*.cpp) call: the accessor readers, the conversion of
// what the model gives into interpreter values, and the named steps of the
// rows that are no plain read.
//
// Conversions (by the C++ type the model accessor answers):
//   bool                      -> bool
//   integer, unsigned count   -> integer (counts clamped to INT64_MAX)
//   floating point            -> real
//   StringID, optional text   -> string, or null when absent or the empty name
//   text view                 -> string (possibly empty)
//   UUID                      -> string, 36 characters
//   Operator                  -> string: its text, "unknown" out of range
//   the seven library enumerations
//                             -> the library literal as a bare element, or
//                                null when the cache does not hold it
//   element reference         -> metaclass value (the element and the
//                                library metaclass of its kind), or null
//   list of elements          -> null, the one metaclass value, or an array
//
// Lists walk every relationship, implied ones included: reflection reads the
// model as semantic analysis left it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/uuid.hpp"
#include "sysml.interpreter/reflection.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::detail::generated {

/// The reader of one accessor name. `read_acc<C, K>(element)` for an element
/// of kind class `K`: the static `C::acc(element)` of the offering class or
/// mixin `C` when there is one, else its member function on the element seen
/// as a `C`; when `C` offers neither, the same on `K`. `read_shared_acc<C>`
/// is the form shared by every kind whose class or mixin is `C`: only when
/// `C` itself offers the accessor (else the kinds read one by one).
#define VORLAN_REFLECTION_READER(acc)                                                           \
  template <typename C>                                                                         \
  inline constexpr bool offers_##acc = requires(const Element& x) { C::acc(x); } ||            \
                                       (std::is_base_of_v<Element, C> &&                        \
                                        requires(const C& c) { c.acc(); });                     \
  template <typename C, typename K>                                                             \
  [[nodiscard]] inline decltype(auto) read_##acc(const Element& element) {                      \
    if constexpr (requires(const Element& x) { C::acc(x); }) {                                  \
      return C::acc(element);                                                                   \
    } else if constexpr (std::is_base_of_v<Element, C> && requires(const C& c) { c.acc(); }) { \
      return static_cast<const C&>(element).acc();                                              \
    } else if constexpr (requires(const Element& x) { K::acc(x); }) {                           \
      return K::acc(element);                                                                   \
    } else {                                                                                    \
      return static_cast<const K&>(element).acc();                                              \
    }                                                                                           \
  }                                                                                             \
  template <typename C>                                                                         \
    requires offers_##acc<C>                                                                    \
  [[nodiscard]] inline decltype(auto) read_shared_##acc(const Element& element) {               \
    return read_##acc<C, C>(element);                                                           \
  }

// -- Values -------------------------------------------------------------------

[[nodiscard]] Result kind_mismatch(Types owner, const Element& element);

/// The element as a metaobject.
[[nodiscard]] Scalar metaclass_scalar(const Context& c, const Element& element);
[[nodiscard]] Value element_value(const Context& c, const Element* element);
[[nodiscard]] Value text_value(std::string_view text);
[[nodiscard]] Value name_value(const StringID& name);
[[nodiscard]] Value identifier_value(const UUID& id);
[[nodiscard]] Value operator_value(Operator op);
[[nodiscard]] Value literal_value(const Context& c, VisibilityKind value);
[[nodiscard]] Value literal_value(const Context& c, FeatureDirectionKind value);
[[nodiscard]] Value literal_value(const Context& c, PortionKind value);
[[nodiscard]] Value literal_value(const Context& c, RequirementConstraintKind value);
[[nodiscard]] Value literal_value(const Context& c, StateSubactionKind value);
[[nodiscard]] Value literal_value(const Context& c, TransitionFeatureKind value);
[[nodiscard]] Value literal_value(const Context& c, TriggerKind value);

/// An optional reference-like value is an element reference.
/// (A name has `get()` too, its pool entry: it is no reference.)
template <typename V>
inline constexpr bool is_reference_like =
    !std::is_same_v<V, StringID> && !std::is_same_v<V, UUID> && !std::is_arithmetic_v<V> && !std::is_enum_v<V> &&
    (std::is_pointer_v<V> || requires(const V& x) { x.get(); } || std::is_convertible_v<const V&, const Element&>);

/// An optional scalar (a text, a number, an enumerator): null when absent.
template <typename T>
struct IsOptionalScalar : std::false_type {};
template <typename T>
struct IsOptionalScalar<std::optional<T>> : std::bool_constant<!is_reference_like<T>> {};

/// The element a reference-like value designates, or null.
template <typename V>
[[nodiscard]] const Element* referenced_element(const V& value) noexcept {
  if constexpr (std::is_pointer_v<V>) {
    if constexpr (std::is_convertible_v<V, const Element*>) {
      return value;
    } else {
      // A mixin pointer: every class puts Element at offset 0.
      return reinterpret_cast<const Element*>(value);
    }
  } else if constexpr (requires { value.has_value(); *value; }) {
    return value.has_value() ? referenced_element(*value) : nullptr;
  } else if constexpr (requires { { value.get() } -> std::convertible_to<const void*>; }) {
    return referenced_element(value.get());
  } else {
    static_assert(std::is_convertible_v<const V&, const Element&>, "a reference accessor yields no element");
    return &static_cast<const Element&>(value);
  }
}

template <typename V>
[[nodiscard]] Result scalar_value(const Context& c, const V& value) {
  using T = std::remove_cvref_t<V>;
  if constexpr (std::is_same_v<T, bool>) {
    return Value(value);
  } else if constexpr (std::is_same_v<T, Operator>) {
    return operator_value(value);
  } else if constexpr (std::is_enum_v<T>) {
    return literal_value(c, value);
  } else if constexpr (std::is_same_v<T, StringID>) {
    return name_value(value);
  } else if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::string>) {
    return text_value(value);
  } else if constexpr (std::is_same_v<T, UUID>) {
    return identifier_value(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return Value(static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T>) {
    constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return Value(static_cast<std::int64_t>(std::min<std::uint64_t>(value, top)));
  } else if constexpr (std::is_integral_v<T>) {
    return Value(static_cast<std::int64_t>(value));
  } else if constexpr (IsOptionalScalar<T>::value) {
    if (!value.has_value()) return Value();
    return scalar_value(c, *value);
  } else {
    return element_value(c, referenced_element(value));
  }
}

/// A text that is absent when empty.
template <typename V>
[[nodiscard]] std::optional<std::string_view> non_empty_text(const V& text) {
  const std::optional<std::string_view> view = [&]() -> std::optional<std::string_view> {
    if constexpr (std::is_same_v<V, StringID>) {
      return text.view();
    } else if constexpr (std::is_same_v<V, std::optional<StringID>>) {
      return text ? std::optional<std::string_view>(text->view()) : std::nullopt;
    } else {
      return std::optional<std::string_view>(text);
    }
  }();
  if (!view || view->empty()) return std::nullopt;
  return view;
}

/// The collected scalars as one value: null, the one scalar, or an array.
[[nodiscard]] inline Value pack_scalars(std::vector<Scalar>&& items) { return Value(std::move(items)); }

/// Appends the types of `typed`'s type stream whose kind is in `kinds`.
void push_types(std::vector<Scalar>& out, const Context& c, const Element& typed, const KindSet& kinds);

/// A list row: the accessor's value walked, keeping the relationship and
/// related classes the row names; with `relationships` the relationships
/// are kept instead of the related elements.
template <typename V>
[[nodiscard]] Result list_value(const Context& c, const V& value, bool relationships, const KindSet& relation_kinds,
                                const KindSet& related_kinds) {
  using T = std::remove_cvref_t<V>;
  std::vector<Scalar> out;
  if constexpr (requires { typename T::relationship_type; typename T::filter_type; value.mode; }) {
    T walk = value;
    walk.include_implied = true;
    for_each(walk, [&](auto& relationship, auto& related) {
      const Element& r = reinterpret_cast<const Element&>(relationship);
      const Element& x = reinterpret_cast<const Element&>(related);
      if (!relation_kinds.contains(r.type_id()) || !related_kinds.contains(x.type_id())) return;
      out.push_back(metaclass_scalar(c, relationships ? r : x));
    });
  } else if constexpr (std::is_same_v<T, TypesView>) {
    if (value.element != nullptr) push_types(out, c, *value.element, value.kinds);
  } else if constexpr (std::is_same_v<T, DirectedFeaturesView>) {
    if (value.type != nullptr) {
      auto walk = value.visitable();
      walk.include_implied = true;
      for_each(walk, [&](const FeatureMembership&, const Feature& feature) {
        out.push_back(metaclass_scalar(c, reinterpret_cast<const Element&>(feature)));
      });
    }
  } else if constexpr (requires { value.relationships(); value.elements(); }) {
    const auto rels = value.relationships();
    const auto elements = value.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Element* r = rels[i];
      const Element* x = elements[i];
      if (r == nullptr || x == nullptr) continue;
      if (!relation_kinds.contains(r->type_id()) || !related_kinds.contains(x->type_id())) continue;
      out.push_back(metaclass_scalar(c, relationships ? *r : *x));
    }
  } else if constexpr (requires { value.elements(); }) {
    for (const Element* x : value.elements()) {
      if (x != nullptr && related_kinds.contains(x->type_id())) out.push_back(metaclass_scalar(c, *x));
    }
  } else if constexpr (std::is_pointer_v<T>) {
    if (const Element* x = referenced_element(value); x != nullptr) out.push_back(metaclass_scalar(c, *x));
  } else {
    if constexpr (requires { value.size(); }) out.reserve(value.size());
    for (const auto& item : value) {
      const Element* x = referenced_element(item);
      if (x == nullptr) continue;
      if (!related_kinds.contains(x->type_id()) && !relationships) continue;
      out.push_back(metaclass_scalar(c, *x));
    }
  }
  return pack_scalars(std::move(out));
}

/// A list of names as strings (null, one string, or an array).
template <typename V>
[[nodiscard]] Result strings_value(const Context&, const V& names) {
  std::vector<Scalar> out;
  for (const auto& name : names) out.emplace_back(std::string(name.view()));
  return pack_scalars(std::move(out));
}

/// The body of each documentation the walk reaches.
Result texts_value(const Context& c, Visitable<const Relationship, const Documentation> documentation);

/// For each feature the walk keeps, all its types.
template <typename R, typename E, typename F>
[[nodiscard]] Result feature_types_value(const Context& c, Visitable<R, E, F> features) {
  std::vector<Scalar> out;
  features.include_implied = true;
  for_each(features, [&](R&, E& feature) {
    push_types(out, c, reinterpret_cast<const Element&>(feature), KindSet::all());
  });
  return pack_scalars(std::move(out));
}

/// The referenced feature of each kept end; an end without one is left out.
template <typename R, typename E, typename F>
[[nodiscard]] Result referenced_features_value(const Context& c, Visitable<R, E, F> ends) {
  std::vector<Scalar> out;
  ends.include_implied = true;
  for_each(ends, [&](R&, E& end) {
    const Element& end_element = reinterpret_cast<const Element&>(end);
    if (!end_element.is<Feature>()) return;
    if (const Feature* referenced = end_element.cast<Feature>()->referenced_feature()) {
      out.push_back(metaclass_scalar(c, reinterpret_cast<const Element&>(*referenced)));
    }
  });
  return pack_scalars(std::move(out));
}

/// The value expression of each kept parameter; one without is left out.
template <typename R, typename E, typename F>
[[nodiscard]] Result value_expressions_value(const Context& c, Visitable<R, E, F> parameters) {
  std::vector<Scalar> out;
  parameters.include_implied = true;
  for_each(parameters, [&](R&, E& parameter) {
    const Element& p = reinterpret_cast<const Element&>(parameter);
    if (!p.is<Feature>()) return;
    if (const Expression* value = p.cast<Feature>()->feature_value_expression()) {
      out.push_back(metaclass_scalar(c, reinterpret_cast<const Element&>(*value)));
    }
  });
  return pack_scalars(std::move(out));
}

// -- Named steps ------------------------------------------------------------------

/// "aliasIds": the model keeps no alias identifiers.
Result null_value(const Element& e, const Context& c);
/// "qualifiedName": the segments joined by "::", each written by the name
/// formatter; null when the element has none.
Result qualified_name_value(const Element& e, const Context& c);
/// "ownedRelationship": every child, except that a relationship keeps only
/// its annotations.
Result owned_relationships_value(const Element& e, const Context& c);
/// "ownedElement": what the relationships of "ownedRelationship" own,
/// annotations left out.
Result owned_elements_value(const Element& e, const Context& c);
/// "ownedRelatedElement": a relationship's children but annotations.
Result owned_related_elements_value(const Element& e, const Context& c);
/// "sourceOutputFeature" (0), "targetInputFeature" (1) of a flow.
template <int Position>
Result flow_end_feature_value(const Element& e, const Context& c);
/// "filterCondition": the condition of each filter membership.
Result filter_conditions_value(const Element& e, const Context& c);
/// "source" of an association: its first end.
Result association_source_value(const Element& e, const Context& c);
/// "type": every type of the feature's type stream.
Result all_types_value(const Element& e, const Context& c);
/// "featuringType": the featuring types in stream order.
Result featuring_types_value(const Element& e, const Context& c);
/// "viewpointStakeholder": the stakeholders of the framed concerns.
Result viewpoint_stakeholders_value(const Element& e, const Context& c);

}  // namespace vorlan::sysml::vm::detail::generated
