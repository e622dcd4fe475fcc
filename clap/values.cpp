#include "clap/values.hpp"

#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "clap/convert.hpp"

namespace vorlan::clap {

ParseResult invalid_choice(std::string_view value, std::span<const std::string_view> names) {
  // With the backticks of the message around the joined list, every name
  // stands in its own pair of backticks.
  return parse_failure(fmt::format("invalid value `{}`, expected one of `{}`", value, fmt::join(names, "`, `")));
}

namespace {

bool starts_with_either(std::string_view text, std::string_view a, std::string_view b) noexcept {
  return text.size() >= 2 && (text.starts_with(a) || text.starts_with(b));
}

/// The reason of a failed conversion, as a format string over (minimum,
/// maximum); empty for success.
std::string_view failure_reason(ConversionResult result, std::string_view full_text, bool non_negative_case) {
  if (result.error == std::errc{}) {
    return result.stop == full_text.size() ? std::string_view() : "did not consume all input";
  }
  if (result.error == std::errc::invalid_argument) {
    if (non_negative_case && full_text.starts_with('-')) return "expected non-negative value";
    return "invalid value";
  }
  if (result.error == std::errc::result_out_of_range) {
    return full_text.starts_with('-') ? "value smaller than minimum of {0}" : "value larger than maximum of {1}";
  }
  return "unknown error";
}

// The octal "0" is a prefix only when digits follow it: a lone "0" is the
// number zero, not a prefix with nothing after it.
bool is_octal_prefix(std::string_view text) noexcept { return text.size() > 1 && text.front() == '0'; }

}  // namespace

StrippedInteger strip_base_prefix(std::string_view text, IntegerBase base) noexcept {
  if (base.is_explicit()) {
    const int b = static_cast<int>(base.base());
    if (b == 16 && starts_with_either(text, "0x", "0X")) text.remove_prefix(2);
    else if (b == 8 && is_octal_prefix(text)) text.remove_prefix(1);
    else if (b == 2 && starts_with_either(text, "0b", "0B")) text.remove_prefix(2);
    return {text, b};
  }
  if (starts_with_either(text, "0b", "0B")) return {text.substr(2), 2};
  if (starts_with_either(text, "0x", "0X")) return {text.substr(2), 16};
  if (is_octal_prefix(text)) return {text.substr(1), 8};
  return {text, 10};
}

ParseResult check_integral(ConversionResult result, std::string_view full_text, int base, bool is_signed,
                           std::int64_t minimum, std::uint64_t maximum) {
  const std::string_view reason = failure_reason(result, full_text, !is_signed && !full_text.empty());
  if (reason.empty()) return {};
  std::string text = fmt::format("could not parse `{}` as base `{}` integral: ", full_text, base);
  fmt::format_to(std::back_inserter(text), fmt::runtime(reason), minimum, maximum);
  return parse_failure(std::move(text));
}

std::string_view float_format_name(std::chars_format format) noexcept {
  switch (static_cast<int>(format)) {
    case 1:
      return "scientific";
    case 2:
      return "fixed";
    case 3:
      return "general";
    case 4:
      return "hex";
    default:
      return {};
  }
}

StrippedFloat strip_hex_float_prefix(std::string_view text, std::chars_format format) noexcept {
  const auto hex = std::chars_format::hex;
  if ((format & hex) != hex) return {text, format};
  if (format == hex) {
    if (starts_with_either(text, "0x", "0X")) text.remove_prefix(2);
    return {text, hex};
  }
  const StrippedInteger detected = strip_base_prefix(text, IntegerBase::automatic());
  if (detected.base == 16) return {detected.text, hex};
  return {text, format & ~hex};
}

ParseResult check_floating(ConversionResult result, std::string_view full_text, std::chars_format format,
                           double minimum, double maximum) {
  const std::string_view reason = failure_reason(result, full_text, false);
  if (reason.empty()) return {};
  std::string text = fmt::format("could not parse `{}` as a {} floating point: ", full_text, float_format_name(format));
  fmt::format_to(std::back_inserter(text), fmt::runtime(reason), minimum, maximum);
  return parse_failure(std::move(text));
}

ParseResult parse_flag(bool implied, bool& target, const ParseInput& input) {
  if (input.value == input.name) target = implied;
  else if (input.value == "false") target = false;
  else if (input.value == "true") target = true;
  else target = implied;
  return {};
}

void assign_path(std::filesystem::path& target, std::string_view text) {
  // POSIX paths are bytes: the text is kept as it is, not decoded.
  target = std::filesystem::path(std::string(text));
}

void assign_path_wide(std::filesystem::path& target, std::u16string_view text) {
  TextBuffer buffer;
  target = std::filesystem::path(std::string(utf16_to_utf8_lossy_in_buffer(buffer, text)));
}

void write_path_default(const std::filesystem::path& path, const DefaultWriter& writer) {
  writer.write_default(path.native());
}

}  // namespace vorlan::clap
