// The conversion rules every LSP record follows, for the generated record
// conversions and the hand-written ones above them.
//
// Values. `write_value(target, v)` builds the JSON of v in `target`, which
// the caller made a null value on the storage the JSON must live on;
// `read_value<T>(source)` reads a T and returns the value or the error of the
// innermost check. Shapes are handled here: arrays (std::pmr::vector, read
// into the default memory resource, reserved once), optionals (JSON null
// is the empty state), unions (std::variant: an alternative its selecting
// keys pick is read first and its result is final (record_support.hpp),
// otherwise alternatives are tried in their order, the first that reads
// wins, `exhausted_variants` when none does;
// std::monostate takes JSON null only), pairs of unsigned integers
// (a two-element array), boxed records (std::unique_ptr; null is the empty
// pointer), maps keyed by URL or string (JSON objects), URLs, free JSON
// (copied on the source's storage) and the scalars. Records, enumerations
// and the base layer's types go to their own tag_invoke pair.
//
// Errors. Errors of this layer's checks carry a location with static
// storage, one per check site (VORLAN_JSON_HERE); a missing key or a
// non-object is `errc::invalid_argument`, a value of the wrong kind the JSON
// library's enumerator (`not_bool`, `not_string`, `not_array`, ...). An
// error passed up keeps the location it has (attach_location), so the
// innermost check wins. Nothing here throws for bad input; only writing a
// valueless union throws (std::bad_variant_access).
//
// Members. `read_required` fails with the located invalid-argument error
// when the key is missing; `read_optional` leaves the member empty when
// the key is missing or null; `read_if_present` leaves a union member on
// std::monostate when the key is missing (null then reads as
// std::monostate); literals are checked, never stored. Writers set each key
// on the object's storage: a key already there keeps its place and takes
// the new value, a new key is appended.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/conversion.hpp>
#include <boost/json/error.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/result.hpp>
#include <boost/url/url.hpp>

#include "protocol.lsp/record_support.hpp"
#include "protocol/conversion.hpp"

