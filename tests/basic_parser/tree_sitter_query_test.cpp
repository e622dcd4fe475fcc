#include "basic_parser/tree_sitter_query.hpp"

#include <string>
#include <vector>

#include <gsl/narrow>
#include <gtest/gtest.h>
// The generated grammar's own header defines the language record, so that a
// test can make a copy with an unsupported ABI version.
#include <tree_sitter/parser.h>

#include "grammar_fixture.hpp"

namespace {

using namespace vorlan::basic_parser_test;
using tree_sitter::Query;
using tree_sitter::QueryCursor;
using tree_sitter::QueryErrorKind;

std::vector<std::string> matched_texts(QueryCursor& cursor, std::string_view source) {
  std::vector<std::string> texts;
  while (const auto match = cursor.next_match()) {
    for (const auto& capture : match->captures) texts.emplace_back(capture.node.text(source));
  }
  return texts;
}

TEST(TreeSitterQuery, MatchesCapturesAndPredicates) {
  const auto language = kerml();
  const std::string source = "class A; class B :> A;";
  const auto tree = parse(language, source);

  auto query = Query::create(language, "(Class declared_name: (NAME) @name)\n((NAME) @ref (#eq? @ref \"A\"))");
  ASSERT_TRUE(query.has_value()) << query.error().message;
  EXPECT_EQ(query->pattern_count(), 2u);
  EXPECT_EQ(query->capture_count(), 2u);
  EXPECT_EQ(query->capture_name_for_id(0), "name");
  EXPECT_EQ(query->capture_name_for_id(1), "ref");
  EXPECT_EQ(query->string_count(), 2u);  // "eq?" and "A"
  EXPECT_EQ(query->start_byte_for_pattern(1), 36u);
  EXPECT_EQ(query->capture_quantifier_for_id(0, 0), tree_sitter::Quantifier::one);
  EXPECT_EQ(query->capture_quantifier_for_id(0, 1), tree_sitter::Quantifier::zero);
  EXPECT_TRUE(query->predicates_for_pattern(0).empty());
  const auto steps = query->predicates_for_pattern(1);
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps.at(0).type, tree_sitter::PredicateStepType::string);
  EXPECT_EQ(query->string_value_for_id(steps.at(0).value_id), "eq?");
  EXPECT_EQ(steps.at(1).type, tree_sitter::PredicateStepType::capture);
  EXPECT_EQ(query->capture_name_for_id(steps.at(1).value_id), "ref");
  EXPECT_EQ(query->string_value_for_id(steps.at(2).value_id), "A");
  EXPECT_EQ(steps.at(3).type, tree_sitter::PredicateStepType::done);

  // The runtime does not evaluate predicates: every NAME matches pattern 1.
  QueryCursor cursor;
  cursor.exec(*query, tree.root_node());
  EXPECT_EQ(matched_texts(cursor, source), (std::vector<std::string>{"A", "A", "B", "B", "A"}));
  EXPECT_FALSE(cursor.did_exceed_match_limit());

  query->disable_pattern(1);
  cursor.exec(*query, tree.root_node());
  std::vector<std::string> captured;
  while (const auto capture = cursor.next_capture()) {
    captured.emplace_back(capture->match.captures.at(capture->capture_index).node.text(source));
  }
  EXPECT_EQ(captured, (std::vector<std::string>{"A", "B"}));
}

