// Argument text of the command-line parser: UTF-8 or UTF-16 tokens, their
// conversion to UTF-8, and the memory resource that lets a converted string be
// built directly inside a growable text buffer.
//
// The parser keeps two text buffers (500 bytes inline each) that it empties
// before every token, so converted text is valid until the next token; the
// conversions here append to such a buffer and hand back a view of what they
// appended.
#pragma once

#include <cstddef>
#include <expected>
#include <memory_resource>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

namespace vorlan::clap {

/// A growable text buffer; 500 bytes live inline.
using TextBuffer = fmt::memory_buffer;

/// One argument as the caller handed it: UTF-8 (index 0) or UTF-16 (index 1).
using ArgumentText = std::variant<std::string_view, std::u16string_view>;

/// Serves the allocations of one string from the end of a text buffer, so
/// that the string's characters land in the buffer itself. Only character
/// alignment is allowed; the buffer grows in powers of two. Deallocation does
/// nothing: the buffer owns the memory, and whoever placed the resource sets
/// the buffer's size once the string is complete.
class BufferResource final : public std::pmr::memory_resource {
 public:
  explicit BufferResource(TextBuffer& buffer) noexcept : container_(buffer), offset_(buffer.size()) {}

  /// Where the string starts: the buffer's size when the resource was made.
  [[nodiscard]] std::size_t offset() const noexcept { return offset_; }
  /// Whether an allocation was served (the string left its inline storage).
  [[nodiscard]] bool used() const noexcept { return used_; }

 private:
  void* do_allocate(std::size_t bytes, std::size_t align) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource&) const noexcept override { return false; }

  TextBuffer& container_;
  std::size_t offset_;
  bool used_ = false;
};

/// The longest UTF-16 input the conversions take: three bytes per unit must
/// not overflow a size. Longer input throws std::bad_alloc.
inline constexpr std::size_t max_utf16_units = 0x2AAAAAAAAAAAAAAAull;

/// Strict conversion: the UTF-8 form of `text` in a string from `resource`,
/// or "UTF error at pos {}: ill-formed UTF-16" with the index of the first
/// ill-formed unit (a lone low surrogate, a high surrogate at the end or not
/// followed by a low one).
[[nodiscard]] std::expected<std::pmr::string, std::string> utf16_to_utf8(std::u16string_view text,
                                                                         std::pmr::memory_resource* resource);

/// Strict conversion appended to `buffer`; the view covers what was appended.
/// On failure the buffer holds exactly what it held before.
[[nodiscard]] std::expected<std::string_view, std::string> utf16_to_utf8_in_buffer(TextBuffer& buffer,
                                                                                   std::u16string_view text);

/// Lossy conversion appended to `buffer`: every ill-formed unit becomes U+FFFD
/// and the conversion goes on. Never fails.
std::string_view utf16_to_utf8_lossy_in_buffer(TextBuffer& buffer, std::u16string_view text);

/// UTF-8 text unchanged; UTF-16 text through the strict conversion into
/// `buffer`.
[[nodiscard]] std::expected<std::string_view, std::string> narrow_text(const ArgumentText& text, TextBuffer& buffer);

/// Appends UTF-8 text unchanged and UTF-16 text through the lossy conversion.
void append_text(const ArgumentText& text, TextBuffer& out);

/// A copy of `text` allocated from `resource` (character alignment).
[[nodiscard]] std::string_view copy_text(std::pmr::memory_resource* resource, std::string_view text);

/// Appends the characters of `text`.
void append_string(std::string_view text, TextBuffer& out);

}  // namespace vorlan::clap
