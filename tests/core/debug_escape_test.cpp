// The C-style display escaper: fmt's debug-string escapes without quotes.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/debug_escape.hpp"

namespace vorlan::detail {
namespace {

std::string escaped(std::string_view text, std::size_t extra = 0) {
  fmt::memory_buffer out;
  write_escaped_debug(out, text, extra);
  return fmt::to_string(out);
}

TEST(DebugEscape, WritesFmtsDebugEscapes) {
  struct Case {
    std::string_view text;
    std::size_t extra;
    std::string_view expected;
  };
  const std::vector<Case> cases{
      {"plain text", 0, "plain text"},
      {"a\nb\rc\td", 0, "a\\nb\\rc\\td"},
      {"say \"x\" \\", 0, "say \\\"x\\\" \\\\"},
      {std::string_view("\0\x01\x7F", 3), 0, "\\x{00}\\x{01}\\x{7f}"},
      {"\xFF\xC3", 0, "\\x{ff}\\x{c3}"},
      {"caf\xC3\xA9", 0, "caf\xC3\xA9"},
      {"\xC2\x85", 0, "\\u{85}"},
      {"q\"\n", 1, "q\\\\\"\\\\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped(c.text, c.extra), c.expected) << c.text;
}

}  // namespace
}  // namespace vorlan::detail
