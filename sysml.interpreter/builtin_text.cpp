// The seven conversions, the string built-ins and the boolean folds.
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "basic_parser/literals.hpp"
#include "core/rational.hpp"
#include "core/text.hpp"
#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/value_format.hpp"

namespace vorlan::sysml::vm::builtin {

namespace {

__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;

constexpr Integer int_max = std::numeric_limits<Integer>::max();
constexpr Integer int_min = std::numeric_limits<Integer>::min();

std::unexpected<Error> type_error(std::string message) { return std::unexpected(Error{"type-error", std::move(message)}); }
std::unexpected<Error> value_error(std::string message) {
  return std::unexpected(Error{"value-error", std::move(message)});
}

Integer infinity_integer(const Value& v) { return v.get_infinity().positive ? int_max : int_min; }

/// The whole text as a real, or the parser's reason.
std::expected<double, Error> parse_real(std::string_view text) {
  const auto parsed = vorlan::to_real(text);
  if (!parsed.ok) return value_error(std::string(parsed.reason));
  return parsed.value;
}

/// A real as the rational its shortest decimal text denotes.
Result real_to_rational(double x) {
  if (!std::isfinite(x)) return value_error(fmt::format("Could not convert {} to rational - value is not finite", x));
  const auto r = rational_from_real(x);
  if (!r) {
    return value_error(fmt::format("Could not convert {} to rational because it cannot be represented exactly", x));
  }
  return Value(*r);
}

/// n / d reduced, d above zero: a rational when both fit in 64 bits, else
/// the nearest real.
Value reduced_quotient(Integer n, std::uint64_t d) {
  Uint128 a = n < 0 ? Uint128{0} - static_cast<Uint128>(static_cast<Int128>(n)) : static_cast<Uint128>(n);
  Uint128 b = d;
  Uint128 x = a;
  Uint128 y = b;
  while (y != 0) {
    const Uint128 r = x % y;
    x = y;
    y = r;
  }
  a /= x;
  b /= x;
  if (b <= static_cast<Uint128>(int_max) && (n >= 0 ? a <= static_cast<Uint128>(int_max) : a <= (Uint128{1} << 63))) {
    const auto num = n >= 0 ? static_cast<long long>(a) : static_cast<long long>(Uint128{0} - a);
    return Value(Rational(num, static_cast<long long>(b)));
  }
  const double magnitude = static_cast<double>(a) / static_cast<double>(b);
  return Value(n < 0 ? -magnitude : magnitude);
}

}  // namespace

// -- Conversions ----------------------------------------------------------------------------

Result to_string(const Value& v) {
  if (v.is_string()) return Value(std::string(v.get_string()));
  return Value(fmt::format("{}", v));
}

Result to_integer(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer: return v;
    case ValueKind::Real:
      if (const auto n = integral_value(v.get_real())) return Value(*n);
      break;
    case ValueKind::Infinity: return Value(infinity_integer(v));
    case ValueKind::String: {
      const auto parsed = vorlan::to_integer(v.get_string());
      if (!parsed.ok) return value_error(std::string(parsed.reason));
      return Value(parsed.value);
    }
    default: break;
  }
  return type_error(fmt::format("Expected a string or an integer scalar value, but got {}", v));
}

Result to_natural(const Value& v) {
  if (v.is_integer()) {
    if (v.get_integer() < 0) return value_error("Cannot convert a negative integer to Natural");
    return v;
  }
  if (v.is_string()) {
    const auto parsed = vorlan::to_unsigned(v.get_string());
    if (!parsed.ok) return value_error(std::string(parsed.reason));
    return Value(static_cast<Integer>(std::min<std::uint64_t>(parsed.value, int_max)));
  }
  return type_error(fmt::format("Expected a string or an integer value but got {}", v.kind()));
}

