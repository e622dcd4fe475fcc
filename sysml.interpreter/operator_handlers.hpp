// The handlers behind the operator table, one template instance per entry
// so that each reads its operands' payloads directly. Included by the
// table's source only; callers go through `operators.hpp`.
//
// A handler may take its operands to be of its entry's kinds: anything else
// is a caller's bug and surfaces as std::bad_variant_access. Handlers never
// modify their operands.
#pragma once

#include <cmath>
#include <cstdint>
#include <expected>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "sysml.interpreter/complex_arithmetic.hpp"
#include "sysml.interpreter/exact.hpp"
#include "sysml.interpreter/operators.hpp"

namespace vorlan::sysml::vm::handlers {

using Fallible = std::expected<Value, std::string_view>;

template <ValueKind K>
[[nodiscard]] const auto& operand(const Value& value) {
  return std::get<static_cast<std::size_t>(K)>(value.storage());
}

// Conversions into the computation domains.
[[nodiscard]] inline double real_of(Integer i) noexcept { return static_cast<double>(i); }
[[nodiscard]] inline double real_of(double x) noexcept { return x; }
[[nodiscard]] inline double real_of(const Rational& r) noexcept {
  return static_cast<double>(r.numerator()) / static_cast<double>(r.denominator());
}
[[nodiscard]] inline Rational exact_of(Integer i) noexcept { return Rational(i); }
[[nodiscard]] inline const Rational& exact_of(const Rational& r) noexcept { return r; }
[[nodiscard]] inline Complex complex_of(const Complex& z) noexcept { return z; }
template <typename T>
[[nodiscard]] double complex_of(const T& x) noexcept {
  return real_of(x);
}

// ---------------------------------------------------------------------------
// Arithmetic

enum class Arith : std::uint8_t { Add, Subtract, Multiply, Divide, Power };

// Two's-complement arithmetic modulo 2^64: computed unsigned (signed
// overflow is undefined), converted back modulo 2^64.
[[nodiscard]] constexpr Integer wrap(std::uint64_t bits) noexcept { return static_cast<Integer>(bits); }
[[nodiscard]] constexpr std::uint64_t bits(Integer i) noexcept { return static_cast<std::uint64_t>(i); }

template <Arith op>
[[nodiscard]] Complex complex_arith(Complex z, Complex w) noexcept {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
  if constexpr (op == Arith::Add) return {a + c, b + d};
  if constexpr (op == Arith::Subtract) return {a - c, b - d};
  if constexpr (op == Arith::Multiply) return {a * c - b * d, a * d + b * c};  // as written, no C99 recovery
  if constexpr (op == Arith::Divide) return complex_divide(z, w);
}
template <Arith op>
[[nodiscard]] Complex complex_arith(Complex z, double x) noexcept {
  if constexpr (op == Arith::Add) return {z.real() + x, z.imag()};
  if constexpr (op == Arith::Subtract) return {z.real() - x, z.imag()};
  if constexpr (op == Arith::Multiply) return {z.real() * x, z.imag() * x};
  if constexpr (op == Arith::Divide) return {z.real() / x, z.imag() / x};
}
template <Arith op>
[[nodiscard]] Complex complex_arith(double x, Complex z) noexcept {
  if constexpr (op == Arith::Add) return {x + z.real(), z.imag()};
  if constexpr (op == Arith::Subtract) return {x - z.real(), -z.imag()};
  if constexpr (op == Arith::Multiply) return {x * z.real(), x * z.imag()};
  if constexpr (op == Arith::Divide) return complex_divide(Complex(x, 0.0), z);
}

/// "+", "-", "*", "/", "**" and "^" over two numeric operands, in the domain
/// the promotion matrix gives. Only exact division returns a `Fallible`.
template <Arith op, ValueKind L, ValueKind R>
[[nodiscard]] auto numeric(const Value& lhs, const Value& rhs) {
  const auto& a = operand<L>(lhs);
  const auto& b = operand<R>(rhs);
  constexpr bool complex_domain = L == ValueKind::Complex || R == ValueKind::Complex;
  constexpr bool real_domain = !complex_domain && (L == ValueKind::Real || R == ValueKind::Real);
  constexpr bool integer_domain = L == ValueKind::Integer && R == ValueKind::Integer && op != Arith::Divide;
  if constexpr (op == Arith::Power) {
    if constexpr (complex_domain) {
      return Value(complex_power(complex_of(a), complex_of(b)));
    } else {
      return Value(std::pow(real_of(a), real_of(b)));
    }
  } else if constexpr (complex_domain) {
    return Value(complex_arith<op>(complex_of(a), complex_of(b)));
  } else if constexpr (real_domain) {
    const double x = real_of(a), y = real_of(b);
    if constexpr (op == Arith::Add) return Value(x + y);
    if constexpr (op == Arith::Subtract) return Value(x - y);
    if constexpr (op == Arith::Multiply) return Value(x * y);
    if constexpr (op == Arith::Divide) return Value(x / y);
  } else if constexpr (integer_domain) {
    if constexpr (op == Arith::Add) return Value(wrap(bits(a) + bits(b)));
    if constexpr (op == Arith::Subtract) return Value(wrap(bits(a) - bits(b)));
    if constexpr (op == Arith::Multiply) return Value(wrap(bits(a) * bits(b)));
  } else if constexpr (op == Arith::Divide) {
    // Exact: integers and rationals, also the quotient of two integers.
    if (exact_of(b).numerator() == 0) return Fallible(std::unexpect, operator_messages::division_by_zero);
    return Fallible(exact::divide(exact_of(a), exact_of(b)));
  } else {
    if constexpr (op == Arith::Add) return exact::add(exact_of(a), exact_of(b));
    if constexpr (op == Arith::Subtract) return exact::subtract(exact_of(a), exact_of(b));
    if constexpr (op == Arith::Multiply) return exact::multiply(exact_of(a), exact_of(b));
  }
}

/// "%" of two integers, truncated towards zero (the sign of the dividend).
/// INT64_MIN % -1 is 0: the hardware division would trap.
[[nodiscard]] inline Fallible modulo(const Value& lhs, const Value& rhs) {
  const Integer a = operand<ValueKind::Integer>(lhs);
  const Integer b = operand<ValueKind::Integer>(rhs);
  if (b == 0) return Fallible(std::unexpect, operator_messages::modulo_by_zero);
  if (b == -1) return Value(Integer{0});
  return Value(a % b);
}

/// Unary "+": the operand itself, normalised.
template <ValueKind K>
[[nodiscard]] Value unary_plus(const Value& lhs, const Value&) {
  return Value(ScalarView(operand<K>(lhs)));
}

/// Unary "-": integers wrap (INT64_MIN stays itself), a real flips its sign
/// bit (zeros and NaN too), a complex negates both parts, a rational its
/// numerator (exactly: -(INT64_MIN/d) becomes a real when it cannot fit).
template <ValueKind K>
[[nodiscard]] Value unary_minus(const Value& lhs, const Value&) {
  const auto& a = operand<K>(lhs);
  if constexpr (K == ValueKind::Integer) return Value(wrap(std::uint64_t{0} - bits(a)));
  if constexpr (K == ValueKind::Real) return Value(-a);
  if constexpr (K == ValueKind::Complex) return Value(Complex(-a.real(), -a.imag()));
  if constexpr (K == ValueKind::Rational) return exact::negate(a);
}

/// "+" of two strings: a new string, the left bytes then the right.
[[nodiscard]] inline Value concatenate(const Value& lhs, const Value& rhs) {
  const std::string& a = operand<ValueKind::String>(lhs);
  const std::string& b = operand<ValueKind::String>(rhs);
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a).append(b);
  return Value(std::move(joined));
}

