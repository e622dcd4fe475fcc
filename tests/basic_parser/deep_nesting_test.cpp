// Models can nest tens of thousands of levels deep. Parsing, measuring and
// walking such a tree must not recurse on the C++ stack.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "basic_parser/tree_sitter.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "grammar_fixture.hpp"

namespace {

constexpr std::size_t depth = 20'000;

std::string nested_packages() {
  std::string text;
  text.reserve(depth * 14);
  for (std::size_t i = 0; i < depth; ++i) text += "package p {\n";
  text.append(depth, '}');
  return text;
}

TEST(DeepNesting, TwentyThousandLevelsParseAndWalkWithoutRecursion) {
  const auto text = nested_packages();
  for (const auto& grammar : vorlan::basic_parser_test::grammar_cases()) {
    SCOPED_TRACE(grammar.name);
    tree_sitter::Parser parser;
    ASSERT_TRUE(parser.set_language(tree_sitter::LanguageRef(grammar.entry())));
    auto tree = parser.parse_string(text);
    ASSERT_TRUE(tree);
    const auto root = tree->root_node();
    EXPECT_FALSE(root.has_error());
    EXPECT_GT(root.descendant_count(), depth * 4);

    // Every leaf in source order, each step a cursor move.
    tree_sitter::TreeCursor cursor(root);
    tree_sitter::descend_to_first_leaf(cursor);
    std::size_t leaves = 1;
    std::size_t closing = 0;
    auto node = cursor.current_node();
    while (tree_sitter::next_leaf(cursor, node, {.hint = root})) {
      node = cursor.current_node();
      ++leaves;
      if (node.type() == "}") ++closing;
    }
    EXPECT_EQ(closing, depth);
    EXPECT_GE(leaves, depth * 4);  // "package", name, "{", "}" per level

    // And back again, from the last leaf to the first.
    std::size_t back = 1;
    while (tree_sitter::previous_leaf(cursor, node, {.hint = root})) {
      node = cursor.current_node();
      ++back;
    }
    EXPECT_EQ(back, leaves);
  }
}

}  // namespace
