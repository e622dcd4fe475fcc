#include "basic_ide/features/formatting.hpp"

#include <algorithm>
#include <stdexcept>

#include "basic_parser/documents/text_document.hpp"

namespace vorlan::ide {

namespace {

bool is_line_break(char c) noexcept { return c == '\r' || c == '\n'; }
bool is_continuation(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

ByteEdit minimal_byte_edit(std::string_view text, std::uint64_t start, std::uint64_t end,
                           std::string_view new_text) {
  if (start > text.size()) throw std::out_of_range("invalid string_view position");
  const std::string_view old_text = text.substr(start, end > start ? end - start : 0);
  const std::string_view& n = new_text;
  // Common suffix, then not starting on a line break or inside a sequence.
  std::size_t suffix = 0;
  const std::size_t most = std::min(old_text.size(), n.size());
  while (suffix < most && old_text[old_text.size() - 1 - suffix] == n[n.size() - 1 - suffix]) ++suffix;
  const auto suffix_start_bad = [&](std::size_t s) {
    if (s == 0) return false;
    const char o = old_text[old_text.size() - s];
    const char m = n[n.size() - s];
    return is_line_break(o) || is_continuation(o) || is_continuation(m);
  };
  while (suffix_start_bad(suffix)) --suffix;
  // Common prefix of what is left, then not ending on a line break or
  // inside a sequence.
  const std::size_t old_rest = old_text.size() - suffix;
  const std::size_t new_rest = n.size() - suffix;
  std::size_t prefix = 0;
  const std::size_t prefix_most = std::min(old_rest, new_rest);
  while (prefix < prefix_most && old_text[prefix] == n[prefix]) ++prefix;
  const auto prefix_end_bad = [&](std::size_t p) {
    if (p == 0) return false;
    if (is_line_break(old_text[p - 1])) return true;
    // The byte after the prefix must start a code point in both texts.
    return (p < old_text.size() && is_continuation(old_text[p])) || (p < n.size() && is_continuation(n[p]));
  };
  while (prefix_end_bad(prefix)) --prefix;
  return ByteEdit{start + prefix, start + old_text.size() - suffix, n.substr(prefix, n.size() - suffix - prefix)};
}

TextEditUtf8 minimal_edit(const TextDocument& document, RangeUtf8 range, std::string_view new_text) {
  const std::uint64_t start = document.offset_at(range.start);
  const std::uint64_t end = document.offset_at(range.end);
  const ByteEdit edit = minimal_byte_edit(document.text(), start, end, new_text);
  return TextEditUtf8{std::string(edit.new_text),
                      RangeUtf8{document.utf8_position_at(edit.start), document.utf8_position_at(edit.end)}};
}

bool has_crlf(std::string_view text) noexcept {
  for (std::size_t at = text.find('\r'); at != std::string_view::npos && at + 1 < text.size();
       at = text.find('\r', at + 1)) {
    if (text[at + 1] == '\n') return true;
  }
  return false;
}

}  // namespace vorlan::ide