// ".." builds integer ranges; the inclusive upper bound b ends the range at
// b + 1, saturated, so INT64_MAX is never inside one.
[[nodiscard]] inline Value range_of_integers(const Value& lhs, const Value& rhs) {
  const Integer a = operand<ValueKind::Integer>(lhs);
  const Integer b = operand<ValueKind::Integer>(rhs);
  return Value(vorlan::detail::make_integer_range(a, vorlan::detail::end_after(b)));
}
[[nodiscard]] inline Value range_to_infinity(const Value& lhs, const Value& rhs) {
  const Integer a = operand<ValueKind::Integer>(lhs);
  (void)operand<ValueKind::Infinity>(rhs);  // the sign is not looked at
  return Value(vorlan::detail::make_integer_range(a, std::nullopt));
}
[[nodiscard]] inline Value range_of_infinities(const Value& lhs, const Value&) {
  const Infinity a = operand<ValueKind::Infinity>(lhs);
  const Integer first = a.positive ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
  return Value(vorlan::detail::make_integer_range(first, std::nullopt));
}

// ---------------------------------------------------------------------------
// Comparison, equality and boolean operators

enum class Order : std::uint8_t { Less, LessEqual, Greater, GreaterEqual };

template <Order order, typename T>
[[nodiscard]] constexpr bool ordered(const T& x, const T& y) noexcept {
  if constexpr (order == Order::Less) return x < y;
  if constexpr (order == Order::LessEqual) return x <= y;
  if constexpr (order == Order::Greater) return x > y;
  if constexpr (order == Order::GreaterEqual) return x >= y;
}

