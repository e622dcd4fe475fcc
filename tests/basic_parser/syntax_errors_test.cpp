// Syntax-error diagnostics, one fixture per message, over the real grammars;
// the expected list; and the rules of the fuzzy matching behind the keyword
// suggestions.

#include <gtest/gtest.h>

#include <optional>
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

// Builds the fixture's text and checks that a diagnostic with its message
// (the whole message, or one that begins with it) covers its bytes; the
// diagnostic, or null after a failure.
std::optional<Diagnostic> expect_fixture(const Fixture& fixture, const Built& built, bool whole) {
  const Diagnostic* match = nullptr;
  for (const Diagnostic& d : built.diagnostics) {
    if (whole ? d.message == fixture.message : d.message.starts_with(fixture.message)) match = &d;
  }
  EXPECT_NE(match, nullptr) << fmt::format("{}", fmt::join(messages(built.diagnostics), " | "));
  if (match == nullptr) return std::nullopt;
  EXPECT_EQ(match->segment.offset, fixture.offset);
  EXPECT_EQ(match->segment.end, fixture.end);
  return *match;
}

// Builds each fixture's text (SysML ones only with that grammar) and hands
// fixture and build to `body`.
template <typename Body>
void for_each_fixture(const std::vector<Fixture>& fixtures, Body body) {
  for (const Fixture& fixture : fixtures) {
#if !VORLAN_HAVE_SYSML_GRAMMAR
    if (fixture.language == "sysml") continue;
#endif
    SCOPED_TRACE(fixture.name);
    body(fixture, build_text(fixture.language, fixture.text));
  }
}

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
  for_each_fixture(fixtures, [](const Fixture& fixture, const Built& built) {
    const std::optional<Diagnostic> match = expect_fixture(fixture, built, true);
    if (!match) return;
    EXPECT_EQ(code_text(match->code), "syntax-error");
    EXPECT_EQ(match->severity, DiagnosticSeverity::Error);
    EXPECT_EQ(match->source->view(), "vorlan");
    // The build goes on and finishes.
    EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
  });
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

// The expected list: the lookahead tokens of the parse state in the table's
// order, hidden rules and nonterminals left out, each quoted.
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
  bool nonterminal = false;
  for (const auto& lookahead : tree_sitter::LookaheadRange(close->language(), close->parse_state())) {
    if (lookahead.name.starts_with("_")) {
      hidden = true;
      continue;
    }
    if (!close->language().is_terminal(lookahead.symbol)) {
      nonterminal = true;  // a node type: nothing one could type
      continue;
    }
    names.push_back(fmt::format("{:?}", lookahead.name));
  }
  EXPECT_TRUE(hidden) << "the state should list hidden rules for the test to mean something";
  EXPECT_TRUE(nonterminal) << "the state should list nonterminals for the test to mean something";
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

// What every syntax-error message must hold to: no runtime symbol name
// ("ERROR"), no empty list, only tokens in a list (nonterminals cannot be
// typed), and never the reported token among those expected. Returns what
// is wrong with the message, empty when nothing is.
std::string contradiction(const std::string& message, std::string_view language) {
  if (message.find("ERROR") != std::string::npos) return "names the error symbol";
  if (message.find("expected one of []") != std::string::npos) return "lists nothing";
  const std::size_t list = message.find(", expected one of [");
  if (list == std::string::npos || !message.starts_with("Unexpected")) return {};
  const tree_sitter::LanguageRef grammar(grammar_entry(language)());
  std::vector<std::string> terminals;
  for (std::uint32_t id = 0; id < grammar.symbol_count(); ++id) {
    const tree_sitter::Symbol symbol(static_cast<std::uint16_t>(id));
    if (grammar.is_terminal(symbol)) terminals.push_back(fmt::format("{:?}", grammar.symbol_name(symbol).value_or("")));
  }
  // The names as written: "\"a\", \"b\"" between the brackets.
  const std::string names = message.substr(list + 19, message.size() - (list + 19) - 2);
  for (std::size_t at = 0; at < names.size();) {
    std::size_t end = names.find("\", \"", at);
    if (end == std::string::npos) end = names.size();
    const std::string name = names.substr(at, end - at + (end == names.size() ? 0 : 1));
    if (std::ranges::find(terminals, name) == terminals.end()) return "lists " + name + ", no token";
    at = end + 3;
  }
  // "Unexpected 'x'" (not an identifier): x must not be listed.
  if (message.starts_with("Unexpected '")) {
    const std::string token = message.substr(12, list - 13);
    if (names.find(fmt::format("{:?}", token)) != std::string::npos) return "lists the unexpected " + token;
  }
  return {};
}

