#include "core/text.hpp"

#include <string>

#include <gtest/gtest.h>

#include "core/unicode.hpp"
#include "core/uuid.hpp"

namespace vorlan {
namespace {

TEST(Trim, WhitespaceIsTheSixAsciiCharactersOnly) {
  EXPECT_EQ(trim(" \f\n\r\t\vab c\t "), "ab c");
  EXPECT_EQ(trim_left("  x "), "x ");
  EXPECT_EQ(trim_right("  x "), "  x");
  const std::string_view all_space = " \t\n";
  const auto left = trim_left(all_space);
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(left.data(), all_space.data() + all_space.size());  // at the end of the input
  EXPECT_TRUE(trim(all_space).empty());
  EXPECT_EQ(trim("\u00A0x\u00A0"), "\u00A0x\u00A0");  // no Unicode spaces
}

TEST(ReplaceAll, NeverRematchesInsertedText) {
  struct Case {
    std::string in;
    std::string_view from, to, out;
  } cases[] = {
      {"aaa", "a", "aa", "aaaaaa"},
      {"abcabc", "bc", "", "aa"},
      {"x", "", "y", "x"},
      {"ab", "abc", "z", "ab"},
      {"a.b.c", ".", "::", "a::b::c"},
  };
  for (auto& c : cases) {
    replace_all(c.in, c.from, c.to);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(CommonPrefixLength, CountsAgreeingBytes) {
  EXPECT_EQ(common_prefix_length("abcd", "abxd"), 2u);
  EXPECT_EQ(common_prefix_length("", "a"), 0u);
  EXPECT_EQ(common_prefix_length("same", "same"), 4u);
}

TEST(DisplayWidth, Table) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t width;
  } cases[] = {
      {"empty", "", 0},
      {"ascii", "abc", 3},
      {"long ascii", "The quick brown fox jumps over the lazy dog", 43},
      {"controls", "a\tb\r\n\x7f", 2},
      {"CJK ideograph", "\u4E2D", 2},
      {"CJK in ascii", "ab\u4E2D\u6587cd", 8},
      {"combining acute", "e\u0301", 1},
      {"combining after long ascii", "abcdefghije\u0301", 11},
      {"lone combining mark", "\u0301", 0},
      {"ZWJ family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 2},
      {"emoji", "\U0001F600", 2},
      {"emoji + skin tone", "\U0001F44D\U0001F3FD", 2},
      {"heart + VS16", "\u2764\uFE0F", 2},
      {"heart text", "\u2764", 1},
      {"flag", "\U0001F1E9\U0001F1EA", 1},
      {"two flags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 2},
      {"hangul syllables", "\uD55C\uAE00", 4},
      {"hangul jamo sequence", "\u1100\u1161\u11A8", 2},
      {"fullwidth", "\uFF21", 2},
      {"ambiguous", "\u00E9", 1},
      {"soft hyphen", "a\u00ADb", 2},
      {"ill-formed byte", "a\xFF" "b", 3},
      {"truncated sequence", "a\xE4\xB8", 2},
      {"shield", "\U0001F6E1", 2},
      {"private use", "\uE000", 1},
      {"noncharacter", "\uFDD0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(display_width(c.text), c.width) << c.name;
}

TEST(DisplayWidth, EveryAsciiSplitAgreesWithClusterSum) {
  // The fast path and the cluster walk must agree wherever the ASCII runs
  // are cut (eight-byte blocks, a mark after the run's last byte).
  const std::string text = "0123456789abcdefe\u0301xyz\u4E2D0123456789\U0001F600!";
  for (std::size_t start = 0; start <= text.size(); ++start) {
    const std::string_view rest = std::string_view(text).substr(start);
    if (!rest.empty() && utf8_byte_class(static_cast<unsigned char>(rest[0])) == 1) continue;
    std::size_t sum = 0;
    GraphemeCursor cursor(rest);
    while (!cursor.done()) sum += static_cast<std::size_t>(grapheme_width(cursor.next()));
    EXPECT_EQ(display_width(rest), sum) << "from byte " << start;
  }
}

TEST(CodepointWidth, Classes) {
  EXPECT_EQ(codepoint_width(U'a'), 1);
  EXPECT_EQ(codepoint_width(0x00), 0);
  EXPECT_EQ(codepoint_width(0x200B), 0);
  EXPECT_EQ(codepoint_width(0x0300), 0);
  EXPECT_EQ(codepoint_width(0xFE0F), 0);
  EXPECT_EQ(codepoint_width(0x1160), 0);
  EXPECT_EQ(codepoint_width(0x10FFFF), 0);
  EXPECT_EQ(codepoint_width(0x3000), 2);
  EXPECT_EQ(codepoint_width(0x20000), 2);
  EXPECT_EQ(codepoint_width(0x2A6E0), 2);  // unassigned but in a wide block
  EXPECT_EQ(codepoint_width(0x1F1E6), 1);  // regional indicators are in no range
  EXPECT_EQ(codepoint_width(0x1FA89), 1);  // not assigned in the table's version
  EXPECT_EQ(grapheme_width(""), 0);
  EXPECT_EQ(grapheme_width("\u200D"), 2);
}

TEST(Utf8ByteClass, FourClasses) {
  EXPECT_EQ(utf8_byte_class(0x7F), 0);
  EXPECT_EQ(utf8_byte_class(0x80), 1);
  EXPECT_EQ(utf8_byte_class(0xBF), 1);
  EXPECT_EQ(utf8_byte_class(0xC0), 2);
  EXPECT_EQ(utf8_byte_class(0xE0), 3);
  EXPECT_EQ(utf8_byte_class(0xFF), 3);
}

TEST(Uuid, TextOrderAndFormat) {
  UUID id{};
  for (int i = 0; i < 16; ++i) id.data[i] = static_cast<std::uint8_t>(i);
  const auto chars = uuid_chars(id);
  EXPECT_EQ(std::string_view(chars.data(), chars.size()), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  EXPECT_EQ(fmt::format("{}", id), "00010203-0405-0607-0809-0a0b0c0d0e0f");
  EXPECT_EQ(fmt::format("[{:>38}]", id), "[  00010203-0405-0607-0809-0a0b0c0d0e0f]");
  EXPECT_EQ(fmt::format("{:.{}}", id, 8), "00010203");
  UUID high = id;
  high.data[0] = 0x80;
  EXPECT_LT(id, high);  // bytes compare unsigned
  EXPECT_NE(boost::hash<UUID>()(id), boost::hash<UUID>()(high));
}

TEST(Uuid, TextIsBoostsForEveryByteValue) {
  for (int b = 0; b < 256; b += 17) {
    UUID id{};
    for (int i = 0; i < 16; ++i) id.data[i] = static_cast<std::uint8_t>(b + 13 * i);
    const auto chars = uuid_chars(id);
    EXPECT_EQ(std::string_view(chars.data(), chars.size()), boost::uuids::to_string(id));
  }
}

}  // namespace
}  // namespace vorlan
