// The text form of values, kinds and cast errors, through fmt ("{}"): what
// the ToString built-in returns and what messages show. Strings are quoted
// (the string "1" and the integer 1 print differently); reals take fmt's
// shortest round-tripping form; elements print through
// `format_element_text`. The value formatters take no format
// specification; the kind formatter takes a string's.
#pragma once

#include <fmt/format.h>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm::detail {
/// Accepts only the empty specification.
struct PlainValueFormatter {
  constexpr auto parse(fmt::format_parse_context& ctx) {
    const auto it = ctx.begin();
    if (it != ctx.end() && *it != '}') throw fmt::format_error("values take no format specification");
    return it;
  }
};
}  // namespace vorlan::sysml::vm::detail

/// `kind_name` ("integer", ..., "[element]"; "unknown" past 12).
template <>
struct fmt::formatter<vorlan::sysml::vm::ValueKind> : fmt::formatter<fmt::string_view> {
  auto format(vorlan::sysml::vm::ValueKind kind, fmt::format_context& ctx) const {
    const auto name = vorlan::sysml::vm::kind_name(kind);
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(name.data(), name.size()), ctx);
  }
};

/// -5, 2.5, 3 (the real 3.0), true, inf, "a\"b", P, <Metaclass of P>,
/// (1-2i), 2i, (1+inf i), -7/2.
template <>
struct fmt::formatter<vorlan::sysml::vm::ScalarView> : vorlan::sysml::vm::detail::PlainValueFormatter {
  fmt::format_context::iterator format(const vorlan::sysml::vm::ScalarView& scalar, fmt::format_context& ctx) const;
};

template <>
struct fmt::formatter<vorlan::sysml::vm::Scalar> : vorlan::sysml::vm::detail::PlainValueFormatter {
  fmt::format_context::iterator format(const vorlan::sysml::vm::Scalar& scalar, fmt::format_context& ctx) const {
    return fmt::formatter<vorlan::sysml::vm::ScalarView>().format(scalar.view(), ctx);
  }
};

/// A scalar as its view; null; a range as [1..3], [5..4] (empty) or
/// [7..*]; an array as [1, 2.5, "x"]; an element list as [P, Q].
template <>
struct fmt::formatter<vorlan::sysml::vm::Value> : vorlan::sysml::vm::detail::PlainValueFormatter {
  fmt::format_context::iterator format(const vorlan::sysml::vm::Value& value, fmt::format_context& ctx) const;
};

/// "Cannot cast string to integer", "Cannot cast array to scalar value".
template <>
struct fmt::formatter<vorlan::sysml::vm::CastError> : vorlan::sysml::vm::detail::PlainValueFormatter {
  fmt::format_context::iterator format(const vorlan::sysml::vm::CastError& error, fmt::format_context& ctx) const;
};
