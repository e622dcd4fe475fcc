// UTF-8 decoding and encoding shared by every layer that measures or converts
// text: the display width, the text documents' position encodings, path texts
// and thread names.
//
// Decoding never fails: ill-formed input yields a replacement code point
// (U+FFFD unless the caller picks another) per maximal subpart, as the Unicode
// Standard recommends, so every code point produced is a Unicode scalar value
// and an ASCII byte is never swallowed by a broken sequence before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vorlan {

/// 0 for a byte below 0x80, 1 for a continuation byte 0x80-0xBF, 2 for
/// 0xC0-0xDF, 3 for 0xE0-0xFF.
[[nodiscard]] constexpr int utf8_byte_class(unsigned char byte) noexcept {
  if (byte < 0x80) return 0;
  if (byte < 0xC0) return 1;
  if (byte < 0xE0) return 2;
  return 3;
}

}  // namespace vorlan

namespace vorlan::detail {

inline constexpr char32_t replacement_character = U'\uFFFD';

/// Decodes one code point of the non-empty UTF-8 range [first, last) into
/// `out` and returns the position after what it consumed. Well-formed
/// sequences are exactly those of the Unicode table of well-formed byte
/// sequences; anything else stores `replacement` and consumes one maximal
/// subpart: a byte that cannot begin a sequence (80-C1, F5-FF) alone,
/// otherwise the lead byte and the bytes that validly follow it. Never reads
/// at or past `last`.
template <typename It>
[[nodiscard]] constexpr It decode_utf8(It first, It last, char32_t& out,
                                       char32_t replacement = replacement_character) noexcept {
  const auto b0 = static_cast<unsigned char>(*first);
  ++first;
  if (b0 < 0x80) {
    out = b0;
    return first;
  }
  int need = 0;
  char32_t cp = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;        // no overlong forms
    else if (b0 == 0xED) hi = 0x9F;   // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;        // no overlong forms
    else if (b0 == 0xF4) hi = 0x8F;   // nothing above U+10FFFF
  } else {
    out = replacement;
    return first;
  }
  for (int i = 0; i < need; ++i) {
    if (first == last) {
      out = replacement;
      return first;
    }
    const auto b = static_cast<unsigned char>(*first);
    if (b < lo || b > hi) {
      out = replacement;
      return first;  // the offending byte starts the next step
    }
    lo = 0x80;
    hi = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
    ++first;
  }
  out = cp;
  return first;
}

/// Appends the UTF-8 form of a scalar value (1 to 4 bytes). Surrogates and
/// values above U+10FFFF are written as U+FFFD.
template <typename Out>
constexpr Out encode_utf8(char32_t cp, Out out) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = replacement_character;
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

/// Appends the UTF-8 form of `cp` to a string.
inline void append_utf8(std::string& out, char32_t cp) { encode_utf8(cp, std::back_inserter(out)); }

/// A forward view of the code points of UTF-8 text, decoded with
/// `decode_utf8` (U+FFFD for ill-formed input). The first position is decoded
/// on the first traversal and kept, so `begin()` is not const.
class Utf8CodePoints {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char32_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const char32_t*;
    using reference = char32_t;

    iterator() = default;
    [[nodiscard]] char32_t operator*() const noexcept { return cp_; }
    iterator& operator++() noexcept {
      pos_ = next_;
      if (pos_ != end_) next_ = decode_utf8(pos_, end_, cp_);
      return *this;
    }
    iterator operator++(int) noexcept {
      auto old = *this;
      ++*this;
      return old;
    }
    /// Byte position of the current code point in the text.
    [[nodiscard]] const char* position() const noexcept { return pos_; }
    /// Byte position just after the current code point.
    [[nodiscard]] const char* next_position() const noexcept { return next_; }
    friend bool operator==(const iterator& a, const iterator& b) noexcept { return a.pos_ == b.pos_; }

   private:
    friend class Utf8CodePoints;
    iterator(const char* pos, const char* next, const char* end, char32_t cp) noexcept
        : pos_(pos), next_(next), end_(end), cp_(cp) {}
    const char* pos_ = nullptr;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    char32_t cp_ = 0;
  };

  Utf8CodePoints() = default;
  explicit Utf8CodePoints(std::string_view text) noexcept : text_(text) {}

  [[nodiscard]] iterator begin() noexcept {
    if (!first_known_) {
      const char* p = text_.data();
      const char* e = p + text_.size();
      first_ = iterator(p, p, e, 0);
      if (p != e) first_.next_ = decode_utf8(p, e, first_.cp_);
      first_known_ = true;
    }
    return first_;
  }
  [[nodiscard]] iterator end() const noexcept {
    const char* e = text_.data() + text_.size();
    return iterator(e, e, e, 0);
  }
  [[nodiscard]] std::string_view text() const noexcept { return text_; }

 private:
  std::string_view text_;
  iterator first_;
  bool first_known_ = false;
};

/// The UTF-16 form of the text in 16-bit units held in `wchar_t` (the unit
/// type Windows thread descriptions take); 500 units stay inline. No
/// terminating zero is written.
[[nodiscard]] fmt::basic_memory_buffer<wchar_t, 500> utf8_to_utf16(Utf8CodePoints& text);

}  // namespace vorlan::detail
