#include "sysml.interpreter/complex_arithmetic.hpp"

#include <cmath>
#include <limits>

namespace vorlan::sysml::vm {

Complex complex_divide(Complex dividend, Complex divisor) noexcept {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const Complex undefined(nan, nan);
  const double p = dividend.real(), q = dividend.imag();
  const double c = divisor.real(), d = divisor.imag();
  if (std::isnan(c) || std::isnan(d)) return undefined;
  if (std::fabs(c) > std::fabs(d)) {
    const double r = d / c;
    const double t = c + r * d;
    if (t == 0.0 || std::isnan(t)) return undefined;
    return {(p + q * r) / t, (q - p * r) / t};
  }
  if (d != 0.0) {
    const double r = c / d;
    const double t = d + r * c;
    if (t == 0.0 || std::isnan(t)) return undefined;
    return {(p * r + q) / t, (q * r - p) / t};
  }
  return {p / c, q / c};
}

Complex complex_power(Complex base, Complex exponent) noexcept { return std::pow(base, exponent); }

Complex complex_power(Complex base, double exponent) noexcept { return std::pow(base, exponent); }

Complex complex_power(double base, Complex exponent) noexcept { return std::pow(base, exponent); }

}  // namespace vorlan::sysml::vm
