// The KerML and SysML outline: the kind filter of the metaclass table
// (owning memberships passed over, imports, exposes, feature values and
// result expressions left out whole), the callback that lists every element
// with a declared name or short name (detail: its metaclass name), and the
// outline of a document as a flat list with parent links.
//
// Threads: the caller holds the document's reader lock.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "basic_ide/features/document_symbols.hpp"

namespace vorlan::sysml::ide {

/// One entry per element kind: 0 ask the callback, 1 pass over the node, 2
/// leave out its subtree.
[[nodiscard]] std::span<const std::uint8_t> document_symbol_filter() noexcept;

/// The SysML callback: a named element (declared name, else declared short
/// name) is a symbol of its editor kind with its metaclass name as detail.
void document_symbol(const BasicAstNode& node, const vorlan::ide::DocumentSymbolAccepter& accepter);

struct OutlineEntry {
  vorlan::ide::SymbolInfo symbol;
  /// Index of the enclosing symbol in the list, or -1 at the top level.
  std::int64_t parent = -1;
};

/// Every symbol of the document in source order (a parent before its
/// children); empty when the document has no syntax tree.
[[nodiscard]] std::vector<OutlineEntry> document_outline(const BasicDocument& document);

}  // namespace vorlan::sysml::ide
