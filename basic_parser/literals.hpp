// Strict conversions of literal texts: the whole text converts, or nothing
// does and the result says why. The model builder converts literal nodes
// through the source-file builder (which words the diagnostics); the
// interpreter's built-in conversions call these directly. Nothing here
// reports or throws.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace vorlan {

/// The outcome of one conversion: the value (saturated when `truncated`), or
/// the reason it failed. `reason` points to a static text.
template <typename T>
struct LiteralResult {
  T value{};
  std::string_view reason;
  bool truncated = false;
  bool ok = false;

  [[nodiscard]] static constexpr LiteralResult success(T v, bool saturated = false) noexcept {
    return {v, {}, saturated, true};
  }
  [[nodiscard]] static constexpr LiteralResult failure(std::string_view why) noexcept { return {T{}, why, false, false}; }
};

/// Which spelling of "true" and "false" a boolean conversion accepts.
enum class BooleanCase : std::uint8_t {
  Lower = 0,  ///< "true", "false"
  Upper = 1,  ///< "TRUE", "FALSE"
  Title = 2,  ///< "True", "False"
  Any = 3,    ///< any mix of ASCII cases
};

/// The type names the diagnostics use.
inline constexpr std::string_view unsigned_type_name = "64bit unsigned integer";
inline constexpr std::string_view integer_type_name = "64bit integer";
inline constexpr std::string_view real_type_name = "double";

/// Decimal digits only (leading zeros allowed); too many saturates at
/// 18446744073709551615 with `truncated` set. A sign or space in front is
/// "invalid argument"; anything after the digits "did not consume full
/// string" (unless the value already overflowed).
[[nodiscard]] LiteralResult<std::uint64_t> to_unsigned(std::string_view text) noexcept;
/// An optional "-" and decimal digits; saturates at the 64-bit limits.
[[nodiscard]] LiteralResult<std::int64_t> to_integer(std::string_view text) noexcept;
/// A floating-point text in `format`. Out of range saturates as strtod does:
/// to plus or minus infinity for huge magnitudes, to a zero of the same sign
/// for tiny ones, with `truncated` set.
[[nodiscard]] LiteralResult<double> to_real(std::string_view text,
                                           std::chars_format format = std::chars_format::general) noexcept;
/// Exactly "true" or "false" in the given case.
[[nodiscard]] LiteralResult<bool> to_boolean(std::string_view text, BooleanCase letter_case) noexcept;

}  // namespace vorlan
