#include "basic_parser/cst_node.hpp"

#include <cstddef>
#include <bit>
#include <type_traits>

namespace vorlan {

// RawCstNode is the runtime's TSNode, word for word.
static_assert(sizeof(RawCstNode) == sizeof(TSNode));
static_assert(std::is_trivially_copyable_v<TSNode> && std::is_trivially_copyable_v<RawCstNode>);
static_assert(offsetof(RawCstNode, context) == offsetof(TSNode, context));
static_assert(offsetof(RawCstNode, id) == offsetof(TSNode, id));
static_assert(offsetof(RawCstNode, tree) == offsetof(TSNode, tree));

RawCstNode to_raw_cst(const CstNode& node) noexcept {
  return std::bit_cast<RawCstNode>(node.raw());
}

std::optional<CstNode> from_raw_cst(const RawCstNode& node) noexcept {
  return tree_sitter::maybe_node(std::bit_cast<TSNode>(node));
}

SyntaxTreeHandle adopt_tree(tree_sitter::Tree&& tree) noexcept {
  return SyntaxTreeHandle(tree.release(), [](void* t) noexcept { ts_tree_delete(static_cast<TSTree*>(t)); });
}

const TSTree* raw_tree(const SyntaxTreeHandle& tree) noexcept { return static_cast<const TSTree*>(tree.get()); }

}  // namespace vorlan
