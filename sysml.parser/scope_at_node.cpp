#include "sysml.parser/scope_at_node.hpp"

#include "basic_parser/ast/document.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/scopes.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml {

namespace {

// Puts the cursor on `node`: from the root of the node's tree, one level
// at a time into the child that holds it. Ends on the deepest ancestor
// reached should the node not be found.
void position_on(tree_sitter::TreeCursor& cursor, const CstNode& node) {
  cursor.reset(CstNode::from_raw(ts_tree_root_node(node.tree())));
  while (cursor.current_node().id() != node.id()) {
    const std::optional<CstNode> next = cursor.current_node().child_with_descendant(node);
    if (!next || !cursor.goto_first_child()) return;
    while (cursor.current_node().id() != next->id()) {
      if (!cursor.goto_next_sibling()) {
        static_cast<void>(cursor.goto_parent());
        return;
      }
    }
  }
}

}  // namespace

const Namespace* scope_at_syntax_node(const BasicDocument& document, const CstNode& node,
                                      tree_sitter::TreeCursor& cursor) {
  position_on(cursor, node);
  do {
    const std::optional<NodeMapValue> built = find_syntax_node(document, cursor.current_node());
    const BasicAstNode* ast = built ? built->node() : nullptr;
    if (ast == nullptr) continue;
    const auto& element = static_cast<const Element&>(*ast);
    if (class_kinds::Namespace.contains(element.type_id())) return static_cast<const Namespace*>(&element);
    if (const Namespace* scope = lookup_namespace_of(element)) return scope;
  } while (cursor.goto_parent());
  return nullptr;
}

}  // namespace vorlan::sysml
