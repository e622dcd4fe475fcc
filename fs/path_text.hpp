// Path texts: the one textual form in which paths are compared (UTF-8, '/'
// as the only separator, an upper-case drive letter, dot segments resolved),
// and conversions between path objects and UTF-8 text.
//
// On POSIX systems paths are byte strings that we treat as UTF-8; they are
// copied unchanged. The Windows rules of the text functions (drive letters,
// backslashes as separators) apply to texts only, so that URIs sent by
// editors on any platform normalise the same way.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>

#include <boost/url/grammar/string_token.hpp>
#include <fmt/format.h>

#include "core/unicode.hpp"

namespace vorlan::fs {

/// A non-owning view of path text (the native narrow form, UTF-8 by
/// convention). Converts implicitly from texts and from path objects; the
/// viewed object must outlive the view.
class PathView {
 public:
  constexpr PathView() noexcept = default;
  constexpr PathView(const char* text) noexcept : text_(text) {}  // NOLINT(google-explicit-constructor)
  constexpr PathView(std::string_view text) noexcept : text_(text) {}  // NOLINT
  PathView(const std::string& text) noexcept : text_(text) {}  // NOLINT
  PathView(const std::pmr::string& text) noexcept : text_(text) {}  // NOLINT
  PathView(const std::filesystem::path& path) noexcept : text_(path.native()) {}  // NOLINT

  [[nodiscard]] constexpr std::string_view text() const noexcept { return text_; }
  [[nodiscard]] constexpr bool empty() const noexcept { return text_.empty(); }
  [[nodiscard]] constexpr bool is_absolute() const noexcept { return !text_.empty() && text_[0] == '/'; }
  [[nodiscard]] std::filesystem::path path() const { return std::filesystem::path(text_); }

 private:
  std::string_view text_;
};

/// Growable byte buffer for intermediate UTF-8 texts; 500 bytes inline.
using CharBuffer = fmt::basic_memory_buffer<char, 500>;

[[nodiscard]] inline std::string_view view_of(const CharBuffer& b) noexcept { return {b.data(), b.size()}; }

/// Appends the view's text as UTF-8 (on POSIX: the bytes unchanged).
void append_utf8(CharBuffer& buffer, PathView path);

/// The UTF-8 text of a path on the given memory resource.
[[nodiscard]] std::pmr::string to_utf8(PathView path,
                                       std::pmr::memory_resource* resource = std::pmr::get_default_resource());

/// A path object from UTF-8 text. On POSIX the text is used unchanged: a
/// leading "c:" is a file name there, not a drive.
[[nodiscard]] std::filesystem::path path_from_utf8(std::string_view text);
[[nodiscard]] std::filesystem::path path_from_view(PathView path);

/// A text of at least two characters whose first is an ASCII letter and
/// second is ':'.
[[nodiscard]] constexpr bool has_drive_letter(std::string_view text) noexcept {
  return text.size() >= 2 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')) &&
         text[1] == ':';
}

/// Joins two path texts: the second alone when it is rooted, else the first,
/// one '/' unless the first already ends with a separator, and the second.
[[nodiscard]] std::string join_path_text(std::string_view first, std::string_view second);

/// What to do with the output before writing a separator: the new length of
/// the output and whether to write the '/'. Collapses "//", "/./" and a
/// leading "./", and climbs one segment for "/../" without climbing above a
/// root ("/", "C:/", "file:///") or over a chain of "..".
[[nodiscard]] std::pair<std::size_t, bool> collapse_before_separator(std::string_view output) noexcept;

/// Rewrites path text in place into the comparable form and returns the
/// shortened view: "/c:/x//y/./z/../w" becomes "C:/x/y/w"; backslashes become
/// '/' (without collapsing). Never longer than the input.
[[nodiscard]] std::string_view normalize_path_text(char* data, std::size_t size) noexcept;
void normalize_path_text(std::string& text) noexcept;
void normalize_path_text(CharBuffer& text) noexcept;
/// A normalised copy.
[[nodiscard]] std::string normalized_path_text(std::string_view text);

/// Grapheme clusters and caseless text operations for path matching.
using vorlan::caseless_compare;
using vorlan::caseless_find;
using vorlan::GraphemeCursor;
using vorlan::TextMatch;

}  // namespace vorlan::fs

namespace vorlan::detail {

/// A Boost.URL string token that appends decoded or encoded text to a
/// character buffer, optionally emptying it first.
struct append_to_buffer_t : boost::urls::string_token::arg {
  using result_type = std::string_view;

  explicit append_to_buffer_t(fs::CharBuffer& buffer, bool clear_first = false) noexcept
      : buffer_(&buffer), clear_first_(clear_first) {}

  char* prepare(std::size_t n) override {
    if (clear_first_) buffer_->clear();
    const std::size_t at = buffer_->size();
    buffer_->resize(at + n);
    return buffer_->data() + at;
  }
  [[nodiscard]] result_type result() noexcept { return fs::view_of(*buffer_); }

 private:
  fs::CharBuffer* buffer_;
  bool clear_first_;
};

}  // namespace vorlan::detail