/// "<", "<=", ">", ">=": integers as integers, anything with a real in
/// doubles (IEEE: a NaN orders with nothing), integers with rationals
/// exactly, strings by their bytes taken as unsigned.
template <Order order, ValueKind L, ValueKind R>
[[nodiscard]] Value ordering(const Value& lhs, const Value& rhs) {
  const auto& a = operand<L>(lhs);
  const auto& b = operand<R>(rhs);
  if constexpr (L == ValueKind::String) {
    // char_traits<char> compares bytes as unsigned char.
    return Value(ordered<order>(std::string_view(a), std::string_view(b)));
  } else if constexpr (L == ValueKind::Integer && R == ValueKind::Integer) {
    return Value(ordered<order>(a, b));
  } else if constexpr (L == ValueKind::Real || R == ValueKind::Real) {
    return Value(ordered<order>(real_of(a), real_of(b)));
  } else {
    return Value(ordered<order>(exact::compare(exact_of(a), exact_of(b)), 0));
  }
}

/// "==" and "===": the left-decided equality of values.
[[nodiscard]] inline Value equals(const Value& lhs, const Value& rhs) { return Value(lhs == rhs); }
/// "!=" and "!==".
[[nodiscard]] inline Value not_equals(const Value& lhs, const Value& rhs) { return Value(!(lhs == rhs)); }

enum class Logic : std::uint8_t { Or, Xor, And };

/// "|", "xor", "&": both operands are already evaluated.
template <Logic logic>
[[nodiscard]] Value boolean(const Value& lhs, const Value& rhs) {
  const bool a = operand<ValueKind::Bool>(lhs);
  const bool b = operand<ValueKind::Bool>(rhs);
  if constexpr (logic == Logic::Or) return Value(a || b);
  if constexpr (logic == Logic::Xor) return Value(a != b);
  if constexpr (logic == Logic::And) return Value(a && b);
}

/// "not".
[[nodiscard]] inline Value negation(const Value& lhs, const Value&) { return Value(!operand<ValueKind::Bool>(lhs)); }

// ---------------------------------------------------------------------------
// The two forms of a handler

/// The fallible form: a handler that cannot fail is wrapped.
template <auto handler>
Fallible fallible(const Value& lhs, const Value& rhs) {
  return handler(lhs, rhs);
}

/// The validated form: a fallible handler's failure throws
/// std::bad_expected_access<std::string_view> holding its message.
template <auto handler>
Value validated(const Value& lhs, const Value& rhs) {
  if constexpr (std::is_same_v<decltype(handler(lhs, rhs)), Value>) {
    return handler(lhs, rhs);
  } else {
    return handler(lhs, rhs).value();
  }
}

}  // namespace vorlan::sysml::vm::handlers
