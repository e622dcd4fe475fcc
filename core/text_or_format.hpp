// One piece of printable text: either plain text, written unchanged (braces
// included), or a format string with its arguments, formatted straight into
// the destination buffer. It borrows both; they must outlive the write.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace vorlan::detail {

struct TextOrFormat {
  std::string_view text;
  fmt::format_args args{};  ///< read only when `is_format` is set
  bool is_format = false;

  [[nodiscard]] static TextOrFormat plain(std::string_view text) noexcept { return {text, {}, false}; }
  [[nodiscard]] static TextOrFormat format(std::string_view format_string, fmt::format_args args) noexcept {
    return {format_string, args, true};
  }

  /// Appends the text (formatted, or plain). A bad format string raises
  /// `fmt::format_error`; what was written before stays in the buffer.
  void append_to(fmt::detail::buffer<char>& buffer) const;
  /// The same followed by one line feed, which is not written on failure.
  void append_line_to(fmt::detail::buffer<char>& buffer) const;
};

}  // namespace vorlan::detail

/// Used with the replacement field "{}": appends the text, no line feed.
template <>
struct fmt::formatter<vorlan::detail::TextOrFormat> {
  constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) { return ctx.begin(); }
  template <typename FormatContext>
  auto format(const vorlan::detail::TextOrFormat& t, FormatContext& ctx) const -> decltype(ctx.out()) {
    if (t.is_format) return fmt::vformat_to(ctx.out(), fmt::string_view(t.text.data(), t.text.size()), t.args);
    return std::copy(t.text.begin(), t.text.end(), ctx.out());
  }
};
