// Small text utilities shared by every layer: trimming, replacing, common
// prefixes and the display width of UTF-8 text in terminal columns (used for
// line breaking by the printers, for the command line's help and for
// diagnostic underlines). All functions are pure and thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/utf8.hpp"

namespace vorlan {

/// Whitespace for trimming: space, form feed, line feed, carriage return,
/// horizontal and vertical tab; no Unicode spaces.
[[nodiscard]] constexpr bool is_trim_space(char c) noexcept {
  return c == ' ' || c == '\f' || c == '\n' || c == '\r' || c == '\t' || c == '\v';
}

/// An ASCII letter of either case.
[[nodiscard]] constexpr bool is_ascii_letter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// An ASCII decimal digit.
[[nodiscard]] constexpr bool is_ascii_digit(char c) noexcept { return c >= '0' && c <= '9'; }

/// An identifier of the C family: not empty, an ASCII letter or '_' first,
/// then ASCII letters, digits and '_'. Any byte above 127 fails it.
[[nodiscard]] constexpr bool is_ascii_identifier(std::string_view s) noexcept {
  if (s.empty() || !(is_ascii_letter(s.front()) || s.front() == '_')) return false;
  for (const char c : s.substr(1)) {
    if (!is_ascii_letter(c) && c != '_' && !is_ascii_digit(c)) return false;
  }
  return true;
}

/// The view without its leading whitespace; all-whitespace input gives an
/// empty view at the end of the input.
[[nodiscard]] constexpr std::string_view trim_left(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size() && is_trim_space(s[i])) ++i;
  return s.substr(i);
}

/// The view without its trailing whitespace.
[[nodiscard]] constexpr std::string_view trim_right(std::string_view s) noexcept {
  std::size_t n = s.size();
  while (n > 0 && is_trim_space(s[n - 1])) --n;
  return s.substr(0, n);
}

[[nodiscard]] constexpr std::string_view trim(std::string_view s) noexcept { return trim_right(trim_left(s)); }

/// Replaces every occurrence of `from`, scanning left to right and resuming
/// after each inserted `to`: replaced text is never matched again, so the
/// call always terminates. An empty `from` changes nothing.
void replace_all(std::string& s, std::string_view from, std::string_view to);

/// Number of leading bytes in which the two texts agree.
[[nodiscard]] std::size_t common_prefix_length(std::string_view a, std::string_view b) noexcept;

/// Width class of a code point in the generated width table.
enum class WidthClass : unsigned char { NonPrinting, Combining, NonCharacter, Ambiguous, PrivateUse, Wide };

/// Columns a code point takes on a terminal: 0, 1 or 2. Code points in no
/// range of the width table are 1.
[[nodiscard]] int codepoint_width(char32_t cp) noexcept;

/// Width of one extended grapheme cluster: the largest width of its code
/// points, and 2 as soon as it holds U+200D (zero width joiner) or U+FE0F
/// (emoji presentation). An empty cluster is 0.
[[nodiscard]] int grapheme_width(std::string_view cluster) noexcept;

/// Sum of the widths of the grapheme clusters of UTF-8 text. Printable ASCII
/// is counted without the tables.
[[nodiscard]] std::size_t display_width(std::string_view text) noexcept;

}  // namespace vorlan
