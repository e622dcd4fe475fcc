#include "basic_ide/features/definition.hpp"

#include <algorithm>
#include <limits>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"

namespace vorlan::ide {

std::optional<tree_sitter::Symbol> name_symbol(const tree_sitter::LanguageRef& language) {
  return language.symbol_for_name("NAME", true);
}

std::optional<Occurrence> occurrence_at(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                                        tree_sitter::Symbol symbol) {
  const tree_sitter::Node node = cursor.current_node();
  if (node.symbol() != symbol) return std::nullopt;
  if (const std::optional<NodeMapValue> value = find_syntax_node(document, node)) {
    if (const std::optional<ReferenceSegmentID> id = value->segment()) {
      const ReferenceSegment* segment = document.segment_at(id->raw);
      if (segment == nullptr || segment->target == nullptr) return std::nullopt;
      return Reference{segment->target, segment->name, *id};
    }
  }
  const std::optional<tree_sitter::FieldId> field = cursor.current_field_id();
  if (!cursor.goto_parent()) return std::nullopt;
  const std::optional<NodeMapValue> parent = find_syntax_node(document, cursor.current_node());
  if (!parent || parent->node() == nullptr) return std::nullopt;
  return Declaration{parent->node(), field};
}

std::optional<Definition> find_definition(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                                          DeclarationLocator locator) {
  const tree_sitter::Node at = cursor.current_node();
  const std::optional<tree_sitter::Symbol> symbol = name_symbol(at.language());
  if (!symbol) return std::nullopt;
  const std::optional<Occurrence> occurrence = occurrence_at(document, cursor, *symbol);
  if (!occurrence) return std::nullopt;
  if (const auto* reference = std::get_if<Reference>(&*occurrence)) {
    const std::optional<NameLocation> location = locator(cursor, *reference->target, reference->name);
    if (!location) return std::nullopt;
    return Definition{reference->target, location->document, node_range(location->name)};
  }
  const auto& declaration = std::get<Declaration>(*occurrence);
  return Definition{declaration.node, &document, node_range(at)};
}

std::optional<tree_sitter::Node> node_at(const BasicDocument& document, PositionUtf8 position) {
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (!root) return std::nullopt;
  constexpr auto limit = std::numeric_limits<std::uint32_t>::max();
  const tree_sitter::Point point{static_cast<std::uint32_t>(std::min<std::uint64_t>(position.line, limit)),
                                 static_cast<std::uint32_t>(std::min<std::uint64_t>(position.character, limit))};
  return root->descendant_for_point_range(point, point);
}

std::optional<tree_sitter::TreeCursor> cursor_at(const BasicDocument& document, PositionUtf8 position) {
  const std::optional<tree_sitter::Node> node = node_at(document, position);
  if (!node) return std::nullopt;
  tree_sitter::TreeCursor cursor(*syntax_root(document));
  if (!tree_sitter::goto_node(cursor, *node)) return std::nullopt;
  return cursor;
}

}  // namespace vorlan::ide
