// Folding ranges from the syntax tree alone, so that documents that do not
// build still fold: a node spanning three lines or more folds as a region
// (its last line stays visible; at most one region per start row), a
// multi-line comment folds as a comment, and a run of one-line comments
// (blank lines between them allowed) folds as one comment range. ERROR
// nodes never fold themselves; well-formed nodes inside them do.
//
// Threads: reads the tree only (callers walk a copy of the document's tree).
// One cursor, no recursion, whatever the nesting.
#pragma once

#include <memory_resource>
#include <vector>

#include "basic_parser/tree_sitter.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::ide {

/// The ranges of the tree in emission order: rows are 0-based syntax-tree
/// rows; only `startLine`, `endLine` and `kind` are set.
[[nodiscard]] std::pmr::vector<protocol::lsp::FoldingRange> collect_folding_ranges(
    const tree_sitter::Tree& tree, std::pmr::memory_resource* resource = std::pmr::get_default_resource());
/// The same over a root node (the tree of a document's parse result).
[[nodiscard]] std::pmr::vector<protocol::lsp::FoldingRange> collect_folding_ranges(
    tree_sitter::Node root, std::pmr::memory_resource* resource = std::pmr::get_default_resource());

}  // namespace vorlan::ide