// The messages name the token that could not be taken, where it stands,
// with the tokens (only tokens) that could; and never contradict
// themselves.
TEST(SyntaxErrors, MessagesNameTheOffendingTokenWithoutContradiction) {
  const std::vector<Fixture> fixtures = {
      // The parser's recovery drops the first "part", which fitted; the
      // second one is what could not be taken.
      {"a keyword twice", "sysml", "package P { part part x; }", "Unexpected 'part', expected one of [", 17, 21},
      // Unreadable text is named by its text.
      {"an unclosed quote", "sysml", "package 'P", "Unexpected ''P', expected one of [", 8, 10},
      {"an unclosed quote in KerML", "kerml", "package 'P", "Unexpected ''P', expected one of [", 8, 10},
      // A state that expects no token lists nothing.
      {"nothing expected", "sysml", "p", "Unexpected identifier.", 0, 1},
      {"nothing expected in KerML", "kerml", "p", "Unexpected identifier.", 0, 1},
  };
  for_each_fixture(fixtures, [](const Fixture& fixture, const Built& built) {
    static_cast<void>(expect_fixture(fixture, built, false));
    for (const Diagnostic& d : built.diagnostics) {
      EXPECT_EQ(contradiction(d.message, fixture.language), "") << d.message;
    }
  });
  // Nonterminals of the state ("Feature", "ElementReference") stay out.
  const Built typed = build_text(
#if VORLAN_HAVE_SYSML_GRAMMAR
      "sysml", "package P { part x0 : %; }"
#else
      "kerml", "package P { feature x0 : %; }"
#endif
  );
  ASSERT_FALSE(typed.diagnostics.empty());
  for (const Diagnostic& d : typed.diagnostics) {
    EXPECT_EQ(d.message.find("\"Feature\""), std::string::npos) << d.message;
    EXPECT_EQ(d.message.find("Reference\""), std::string::npos) << d.message;
  }
}

// The same rules over every prefix of a few declarations: each cut leaves
// an error of its own kind (an unfinished name, keyword, expression, body).
TEST(SyntaxErrors, NoMessageContradictsItselfOnAnyPrefix) {
  const std::vector<std::pair<std::string_view, std::string_view>> texts = {
      {"kerml", "package P { classifier A { feature x : Real = 1 + 2 * (3 - 4); } }\nfeature a : A;\n"},
#if VORLAN_HAVE_SYSML_GRAMMAR
      {"sysml", "package P { part def A { attribute x : Real = 1 + 2; } }\npart a : A;\n"},
      {"sysml", "state def S { entry; then off; state off; transition first off do send x { } then off; }\n"},
      {"sysml", "package 'P Q' { action def A { first start; then done; } }\n"},
#endif
  };
  std::size_t reports = 0;
  for (const auto& [language, text] : texts) {
    for (std::size_t n = 1; n < text.size(); ++n) {
      const Built built = build_text(language, text.substr(0, n));
      for (const Diagnostic& d : built.diagnostics) {
        ++reports;
        EXPECT_EQ(contradiction(d.message, language), "") << text.substr(0, n) << ": " << d.message;
      }
    }
  }
  EXPECT_GT(reports, 100U);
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
