// What the generated per-kind writers (sysml.serde/generated/writers_*.cpp)
// call: the accessor reader, the scalar and list rules by value type, and
// the named steps for the rows that are no table walk.
//
// A scalar goes through the run's generic inclusion test first (derived,
// then redefined: written by the generated code), then `put_scalar`: the
// default (booleans and enumerations, unless include_default), then the
// presence rule of the key's gate. A list goes through `put_list`, which
// walks the accessor's value (a selector's `Visitable`, a span, a types
// view) into the run's scratch list, keeping the relationship and related
// classes the row names, implied relationships only with include_implied.
//
// Threads: the serializing thread only.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.serde/collectors.hpp"
#include "sysml.serde/literals.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde::generated {

/// The reader of one accessor name: `read_acc<C, K>(element)` for an
/// element of kind class `K` calls the static `C::acc(element)` of the
/// offering class or mixin `C` when there is one, else its member function
/// on the element seen as a `C`; when `C` offers neither, the same on `K`
/// (a mixin of `K` may offer it).
#define VORLAN_SERDE_READER(acc)                                                                 \
  template <typename C, typename K>                                                              \
  [[nodiscard]] inline decltype(auto) read_##acc(const Element& element) {                       \
    if constexpr (requires(const Element& x) { C::acc(x); }) {                                   \
      return C::acc(element);                                                                    \
    } else if constexpr (std::is_base_of_v<Element, C> && requires(const C& c) { c.acc(); }) { \
      return static_cast<const C&>(element).acc();                                               \
    } else if constexpr (requires(const Element& x) { K::acc(x); }) {                            \
      return K::acc(element);                                                                    \
    } else {                                                                                     \
      return static_cast<const K&>(element).acc();                                               \
    }                                                                                            \
  }

/// The dispatch of `Accepter::write_attributes`: false for an abstract kind
/// or a value that is no kind.
bool write_kind(Accepter& a, const Element& e);

// -- Values -------------------------------------------------------------------

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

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
    // std::optional and the model's optional handles.
    return value.has_value() ? referenced_element(*value) : nullptr;
  } else if constexpr (requires { { value.get() } -> std::convertible_to<const void*>; }) {
    return referenced_element(value.get());
  } else {
    static_assert(std::is_convertible_v<const V&, const Element&>, "a reference accessor yields no element");
    return &static_cast<const Element&>(value);
  }
}

template <typename T>
concept OptionalEnum = IsOptional<T>::value && std::is_enum_v<typename T::value_type>;
template <typename T>
concept OptionalNumber = IsOptional<T>::value && std::is_arithmetic_v<typename T::value_type>;

template <typename V>
concept StringLike = std::is_same_v<V, StringID> || std::is_same_v<V, std::optional<StringID>> ||
                     std::is_same_v<V, std::string_view> || std::is_same_v<V, std::optional<std::string_view>>;

/// Reports a real without JSON form and writes null.
void put_no_json_value(Accepter& a, const Element& e, const AttributeKey& key);
/// A text of the model (valid for the run) as a string attribute.
void put_text(Accepter& a, const Element& e, const AttributeKey& key, std::optional<std::string_view> text);

