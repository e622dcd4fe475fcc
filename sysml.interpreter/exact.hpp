// Exact arithmetic on integers and rationals, carried out in 128 bits.
//
// A sum, difference, product or quotient of two 64-bit fractions has a
// numerator and a denominator below 2^127 in magnitude, so it is computed
// without overflow and reduced; only then is it narrowed. A reduced result
// that fits 64 bits is a rational (an integer when its denominator is 1);
// one that does not is the nearest real, correctly rounded. Nothing here
// overflows, and nothing fails except division by zero, which callers test
// first.
#pragma once

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm::exact {

[[nodiscard]] Value add(const Rational& a, const Rational& b) noexcept;
[[nodiscard]] Value subtract(const Rational& a, const Rational& b) noexcept;
[[nodiscard]] Value multiply(const Rational& a, const Rational& b) noexcept;
/// Precondition: `b` is not zero.
[[nodiscard]] Value divide(const Rational& a, const Rational& b) noexcept;
[[nodiscard]] Value negate(const Rational& a) noexcept;

/// -1, 0 or 1 as a is below, equal to or above b; exact.
[[nodiscard]] int compare(const Rational& a, const Rational& b) noexcept;

}  // namespace vorlan::sysml::vm::exact
