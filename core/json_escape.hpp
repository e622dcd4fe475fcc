// The one JSON string escaper of the program, in two modes.
//
// `JsonEscape::Wire` (JSON-RPC messages, log lines, build statistics):
// '"' and '\', the C0 controls (as \b, \f, \n, \r, \t or \u00XX), DEL and
// the C1 controls (as \u00XX, which keeps terminal escapes out of logs), and
// ill-formed UTF-8 as \ufffd (one per maximal ill-formed sequence).
// Everything else is copied as it is.
//
// `JsonEscape::Printable` (the JSON model format): the same for ASCII, and
// every code point that is not printable (general categories Cc, Cf, Cs, Co,
// Cn, Zl, Zp and Zs, the space excepted; core/text_json_escape_table.inc) as
// \u with four lower-case hexadecimal digits, a code point above U+FFFF as
// its UTF-16 surrogate pair. Ill-formed UTF-8 becomes U+FFFD itself (a
// printable character, copied as UTF-8): a \u00XX per byte would read back
// as other characters. The count of replaced sequences is the answer, so a
// caller can warn.
//
// Either way what is written is well-formed UTF-8 JSON string content.
// Plain ASCII is skipped 16 bytes at a time and copied in one piece: long
// texts are escaped at memory speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/utf8.hpp"

namespace vorlan {

enum class JsonEscape : std::uint8_t { Wire, Printable };

/// Whether the JSON model text writes `code_point` as a \u escape: not
/// printable by the categories above (the space is printable). ASCII
/// controls and DEL answer true too.
[[nodiscard]] bool json_escapes_code_point(char32_t code_point) noexcept;

namespace detail {

/// Whether one of the eight bytes of `word` needs attention when escaping:
/// below 0x20, '"', '\\', DEL, or not ASCII. (Exact as a yes or no; which
/// byte it is, is found byte by byte.)
[[nodiscard]] constexpr bool has_special_byte(std::uint64_t word) noexcept {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  auto has_zero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
  const bool below_space = ((word - ones * 0x20) & ~word & highs) != 0;
  return below_space || (word & highs) != 0 || has_zero(word ^ (ones * '"')) || has_zero(word ^ (ones * '\\')) ||
         has_zero(word ^ (ones * 0x7F));
}

/// The first byte at or after `p` that needs attention (or `end`); plain
/// ASCII is skipped 16 bytes at a time where SSE2 is there, else 8.
[[nodiscard]] inline const char* skip_plain(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i del = _mm_set1_epi8(0x7F);
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: bytes of 0x80 and above are negative, so "below space" takes
    // them too.
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi8(bytes, space), _mm_cmpeq_epi8(bytes, quote)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, backslash), _mm_cmpeq_epi8(bytes, del)));
    const int mask = _mm_movemask_epi8(special);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (has_special_byte(word)) break;
    p += 8;
  }
  return p;
}

inline constexpr char json_hex_digits[] = "0123456789abcdef";

/// The six characters \uXXXX of one UTF-16 unit.
inline void json_unit_escape(char* out, std::uint32_t unit) noexcept {
  out[0] = '\\';
  out[1] = 'u';
  out[2] = json_hex_digits[(unit >> 12) & 0xF];
  out[3] = json_hex_digits[(unit >> 8) & 0xF];
  out[4] = json_hex_digits[(unit >> 4) & 0xF];
  out[5] = json_hex_digits[unit & 0xF];
}

}  // namespace detail

/// Calls `put(first, last)` with the pieces of `text` escaped as `mode`
/// says (without the quotes). Answers how many ill-formed UTF-8 sequences
/// were replaced.
template <typename Put>
std::size_t escape_json_text(std::string_view text, Put&& put, JsonEscape mode = JsonEscape::Wire) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* run = p;  // start of the pending plain run
  std::size_t ill_formed_count = 0;
  auto escape = [&](std::string_view replacement) {
    put(run, p);
    put(replacement.data(), replacement.data() + replacement.size());
  };
  while (p != end) {
    p = detail::skip_plain(p, end);
    if (p == end) break;
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    if (c >= 0x80) {
      constexpr char32_t ill_formed = 0x110000;  // never a decoded code point
      char32_t code_point = 0;
      const char* next = vorlan::detail::decode_utf8(p, end, code_point, ill_formed);
      if (code_point == ill_formed) {
        ++ill_formed_count;
        escape(mode == JsonEscape::Wire ? std::string_view("\\ufffd") : std::string_view("\xEF\xBF\xBD"));
      } else if (mode == JsonEscape::Wire ? code_point <= 0x9F : json_escapes_code_point(code_point)) {
        char units[12];
        if (code_point > 0xFFFF) {
          const std::uint32_t v = code_point - 0x10000;
          detail::json_unit_escape(units, 0xD800 + (v >> 10));
          detail::json_unit_escape(units + 6, 0xDC00 + (v & 0x3FF));
          escape(std::string_view(units, 12));
        } else {
          detail::json_unit_escape(units, code_point);
          escape(std::string_view(units, 6));
        }
      } else {
        p = next;  // well-formed and printable: part of the run
        continue;
      }
      p = next;
      run = p;
      continue;
    }
    switch (c) {
      case '"': escape("\\\""); break;
      case '\\': escape("\\\\"); break;
      case '\b': escape("\\b"); break;
      case '\f': escape("\\f"); break;
      case '\n': escape("\\n"); break;
      case '\r': escape("\\r"); break;
      case '\t': escape("\\t"); break;
      default: {
        char sequence[6];
        detail::json_unit_escape(sequence, c);
        escape(std::string_view(sequence, sizeof sequence));
      }
    }
    ++p;
    run = p;
  }
  put(run, p);
  return ill_formed_count;
}

}  // namespace vorlan
