#include "core/rational.hpp"

#include <cmath>
#include <string_view>

namespace vorlan {

std::optional<Rational> rational_from_real(double x) noexcept {
  constexpr double two_to_63 = 0x1p63;
  if (!std::isfinite(x) || x >= two_to_63 || x < -two_to_63) return std::nullopt;
  if (x == 0.0) return Rational(0);
  const double magnitude = std::fabs(x);
  if (magnitude < 1.0 && std::fabs(std::log10(magnitude)) >= 19.0) return std::nullopt;

  // The largest text is 20 integer digits, a sign, a point and 16 decimals.
  fmt::basic_memory_buffer<char, 500> buffer;
  fmt::format_to(fmt::appender(buffer), "{:.16f}", x);
  std::string_view text(buffer.data(), buffer.size());
  while (!text.empty() && text.back() == '0') text.remove_suffix(1);

  const auto point = text.find('.');
  const auto decimals = point == std::string_view::npos ? std::size_t{0} : text.size() - point - 1;
  std::size_t digits = decimals;
  if (magnitude >= 1.0) {
    for (const char c : text.substr(0, point))
      if (c >= '0' && c <= '9') ++digits;
  }
  if (digits >= 20) return std::nullopt;

  const double scale = std::pow(10.0, static_cast<double>(decimals));  // exact up to 10^22
  const double scaled = std::round(x * scale);
  // x * 10^k can reach 2^63 although x itself is below it (999.0000000000001
  // has 19 significant digits and scales to about 9.99e18): such a numerator
  // has no 64-bit value, so there is no result rather than an overflow.
  if (scaled >= two_to_63 || scaled < -two_to_63) return std::nullopt;
  const auto numerator = static_cast<long long>(scaled);
  const auto denominator = static_cast<long long>(scale);
  return Rational(numerator, denominator);  // normalised
}

}  // namespace vorlan