namespace vorlan::protocol::lsp::detail {

using protocol::detail::attach_location;
using protocol::detail::make_located_error;
using protocol::detail::prepare_object;
using protocol::detail::StaticLocation;

/// How a type is held, which picks its rule in write_value and read_value.
enum Shape : int { Plain = 0, Vector, Optional, Variant, Pair, Box, KeyedByUrl, KeyedByString };
template <typename T>
inline constexpr Shape shape_of = Plain;
template <typename T, typename A>
inline constexpr Shape shape_of<std::vector<T, A>> = Vector;
template <typename T>
inline constexpr Shape shape_of<std::optional<T>> = Optional;
template <typename... T>
inline constexpr Shape shape_of<std::variant<T...>> = Variant;
template <typename A, typename B>
inline constexpr Shape shape_of<std::tuple<A, B>> = Pair;
template <typename T>
inline constexpr Shape shape_of<std::unique_ptr<T>> = Box;
template <typename V>
inline constexpr Shape shape_of<UrlMap<V>> = KeyedByUrl;
template <typename V>
inline constexpr Shape shape_of<StringMap<V>> = KeyedByString;

/// A JSON library error enumerator located at `where`.
[[nodiscard]] boost::system::error_code json_error(boost::json::error error, StaticLocation where) noexcept;

/// A URL map key: parsed as a URI reference (not normalised: the map's hash
/// and equality see through spellings); the located invalid-argument error
/// when it is none.
[[nodiscard]] boost::system::result<boost::urls::url> read_url_key(std::string_view key);

// -- writing ---------------------------------------------------------------

template <typename T>
void write_value(boost::json::value& target, const T& value);

template <typename T>
void write_sequence(boost::json::value& target, const T& elements) {
  boost::json::array& array = target.emplace_array();
  array.reserve(elements.size());
  using Element = typename T::value_type;
  if constexpr (std::is_same_v<Element, unsigned long long>) {
    // Semantic tokens: some 160,000 numbers after every edit.
    for (const Element element : elements) array.emplace_back(static_cast<std::uint64_t>(element));
  } else {
    for (const auto& element : elements) write_value(array.emplace_back(nullptr), element);
  }
}

template <typename Map>
void write_keyed(boost::json::value& target, const Map& map) {
  boost::json::object& object = target.emplace_object();
  object.reserve(map.size());
  for (const auto& [key, value] : map) {
    std::string_view name;
    if constexpr (shape_of<Map> == KeyedByUrl) {
      name = key.buffer();
    } else {
      name = key;
    }
    write_value(object[name], value);
  }
}

template <typename T>
void write_value(boost::json::value& target, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    target.emplace_bool() = value;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    target.emplace_int64() = value;
  } else if constexpr (std::is_integral_v<T>) {
    target.emplace_uint64() = value;
  } else if constexpr (std::is_floating_point_v<T>) {
    target.emplace_double() = value;
  } else if constexpr (std::is_same_v<T, std::pmr::string>) {
    target.emplace_string().assign(value.data(), value.size());
  } else if constexpr (std::is_same_v<T, boost::urls::url>) {
    const std::string_view text = value.buffer();
    target.emplace_string().assign(text.data(), text.size());
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    target = boost::json::value(value, target.storage());
  } else if constexpr (std::is_same_v<T, boost::json::object>) {
    target.emplace_object() = value;
  } else if constexpr (std::is_same_v<T, boost::json::array>) {
    target.emplace_array() = value;
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    target.emplace_null();
  } else if constexpr (shape_of<T> == Vector) {
    write_sequence(target, value);
  } else if constexpr (shape_of<T> == Optional || shape_of<T> == Box) {
    if (value) {
      write_value(target, *value);
    } else {
      target.emplace_null();
    }
  } else if constexpr (shape_of<T> == Variant && !has_own_conversion<T>) {
    std::visit([&target](const auto& alternative) { write_value(target, alternative); }, value);
  } else if constexpr (shape_of<T> == Pair) {
    boost::json::array& array = target.emplace_array();
    array.reserve(2);
    write_value(array.emplace_back(nullptr), std::get<0>(value));
    write_value(array.emplace_back(nullptr), std::get<1>(value));
  } else if constexpr (shape_of<T> == KeyedByUrl || shape_of<T> == KeyedByString) {
    write_keyed(target, value);
  } else {
    tag_invoke(boost::json::value_from_tag(), target, value);
  }
}

// -- reading ---------------------------------------------------------------

template <typename T>
[[nodiscard]] boost::system::result<T> read_value(const boost::json::value& source);

template <typename T>
[[nodiscard]] boost::system::result<T> read_sequence(const boost::json::value& source) {
  const boost::json::array* array = source.if_array();
  if (array == nullptr) return json_error(boost::json::error::not_array, VORLAN_JSON_HERE);
  T elements;
  elements.reserve(array->size());
  for (const boost::json::value& element : *array) {
    auto read = read_value<typename T::value_type>(element);
    if (!read) return read.error();
    elements.push_back(std::move(*read));
  }
  return elements;
}

template <typename T, std::size_t... I>
[[nodiscard]] boost::system::result<T> read_alternatives(const boost::json::value& source,
                                                         std::index_sequence<I...>) {
  boost::system::result<T> found(boost::system::in_place_error,
                                 json_error(boost::json::error::exhausted_variants, VORLAN_JSON_HERE));
  auto attempt = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
    if (found) return;
    auto read = read_value<std::variant_alternative_t<Index, T>>(source);
    if (read) found.emplace(std::in_place_index<Index>, std::move(*read));
  };
  (attempt(std::integral_constant<std::size_t, I>()), ...);
  return found;
}

