// The namespace in which names written at a syntax node are looked up (the
// IDE's completion asks it at a cursor): the namespace of the nearest
// enclosing syntax node that built a model element.
#pragma once

#include "basic_parser/cst_node.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan {
class BasicDocument;
}

namespace vorlan::sysml {

class Namespace;

/// Walks from `node` up to the root of its tree with `cursor` (positioned
/// on the node first, whatever tree it was on): the first syntax node that
/// built an element answers, a namespace with itself, any other element
/// with its lookup namespace when it has one. Nodes inside ERROR nodes
/// reach the nearest built enclosing element that way. Null when nothing
/// up to the root answers. Read-only; the caller holds the document's lock.
[[nodiscard]] const Namespace* scope_at_syntax_node(const BasicDocument& document, const CstNode& node,
                                                    tree_sitter::TreeCursor& cursor);

}  // namespace vorlan::sysml
