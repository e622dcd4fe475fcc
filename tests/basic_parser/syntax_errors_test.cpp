// Syntax-error diagnostics, one fixture per message, over the real grammars;
// the expected list; and the rules of the fuzzy matching behind the keyword
// suggestions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/source_file_builder.hpp"
#include "core/fuzzy.hpp"
#include "recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

struct Fixture {
  const char* name;
  std::string_view language;
  std::string_view text;
  std::string message;
  // The reported bytes [offset, end).
  std::uint64_t offset;
  std::uint64_t end;
};

TEST(SyntaxErrors, OneFixturePerMessage) {
  const std::vector<Fixture> fixtures = {
      {"missing semicolon", "kerml", "feature x : T\nfeature y : U;", "Expected a token. Did you forget ';'?", 14, 14},
      {"missing identifier", "kerml", "import ;", "Expected a token. Did you forget an identifier?", 7, 7},
      {"unexpected token", "kerml", "feature x : A::;", "Unexpected token '::'.", 13, 15},
      {"suggestion on the neighbour", "sysml", "part def A;\nprt x;", "Unexpected identifier, did you mean 'part'?", 12,
       15},
      {"suggestion on the error node", "sysml", "part def A;\nxq prt;",
       "Unexpected identifier, did you mean 'part'?", 15, 18},
      {"identifier without suggestion", "sysml", "part def A;\nxyz q;", "Unexpected identifier.", 16, 17},
      {"keyword used as identifier", "sysml", "[ ( # part 1", "Unexpected keyword 'part', expected identifier.", 6,
       10},
      {"end of file", "kerml", "feature x = 1 +", "Unexpected EOF.", 15, 15},
  };
  for (const Fixture& fixture : fixtures) {
#if !VORLAN_HAVE_SYSML_GRAMMAR
    if (fixture.language == "sysml") continue;
#endif
    SCOPED_TRACE(fixture.name);
    const Built built = build_text(fixture.language, fixture.text);
    const Diagnostic* match = nullptr;
    for (const Diagnostic& d : built.diagnostics) {
      if (d.message == fixture.message) match = &d;
    }
    ASSERT_NE(match, nullptr) << fmt::format("{}", fmt::join(messages(built.diagnostics), " | "));
    EXPECT_EQ(match->segment.offset, fixture.offset);
    EXPECT_EQ(match->segment.end, fixture.end);
    EXPECT_EQ(code_text(match->code), "syntax-error");
    EXPECT_EQ(match->severity, DiagnosticSeverity::Error);
    EXPECT_EQ(match->source->view(), "vorlan");
    // The build goes on and finishes.
    EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
  }
}

TEST(SyntaxErrors, EveryErrorReportedOnce) {
  // One missing token, one stray token, one wrong keyword: three reports,
  // and the declarations around them are still built.
  const Built built = build_text("kerml", "package P { ) }\nfeature x : T\nfeature y : A::;\nclass C;");
  EXPECT_EQ(built.diagnostics.size(), 3U) << fmt::format("{}", fmt::join(messages(built.diagnostics), " | "));
  EXPECT_EQ(built.document->error_nodes().size(), 2U);  // the ERROR node and the unexpected "::"
  std::size_t classes = 0;
  for (const auto& item : built.order) classes += item.type == "Class" ? 1 : 0;
  EXPECT_EQ(classes, 1U);
}

