// UTF-16 argument text, the buffer resource, and the parse memory.
#include <memory_resource>
#include <string>

#include <gtest/gtest.h>

#include "../core/counting_resource.hpp"
#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

std::string bytes(std::string_view view) { return std::string(view); }

TEST(ClapText, StrictConversion) {
  struct Case {
    std::u16string text;
    std::string expected;
  };
  const Case cases[] = {
      {u"", ""},
      {u"abc", "abc"},
      {std::u16string(1, char16_t(0x00E9)), "\xc3\xa9"},
      {std::u16string(1, char16_t(0x20AC)), "\xe2\x82\xac"},
      {std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xf0\x9f\x98\x80"},
      {std::u16string{u'a', u'b', u'c', char16_t(0xDC00)}, "UTF error at pos 3: ill-formed UTF-16"},
      {std::u16string{u'a', char16_t(0xD800)}, "UTF error at pos 1: ill-formed UTF-16"},
      {std::u16string{char16_t(0xD800), u'a'}, "UTF error at pos 0: ill-formed UTF-16"},
      {std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)}, "UTF error at pos 0: ill-formed UTF-16"},
  };
  for (const Case& c : cases) {
    const auto converted = utf16_to_utf8(c.text, std::pmr::get_default_resource());
    EXPECT_EQ(converted ? std::string(*converted) : converted.error(), c.expected);
  }
}

TEST(ClapText, LossyConversionReplacesIllFormedUnits) {
  TextBuffer buffer;
  buffer.append(std::string_view("x"));
  const std::u16string text{u'a', u'b', u'c', char16_t(0xDC00), u'd', char16_t(0xD800)};
  EXPECT_EQ(bytes(utf16_to_utf8_lossy_in_buffer(buffer, text)), "abc\xef\xbf\xbd" "d\xef\xbf\xbd");
  EXPECT_EQ(std::string(buffer.data(), buffer.size()), "xabc\xef\xbf\xbd" "d\xef\xbf\xbd");
}

TEST(ClapText, ConversionIntoTheArgumentBuffer) {
  // A short result (inline in the string) is appended; a long one is built
  // in place in the buffer. Both views cover exactly the appended text.
  for (const std::size_t length : {std::size_t{3}, std::size_t{15}, std::size_t{16}, std::size_t{400},
                                   std::size_t{2000}}) {
    TextBuffer buffer;
    buffer.append(std::string_view("prefix"));
    const std::u16string text(length, u'\u00e9');
    const auto view = utf16_to_utf8_in_buffer(buffer, text);
    ASSERT_TRUE(view) << length;
    EXPECT_EQ(view->size(), 2 * length);
    EXPECT_EQ(view->data(), buffer.data() + 6);
    EXPECT_EQ(buffer.size(), 6 + 2 * length);
    std::string expected;
    for (std::size_t i = 0; i < length; ++i) expected += "\xc3\xa9";
    EXPECT_EQ(bytes(*view), expected);
    EXPECT_EQ(std::string(buffer.data(), 6), "prefix");
  }
}

TEST(ClapText, FailedConversionLeavesTheBufferAsItWas) {
  for (const std::size_t length : {std::size_t{2}, std::size_t{600}}) {
    TextBuffer buffer;
    buffer.append(std::string_view("kept"));
    std::u16string text(length, u'a');
    text.push_back(char16_t(0xDC00));
    const auto view = utf16_to_utf8_in_buffer(buffer, text);
    ASSERT_FALSE(view);
    EXPECT_EQ(view.error(), fmt::format("UTF error at pos {}: ill-formed UTF-16", length));
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), "kept");
  }
  TextBuffer empty;
  const auto nothing = utf16_to_utf8_in_buffer(empty, u"");
  ASSERT_TRUE(nothing);
  EXPECT_TRUE(nothing->empty());
  EXPECT_EQ(empty.size(), 0u);
}

TEST(ClapText, BufferResourceGrowsInPowersOfTwo) {
  TextBuffer buffer;
  buffer.append(std::string_view("abc"));
  BufferResource resource(buffer);
  EXPECT_EQ(resource.offset(), 3u);
  EXPECT_FALSE(resource.used());
  void* p = resource.allocate(1000, 1);
  EXPECT_TRUE(resource.used());
  EXPECT_EQ(p, buffer.data() + 3);
  EXPECT_EQ(buffer.size(), 1024u);
  resource.deallocate(p, 1000, 1);  // does nothing
  EXPECT_EQ(buffer.size(), 1024u);
  EXPECT_FALSE(resource.is_equal(resource));

  TextBuffer small;
  BufferResource tiny(small);
  (void)tiny.allocate(1, 1);
  EXPECT_EQ(small.size(), 1u);
}

TEST(ClapTextDeathTest, BufferResourceRefusesOtherAlignments) {
  EXPECT_DEATH(
      {
        TextBuffer buffer;
        BufferResource resource(buffer);
        (void)resource.allocate(8, 8);
      },
      "Precondition failed: align == 1.*not a char alignment!");
}

TEST(ClapText, NarrowAppendAndCopy) {
  TextBuffer buffer;
  EXPECT_EQ(bytes(*narrow_text(ArgumentText(std::string_view("abc")), buffer)), "abc");
  EXPECT_EQ(buffer.size(), 0u);  // narrow text is not copied
  EXPECT_EQ(bytes(*narrow_text(ArgumentText(std::u16string_view(u"d\u00e9")), buffer)), "d\xc3\xa9");
  EXPECT_FALSE(narrow_text(ArgumentText(std::u16string_view(u"\xdc00")), buffer));

  TextBuffer out;
  append_text(ArgumentText(std::string_view("a")), out);
  append_text(ArgumentText(std::u16string_view(u"\xdc00")), out);
  append_string("z", out);
  EXPECT_EQ(std::string(out.data(), out.size()), "a\xef\xbf\xbdz");

  std::pmr::monotonic_buffer_resource arena;
  const std::string source = "copied";
  const std::string_view copy = copy_text(&arena, source);
  EXPECT_EQ(copy, "copied");
  EXPECT_NE(copy.data(), source.data());
  EXPECT_TRUE(copy_text(&arena, "").empty());
}

TEST(ClapText, AParseReturnsEveryRecordItDrew) {
  vorlan::testing::CountingResource counting;
  {
    testing::Recorded out;
    const std::string_view tokens[] = {"vorlan", "check", "-q", "-o", "report.txt", "a", "b", "c"};
    const ParseOutcome outcome = testing::parse_tree(out, tokens, testing::plain_options(&counting));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(std::get<int>(*outcome), testing::check_exit_code);
    EXPECT_GT(counting.allocations, 0u);
    EXPECT_EQ(counting.outstanding(), 0u);
    EXPECT_EQ(counting.bytes_outstanding, 0u);
  }
  const std::size_t after_one = counting.allocations;
  {
    testing::Recorded out;
    const std::string_view tokens[] = {"vorlan", "help", "check"};
    ASSERT_TRUE(testing::parse_tree(out, tokens, testing::plain_options(&counting)));
  }
  {
    testing::Recorded out;
    const std::string_view tokens[] = {"vorlan", "check", "--bogus"};
    ASSERT_FALSE(testing::parse_tree(out, tokens, testing::plain_options(&counting)));
  }
  EXPECT_GT(counting.allocations, after_one);
  EXPECT_EQ(counting.outstanding(), 0u);
}

}  // namespace
}  // namespace vorlan::clap
