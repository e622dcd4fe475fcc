// What every protocol record's JSON conversion shares.
//
// Each record has a writer (`tag_invoke(value_from_tag, value&, const T&)`,
// reached through `boost::json::value_from`) and a reader
// (`tag_invoke(try_value_to_tag<T>, const value&)`, reached through
// `boost::json::try_value_to`). Readers never throw for bad input: they
// return the error, located at the check that found it.
//
// Locations. An error a reader makes itself is `errc::invalid_argument` of the
// generic category carrying a `boost::source_location`. The error code keeps
// only a pointer to it, so every check site owns one location with static
// storage (`VORLAN_JSON_HERE`): errors stay valid on any thread and for any
// time, and a later error never rewrites an earlier one. Errors passed up
// through enclosing readers keep their first location (`attach_location`),
// so the innermost check wins. The JSON library's own errors (`not_string`,
// `not_number`, `not_exact`, ...) carry the library's static locations.
//
// Writers make the target an object (keeping the keys of an object already
// there, which is how a derived record's writer extends its base's), reserve
// room for all their keys once, and build every member on the target's
// storage. Readers allocate strings and vectors on the default memory
// resource and never refer to the JSON they read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/assert/source_location.hpp>
#include <boost/json/conversion.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/json/value_from.hpp>
#include <boost/json/value_to.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/result.hpp>
#include <boost/url/url.hpp>

/// The location of the enclosing check site, as a pointer to a
/// `boost::source_location` with static storage (one per expansion).
#define VORLAN_JSON_HERE                                                                     \
  (__extension__({                                                                           \
    static constexpr ::boost::source_location vorlan_json_here_ = BOOST_CURRENT_LOCATION;    \
    &vorlan_json_here_;                                                                      \
  }))

namespace vorlan::protocol::detail {

/// A location with static storage duration (see VORLAN_JSON_HERE).
using StaticLocation = const boost::source_location*;

/// `errc::invalid_argument` (generic category) located at `where`.
[[nodiscard]] boost::system::error_code make_located_error(StaticLocation where) noexcept;

/// `error` unchanged when it already carries a location; otherwise a copy
/// located at `where`. A default-constructed code, or one wrapping a
/// `std::error_code`, is copied without a location.
[[nodiscard]] boost::system::error_code attach_location(const boost::system::error_code& error,
                                                        StaticLocation where) noexcept;

/// A copy of the member `key`, whatever its kind (null included); JSON null
/// when the key is absent. Never fails.
[[nodiscard]] boost::system::result<boost::json::value> read_any_field(const boost::json::object& object,
                                                                       std::string_view key);

/// An optional member of free JSON: a missing key gives an engaged JSON
/// null, a key holding null the empty member, any other value a copy made
/// on that value's own storage. Never fails.
[[nodiscard]] boost::system::result<std::optional<boost::json::value>> read_optional_any_field(
    const boost::json::object& object, std::string_view key);

/// A URL from a JSON string, by the URL reader (core/url_json.hpp). A value
/// that is not a string keeps that reader's located invalid-argument error;
/// a text that is no URI reference is reported as the invalid-argument
/// error located at `where` too, so that a client's malformed URI is
/// invalid params, never an internal error.
[[nodiscard]] boost::system::result<boost::urls::url> read_url(const boost::json::value& value, StaticLocation where);

/// A member holding a URL or null, or an optional URL member: empty when
/// the key is missing or holds null, else read_url's result.
[[nodiscard]] boost::system::result<std::optional<boost::urls::url>> read_nullable_url_field(
    const boost::json::object& object, std::string_view key, StaticLocation where);

/// A required member converted to T: the located invalid-argument error
/// when the key is missing, otherwise T's reader (null is not accepted
/// unless T's reader accepts it); errors pass through attach_location.
template <typename T>
[[nodiscard]] boost::system::result<T> read_required_field(const boost::json::object& object, std::string_view key,
                                                           StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return make_located_error(where);
  auto converted = boost::json::try_value_to<T>(*member);
  if (!converted) return attach_location(converted.error(), where);
  return converted;
}

/// An optional member: empty when the key is missing or holds null,
/// otherwise converted to T.
template <typename T>
[[nodiscard]] boost::system::result<std::optional<T>> read_optional_field(const boost::json::object& object,
                                                                          std::string_view key,
                                                                          StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr || member->is_null()) return std::optional<T>();
  auto converted = boost::json::try_value_to<T>(*member);
  if (!converted) return attach_location(converted.error(), where);
  return std::optional<T>(std::move(*converted));
}

/// An unsigned 64-bit number: a non-negative integer, any unsigned integer,
/// or a double that is exactly such an integer (`not_exact` otherwise,
/// `not_number` for any other kind, null included).
[[nodiscard]] boost::system::result<unsigned long long> read_uinteger(const boost::json::value& value) noexcept;
/// A signed 64-bit number, by the same rules.
[[nodiscard]] boost::system::result<long long> read_integer(const boost::json::value& value) noexcept;

/// A one-byte number, as numeric enumerations are read: 0-255 from an
/// integer or an integral double, not checked against any enumerator.
[[nodiscard]] boost::system::result<std::uint8_t> read_byte(const boost::json::value& value) noexcept;

/// A required uinteger member (located invalid-argument error when missing).
[[nodiscard]] boost::system::result<unsigned long long> read_required_uinteger_field(
    const boost::json::object& object, std::string_view key, StaticLocation where) noexcept;
/// A required integer member (located invalid-argument error when missing).
[[nodiscard]] boost::system::result<long long> read_required_integer_field(const boost::json::object& object,
                                                                           std::string_view key,
                                                                           StaticLocation where) noexcept;

/// Makes `target` an object (an object already there keeps its keys) and,
/// when the writer sets two keys or more, reserves room for `own_keys` more.
boost::json::object& prepare_object(boost::json::value& target, std::size_t own_keys);

/// Sets `key` to `value` written on the object's storage: an existing key
/// keeps its place and takes the new value, a new key is appended.
template <typename T>
void write_field(boost::json::object& object, std::string_view key, const T& value) {
  object[key] = boost::json::value_from(value, object.storage());
}

}  // namespace vorlan::protocol::detail