/// The alternative of union T that its selecting keys pick, read; none when
/// the source is no object or no rule has all its keys there.
template <typename T, std::size_t... I>
[[nodiscard]] std::optional<boost::system::result<T>> read_selected(const boost::json::value& source,
                                                                    std::index_sequence<I...>) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return std::nullopt;
  for (const SelectingKeys& rule : selecting_keys<T>) {
    const bool selected = std::ranges::all_of(rule.keys, [object](std::string_view key) {
      const boost::json::value* value = object->if_contains(key);
      return value != nullptr && !value->is_null();
    });
    if (!selected) continue;
    std::optional<boost::system::result<T>> read;
    auto attempt = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
      if (Index != rule.alternative) return;
      auto value = read_value<std::variant_alternative_t<Index, T>>(source);
      if (value) {
        read.emplace(T(std::in_place_index<Index>, std::move(*value)));
      } else {
        read.emplace(value.error());
      }
    };
    (attempt(std::integral_constant<std::size_t, I>()), ...);
    return read;
  }
  return std::nullopt;
}

template <typename Map>
[[nodiscard]] boost::system::result<Map> read_keyed(const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return json_error(boost::json::error::not_object, VORLAN_JSON_HERE);
  Map map;
  map.reserve(object->size());
  for (const auto& member : *object) {
    auto value = read_value<typename Map::mapped_type>(member.value());
    if (!value) return value.error();
    if constexpr (shape_of<Map> == KeyedByUrl) {
      auto key = read_url_key(member.key());
      if (!key) return key.error();
      map.try_emplace(std::move(*key), std::move(*value));  // the first of two equal URLs stays
    } else {
      map.try_emplace(std::pmr::string(member.key()), std::move(*value));
    }
  }
  return map;
}

template <typename T>
boost::system::result<T> read_value(const boost::json::value& source) {
  if constexpr (std::is_same_v<T, bool>) {
    if (const bool* flag = source.if_bool()) return *flag;
    // Spelled out: an error code also converts to bool.
    return {boost::system::in_place_error, json_error(boost::json::error::not_bool, VORLAN_JSON_HERE)};
  } else if constexpr (std::is_arithmetic_v<T>) {
    boost::system::error_code ec;
    const T number = source.to_number<T>(ec);
    if (ec) return ec;
    return number;
  } else if constexpr (std::is_same_v<T, std::pmr::string>) {
    if (const boost::json::string* text = source.if_string()) return std::pmr::string(text->data(), text->size());
    return json_error(boost::json::error::not_string, VORLAN_JSON_HERE);
  } else if constexpr (std::is_same_v<T, boost::urls::url>) {
    return protocol::detail::read_url(source, VORLAN_JSON_HERE);
  } else if constexpr (std::is_same_v<T, boost::json::value>) {
    return boost::json::value(source, source.storage());
  } else if constexpr (std::is_same_v<T, boost::json::object>) {
    if (const boost::json::object* object = source.if_object()) return boost::json::object(*object, object->storage());
    return json_error(boost::json::error::not_object, VORLAN_JSON_HERE);
  } else if constexpr (std::is_same_v<T, boost::json::array>) {
    if (const boost::json::array* array = source.if_array()) return boost::json::array(*array, array->storage());
    return json_error(boost::json::error::not_array, VORLAN_JSON_HERE);
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    if (source.is_null()) return std::monostate();
    return json_error(boost::json::error::not_null, VORLAN_JSON_HERE);
  } else if constexpr (shape_of<T> == Vector) {
    return read_sequence<T>(source);
  } else if constexpr (shape_of<T> == Optional) {
    if (source.is_null()) return T();
    auto read = read_value<typename T::value_type>(source);
    if (!read) return read.error();
    return T(std::move(*read));
  } else if constexpr (shape_of<T> == Variant && !has_own_conversion<T>) {
    if constexpr (!selecting_keys<T>.empty()) {
      auto selected = read_selected<T>(source, std::make_index_sequence<std::variant_size_v<T>>());
      if (selected) return std::move(*selected);
    }
    return read_alternatives<T>(source, std::make_index_sequence<std::variant_size_v<T>>());
  } else if constexpr (shape_of<T> == Pair) {
    const boost::json::array* array = source.if_array();
    if (array == nullptr) return json_error(boost::json::error::not_array, VORLAN_JSON_HERE);
    if (array->size() != 2) return json_error(boost::json::error::size_mismatch, VORLAN_JSON_HERE);
    auto first = read_value<std::tuple_element_t<0, T>>((*array)[0]);
    if (!first) return first.error();
    auto second = read_value<std::tuple_element_t<1, T>>((*array)[1]);
    if (!second) return second.error();
    return T(*first, *second);
  } else if constexpr (shape_of<T> == Box) {
    if (source.is_null()) return T();
    auto read = read_value<typename T::element_type>(source);
    if (!read) return attach_location(read.error(), VORLAN_JSON_HERE);
    return std::make_unique<typename T::element_type>(std::move(*read));
  } else if constexpr (shape_of<T> == KeyedByUrl || shape_of<T> == KeyedByString) {
    return read_keyed<T>(source);
  } else {
    return tag_invoke(boost::json::try_value_to_tag<T>(), source);
  }
}

