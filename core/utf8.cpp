#include "core/utf8.hpp"

namespace vorlan::detail {

fmt::basic_memory_buffer<wchar_t, 500> utf8_to_utf16(Utf8CodePoints& text) {
  fmt::basic_memory_buffer<wchar_t, 500> out;
  for (const char32_t c : text) {
    if (c <= 0xFFFF) {
      out.push_back(static_cast<wchar_t>(c));
    } else {
      // 0xD7C0 + (c >> 10) is 0xD800 + ((c - 0x10000) >> 10).
      out.push_back(static_cast<wchar_t>(0xD7C0 + (c >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 | (c & 0x3FF)));
    }
  }
  return out;
}

}  // namespace vorlan::detail