TEST(TreeSitterQuery, ByteRangesWithAnOpenEnd) {
  const auto language = kerml();
  const std::string source = "class A; class B; class C;";
  const auto tree = parse(language, source);
  auto query = Query::create(language, "(Class declared_name: (NAME) @name)");
  ASSERT_TRUE(query.has_value());
  QueryCursor cursor;
  EXPECT_TRUE(cursor.set_byte_range(10, 0));  // 0: up to the end
  cursor.exec(*query, tree.root_node());
  EXPECT_EQ(matched_texts(cursor, source), (std::vector<std::string>{"B", "C"}));
  EXPECT_FALSE(cursor.set_byte_range(10, 5));  // refused, nothing changed
  cursor.exec(*query, tree.root_node());
  EXPECT_EQ(matched_texts(cursor, source), (std::vector<std::string>{"B", "C"}));
  // Byte and point ranges both apply: open the byte range again first.
  EXPECT_TRUE(cursor.set_byte_range(0, 0));
  EXPECT_TRUE(cursor.set_point_range({0, 0}, {0, 8}));
  cursor.exec(*query, tree.root_node());
  EXPECT_EQ(matched_texts(cursor, source), (std::vector<std::string>{"A"}));
  EXPECT_FALSE(cursor.set_point_range({0, 9}, {0, 8}));
}

TEST(TreeSitterQuery, ErrorsNameTheirCause) {
  const auto language = kerml();
  struct Case {
    std::string source;
    QueryErrorKind kind;
    std::uint32_t row;
    std::uint32_t column;
    std::string message;
  };
  const Case cases[] = {
      {"(NoSuchType)", QueryErrorKind::node_type, 0, 1, "NoSuchType"},
      {"(Class)\n(Class no_such-field: (NAME))", QueryErrorKind::field, 1, 7, "no_such-field"},
      {"((NAME) @a (#eq? @b \"x\"))", QueryErrorKind::capture, 0, 18, "b"},
      // The caret stands under the error column.
      {"(Class", QueryErrorKind::syntax, 0, 6, "(Class\n      ^"},
      {"(Class)\n  (NAME))", QueryErrorKind::syntax, 1, 8, "  (NAME))\n        ^"},
      {")", QueryErrorKind::syntax, 0, 0, ")\n^"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const auto query = Query::create(language, c.source);
    ASSERT_FALSE(query.has_value());
    EXPECT_EQ(query.error().kind, c.kind);
    EXPECT_EQ(query.error().row, c.row);
    EXPECT_EQ(query.error().column, c.column);
    EXPECT_EQ(query.error().message, c.message);
  }
  EXPECT_THROW((void)Query::create(language, std::string_view("(", std::size_t{1} << 32)), gsl::narrowing_error);
}

TEST(TreeSitterQuery, UnsupportedAbiVersion) {
  // A copy of the KerML record that claims ABI 12: the parser and the query
  // compiler both refuse it.
  TSLanguage old = *tree_sitter_kerml();
  old.abi_version = 12;
  const tree_sitter::LanguageRef language(&old);
  tree_sitter::Parser parser;
  EXPECT_FALSE(parser.set_language(language));
  EXPECT_FALSE(parser.language().has_value());
  const auto query = Query::create(language, "(Class)");
  ASSERT_FALSE(query.has_value());
  EXPECT_EQ(query.error().kind, QueryErrorKind::language);
  EXPECT_EQ(query.error().message, "Incompatible language version 12. Expected minimum 13, maximum 15");
  EXPECT_EQ(query.error().row, 0u);
  EXPECT_EQ(query.error().column, 0u);
  EXPECT_EQ(query.error().offset, 0u);
}

using TreeSitterQueryDeathTest = ::testing::Test;

TEST_F(TreeSitterQueryDeathTest, IdsOutOfRange) {
  auto query = Query::create(kerml(), "(Class declared_name: (NAME) @name)");
  ASSERT_TRUE(query.has_value());
  EXPECT_EXIT((void)query->capture_name_for_id(1), ::testing::ExitedWithCode(1), "Index 1 is out of bounds for size 1");
  EXPECT_EXIT((void)query->string_value_for_id(0), ::testing::ExitedWithCode(1), "Index 0 is out of bounds for size 0");
  EXPECT_EXIT((void)query->start_byte_for_pattern(1), ::testing::ExitedWithCode(1),
              "Index 1 is out of bounds for size 1");
  EXPECT_EXIT((void)query->predicates_for_pattern(7), ::testing::ExitedWithCode(1),
              "Index 7 is out of bounds for size 1");
}

}  // namespace
