// The value parsers that argument actions share: enumeration errors, integer
// base prefixes and range checks, floating-point formats, boolean flags and
// paths. Every parser returns success or an error text; none throws for bad
// input, and a converted value is stored only on success.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string_view>
#include <system_error>

#include "clap/model.hpp"

namespace vorlan::clap {

/// A base setting for integer values: the low 32 bits hold a base (2 to 36),
/// bit 32 marks it explicit. Without that bit the base is detected from the
/// text's prefix ("0b", "0x", "0").
class IntegerBase {
 public:
  static constexpr std::uint64_t explicit_bit = std::uint64_t{1} << 32;

  [[nodiscard]] static constexpr IntegerBase explicit_base(std::uint32_t base) noexcept {
    return IntegerBase(explicit_bit | base);
  }
  [[nodiscard]] static constexpr IntegerBase automatic() noexcept { return IntegerBase(0); }

  constexpr explicit IntegerBase(std::uint64_t bits) noexcept : bits_(bits) {}

  [[nodiscard]] constexpr bool is_explicit() const noexcept { return (bits_ & explicit_bit) != 0; }
  [[nodiscard]] constexpr std::uint32_t base() const noexcept { return static_cast<std::uint32_t>(bits_); }
  [[nodiscard]] constexpr std::uint64_t bits() const noexcept { return bits_; }

 private:
  std::uint64_t bits_;
};

/// Text left after a prefix was removed, and the base or format to use.
struct StrippedInteger {
  std::string_view text;
  int base = 10;
};
struct StrippedFloat {
  std::string_view text;
  std::chars_format format = std::chars_format::general;
};

/// Where a conversion stopped (an offset into the converted text) and why.
struct ConversionResult {
  std::size_t stop = 0;
  std::errc error{};
};

/// "invalid value `{value}`, expected one of `a`, `b`, `c`".
[[nodiscard]] ParseResult invalid_choice(std::string_view value, std::span<const std::string_view> names);

[[nodiscard]] StrippedInteger strip_base_prefix(std::string_view text, IntegerBase base) noexcept;

/// Success when the whole text was converted; otherwise "could not parse
/// `{full_text}` as base `{base}` integral: " and the reason, whose "{0}" and
/// "{1}" are filled with `minimum` and `maximum`.
[[nodiscard]] ParseResult check_integral(ConversionResult result, std::string_view full_text, int base, bool is_signed,
                                         std::int64_t minimum, std::uint64_t maximum);

/// "scientific", "fixed", "general", "hex"; empty for any other value.
[[nodiscard]] std::string_view float_format_name(std::chars_format format) noexcept;

[[nodiscard]] StrippedFloat strip_hex_float_prefix(std::string_view text, std::chars_format format) noexcept;

/// As `check_integral`, with "could not parse `{full_text}` as a {format}
/// floating point: " before the reason.
[[nodiscard]] ParseResult check_floating(ConversionResult result, std::string_view full_text,
                                         std::chars_format format, double minimum, double maximum);

/// A boolean flag's value: the option name itself (no value given) stores
/// `implied`; "true" and "false" store themselves; any other text stores
/// `implied`. Always succeeds.
ParseResult parse_flag(bool implied, bool& target, const ParseInput& input);

/// Replaces the target by the path of the UTF-8 text (bytes kept unchanged,
/// so names that are not UTF-8 survive). Always succeeds.
void assign_path(std::filesystem::path& target, std::string_view text);
/// Replaces the target by the path of the UTF-16 text, converted with U+FFFD
/// for ill-formed units. Always succeeds.
void assign_path_wide(std::filesystem::path& target, std::u16string_view text);
/// Hands the path, as UTF-8 text, to the default entry.
void write_path_default(const std::filesystem::path& path, const DefaultWriter& writer);

/// Strips the prefix, converts and checks: the whole road of an integer
/// value. `target` is written only on success.
template <std::integral T>
ParseResult parse_integral(std::string_view text, IntegerBase base, T& target) {
  const StrippedInteger stripped = strip_base_prefix(text, base);
  T value{};
  const char* first = stripped.text.data();
  const auto [ptr, ec] = std::from_chars(first, first + stripped.text.size(), value, stripped.base);
  // The stop position is counted in the full text, prefix included.
  const ConversionResult result{static_cast<std::size_t>(ptr - first) + (stripped.text.data() - text.data()), ec};
  auto checked = check_integral(result, text, stripped.base, std::is_signed_v<T>,
                                static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
  if (checked) target = value;
  return checked;
}

template <std::floating_point T>
ParseResult parse_floating(std::string_view text, std::chars_format format, T& target) {
  const StrippedFloat stripped = strip_hex_float_prefix(text, format);
  T value{};
  const char* first = stripped.text.data();
  const auto [ptr, ec] = std::from_chars(first, first + stripped.text.size(), value, stripped.format);
  const ConversionResult result{static_cast<std::size_t>(ptr - first) + (stripped.text.data() - text.data()), ec};
  auto checked = check_floating(result, text, stripped.format, static_cast<double>(std::numeric_limits<T>::lowest()),
                                static_cast<double>(std::numeric_limits<T>::max()));
  if (checked) target = value;
  return checked;
}

}  // namespace vorlan::clap
