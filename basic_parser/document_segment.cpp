// Segments of syntax nodes and AST nodes, and the resolution of diagnostic
// locations to segments.
#include <optional>

#include "basic_parser/cst_node.hpp"
#include "basic_parser/diagnostic.hpp"

namespace vorlan {

namespace {

Position<Utf8Tag> to_position(tree_sitter::Point point) noexcept { return {point.row, point.column}; }

// The calling thread's own cursor, reset to `node`. Made at the first use on
// a thread and destroyed when the thread ends.
tree_sitter::TreeCursor& thread_cursor(const CstNode& node) noexcept {
  thread_local std::optional<tree_sitter::TreeCursor> cursor;
  if (cursor) {
    cursor->reset(node);
  } else {
    cursor.emplace(node);
  }
  return *cursor;
}

enum class ChildKey { field, symbol };

// The index-th child of `node` whose field (or type) name is `name`; the
// last such child when there are fewer; the node itself when none matches.
CstNode find_child(const CstNode& node, ChildKey key, std::string_view name, std::uint32_t index) noexcept {
  tree_sitter::TreeCursor& cursor = thread_cursor(node);
  if (!cursor.goto_first_child()) return node;
  std::optional<CstNode> last;
  std::uint32_t seen = 0;
  do {
    bool matches = false;
    if (key == ChildKey::field) {
      const auto field = cursor.current_field_name();
      matches = field.has_value() && *field == name;
    } else {
      matches = cursor.current_node().type() == name;
    }
    if (!matches) continue;
    if (seen++ == index) return cursor.current_node();
    last = cursor.current_node();
  } while (cursor.goto_next_sibling());
  return last.value_or(node);
}

DocumentSegment from_node_child(const BasicAstNode& node, ChildKey key, std::string_view name,
                                std::uint32_t index) noexcept {
  const std::optional<CstNode> cst = cst_node(node);
  if (!cst) return DocumentSegment::from_node(node);
  return DocumentSegment::from_cst(find_child(*cst, key, name, index));
}

}  // namespace

Position<Utf8Tag> cst_start_position(const CstNode& node) noexcept { return to_position(node.start_point()); }
Position<Utf8Tag> cst_end_position(const CstNode& node) noexcept { return to_position(node.end_point()); }
Range<Utf8Tag> cst_range(const CstNode& node) noexcept { return {cst_start_position(node), cst_end_position(node)}; }
Range<Utf8Tag> cst_start_range(const CstNode& node) noexcept {
  return {cst_start_position(node), cst_start_position(node)};
}
Range<Utf8Tag> cst_end_range(const CstNode& node) noexcept { return {cst_end_position(node), cst_end_position(node)}; }

DocumentSegment DocumentSegment::from_cst(const tree_sitter::Node& node) noexcept {
  return {cst_range(node), node.start_byte(), node.end_byte()};
}

DocumentSegment DocumentSegment::from_cst_start(const tree_sitter::Node& node) noexcept {
  return {cst_start_range(node), node.start_byte(), node.start_byte()};
}

DocumentSegment DocumentSegment::from_cst_end(const tree_sitter::Node& node) noexcept {
  return {cst_end_range(node), node.end_byte(), node.end_byte()};
}

DocumentSegment DocumentSegment::from_node(const BasicAstNode& node) noexcept {
  // A loop up the parent chain: models nest deeply.
  for (const BasicAstNode* n = &node; n != nullptr; n = n->parent_ptr()) {
    if (const std::optional<CstNode> cst = cst_node(*n)) return from_cst(*cst);
  }
  return {};
}

DocumentSegment DocumentSegment::from_node_field(const BasicAstNode& node, std::string_view field,
                                                 std::uint32_t index) noexcept {
  return from_node_child(node, ChildKey::field, field, index);
}

DocumentSegment DocumentSegment::from_node_symbol(const BasicAstNode& node, std::string_view symbol,
                                                  std::uint32_t index) noexcept {
  return from_node_child(node, ChildKey::symbol, symbol, index);
}

DocumentSegment resolve_segment(const DiagnosticLocation& location) {
  return std::visit(
      [](const auto& at) -> DocumentSegment {
        using L = std::decay_t<decltype(at)>;
        if constexpr (std::is_same_v<L, DocumentSegment>) {
          return at;
        } else if constexpr (std::is_same_v<L, NodeSegment>) {
          return at.node != nullptr ? DocumentSegment::from_node(*at.node) : at.segment;
        } else if constexpr (std::is_same_v<L, NodeFieldSegment>) {
          return at.node != nullptr ? DocumentSegment::from_node_field(*at.node, at.field, at.index) : at.segment;
        } else {
          static_assert(std::is_same_v<L, NodeSymbolSegment>);
          return at.node != nullptr ? DocumentSegment::from_node_symbol(*at.node, at.symbol, at.index) : at.segment;
        }
      },
      location);
}

}  // namespace vorlan
