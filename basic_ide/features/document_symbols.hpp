// The outline of one document: a walk of its syntax tree in source order
// that asks the language which AST nodes are symbols and yields them one by
// one with their nesting depth (the number of accepted symbols whose syntax
// nodes enclose them).
//
// A per-kind filter decides before the language is asked: 0 ask, 1 pass
// over the node (its children are still walked), 2 leave the node and its
// whole subtree out. Syntax nodes that built no AST node are walked through.
//
// Threads: the caller holds the document's reader lock for the iterator's
// life. Lazy: no allocation per node except the accepted names and details;
// the level stack is one bit per cursor depth; no recursion.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "basic_ide/features/symbol_info.hpp"
#include "basic_parser/ast/document.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "core/function_ref.hpp"

namespace vorlan::ide {

class DocumentSymbolIterator;

/// Hands the language's answer for one node to the iterator.
class DocumentSymbolAccepter {
 public:
  DocumentSymbolAccepter(std::optional<SymbolInfo>& storage, const DocumentSymbolIterator& iterator) noexcept
      : storage_(&storage), iterator_(&iterator) {}

  /// The node is a symbol named `name`; at most one call per node (a second
  /// one is a contract failure).
  SymbolBuilder accept(const StringID& name, std::uint8_t symbol_kind) const;
  SymbolBuilder accept(std::string_view name, std::uint8_t symbol_kind) const;

 private:
  SymbolBuilder store(SymbolInfo&& record) const;
  std::optional<SymbolInfo>* storage_;
  const DocumentSymbolIterator* iterator_;
};

using DocumentSymbolCallback = FunctionRef<void(const BasicAstNode&, const DocumentSymbolAccepter&)>;

class DocumentSymbolIterator {
 public:
  /// Resets `cursor` to the root of the document's syntax tree; a document
  /// without one throws `std::bad_optional_access`. The filter is indexed by
  /// kind byte; kinds at or past its end are asked.
  DocumentSymbolIterator(tree_sitter::TreeCursor& cursor, const BasicDocument& document,
                         DocumentSymbolCallback callback, std::span<const std::uint8_t> filter,
                         std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  DocumentSymbolIterator(const DocumentSymbolIterator&) = delete;
  DocumentSymbolIterator& operator=(const DocumentSymbolIterator&) = delete;

  /// Fills `out` with the next symbol, or leaves it empty at the end (and
  /// at every later call).
  void next(std::optional<SymbolInfo>& out);

  [[nodiscard]] std::uint32_t depth() const noexcept { return depth_; }
  [[nodiscard]] const tree_sitter::TreeCursor& cursor() const noexcept { return *cursor_; }
  [[nodiscard]] std::pmr::memory_resource* upstream() const noexcept { return upstream_; }

 private:
  void visit(std::optional<SymbolInfo>& out);

  std::pmr::memory_resource* upstream_;
  std::byte inline_[64];
  std::pmr::monotonic_buffer_resource resource_;
  tree_sitter::TreeCursor* cursor_;
  const BasicDocument* document_;
  std::pmr::vector<bool> levels_;
  std::uint32_t depth_ = 0;
  bool descend_ = true;
  DocumentSymbolCallback callback_;
  std::span<const std::uint8_t> filter_;
};

}  // namespace vorlan::ide
