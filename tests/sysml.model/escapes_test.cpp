// Escaping names and strings for writing, and decoding them with reports of
// invalid escapes at offsets into the caller's whole text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sysml.model/escapes.hpp"
#include "sysml.model/names.hpp"

namespace vorlan::sysml {
namespace {

std::string escaped(std::string_view text, EscapeSet set) {
  fmt::memory_buffer out;
  escape_to(out, text, set);
  return fmt::to_string(out);
}

struct Decoded {
  std::string text;
  std::vector<std::pair<std::size_t, std::string>> reports;
};

Decoded decoded(std::string_view text, std::size_t base = 0) {
  Decoded d;
  auto report = [&](std::size_t offset, std::string_view rest) { d.reports.emplace_back(offset, rest); };
  fmt::memory_buffer out;
  unescape_to(out, text, report, base);
  d.text = fmt::to_string(out);
  return d;
}

TEST(Escapes, EachSetEscapesItsCharacters) {
  struct Row {
    std::string_view text;
    EscapeSet set;
    std::string_view expected;
  };
  const Row rows[] = {
      {"", EscapeSet::Name, ""},
      {"it's", EscapeSet::Name, "it\\'s"},
      {"say \"hi\"", EscapeSet::Name, "say \"hi\""},  // a double quote in a name stays
      {"say \"hi\"", EscapeSet::String, "say \\\"hi\\\""},
      {"it's", EscapeSet::String, "it's"},
      {"a\nb\r", EscapeSet::String, "a\\nb\\r"},
      {"a\nb\r", EscapeSet::MultilineString, "a\nb\r"},  // line breaks kept
      {"\b\f\t\\", EscapeSet::MultilineString, "\\b\\f\\t\\\\"},
      {"\x01 \xc3\xa4", EscapeSet::Name, "\x01 \xc3\xa4"},  // other bytes unchanged
  };
  for (const Row& row : rows) EXPECT_EQ(escaped(row.text, row.set), row.expected) << row.text;
}

TEST(Escapes, FindNextEscapeGivesThePositionAndTheEscape) {
  const auto match = find_next_escape("ab'c\n", EscapeSet::Name);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->position, 2u);
  EXPECT_EQ(match->escape, "\\'");
  EXPECT_EQ(match->length, 2u);
  EXPECT_FALSE(find_next_escape("plain", EscapeSet::String));
  EXPECT_FALSE(find_next_escape("", EscapeSet::Name));
  EXPECT_FALSE(find_next_escape("a\nb", EscapeSet::MultilineString));
}

TEST(Escapes, DecodingValidEscapes) {
  const Decoded d = decoded(R"(a\'b\"c\\d\be\ff\ng\rh\ti)");
  EXPECT_EQ(d.text, "a'b\"c\\d\be\ff\ng\rh\ti");
  EXPECT_TRUE(d.reports.empty());
  const Decoded empty = decoded("");
  EXPECT_EQ(empty.text, "");
  EXPECT_TRUE(empty.reports.empty());
}

TEST(Escapes, InvalidEscapesAreReportedAndKept) {
  const Decoded d = decoded(R"(ab\xcd)", 100);
  EXPECT_EQ(d.text, R"(ab\xcd)");
  ASSERT_EQ(d.reports.size(), 1u);
  EXPECT_EQ(d.reports[0], std::make_pair(std::size_t{102}, std::string("xcd")));
}

TEST(Escapes, AFinalBackslashIsKeptWithoutAReport) {
  const Decoded d = decoded("ab\\");
  EXPECT_EQ(d.text, "ab\\");
  EXPECT_TRUE(d.reports.empty());
}

TEST(Escapes, OffsetsStillCountFromTheWholeTextAfterValidEscapes) {
  // Two valid escapes, then an invalid one at byte 6 of the text.
  const Decoded d = decoded(R"(\n\tx\qy)", 10);
  EXPECT_EQ(d.text, "\n\tx\\qy");
  ASSERT_EQ(d.reports.size(), 1u);
  EXPECT_EQ(d.reports[0].first, 15u);
  EXPECT_EQ(d.reports[0].second, "qy");
}

TEST(Escapes, FindNextEscapeSequenceReportsWhatItPasses) {
  std::vector<std::size_t> offsets;
  auto report = [&](std::size_t offset, std::string_view) { offsets.push_back(offset); };
  const auto seq = find_next_escape_sequence(R"(\q\wab\n)", report, 3);
  ASSERT_TRUE(seq);
  EXPECT_EQ(seq->position, 6u);
  EXPECT_EQ(seq->character, '\n');
  EXPECT_EQ(offsets, (std::vector<std::size_t>{3, 5}));
  EXPECT_FALSE(find_next_escape_sequence("none\\"));
}

TEST(Names, BasicNames) {
  for (const std::string_view name : {"_x1", "x", "Part_2", "_"}) EXPECT_TRUE(is_basic_name(name)) << name;
  for (const std::string_view name : {"", "1x", "x-y", "my part", "\xc3\xa4\xc3\xb6", "a\xc3\xa4", "'a'"}) {
    EXPECT_FALSE(is_basic_name(name)) << name;
  }
  static_assert(is_basic_name("abc") && !is_basic_name("a.b"));
}

}  // namespace
}  // namespace vorlan::sysml
