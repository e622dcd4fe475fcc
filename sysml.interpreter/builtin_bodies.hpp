// The bodies of the built-in functions, on plain arguments: what each
// catalogue row runs once its adapter (builtins.cpp) has checked the
// argument count and converted the typed arguments. Reals, integers,
// rationals and texts arrive converted; untyped arguments arrive as values.
//
// Every body is a pure function that returns a normalised value or an
// `Error` ("type-error" or "value-error"); no argument a user can write makes
// one throw (only lack of memory does). Ranges stay two numbers wherever the
// result is one interval; every expansion of a range goes through the capped
// append of sequence.hpp, so its size is checked before anything is
// allocated.
#pragma once

#include <expected>
#include <optional>
#include <string_view>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm::builtin {

using Result = std::expected<Value, Error>;

// -- Complex numbers, magnitude, comparison -----------------------------------------------
[[nodiscard]] Result rect(double re, double im);
[[nodiscard]] Result polar(double r, double theta);
[[nodiscard]] Result re(const Value& x);
[[nodiscard]] Result im(const Value& x);
[[nodiscard]] Result is_zero(const Value& x);
[[nodiscard]] Result is_unit(const Value& x);
[[nodiscard]] Result abs(const Value& x);
[[nodiscard]] Result arg(const Value& x);
/// `max` with `greater` true, `min` with it false: x when x orders strictly
/// before/after y as asked, else y (ties and NaN give y); the chosen value
/// keeps its kind.
[[nodiscard]] Result compare_select(const Value& x, const Value& y, bool greater);

// -- Accumulation --------------------------------------------------------------------------
[[nodiscard]] Result sum(const Value& collection);
[[nodiscard]] Result product(const Value& collection);
[[nodiscard]] Result sum0(const Value& collection, const Value& zero);
[[nodiscard]] Result product1(const Value& collection, const Value& one);

// -- Rationals, reals, trigonometry ---------------------------------------------------------
[[nodiscard]] Result rat(Integer x, Integer y);
[[nodiscard]] Result numer(const Rational& x);
[[nodiscard]] Result denom(const Rational& x);
[[nodiscard]] Result gcd(const Rational& x, const Rational& y);
[[nodiscard]] Result sqrt(double x);
[[nodiscard]] Result floor(double x);
[[nodiscard]] Result round(double x);
/// A real converted to an integer, saturating: at or above 2^63 and +inf
/// give INT64_MAX, at or below -2^63 and -inf INT64_MIN, NaN INT64_MIN.
[[nodiscard]] Integer saturate_to_integer(double x) noexcept;
[[nodiscard]] Result deg(double x);
[[nodiscard]] Result rad(double x);
[[nodiscard]] Result sin(double x);
[[nodiscard]] Result cos(double x);
[[nodiscard]] Result tan(double x);
[[nodiscard]] Result cot(double x);
[[nodiscard]] Result arcsin(double x);
[[nodiscard]] Result arccos(double x);
[[nodiscard]] Result arctan(double x);
[[nodiscard]] Result unit_bounded_real(double x);

// -- The seven conversions ------------------------------------------------------------------
[[nodiscard]] Result to_string(const Value& v);
[[nodiscard]] Result to_integer(const Value& v);
[[nodiscard]] Result to_natural(const Value& v);
[[nodiscard]] Result to_real(const Value& v);
[[nodiscard]] Result to_rational(const Value& v);
[[nodiscard]] Result to_complex(std::string_view text);
[[nodiscard]] Result to_boolean(std::string_view text);

// -- Strings and booleans -------------------------------------------------------------------
[[nodiscard]] Result substring(std::string_view text, Integer lower, Integer upper);
[[nodiscard]] bool all_true(const Value& v) noexcept;
[[nodiscard]] bool any_true(const Value& v) noexcept;

// -- Sequences ------------------------------------------------------------------------------
[[nodiscard]] bool includes(const Value& a, const Value& b);
[[nodiscard]] bool excludes(const Value& a, const Value& b) noexcept;
[[nodiscard]] bool includes_only(const Value& a, const Value& b);
[[nodiscard]] Result union_values(const Value& a, const Value& b);
[[nodiscard]] Value intersection(const Value& a, const Value& b);
[[nodiscard]] Result excluding(const Value& seq, const Value& values);
[[nodiscard]] Result including_at(const Value& seq, const Value& values, Integer index);
[[nodiscard]] Result excluding_at(const Value& seq, Integer start, std::optional<Integer> end);
[[nodiscard]] Result subsequence(const Value& seq, Integer start, std::optional<Integer> end);
[[nodiscard]] Value head(const Value& seq);
[[nodiscard]] Value tail(const Value& seq);
[[nodiscard]] Result last(const Value& seq);

}  // namespace vorlan::sysml::vm::builtin