template <typename V>
void put_scalar(Accepter& a, const Element& e, const AttributeKey& key, const V& value) {
  using T = std::remove_cvref_t<V>;
  const SerializationOptions& options = a.options();
  if constexpr (std::is_same_v<T, bool>) {
    if (!options.include_default) {
      if (key.default_value == AttributeDefault::False && !value) return;
      if (key.default_value == AttributeDefault::True && value) return;
    }
    a.write_boolean(key, value);
  } else if constexpr (formats_as_literal<T>) {
    if constexpr (std::is_same_v<T, VisibilityKind>) {
      if (!options.include_default) {
        if (key.default_value == AttributeDefault::Public && value == VisibilityKind::Public) return;
        if (key.default_value == AttributeDefault::Private && value == VisibilityKind::Private) return;
      }
    }
    a.state().queue.push_back(PendingAttribute::string(a.key_text(key), literal_text(value)));
  } else if constexpr (OptionalEnum<T>) {
    if (value) {
      put_scalar(a, e, key, *value);
    } else {
      a.write_absent(e, key);
    }
  } else if constexpr (std::is_same_v<T, std::optional<StringID>> || std::is_same_v<T, StringID>) {
    a.write_optional_string(e, key, std::optional<StringID>(value));
  } else if constexpr (std::is_same_v<T, std::string_view> || std::is_same_v<T, std::optional<std::string_view>>) {
    put_text(a, e, key, std::optional<std::string_view>(value));
  } else if constexpr (std::is_same_v<T, UUID>) {
    a.state().queue.push_back(PendingAttribute::identifier(a.key_text(key), value));
  } else if constexpr (std::is_same_v<T, std::optional<UUID>>) {
    if (value) {
      a.state().queue.push_back(PendingAttribute::identifier(a.key_text(key), *value));
    } else if (key.gate != AttributeGate::WhenPresent) {
      a.write_absent(e, key);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) {
      put_no_json_value(a, e, key);
    } else {
      a.state().queue.push_back(PendingAttribute::real(a.key_text(key), static_cast<double>(value)));
    }
  } else if constexpr (std::is_integral_v<T>) {
    a.state().queue.push_back(PendingAttribute::integer(a.key_text(key), static_cast<std::uint64_t>(value)));
  } else if constexpr (OptionalNumber<T>) {
    if (value) {
      put_scalar(a, e, key, *value);
    } else {
      a.write_absent(e, key);
    }
  } else {
    const Element* target = referenced_element(value);
    if (key.value == AttributeValue::Identifier) {
      if (target == nullptr && key.gate != AttributeGate::WhenPresent) a.write_absent(e, key);
      a.write_identifier(key, target);
    } else if (target == nullptr && key.gate == AttributeGate::WhenPresent) {
      return;
    } else {
      a.write_optional_reference(e, key, target);
    }
  }
}

// -- Lists ----------------------------------------------------------------------

template <typename V>
void put_list(Accepter& a, const Element& e, const AttributeKey& key, const V& value, bool relationships,
              const KindSet& relation_kinds, const KindSet& related_kinds) {
  using T = std::remove_cvref_t<V>;
  ScratchList scratch(a);
  const bool include_implied = a.options().include_implied;
  if constexpr (requires { typename T::relationship_type; typename T::filter_type; value.mode; }) {
    T walk = value;
    walk.include_implied = include_implied;
    auto keep = [&](auto& relationship, auto& related) {
      const Element& r = reinterpret_cast<const Element&>(relationship);
      const Element& x = reinterpret_cast<const Element&>(related);
      if (!relation_kinds.contains(r.type_id()) || !related_kinds.contains(x.type_id())) return;
      scratch.push(relationships ? r : x);
    };
    // A walk that reaches imported memberships ("member", "membership",
    // "importedMembership", "exposedElement") evaluates the filter
    // conditions of filtered imports when the run has an evaluator.
    if (a.options().filter && reaches_imports(walk)) {
      for_each_import_filtered(walk, a.options().filter, keep);
    } else {
      for_each(walk, keep);
    }
  } else if constexpr (std::is_same_v<T, TypesView>) {
    if (value.element != nullptr) push_types(scratch, *value.element, value.kinds, include_implied);
  } else if constexpr (std::is_same_v<T, DirectedFeaturesView>) {
    if (value.type != nullptr) {
      auto walk = value.visitable();
      walk.include_implied = include_implied;
      for_each(walk, [&](const FeatureMembership&, const Feature& feature) {
        scratch.push(reinterpret_cast<const Element&>(feature));
      });
    }
  } else if constexpr (requires { value.relationships(); value.elements(); }) {
    // Rows of relationship and related element: the relationship's implied
    // flag decides.
    const auto rels = value.relationships();
    const auto elements = value.elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const Element* r = rels[i];
      const Element* x = elements[i];
      if (r == nullptr || x == nullptr) continue;
      if (!include_implied && r->is_implied()) continue;
      if (!relation_kinds.contains(r->type_id()) || !related_kinds.contains(x->type_id())) continue;
      scratch.push(relationships ? *r : *x);
    }
  } else if constexpr (requires { value.elements(); }) {
    for (const Element* x : value.elements()) {
      if (x != nullptr && related_kinds.contains(x->type_id())) scratch.push(*x);
    }
  } else if constexpr (std::is_pointer_v<T>) {
    if (const Element* x = referenced_element(value); x != nullptr) scratch.push(*x);
  } else {
    for (const auto* item : value) {
      const Element* x = referenced_element(item);
      if (x == nullptr) continue;
      if (!include_implied && relationships && x->is_implied()) continue;
      if (!related_kinds.contains(x->type_id()) && !relationships) continue;
      scratch.push(*x);
    }
  }
  a.write_reference_list(e, key, scratch.elements());
}

