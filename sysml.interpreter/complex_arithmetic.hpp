// Complex arithmetic of the operator table: the operations with at least one
// complex operand, the other operand (an integer, real or rational) already
// a double. Plain IEEE arithmetic as written, no special treatment of
// infinities or NaN; results are normalised by the caller's `Value`.
#pragma once

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm {

/// (p + q i) / (c + d i), scaled by the larger divisor part so that nothing
/// overflows needlessly. A NaN divisor part, or a scale that comes out 0 or
/// NaN, gives NaN + NaN i (quiet, sign clear); a zero divisor divides each
/// part by zero.
[[nodiscard]] Complex complex_divide(Complex dividend, Complex divisor) noexcept;

/// exp(w log z) with the standard library's complex rules; a real exponent
/// takes the polar form e^(p ln|z|) (cos(p arg z) + sin(p arg z) i), and a
/// positive real base the real logarithm.
[[nodiscard]] Complex complex_power(Complex base, Complex exponent) noexcept;
[[nodiscard]] Complex complex_power(Complex base, double exponent) noexcept;
[[nodiscard]] Complex complex_power(double base, Complex exponent) noexcept;

}  // namespace vorlan::sysml::vm
