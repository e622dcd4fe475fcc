// JSON text as this layer writes it, to the wire and into log lines.
//
// Strings are escaped so that any text can travel: '"' and '\', the C0
// controls (as \b, \f, \n, \r, \t or \u00XX), DEL and the C1 controls (as
// \u00XX, which keeps terminal escapes out of logs), and ill-formed UTF-8
// as \ufffd (one per maximal ill-formed sequence), so what is written is
// always well-formed UTF-8 JSON. Everything else is copied as it is.
//
// The compact writer walks the value with an explicit stack (values of any
// depth, no recursion) and copies runs of plain text in one piece: long
// document texts are written at memory speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <boost/json/value.hpp>

#include "core/utf8.hpp"

namespace vorlan::jsonrpc {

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

}  // namespace detail

/// Calls `put(first, last)` with the pieces of `text` escaped as above
/// (without the quotes).
template <typename Put>
void escape_json_text(std::string_view text, Put&& put) {
  static constexpr char hex[] = "0123456789abcdef";
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* run = p;  // start of the pending plain run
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
        escape("\\ufffd");
      } else if (code_point <= 0x9F) {
        const char sequence[] = {'\\', 'u', '0', '0', hex[code_point >> 4], hex[code_point & 0xF]};
        escape(std::string_view(sequence, sizeof sequence));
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
        const char sequence[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        escape(std::string_view(sequence, sizeof sequence));
      }
    }
    ++p;
    run = p;
  }
  put(run, p);
}

/// Walks `value` depth-first with an explicit stack, calling on `visitor`:
///   leaf(value)               a scalar, or an array or object without elements
///   open(is_array, depth)     an array or object with elements, at `depth`
///                             (1 for `value` itself)
///   element(index, depth)     before each element of the open container
///   key(name)                 after element(), for an object's member
///   close(is_array, depth)    after the last element
template <typename Visitor>
void walk_json(const boost::json::value& value, Visitor& visitor) {
  auto size_of = [](const boost::json::value& v) -> std::size_t {
    if (const auto* array = v.if_array()) return array->size();
    if (const auto* object = v.if_object()) return object->size();
    return 0;
  };
  if (size_of(value) == 0) {
    visitor.leaf(value);
    return;
  }
  struct Frame {
    const boost::json::value* container;
    std::size_t size;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back(Frame{&value, size_of(value)});
  visitor.open(value.is_array(), std::size_t{1});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const std::size_t depth = stack.size();
    const bool is_array = frame.container->is_array();
    if (frame.next == frame.size) {
      stack.pop_back();
      visitor.close(is_array, depth);
      continue;
    }
    const std::size_t index = frame.next++;
    visitor.element(index, depth);
    const boost::json::value* element = nullptr;
    if (is_array) {
      element = &frame.container->get_array()[index];
    } else {
      const auto& member = frame.container->get_object().begin()[index];
      visitor.key(std::string_view(member.key()));
      element = &member.value();
    }
    // `frame` may dangle once a container is pushed below.
    if (const std::size_t size = size_of(*element); size != 0) {
      stack.push_back(Frame{element, size});
      visitor.open(element->is_array(), depth + 1);
    } else {
      visitor.leaf(*element);
    }
  }
}

/// Appends the compact JSON text of `value` (no whitespace between
/// tokens). Doubles are written in their shortest form that reads back the
/// same, with ".0" when that form looks like an integer; infinities and NaN,
/// which JSON cannot express, as null.
void write_compact_json(const boost::json::value& value, std::pmr::string& out);

}  // namespace vorlan::jsonrpc