// -- Named steps ----------------------------------------------------------------

/// "aliasIds": the model keeps no alias ids; [] only with include_optional.
void step_alias_ids(Accepter& a, const Element& e, const AttributeKey& key);
/// "ownedRelationship": every child the walk schedules, except that a
/// relationship keeps only its annotations.
void step_owned_relationship(Accepter& a, const Element& e, const AttributeKey& key);
/// "ownedElement": what exactly the relationships of "ownedRelationship"
/// own, annotations left out.
void step_owned_element(Accepter& a, const Element& e, const AttributeKey& key);
/// "ownedRelatedElement": a relationship's children but annotations.
void step_owned_related_element(Accepter& a, const Element& e, const AttributeKey& key);
/// "sourceOutputFeature" (0), "targetInputFeature" (1) of a flow: the first
/// owned feature of the end at that position among the flow's ends.
template <int Position>
void step_flow_end_feature(Accepter& a, const Element& e, const AttributeKey& key);
/// "filterCondition": the condition of each filter membership of the
/// package's body.
void step_filter_conditions(Accepter& a, const Element& e, const AttributeKey& key);
/// "source" of an association: its first end.
void step_association_source(Accepter& a, const Element& e, const AttributeKey& key);
/// "type": every type of the feature's type stream.
void step_all_types(Accepter& a, const Element& e, const AttributeKey& key);

/// "relatedFeature", "targetFeature" (and a connector's "relatedElement"
/// and "target"): the referenced feature of each kept end; an end without
/// one is left out. The walk's skip count ("targetFeature" leaves out the
/// source) applies to the referenced features: an end without one does not
/// use it up, so ends a (none), b -> x, c -> y give [y].
template <typename R, typename E, typename F>
void step_referenced_features(Accepter& a, const Element& e, const AttributeKey& key, Visitable<R, E, F> ends) {
  ScratchList scratch(a);
  ends.include_implied = a.options().include_implied;
  std::uint32_t skip = ends.skip;
  ends.skip = 0;
  for_each(ends, [&](R&, E& end) {
    const Element& end_element = reinterpret_cast<const Element&>(end);
    if (!end_element.is<Feature>()) return;
    if (const Feature* referenced = end_element.cast<Feature>()->referenced_feature()) {
      if (skip != 0) {
        --skip;
        return;
      }
      scratch.push(reinterpret_cast<const Element&>(*referenced));
    }
  });
  a.write_reference_list(e, key, scratch.elements());
}

/// "operand": the value expression of each kept parameter; a parameter
/// without one is left out.
template <typename R, typename E, typename F>
void step_value_expressions(Accepter& a, const Element& e, const AttributeKey& key, Visitable<R, E, F> parameters) {
  ScratchList scratch(a);
  parameters.include_implied = a.options().include_implied;
  for_each(parameters, [&](R&, E& parameter) {
    const Element& p = reinterpret_cast<const Element&>(parameter);
    if (!p.is<Feature>()) return;
    if (const Expression* value = p.cast<Feature>()->feature_value_expression()) {
      scratch.push(reinterpret_cast<const Element&>(*value));
    }
  });
  a.write_reference_list(e, key, scratch.elements());
}

}  // namespace vorlan::sysml::serde::generated