// The expected list: the lookahead names of the parse state in the table's
// order, hidden rules left out, each quoted.
TEST(SyntaxErrors, ExpectedListInParseTableOrder) {
  const std::string_view text = "package P { ) }";
  const Built built = build_text("kerml", text);
  ASSERT_EQ(built.diagnostics.size(), 1U);
  const std::string& message = built.diagnostics[0].message;
  ASSERT_TRUE(message.starts_with("Unexpected ')', expected one of [")) << message;

  const CstNode root = syntax_root(*built.document);
  const auto close = root.descendant_for_byte_range(12, 13);
  ASSERT_TRUE(close.has_value());
  std::vector<std::string> names;
  bool hidden = false;
  for (const auto& lookahead : tree_sitter::LookaheadRange(close->language(), close->parse_state())) {
    if (lookahead.name.starts_with("_")) {
      hidden = true;
      continue;
    }
    names.push_back(fmt::format("{:?}", lookahead.name));
  }
  EXPECT_TRUE(hidden) << "the state should list hidden rules for the test to mean something";
  EXPECT_EQ(message, fmt::format("Unexpected ')', expected one of [{}].", fmt::join(names, ", ")));
  EXPECT_EQ(message.find("\"_"), std::string::npos);
  // Not sorted: the table's order.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_NE(names, sorted);

  const auto expected = format_expected_symbols(*close, close->parse_state());
  EXPECT_EQ(std::string_view(expected.data(), expected.size()), fmt::format("[{}]", fmt::join(names, ", ")));
  const auto none = format_expected_symbols(*close, tree_sitter::StateId(65535));
  EXPECT_EQ(std::string_view(none.data(), none.size()), "[]");
}

// What the keyword suggestion relies on.
TEST(SyntaxErrors, FuzzyMatchRules) {
  struct Case {
    std::string_view text;
    std::string_view candidate;
    std::uint64_t skips;
    FuzzyScore score;
  };
  const std::vector<Case> cases = {
      {"", "part", 1, {0, 0, 0}},
      {"prt", "part", 0, {3, 0, 3}},     // once "p" is taken, any equal character is
      {"rt", "part", 0, {0, 0, 0}},      // but the match must begin at the start or a word start
      {"PART", "part", 0, {4, 0, 4}},    // letters compare without case
      {"fb", "fooBar", 0, {2, 0, 2}},    // a capital after a lower-case letter starts a word
      {"b", "fooBar", 0, {1, 0, 1}},     // a word start may begin the match
      {"a", "fooBar", 0, {0, 0, 0}},     // but not a letter inside a word
      {"bar", "foo_bar", 0, {3, 0, 3}},  // after "_"
      {"bar", "foo-bar", 0, {3, 0, 3}},  // after "-"
      {"pxrt", "part", 1, {4, 1, 1}},
      {"pxrt", "part", 0, {1, 0, 1}},
      {"pxt", "pt", 1, {3, 1, 1}},       // one text character skipped
      {"pxyt", "part", 1, {1, 0, 1}},    // but only one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} in {} with {} skips", c.text, c.candidate, c.skips));
    EXPECT_EQ(FuzzyScore(fuzzy_match(c.text, c.candidate, c.skips)), c.score);
  }

  // Ties keep the earlier candidate.
  const std::vector<std::string_view> tied = {"pa", "pb"};
  const FuzzyBestMatch tie = fuzzy_best_match("pz", tied, 1);
  EXPECT_EQ(tie.candidate, "pa");
  EXPECT_EQ(tie.index, 0U);
  // More characters beat fewer skips.
  const std::vector<std::string_view> ranked = {"px", "pt"};
  EXPECT_EQ(fuzzy_best_match("pxt", ranked, 1).candidate, "pt");
  // The search stops at the first complete match without skips.
  const std::vector<std::string_view> complete = {"pzz", "part", "prt"};
  const FuzzyBestMatch stop = fuzzy_best_match("part", complete, 1);
  EXPECT_EQ(stop.index, 1U);
  EXPECT_EQ(stop.score, (FuzzyScore{4, 0, 4}));
  EXPECT_EQ(fuzzy_best_match("x", std::span<const std::string_view>(), 1).candidate, "");

#if VORLAN_HAVE_SYSML_GRAMMAR
  // "prt" suggests "part" among the SysML keywords.
  const KeywordSet& keywords = tables_for(&tree_sitter_sysml).keywords();
  const std::vector<std::string_view> words(keywords.begin(), keywords.end());
  const FuzzyBestMatch suggestion = fuzzy_best_match("prt", words, 1);
  EXPECT_EQ(suggestion.candidate, "part");
  EXPECT_EQ(suggestion.score.matched, 3U);
#endif
}

}  // namespace
