#pragma once
// Helpers shared by the grammar tests: owning wrappers over the tree-sitter
// C objects, file reading, walks over every node and the search for syntax
// problems.

#include "grammars/languages.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorlan::grammar_test {

struct ParserDeleter {
  void operator()(TSParser* parser) const { ts_parser_delete(parser); }
};
struct TreeDeleter {
  void operator()(TSTree* tree) const { ts_tree_delete(tree); }
};
using ParserPtr = std::unique_ptr<TSParser, ParserDeleter>;
using TreePtr = std::unique_ptr<TSTree, TreeDeleter>;

inline ParserPtr make_parser(const TSLanguage* language) {
  ParserPtr parser{ts_parser_new()};
  if (!ts_parser_set_language(parser.get(), language)) return nullptr;
  return parser;
}

inline TreePtr parse(TSParser* parser, std::string_view text) {
  return TreePtr{ts_parser_parse_string(parser, nullptr, text.data(),
                                        static_cast<uint32_t>(text.size()))};
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

inline std::string_view node_text(TSNode node, std::string_view source) {
  const uint32_t begin = ts_node_start_byte(node);
  return source.substr(begin, ts_node_end_byte(node) - begin);
}

// The S-expression of a node as the tree-sitter runtime prints it (named
// nodes, fields, MISSING and UNEXPECTED alike).
inline std::string sexp(TSNode node) {
  char* text = ts_node_string(node);
  std::string result{text};
  std::free(text);
  return result;
}

// Calls visit(node) for every node in document order, anonymous tokens
// included; a visitor that returns bool stops the walk by returning false.
// Iterative, so that deeply nested input cannot exhaust the stack.
template <typename Visit>
void for_each_node(TSNode root, Visit&& visit) {
  TSTreeCursor cursor = ts_tree_cursor_new(root);
  for (;;) {
    const TSNode node = ts_tree_cursor_current_node(&cursor);
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, TSNode>, bool>) {
      if (!visit(node)) break;
    } else {
      visit(node);
    }
    if (ts_tree_cursor_goto_first_child(&cursor)) continue;
    bool moved = false;
    while (!(moved = ts_tree_cursor_goto_next_sibling(&cursor))) {
      if (!ts_tree_cursor_goto_parent(&cursor)) break;
    }
    if (!moved) break;
  }
  ts_tree_cursor_delete(&cursor);
}

// First ERROR, MISSING or UNEXPECTED node in document order, described as
// "line:column: KIND 'text'"; none when the tree is clean.
inline std::optional<std::string> first_problem(TSTree* tree, std::string_view text) {
  std::optional<std::string> found;
  for_each_node(ts_tree_root_node(tree), [&](TSNode node) {
    const std::string_view type = ts_node_type(node);
    if (!ts_node_is_error(node) && !ts_node_is_missing(node) && type != "UNEXPECTED") return true;
    const TSPoint point = ts_node_start_point(node);
    const uint32_t begin = ts_node_start_byte(node);
    const uint32_t end = std::min<uint32_t>(ts_node_end_byte(node), begin + 60);
    std::ostringstream out;
    out << (point.row + 1) << ':' << (point.column + 1) << ": "
        << (ts_node_is_missing(node) ? "MISSING " : "") << type << " '"
        << text.substr(begin, end - begin) << "'";
    found = out.str();
    return false;
  });
  return found;
}

}  // namespace vorlan::grammar_test
