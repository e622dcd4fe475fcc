// Exact numbers of the expression interpreter are boost::rational<long long>.
// This adds the conversion from a real number and the text form.
#pragma once

#include <optional>

#include <boost/rational.hpp>
#include <fmt/format.h>

namespace vorlan {

/// The one rational type of the program. `std::int64_t` is `long` on Linux,
/// so `boost::rational<std::int64_t>` would be a different type: every layer
/// names this alias instead.
using Rational = boost::rational<long long>;

/// The rational denoted by the shortest fixed-point decimal text of `x`
/// (16 digits after the point, trailing zeros dropped): 0.29 gives 29/100.
/// Empty when `x` is not finite, outside [-2^63, 2^63), too small
/// (|log10 |x|| >= 19 for |x| < 1), has 20 or more significant decimal
/// digits, or when the numerator would not fit in 64 bits. Values whose
/// 16-digit text holds no non-zero digit (1e-18) give 0.
[[nodiscard]] std::optional<Rational> rational_from_real(double x) noexcept;

}  // namespace vorlan

/// "3" when the denominator is 1, else "3/4"; the sign is the numerator's.
template <typename I>
struct fmt::formatter<boost::rational<I>> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const boost::rational<I>& r, FormatContext& ctx) const {
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "{}", r.numerator());
    if (r.denominator() != 1) fmt::format_to(fmt::appender(text), "/{}", r.denominator());
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), ctx);
  }
};
