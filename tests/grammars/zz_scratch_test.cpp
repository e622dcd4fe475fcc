#include <fstream>
#include <iostream>
#include <sstream>
#include <gtest/gtest.h>
#include "corpus_support.hpp"
#include "grammars/languages.hpp"
#include <tree_sitter/api.h>
namespace vorlan::grammar_test {
TEST(Scratch, Print) {
  std::ifstream in("/tmp/h24/snip.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const bool kerml = line.starts_with("k ");
    std::string text = line.substr(2);
    TSParser* p = ts_parser_new();
    ts_parser_set_language(p, kerml ? tree_sitter_kerml() : tree_sitter_sysml());
    TSTree* t = ts_parser_parse_string(p, nullptr, text.data(), text.size());
    std::cout << "== " << line << "\n" << format_sexp(normalize_sexp(tree_text(ts_tree_root_node(t), text))) << "\n";
    ts_tree_delete(t); ts_parser_delete(p);
  }
}
}
