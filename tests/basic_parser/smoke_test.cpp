#include "basic_parser/language_tables.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "basic_parser/tree_sitter_query.hpp"
#include "grammars/languages.hpp"

#include <gtest/gtest.h>

TEST(Smoke, Parses) {
  tree_sitter::LanguageRef kerml(tree_sitter_kerml());
  tree_sitter::Parser parser;
  ASSERT_TRUE(parser.set_language(kerml));
  auto tree = parser.parse_string("package a b");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->root_node().string().view(), "");
}
