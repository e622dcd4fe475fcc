#include "sysml.interpreter/exact.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/contract.hpp"

namespace vorlan::sysml::vm::exact {

namespace {

// The standard library's integer traits and std::gcd refuse these types in
// strict mode (-std=c++23 without GNU extensions), so everything below is
// written out by hand.
__extension__ using Int128 = __int128;
__extension__ using Uint128 = unsigned __int128;

constexpr Uint128 int64_max = static_cast<Uint128>(std::numeric_limits<Integer>::max());
constexpr Uint128 two_to_127 = Uint128{1} << 127;

[[nodiscard]] constexpr Uint128 magnitude(Int128 x) noexcept {
  // Unsigned negation is modular, so this is exact for every value.
  return x < 0 ? Uint128{0} - static_cast<Uint128>(x) : static_cast<Uint128>(x);
}

[[nodiscard]] constexpr Uint128 gcd(Uint128 a, Uint128 b) noexcept {
  while (b != 0) {
    const Uint128 r = a % b;
    a = b;
    b = r;
  }
  return a;
}

[[nodiscard]] constexpr int bit_length(Uint128 x) noexcept {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// The double nearest to n / d (ties to even). Both are non-zero and below
// 2^127, so one left shift of either stays within 128 bits.
[[nodiscard]] double nearest_quotient(Uint128 n, Uint128 d) noexcept {
  VORLAN_PRECONDITION(n != 0 && d != 0 && n < two_to_127 && d < two_to_127);
  int exponent = bit_length(n) - bit_length(d);
  // Align the two so that d <= n < 2d; n / d is then in [1, 2) times
  // 2^exponent.
  if (exponent > 0) {
    d <<= exponent;
  } else if (exponent < 0) {
    n <<= -exponent;
  }
  if (n < d) {
    n <<= 1;
    --exponent;
  }
  // 64 quotient bits by long division (the first is 1), then the remainder
  // as a sticky bit: the conversion to double then rounds as the exact
  // quotient would.
  std::uint64_t q = 0;
  for (int i = 0; i < 64; ++i) {
    q <<= 1;
    if (n >= d) {
      n -= d;
      q |= 1;
    }
    n <<= 1;
  }
  if (n != 0) q |= 1;
  return std::ldexp(static_cast<double>(q), exponent - 63);
}

// n / d reduced: a rational when both parts fit 64 bits, else the nearest
// real. Precondition: d != 0 and both magnitudes below 2^127.
[[nodiscard]] Value fraction(Int128 n, Int128 d) noexcept {
  if (n == 0) return Value(Integer{0});
  const bool negative = (n < 0) != (d < 0);
  Uint128 num = magnitude(n);
  Uint128 den = magnitude(d);
  const Uint128 g = gcd(num, den);
  num /= g;
  den /= g;
  if (den <= int64_max) {
    // A negative numerator may reach 2^63 (INT64_MIN).
    if (!negative && num <= int64_max) {
      return Value(Rational(static_cast<long long>(num), static_cast<long long>(den)));
    }
    if (negative && num <= int64_max + 1) {
      return Value(Rational(static_cast<long long>(-static_cast<Int128>(num)), static_cast<long long>(den)));
    }
  }
  const double x = nearest_quotient(num, den);
  return Value(negative ? -x : x);
}

[[nodiscard]] Int128 wide(long long x) noexcept { return x; }

}  // namespace

Value add(const Rational& a, const Rational& b) noexcept {
  return fraction(wide(a.numerator()) * b.denominator() + wide(b.numerator()) * a.denominator(),
                  wide(a.denominator()) * b.denominator());
}

Value subtract(const Rational& a, const Rational& b) noexcept {
  return fraction(wide(a.numerator()) * b.denominator() - wide(b.numerator()) * a.denominator(),
                  wide(a.denominator()) * b.denominator());
}

Value multiply(const Rational& a, const Rational& b) noexcept {
  return fraction(wide(a.numerator()) * b.numerator(), wide(a.denominator()) * b.denominator());
}

Value divide(const Rational& a, const Rational& b) noexcept {
  VORLAN_PRECONDITION(b.numerator() != 0);
  return fraction(wide(a.numerator()) * b.denominator(), wide(a.denominator()) * b.numerator());
}

Value negate(const Rational& a) noexcept { return fraction(-wide(a.numerator()), a.denominator()); }

int compare(const Rational& a, const Rational& b) noexcept {
  // Denominators are positive: the cross products order as the fractions.
  const Int128 left = wide(a.numerator()) * b.denominator();
  const Int128 right = wide(b.numerator()) * a.denominator();
  return left < right ? -1 : (left > right ? 1 : 0);
}

}  // namespace vorlan::sysml::vm::exact
