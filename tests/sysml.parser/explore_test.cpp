#include <cstdlib>
#include <fstream>
#include <iostream>
#include "build_support.hpp"
#include "grammars/languages.hpp"

namespace vorlan::sysml::parser_test {
TEST(Explore, Print) {
  const char* text = std::getenv("EXPLORE_TEXT");
  const char* lang = std::getenv("EXPLORE_LANG");
  if (text == nullptr) GTEST_SKIP();
  const bool kerml = lang != nullptr && std::string_view(lang) == "kerml";
  tree_sitter::Parser parser;
  (void)parser.set_language(tree_sitter::LanguageRef(kerml ? tree_sitter_kerml() : tree_sitter_sysml()));
  auto tree = parser.parse_string(text);
  std::cout << tree->root_node().string().view() << "\n";
  Built b = build(text, kerml ? Language::kerml : Language::sysml);
  for (auto& m : b.messages()) std::cout << "DIAG " << m << "\n";
}
}
