// Reserved words per language and the quoting test of names.

#include <gtest/gtest.h>

#include <cstdlib>

#include "basic_parser/language_tables.hpp"
#include "basic_parser/reserved_words.hpp"
#include "grammars/languages.hpp"

namespace vorlan {
namespace {

TEST(ReservedWords, EachLanguageQuotesItsOwnKeywords) {
  struct Row {
    std::string_view name;
    bool kerml;
    bool sysml;
  };
  constexpr Row rows[] = {
      {"part", false, true},     {"feature", true, false}, {"struct", true, false}, {"import", true, true},
      {"_x1", false, false},     {"Vehicle", false, false}, {"1x", true, true},     {"x-y", true, true},
      {"my part", true, true},   {"", true, true},          {"\xc3\xa4\xc3\xbc", true, true},
      {"Part", false, false},  // keywords are case-sensitive
  };
  for (const Row& row : rows) {
    const StringID name(row.name);
    EXPECT_EQ(needs_quoting_kerml(name), row.kerml) << row.name;
    EXPECT_EQ(needs_quoting_sysml(name), row.sysml) << row.name;
  }
}

TEST(ReservedWords, TheSetsAreTheGrammarsKeywords) {
  struct Row {
    const ReservedWords& words;
    const TSLanguage* language;
    std::size_t count;
  };
  const Row rows[] = {{reserved_words_kerml(), tree_sitter_kerml(), 102}, {reserved_words_sysml(), tree_sitter_sysml(), 129}};
  for (const Row& row : rows) {
    const KeywordSet keywords = language_keywords(tree_sitter::LanguageRef(row.language));
    EXPECT_EQ(row.words.size(), row.count);
    ASSERT_EQ(keywords.size(), row.count);
    for (const std::string_view keyword : keywords) EXPECT_TRUE(row.words.contains(StringID(keyword))) << keyword;
  }
  // Built once: a second call answers the same object.
  EXPECT_EQ(&reserved_words_sysml(), &rows[1].words);
}

TEST(ReservedWordsDeathTest, TestingASysMLNameBuildsOnlyTheSysMLSet) {
  // A fresh process, so that no other test built a set before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const unsigned before = detail::reserved_word_sets_built();
        (void)needs_quoting_sysml(StringID("part"));
        const unsigned after_sysml = detail::reserved_word_sets_built();
        (void)needs_quoting_kerml(StringID("part"));
        const unsigned after_kerml = detail::reserved_word_sets_built();
        std::_Exit(before == 0 && after_sysml == 2 && after_kerml == 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorlan
