#include "core/debug_escape.hpp"

#include "core/json_escape.hpp"
#include "core/utf8.hpp"

namespace vorlan::detail {

namespace {

void backslashes(fmt::memory_buffer& out, std::size_t extra) {
  for (std::size_t i = 0; i <= extra; ++i) out.push_back('\\');
}

}  // namespace

void write_escaped_debug(fmt::memory_buffer& out, std::string_view text, std::size_t extra_backslashes) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte < 0x80) {
      ++p;
      switch (byte) {
        case '\n': backslashes(out, extra_backslashes); out.push_back('n'); continue;
        case '\r': backslashes(out, extra_backslashes); out.push_back('r'); continue;
        case '\t': backslashes(out, extra_backslashes); out.push_back('t'); continue;
        case '"':
        case '\\':
          backslashes(out, extra_backslashes);
          out.push_back(static_cast<char>(byte));
          continue;
        default:
          break;
      }
      if (byte < 0x20 || byte == 0x7F) {
        backslashes(out, extra_backslashes);
        fmt::format_to(fmt::appender(out), "x{{{:02x}}}", byte);
      } else {
        out.push_back(static_cast<char>(byte));
      }
      continue;
    }
    char32_t cp = 0;
    const char* next = decode_utf8(p, end, cp, static_cast<char32_t>(0xFFFFFFFFu));
    if (cp == static_cast<char32_t>(0xFFFFFFFFu)) {
      // Ill-formed: every byte of the maximal subpart on its own.
      for (; p < next; ++p) {
        backslashes(out, extra_backslashes);
        fmt::format_to(fmt::appender(out), "x{{{:02x}}}", static_cast<unsigned char>(*p));
      }
      continue;
    }
    if (json_escapes_code_point(cp) && cp != U' ') {
      backslashes(out, extra_backslashes);
      fmt::format_to(fmt::appender(out), "u{{{:x}}}", static_cast<std::uint32_t>(cp));
    } else {
      out.append(p, next);
    }
    p = next;
  }
}

}  // namespace vorlan::detail