Result to_real(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Real:
    case ValueKind::Infinity:
    case ValueKind::Rational: return Value(*v.to_real());
    case ValueKind::String: {
      // A text beyond the range of reals is its rounded value (±inf or ±0).
      const auto x = parse_real(v.get_string());
      if (!x) return std::unexpected(x.error());
      return Value(*x);
    }
    default: return type_error(fmt::format("Expected a string or a scalar value, but got {}", v));
  }
}

Result to_rational(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Rational: return v;
    case ValueKind::Infinity: return Value(infinity_integer(v));
    case ValueKind::Real: {
      if (const auto n = integral_value(v.get_real())) return Value(*n);
      return real_to_rational(v.get_real());
    }
    case ValueKind::String: {
      const std::string_view text = v.get_string();
      const auto slash = text.find('/');
      if (slash != std::string_view::npos) {
        const auto numerator = vorlan::to_integer(text.substr(0, slash));
        if (!numerator.ok) return value_error(fmt::format("Could not parse numerator: {}", numerator.reason));
        const auto denominator = vorlan::to_unsigned(text.substr(slash + 1));
        if (!denominator.ok) return value_error(fmt::format("Could not parse denominator: {}", denominator.reason));
        if (denominator.value == 0) return value_error("bad rational: zero denominator");
        return reduced_quotient(numerator.value, denominator.value);
      }
      break;
    }
    default: break;
  }
  const auto real = to_real(v);
  if (!real) return real;
  return real_to_rational(real->get_real());
}

Result to_complex(std::string_view text) {
  const bool opens = !text.empty() && text.front() == '(';
  const bool closes = !text.empty() && text.back() == ')';
  if (opens && closes && text.size() >= 2) {
    const std::string_view inner = text.substr(1, text.size() - 2);
    const auto comma = inner.find(',');
    if (comma != std::string_view::npos && inner.find(',', comma + 1) == std::string_view::npos) {
      const auto re = vorlan::to_real(vorlan::trim(inner.substr(0, comma)));
      if (!re.ok) return value_error(fmt::format("Could not parse real part: {}", re.reason));
      const auto im = vorlan::to_real(vorlan::trim(inner.substr(comma + 1)));
      if (!im.ok) return value_error(fmt::format("Could not parse imaginary part: {}", im.reason));
      return Value(Complex(re.value, im.value));
    }
  }
  if (opens || closes) {
    return value_error("Invalid complex number string, expected `<number>` or `(<number>, <number>)`");
  }
  const auto x = vorlan::to_real(text);
  if (!x.ok) return value_error(fmt::format("Could not parse rational: {}", x.reason));
  return Value(x.value);
}

Result to_boolean(std::string_view text) {
  if (text == "true") return Value(true);
  if (text == "false") return Value(false);
  return value_error(fmt::format("Expected `true` or `false` but got {:?}", text));
}

// -- Strings and booleans -------------------------------------------------------------------

Result substring(std::string_view text, Integer lower, Integer upper) {
  if (lower < 1) return type_error("Start index out of bounds");
  if (upper > static_cast<Integer>(text.size())) return type_error("End index out of bounds");
  if (upper < lower) return type_error("End index is lower than start index");
  const auto start = static_cast<std::size_t>(lower - 1);
  return Value(std::string(text.substr(start, static_cast<std::size_t>(upper - lower + 1))));
}

bool all_true(const Value& v) noexcept {
  if (v.is_bool()) return v.get_bool();
  if (!v.is_array()) return false;
  const std::span<const Scalar> items = *v.as_array();
  for (const Scalar& item : items) {
    if (!item.is_bool() || !item.get_bool()) return false;
  }
  return true;
}

bool any_true(const Value& v) noexcept {
  if (v.is_bool()) return v.get_bool();
  if (!v.is_array()) return false;
  const std::span<const Scalar> items = *v.as_array();
  for (const Scalar& item : items) {
    if (item.is_bool() && item.get_bool()) return true;
  }
  return false;
}

}  // namespace vorlan::sysml::vm::builtin
