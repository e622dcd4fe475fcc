// Small syntax-tree helpers shared by the editor engines: a document's root
// syntax node, a node's range in syntax-tree rows and byte columns, and the
// syntax node of an AST node or of its nearest ancestor that has one.
#pragma once

#include <optional>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan::ide {

/// The root of the document's syntax tree; empty for a document that was
/// not parsed from text.
[[nodiscard]] inline std::optional<tree_sitter::Node> syntax_root(const BasicDocument& document) noexcept {
  const ParseResult* result = document.parse_result();
  if (result == nullptr) return std::nullopt;
  const TSTree* tree = raw_tree(result->tree);
  if (tree == nullptr) return std::nullopt;
  return tree_sitter::Node::from_raw(ts_tree_root_node(tree));
}

/// Start point to end point, rows and byte columns.
[[nodiscard]] inline RangeUtf8 node_range(const tree_sitter::Node& node) noexcept {
  const tree_sitter::Point start = node.start_point();
  const tree_sitter::Point end = node.end_point();
  return RangeUtf8{{start.row, start.column}, {end.row, end.column}};
}

/// The syntax node of `node` or of its nearest ancestor that has one.
[[nodiscard]] inline std::optional<tree_sitter::Node> nearest_syntax_node(const BasicAstNode& node) noexcept {
  for (const BasicAstNode* current = &node; current != nullptr; current = current->parent_ptr()) {
    if (auto cst = cst_node(*current)) return cst;
  }
  return std::nullopt;
}

/// The range of `nearest_syntax_node`, all zeros when there is none.
[[nodiscard]] inline RangeUtf8 nearest_range(const BasicAstNode& node) noexcept {
  if (auto cst = nearest_syntax_node(node)) return node_range(*cst);
  return RangeUtf8{};
}

}  // namespace vorlan::ide
