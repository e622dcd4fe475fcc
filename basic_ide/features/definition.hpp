// What the cursor stands on, and where it leads: `occurrence_at` tells a
// resolved reference's name segment from a declared name, and
// `find_definition` turns either into the range of the target's declared
// name (through the language's rule, `DeclarationLocator`). Hover, go to
// definition, references and rename all start here.
//
// Threads: the caller holds the document's reader lock; other documents
// reached through resolved targets are read without theirs.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "core/function_ref.hpp"
#include "core/string_id.hpp"

namespace vorlan::ide {

/// A name segment of a resolved reference.
struct Reference {
  const BasicAstNode* target = nullptr;
  StringID name;
  ReferenceSegmentID segment;
};

/// A name written in a declaration.
struct Declaration {
  const BasicAstNode* node = nullptr;
  /// The grammar field of the name under the cursor, when it has one.
  std::optional<tree_sitter::FieldId> field;
};

using Occurrence = std::variant<Reference, Declaration>;

/// Where an element's name is written: its document and the name token.
struct NameLocation {
  const BasicDocument* document = nullptr;
  tree_sitter::Node name;
};

struct Definition {
  const BasicAstNode* target = nullptr;
  const BasicDocument* document = nullptr;
  RangeUtf8 range;
};

/// The language's rule: the name location of `element` reached through
/// `name`, using `cursor` as scratch.
using DeclarationLocator =
    FunctionRef<std::optional<NameLocation>(tree_sitter::TreeCursor& cursor, const BasicAstNode& element,
                                            const StringID& name)>;

/// The grammar's NAME token symbol, looked up by name.
[[nodiscard]] std::optional<tree_sitter::Symbol> name_symbol(const tree_sitter::LanguageRef& language);

/// The occurrence at the cursor's node, which must have grammar symbol
/// `symbol`: a reference segment with a resolved target, else the AST node
/// built from the parent syntax node (a declaration), else nothing. Moves
/// the cursor to the parent in the declaration case.
[[nodiscard]] std::optional<Occurrence> occurrence_at(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                                                      tree_sitter::Symbol symbol);

/// The definition at the cursor (placed on the node at the position).
[[nodiscard]] std::optional<Definition> find_definition(const BasicDocument& document,
                                                        tree_sitter::TreeCursor& cursor, DeclarationLocator locator);

/// The smallest syntax node at a position (row, byte column) of the
/// document's tree, clamped to the tree; empty without a syntax tree.
[[nodiscard]] std::optional<tree_sitter::Node> node_at(const BasicDocument& document, PositionUtf8 position);

/// A cursor on `node_at(position)`, walked down from the tree's root (the
/// engines climb from it to parents, which a cursor created at the node
/// itself cannot).
[[nodiscard]] std::optional<tree_sitter::TreeCursor> cursor_at(const BasicDocument& document, PositionUtf8 position);

}  // namespace vorlan::ide
