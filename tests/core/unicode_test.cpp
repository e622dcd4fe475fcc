#include "core/unicode.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utf8.hpp"

namespace vorlan {
namespace {

std::vector<std::string> clusters(std::string_view text) {
  std::vector<std::string> out;
  GraphemeCursor cursor(text);
  while (!cursor.done()) out.emplace_back(cursor.next());
  return out;
}

TEST(GraphemeCursor, ClusterBoundaries) {
  using V = std::vector<std::string>;
  EXPECT_EQ(clusters(""), V{});
  EXPECT_EQ(clusters("ab"), (V{"a", "b"}));
  EXPECT_EQ(clusters("a\r\nb"), (V{"a", "\r\n", "b"}));
  EXPECT_EQ(clusters("e\u0301x"), (V{"e\u0301", "x"}));
  EXPECT_EQ(clusters("\U0001F468\u200D\U0001F469"), (V{"\U0001F468\u200D\U0001F469"}));
  EXPECT_EQ(clusters("\U0001F1E9\U0001F1EA\U0001F1EB"), (V{"\U0001F1E9\U0001F1EA", "\U0001F1EB"}));
  EXPECT_EQ(clusters("\u1100\u1161\u11A8\u1100"), (V{"\u1100\u1161\u11A8", "\u1100"}));
  EXPECT_EQ(clusters("\uAC00\u11A8"), (V{"\uAC00\u11A8"}));        // LV T
  EXPECT_EQ(clusters("\uAC01\u1161"), (V{"\uAC01", "\u1161"}));    // LVT does not take V
  EXPECT_EQ(clusters("a\u200D\U0001F600"), (V{"a\u200D", "\U0001F600"}));  // GB11 needs a pictograph
  EXPECT_EQ(clusters("\u0915\u093F"), (V{"\u0915\u093F"}));        // spacing mark
  EXPECT_EQ(clusters("\u0600a"), (V{"\u0600a"}));                  // prepend
  EXPECT_EQ(clusters("a\xFF\x80"), (V{"a", "\xFF", "\x80"}));      // ill-formed bytes one by one
}

TEST(Utf8, DecodeMaximalSubparts) {
  auto decode_all = [](std::string_view s) {
    std::vector<char32_t> out;
    detail::Utf8CodePoints view(s);
    for (char32_t c : view) out.push_back(c);
    return out;
  };
  using V = std::vector<char32_t>;
  constexpr char32_t R = 0xFFFD;
  EXPECT_EQ(decode_all(""), V{});
  EXPECT_EQ(decode_all("A\xC3\xA9\xE2\x82\xAC"), (V{0x41, 0xE9, 0x20AC}));
  EXPECT_EQ(decode_all("\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"), (V{0x1F600, 0x10FFFF}));
  EXPECT_EQ(decode_all("\x80"), V{R});
  EXPECT_EQ(decode_all("\xFF"), V{R});
  EXPECT_EQ(decode_all("\xC0\x80"), (V{R, R}));
  EXPECT_EQ(decode_all("\xE0\x80\x80"), (V{R, R, R}));
  EXPECT_EQ(decode_all("\xED\xA0\x80"), (V{R, R, R}));
  EXPECT_EQ(decode_all("\xF4\x90\x80\x80"), (V{R, R, R, R}));
  EXPECT_EQ(decode_all("\xE2\x82"), V{R});
  EXPECT_EQ(decode_all("\xE2\x82\x41"), (V{R, 0x41}));
  EXPECT_EQ(decode_all("\xF0\x9F\x98\x41"), (V{R, 0x41}));
}

TEST(Utf8, ToUtf16) {
  auto units = [](std::string_view s) {
    detail::Utf8CodePoints view(s);
    auto buf = detail::utf8_to_utf16(view);
    return std::vector<unsigned>(buf.begin(), buf.end());
  };
  using V = std::vector<unsigned>;
  EXPECT_EQ(units(""), V{});
  EXPECT_EQ(units("A\xC3\xA9\xE2\x82\xAC"), (V{0x41, 0xE9, 0x20AC}));
  EXPECT_EQ(units("\xF0\x9F\x98\x80"), (V{0xD83D, 0xDE00}));
  EXPECT_EQ(units("\xF0\x90\x80\x80"), (V{0xD800, 0xDC00}));
  EXPECT_EQ(units("\xF4\x8F\xBF\xBF"), (V{0xDBFF, 0xDFFF}));
  EXPECT_EQ(units("\x80"), V{0xFFFD});

  std::string five_hundred(500, 'x');
  detail::Utf8CodePoints inline_view(five_hundred);
  auto small = detail::utf8_to_utf16(inline_view);
  EXPECT_EQ(small.size(), 500u);
  EXPECT_EQ(small.capacity(), 500u);  // still the inline storage
  five_hundred.push_back('y');
  detail::Utf8CodePoints heap_view(five_hundred);
  EXPECT_GT(detail::utf8_to_utf16(heap_view).capacity(), 500u);
}

TEST(Caseless, FullCaseFolding) {
  EXPECT_EQ(caseless_compare("Stra\u00DFe", "STRASSE"), 0);
  EXPECT_EQ(caseless_compare("\u212A", "k"), 0);  // Kelvin sign
  EXPECT_LT(caseless_compare("a", "B"), 0);
  EXPECT_GT(caseless_compare("ab", "A"), 0);
  EXPECT_EQ(caseless_prefix_length("SRC/a", "src/"), 4u);
  EXPECT_EQ(caseless_prefix_length("\u212A/x", "k/"), 4u);  // covers the 3-byte sign
  EXPECT_FALSE(caseless_prefix_length("\u00DF", "s"));      // ends inside "ss"
  EXPECT_EQ(caseless_find("x/MODELS/a", "models"), (TextMatch{2, 8}));
  EXPECT_EQ(caseless_find("abc", ""), (TextMatch{0, 0}));
  EXPECT_FALSE(caseless_find("abc", "abcd"));
}

}  // namespace
}  // namespace vorlan
