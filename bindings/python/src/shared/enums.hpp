// Enumerations for Python through one helper: every member's Python name
// is derived from the text form the rest of the system uses ("utf-8",
// "first-specialization", "typeParameter") by `to_pascal_case`, so Python
// sees `Utf8`, `FirstSpecialization`, `TypeParameter`.
//
// The text table of an enumeration is `EnumText<E>`: specialise it with
// `entries` (pairs of text form and value, in declaration order), or let it
// come from the model's `sysml::EnumTexts<E>` (values counted from 0) or the
// command line's `clap::enum_table<E>`.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

/// One member: its text form and its underlying value.
struct EnumEntry {
  std::string_view text;
  std::int64_t value;
};

/// The kind of the Python enumeration.
enum class EnumKind : std::uint8_t {
  Plain,    ///< enum.Enum
  Integer,  ///< enum.IntEnum
  Flag,     ///< enum.IntFlag
};

/// Rewrites a text form into a Python member name in place: the first
/// ASCII letter upper-cased; each '-' or '_' removed and the character after
/// it upper-cased (a run of separators collapses; a trailing one is
/// dropped); every other character kept. Throws std::out_of_range
/// ("invalid string position") for the empty text.
void to_pascal_case(std::string& text);

/// The Python member name of a text form: "none" for exactly "none" or
/// "None" (`None` is no attribute name), else `to_pascal_case`.
[[nodiscard]] std::string python_member_name(std::string_view text);

/// The text table of E; see the file comment.
template <typename E>
struct EnumText;

namespace detail {
/// Creates the enumeration type in `scope` with the members of `entries`,
/// typed for the native enumeration `type`. Returns the new type object.
nanobind::object bind_enum_entries(nanobind::handle scope, const std::type_info& type, const char* name,
                                   const char* doc, EnumKind kind, bool is_signed, std::size_t size,
                                   std::span<const EnumEntry> entries);
}  // namespace detail

/// Registers E in `scope` as `name` (docstring `doc`, may be null) with
/// one member per entry of its text table, in table order, and no member
/// docstrings. Returns the new type object.
template <typename E>
nanobind::object bind_enum(nanobind::handle scope, const char* name, const char* doc, EnumKind kind) {
  static_assert(std::is_enum_v<E>);
  const auto& entries = EnumText<E>::entries;
  return detail::bind_enum_entries(scope, typeid(E), name, doc, kind, std::is_signed_v<std::underlying_type_t<E>>,
                                   sizeof(E), std::span<const EnumEntry>(entries.data(), entries.size()));
}

}  // namespace vorlan::py