// -- members -----------------------------------------------------------------

/// A required member: the located invalid-argument error (`where`) when
/// the key is missing, else the value's reader (null included).
template <typename T>
[[nodiscard]] boost::system::error_code read_required(const boost::json::object& object, std::string_view key,
                                                      T& into, StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return make_located_error(where);
  auto read = read_value<T>(*member);
  if (!read) return attach_location(read.error(), where);
  into = std::move(*read);
  return {};
}

/// An optional member, or a required one that may be null: empty when the
/// key is missing or null.
template <typename T>
[[nodiscard]] boost::system::error_code read_optional(const boost::json::object& object, std::string_view key,
                                                      std::optional<T>& into, StaticLocation where) {
  if constexpr (std::is_same_v<T, boost::urls::url>) {
    auto url = protocol::detail::read_nullable_url_field(object, key, where);
    if (!url) return url.error();
    into = std::move(*url);
  } else {
    const boost::json::value* member = object.if_contains(key);
    if (member == nullptr || member->is_null()) return {};
    auto read = read_value<T>(*member);
    if (!read) return attach_location(read.error(), where);
    into.emplace(std::move(*read));
  }
  return {};
}

/// An optional union whose first alternative is std::monostate: left on it
/// when the key is missing; a present value (null included) is read as the
/// union.
template <typename T>
[[nodiscard]] boost::system::error_code read_if_present(const boost::json::object& object, std::string_view key,
                                                        T& into, StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return {};
  auto read = read_value<T>(*member);
  if (!read) return attach_location(read.error(), where);
  into = std::move(*read);
  return {};
}

/// A literal member: the key must hold exactly `literal`. A missing key or
/// another text is the located invalid-argument error, a value that is not
/// a string `not_string`.
[[nodiscard]] boost::system::error_code read_literal(const boost::json::object& object, std::string_view key,
                                                     std::string_view literal, StaticLocation where);

/// An optional member of free JSON: a missing key holds JSON null, a null
/// is the empty member, anything else a copy on the source's storage.
[[nodiscard]] boost::system::error_code read_optional_any(const boost::json::object& object, std::string_view key,
                                                          std::optional<boost::json::value>& into);

/// A required member of free JSON: a copy of the value, JSON null when the
/// key is missing.
[[nodiscard]] boost::system::error_code read_any(const boost::json::object& object, std::string_view key,
                                                 boost::json::value& into);

/// Reads a base part that the base layer converts (it has no field reader
/// of its own) from the whole object and moves it into the record.
template <typename Base>
[[nodiscard]] boost::system::error_code read_base(const boost::json::value& source, Base& into) {
  auto read = tag_invoke(boost::json::try_value_to_tag<Base>(), source);
  if (!read) return read.error();
  into = std::move(*read);
  return {};
}

