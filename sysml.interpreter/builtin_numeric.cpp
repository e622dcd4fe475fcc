// Numeric built-ins: complex numbers, magnitude, max and min, sums and
// products, rationals, real functions and trigonometry.
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/exact.hpp"
#include "sysml.interpreter/value_format.hpp"

namespace vorlan::sysml::vm::builtin {

namespace {

__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;

constexpr Integer int_max = std::numeric_limits<Integer>::max();
constexpr Integer int_min = std::numeric_limits<Integer>::min();
constexpr double degrees_per_radian = 57.29577951308232;
constexpr double radians_per_degree = 0.017453292519943295;

std::unexpected<Error> type_error(std::string message) { return std::unexpected(Error{"type-error", std::move(message)}); }
std::unexpected<Error> value_error(std::string message) {
  return std::unexpected(Error{"value-error", std::move(message)});
}

/// The value as a complex number, or the cast's type error naming the
/// value's own kind (a sequence too) and "complex".
std::expected<Complex, Error> complex_of(const Value& x) {
  if (x.is_scalar()) {
    if (const auto c = x.to_complex()) return *c;
  }
  return type_error(vm::to_string(CastError{x.kind(), ValueKind::Complex}));
}

/// The magnitude of a non-negative 128-bit integer as a value: an integer
/// when it fits, else the nearest real.
Value unsigned_value(Uint128 n) {
  if (n <= static_cast<Uint128>(int_max)) return Value(static_cast<Integer>(n));
  return Value(static_cast<double>(n));
}

Uint128 magnitude(Integer x) noexcept {
  return x < 0 ? Uint128{0} - static_cast<Uint128>(static_cast<Int128>(x)) : static_cast<Uint128>(x);
}

Uint128 gcd128(Uint128 a, Uint128 b) noexcept {
  while (b != 0) {
    const Uint128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

std::unexpected<Error> unit_error(std::string_view name, double x) {
  return value_error(fmt::format("`{}` expected a unit value but got {}", name, x));
}

// The accumulation kinds, narrowest first.
enum class Fold : std::uint8_t { Integer, Rational, Real, Complex };

std::expected<void, Error> scalar_accumulable(const Value& x) {
  switch (x.kind()) {
    case ValueKind::Bool: return type_error("expected scalar value but got bool");
    case ValueKind::Infinity: return type_error("expected scalar value but got infinity");
    case ValueKind::String: return type_error("expected scalar value but got string");
    case ValueKind::Element:
    case ValueKind::Metaclass:
    case ValueKind::Elements: return type_error("expected scalar value but got element");
    default: return {};
  }
}

/// The sum or product of a bounded range: the closed form for the sum, for
/// the product zero when the range holds 0 or 66 numbers or more (any 66
/// consecutive integers hold 2^64 among their factors), else at most 65
/// wrapping multiplications.
Value range_fold(const IntegerRange& range, bool multiply) {
  const std::uint64_t n = *range.size();
  const auto s = static_cast<std::uint64_t>(range.first());
  if (!multiply) {
    // n·s + n(n-1)/2 modulo 2^64; the halving is done on the exact product.
    const Uint128 triangle = (static_cast<Uint128>(n) * (n == 0 ? 0 : n - 1)) / 2;
    return Value(static_cast<Integer>(n * s + static_cast<std::uint64_t>(triangle)));
  }
  if (n == 0) return Value(Integer{1});
  if (range.contains(0) || n >= 66) return Value(Integer{0});
  std::uint64_t p = 1;
  for (std::uint64_t i = 0; i < n; ++i) p *= s + i;
  return Value(static_cast<Integer>(p));
}

Result accumulate(const Value& collection, bool multiply) {
  const Integer identity = multiply ? 1 : 0;
  if (collection.is_null()) return Value(identity);
  if (collection.is_range()) {
    const IntegerRange& range = collection.get_range();
    if (!range.is_bounded()) return value_error("cannot accumulate unbounded range");
    return range_fold(range, multiply);
  }
  if (!collection.is_array()) {
    if (auto ok = scalar_accumulable(collection); !ok) return std::unexpected(std::move(ok.error()));
    return collection;
  }
  const auto items = *collection.as_array();
  Fold fold = Fold::Integer;
  for (const Scalar& item : items) {
    switch (item.kind()) {
      case ValueKind::Integer: break;
      case ValueKind::Rational: fold = std::max(fold, Fold::Rational); break;
      case ValueKind::Real: fold = std::max(fold, Fold::Real); break;
      case ValueKind::Complex: fold = std::max(fold, Fold::Complex); break;
      default: return type_error("expected scalar value(s)");
    }
  }
  switch (fold) {
    case Fold::Integer: {
      // Wrapping arithmetic through unsigned integers.
      std::uint64_t acc = static_cast<std::uint64_t>(identity);
      for (const Scalar& item : items) {
        const auto x = static_cast<std::uint64_t>(item.get_integer());
        acc = multiply ? acc * x : acc + x;
      }
      return Value(static_cast<Integer>(acc));
    }
    case Fold::Rational: {
      // Exact while the result fits; a partial result that does not is the
      // nearest real, and the fold goes on in reals.
      Value acc(identity);
      for (const Scalar& item : items) {
        if (acc.is_real()) {
          const double x = *item.to_real();
          acc = Value(multiply ? acc.get_real() * x : acc.get_real() + x);
          continue;
        }
        const Rational a = *acc.to_rational();
        const Rational b = *item.to_rational();
        acc = multiply ? exact::multiply(a, b) : exact::add(a, b);
      }
      return acc;
    }
    case Fold::Real: {
      double acc = static_cast<double>(identity);
      for (const Scalar& item : items) acc = multiply ? acc * *item.to_real() : acc + *item.to_real();
      return Value(acc);
    }
    case Fold::Complex: {
      double re = static_cast<double>(identity);
      double im = 0.0;
      for (const Scalar& item : items) {
        const Complex c = *item.to_complex();
        if (multiply) {
          const double r = re * c.real() - im * c.imag();
          im = re * c.imag() + im * c.real();
          re = r;
        } else {
          re += c.real();
          im += c.imag();
        }
      }
      return Value(Complex(re, im));
    }
  }
  return Value(identity);
}

/// The real of a number for max and min; none for kinds without order.
std::optional<double> ordered_number(const Value& v) noexcept {
  switch (v.kind()) {
    case ValueKind::Integer:
    case ValueKind::Real:
    case ValueKind::Infinity:
    case ValueKind::Rational: return *v.to_real();
    default: return std::nullopt;
  }
}

}  // namespace

// -- Complex numbers ------------------------------------------------------------------------

Result rect(double re, double im) { return Value(Complex(re, im)); }

Result polar(double r, double theta) {
  if (std::isfinite(r) && r != 0.0) return Value(Complex(r * std::cos(theta), r * std::sin(theta)));
  const double m = std::fabs(r);
  double re = 0.0;
  double im = 0.0;
  if (!std::isfinite(theta)) {
    re = m;
    // sin of an infinite or NaN angle is NaN; written unsigned.
    im = std::isinf(r) ? std::numeric_limits<double>::quiet_NaN() : std::copysign(m, theta);
  } else if (theta != 0.0) {
    re = m * std::cos(theta);
    im = m * std::sin(theta);
  } else {
    re = m;
    im = theta;
  }
  if (std::signbit(r)) {
    re = -re;
    im = -im;
  }
  return Value(Complex(re, im));
}

Result re(const Value& x) {
  const auto c = complex_of(x);
  if (!c) return std::unexpected(c.error());
  return Value(c->real());
}

Result im(const Value& x) {
  const auto c = complex_of(x);
  if (!c) return std::unexpected(c.error());
  return Value(c->imag());
}

Result is_zero(const Value& x) {
  const auto c = complex_of(x);
  if (!c) return std::unexpected(c.error());
  return Value(c->real() == 0.0 && c->imag() == 0.0);
}

Result is_unit(const Value& x) {
  const auto c = complex_of(x);
  if (!c) return std::unexpected(c.error());
  if (x.is_complex()) return Value(std::hypot(c->real(), c->imag()) == 1.0);
  return Value(std::fabs(c->real()) == 1.0);
}

Result abs(const Value& x) {
  switch (x.kind()) {
    case ValueKind::Integer: {
      const Integer n = x.get_integer();
      // |INT64_MIN| does not fit: the nearest real, as exact arithmetic does.
      if (n == int_min) return Value(0x1p63);
      return Value(n < 0 ? -n : n);
    }
    case ValueKind::Real: return Value(std::fabs(x.get_real()));
    case ValueKind::Infinity: return Value(Infinity{true});
    case ValueKind::Complex: return Value(std::abs(x.get_complex()));
    case ValueKind::Rational: {
      const Rational r = x.get_rational();
      return r < 0 ? exact::negate(r) : Value(r);
    }
    default: return type_error(fmt::format("Expected a numerical type but got {}", x.kind()));
  }
}

Result arg(const Value& x) {
  const auto c = complex_of(x);
  if (!c) return std::unexpected(c.error());
  if (c->imag() == 0.0) return Value(0.0);
  return Value(std::atan2(c->imag(), c->real()));
}

Result compare_select(const Value& x, const Value& y, bool greater) {
  if (x.is_string()) {
    if (!y.is_string()) return type_error(fmt::format("Argument `x` expected a data value but got {}", x));
    // std::string_view compares bytes as unsigned characters.
    const int order = x.get_string().compare(y.get_string());
    return (greater ? order > 0 : order < 0) ? x : y;
  }
  const auto a = ordered_number(x);
  if (!a) return type_error(fmt::format("Argument `x` expected a data value but got {}", x));
  const auto b = ordered_number(y);
  if (!b) return type_error(fmt::format("Argument `y` expected a data value but got {}", y));
  return (greater ? *a > *b : *a < *b) ? x : y;
}

// -- Accumulation ---------------------------------------------------------------------------

Result sum(const Value& collection) { return accumulate(collection, false); }
Result product(const Value& collection) { return accumulate(collection, true); }

Result sum0(const Value& collection, const Value& zero) {
  const auto z = zero.is_scalar() ? zero.to_real() : CastResult<double>(std::unexpected(CastError{zero.kind(), ValueKind::Real}));
  if (!z) return type_error(vm::to_string(CastError{zero.kind(), ValueKind::Real}));
  if (*z != 0.0) return value_error(fmt::format("Expected `zero` to be 0, instead got {}", *z));
  if (collection.is_null()) return zero;
  return sum(collection);
}

Result product1(const Value& collection, const Value& one) {
  const auto u = one.is_scalar() ? one.to_real() : CastResult<double>(std::unexpected(CastError{one.kind(), ValueKind::Real}));
  if (!u) return type_error(vm::to_string(CastError{one.kind(), ValueKind::Real}));
  if (std::fabs(*u) != 1.0) return value_error(fmt::format("Expected `one` to be unit, instead got {}", *u));
  if (collection.is_null()) return one;
  return product(collection);
}

// -- Rationals ------------------------------------------------------------------------------

Result rat(Integer x, Integer y) {
  if (y == 0) return value_error("Argument `y` cannot be 0");
  // Exact in 128 bits: rat(1, INT64_MIN) has no 64-bit denominator and is
  // the nearest real.
  return exact::divide(Rational(x), Rational(y));
}

Result numer(const Rational& x) { return Value(static_cast<Integer>(x.numerator())); }
Result denom(const Rational& x) { return Value(static_cast<Integer>(x.denominator())); }

Result gcd(const Rational& x, const Rational& y) {
  // gcd(a/b, c/d) = gcd(a, c) / lcm(b, d) for reduced fractions. The
  // denominator can need 126 bits; the exact quotient then narrows to the
  // nearest real.
  const Uint128 g = gcd128(magnitude(x.numerator()), magnitude(y.numerator()));
  const auto b = static_cast<Uint128>(x.denominator());
  const auto d = static_cast<Uint128>(y.denominator());
  if (b == 1 && d == 1) return unsigned_value(g);
  if (g == 0) return Value(Integer{0});
  const Uint128 lcm = b / gcd128(b, d) * d;
  const Uint128 common = gcd128(g, lcm);
  const Uint128 n = g / common;
  const Uint128 m = lcm / common;
  if (n <= static_cast<Uint128>(int_max) && m <= static_cast<Uint128>(int_max)) {
    return Value(Rational(static_cast<long long>(n), static_cast<long long>(m)));
  }
  return Value(static_cast<double>(n) / static_cast<double>(m));
}

// -- Reals ----------------------------------------------------------------------------------

Integer saturate_to_integer(double x) noexcept {
  if (std::isnan(x)) return int_min;
  if (x >= 0x1p63) return int_max;
  if (x <= -0x1p63) return int_min;
  return static_cast<Integer>(x);
}

Result sqrt(double x) {
  // The hardware's NaN for a negative argument carries a sign bit; the text
  // form would show "-nan".
  const double root = std::sqrt(x);
  return Value(std::isnan(root) ? std::numeric_limits<double>::quiet_NaN() : root);
}
Result floor(double x) { return Value(saturate_to_integer(std::floor(x))); }
Result round(double x) { return Value(saturate_to_integer(std::round(x))); }

// -- Trigonometry ---------------------------------------------------------------------------

Result deg(double x) { return Value(x * degrees_per_radian); }
Result rad(double x) { return Value(x * radians_per_degree); }
Result sin(double x) { return Value(std::sin(x)); }
Result cos(double x) { return Value(std::cos(x)); }
Result tan(double x) { return Value(std::tan(x)); }
Result arctan(double x) { return Value(std::atan(x)); }

Result cot(double x) {
  const double t = std::tan(x);
  if (t == 0.0) return value_error(fmt::format("`cot` is undefined for angle {}", x));
  return Value(1.0 / t);
}

Result arcsin(double x) {
  if (!(std::fabs(x) <= 1.0)) return unit_error("arcsin", x);
  return Value(std::asin(x));
}

Result arccos(double x) {
  if (!(std::fabs(x) <= 1.0)) return unit_error("arccos", x);
  return Value(std::acos(x));
}

Result unit_bounded_real(double x) {
  if (!(std::fabs(x) <= 1.0)) return unit_error("UnitBoundedReal", x);
  return Value(x);
}

}  // namespace vorlan::sysml::vm::builtin
