// The bridge between the tree-sitter-free node layer (basic_parser/ast/) and
// the syntax-tree wrappers: the syntax node of an AST node, comment or
// reference record as a `tree_sitter::Node`, and a parse result's tree.
#pragma once

#include <optional>

#include "basic_parser/ast/ast_node.hpp"
#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/parse_result.hpp"
#include "basic_parser/ast/syntax_words.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan {

/// The syntax node as the builders hold it.
using CstNode = tree_sitter::Node;

/// The stored words of a syntax node.
[[nodiscard]] RawCstNode to_raw_cst(const CstNode& node) noexcept;
/// The syntax node of stored words; empty for a null identity.
[[nodiscard]] std::optional<CstNode> from_raw_cst(const RawCstNode& node) noexcept;

/// The syntax node an AST node was built from, if any.
[[nodiscard]] inline std::optional<CstNode> cst_node(const BasicAstNode& node) noexcept {
  return from_raw_cst(node.cst_node_raw());
}
inline void set_cst_node(BasicAstNode& node, const CstNode& cst) noexcept { node.set_cst_node_raw(to_raw_cst(cst)); }

/// Hands a tree to a parse result (which deletes it with the runtime).
[[nodiscard]] SyntaxTreeHandle adopt_tree(tree_sitter::Tree&& tree) noexcept;
/// The runtime tree a handle owns, or null.
[[nodiscard]] const TSTree* raw_tree(const SyntaxTreeHandle& tree) noexcept;

}  // namespace vorlan

namespace vorlan {

/// Positions and ranges of a syntax node as the syntax tree counts them
/// (from zero, characters in bytes).
[[nodiscard]] Position<Utf8Tag> cst_start_position(const CstNode& node) noexcept;
[[nodiscard]] Position<Utf8Tag> cst_end_position(const CstNode& node) noexcept;
/// Start point to end point.
[[nodiscard]] Range<Utf8Tag> cst_range(const CstNode& node) noexcept;
/// Zero-width at the start, at the end.
[[nodiscard]] Range<Utf8Tag> cst_start_range(const CstNode& node) noexcept;
[[nodiscard]] Range<Utf8Tag> cst_end_range(const CstNode& node) noexcept;

}  // namespace vorlan

namespace vorlan {

/// What the syntax node produced in the document's parse result (the node
/// map, by identity); empty without a parse result.
[[nodiscard]] inline std::optional<NodeMapValue> find_syntax_node(const BasicDocument& document, const CstNode& node) {
  return document.find_syntax_node(node.id());
}

}  // namespace vorlan