/// The slot of `key`, made null on the object's storage (an existing key
/// keeps its place).
[[nodiscard]] inline boost::json::value& fresh_slot(boost::json::object& object, std::string_view key) {
  boost::json::value& slot = object[key];
  slot.emplace_null();
  return slot;
}

template <typename T>
void write_required(boost::json::object& object, std::string_view key, const T& value) {
  write_value(fresh_slot(object, key), value);
}

template <typename T>
void write_optional(boost::json::object& object, std::string_view key, const std::optional<T>& value) {
  if (value) write_value(fresh_slot(object, key), *value);
}

/// A required member that may be null: written as null when empty.
template <typename T>
void write_or_null(boost::json::object& object, std::string_view key, const std::optional<T>& value) {
  boost::json::value& slot = fresh_slot(object, key);
  if (value) write_value(slot, *value);
}

/// An optional union: written unless it holds its first alternative,
/// std::monostate.
template <typename T>
void write_if_present(boost::json::object& object, std::string_view key, const T& value) {
  if (value.index() != 0) write_value(fresh_slot(object, key), value);
}

inline void write_literal(boost::json::object& object, std::string_view key, std::string_view literal) {
  fresh_slot(object, key).emplace_string() = literal;
}

// -- records that hold themselves ----------------------------------------------
//
// Their writers go one level at a time: a level writes its own members and a
// null placeholder under the member that holds further levels, then queues
// the placeholders' slots with the records to write there. The queue, not
// the stack, grows with the depth.

template <typename Record>
using NestedWrites = std::vector<std::pair<boost::json::value*, const Record*>>;

template <typename Record, typename WriteLevel>
void write_nested(boost::json::value& target, const Record& root, WriteLevel write_level) {
  NestedWrites<Record> pending;
  pending.emplace_back(&target, &root);
  while (!pending.empty()) {
    const auto [slot, record] = pending.back();
    pending.pop_back();
    write_level(*slot, *record, pending);
  }
}

/// A boxed link's placeholder: null when the link is engaged.
template <typename Record>
void write_link_placeholder(boost::json::object& object, std::string_view key,
                            const std::optional<std::unique_ptr<Record>>& link) {
  if (link) (void)fresh_slot(object, key);
}

/// Queues the record a link points to, once the level's object is complete
/// (an empty pointer stays null).
template <typename Record>
void queue_link(boost::json::object& object, std::string_view key, const std::optional<std::unique_ptr<Record>>& link,
                NestedWrites<Record>& pending) {
  if (link && *link) pending.emplace_back(object.if_contains(key), link->get());
}

/// The children's placeholder: an array of nulls, one per child.
template <typename Record>
void write_children_placeholder(boost::json::object& object, std::string_view key,
                                const std::optional<std::pmr::vector<Record>>& children) {
  if (children) fresh_slot(object, key).emplace_array().resize(children->size());
}

/// Queues every child with its slot in the children's array.
template <typename Record>
void queue_children(boost::json::object& object, std::string_view key,
                    const std::optional<std::pmr::vector<Record>>& children, NestedWrites<Record>& pending) {
  if (!children) return;
  boost::json::array& array = object.if_contains(key)->get_array();
  for (std::size_t i = 0; i < children->size(); ++i) pending.emplace_back(&array[i], &(*children)[i]);
}

}  // namespace vorlan::protocol::lsp::detail

namespace vorlan::protocol::lsp {

/// A boxed record (the parent of a selection range) from JSON: null gives
/// the empty pointer, anything else the record's reader.
template <typename T>
[[nodiscard]] boost::system::result<std::unique_ptr<T>> tag_invoke(boost::json::try_value_to_tag<std::unique_ptr<T>>,
                                                                   const boost::json::value& source) {
  return detail::read_value<std::unique_ptr<T>>(source);
}

/// A boxed record to JSON: null for the empty pointer.
template <typename T>
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const std::unique_ptr<T>& value) {
  target.emplace_null();
  detail::write_value(target, value);
}

}  // namespace vorlan::protocol::lsp
