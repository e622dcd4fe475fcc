// The model tree of a document as an editor's tree view sees it: the
// symbols of a node's children, the symbol and tooltip of one node, the node
// at an address (what a client sends back as an id), the address of a node,
// and the chain of addresses from a node up to the top of its document.
//
// The language supplies four hooks (`do_find`, `do_position`, `do_symbol`,
// `do_tooltip`); everything else is here. Every operation that takes a node
// or a document first checks its model type against the symbols object's.
//
// Threads: takes no lock; callers hold the document's reader lock while
// they use nodes. A symbols object never changes after construction and may
// serve concurrent requests.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "basic_ide/features/symbol_info.hpp"
#include "basic_parser/ast/document.hpp"

namespace vorlan::ide {

/// Fills the caller's empty record once per node.
class AstSymbolAccepter {
 public:
  AstSymbolAccepter(std::optional<SymbolInfo>& storage, std::pmr::memory_resource* resource) noexcept
      : storage_(&storage), resource_(resource) {}

  /// Unnamed (the shared empty name), interned name, copied name. A second
  /// call on one accepter is a contract failure.
  SymbolBuilder accept(const BasicAstNode& node, std::uint8_t symbol_kind, BlockPosition position) const;
  SymbolBuilder accept(const BasicAstNode& node, const StringID& name, std::uint8_t symbol_kind,
                       BlockPosition position) const;
  SymbolBuilder accept(const BasicAstNode& node, std::string_view name, std::uint8_t symbol_kind,
                       BlockPosition position) const;

 private:
  SymbolBuilder store(const BasicAstNode& node, SymbolInfo&& record) const;
  std::optional<SymbolInfo>* storage_;
  std::pmr::memory_resource* resource_;
};

/// A node's Markdown tooltip.
struct Tooltip {
  const BasicAstNode* node = nullptr;
  std::pmr::string markdown;
};

class BasicAstSymbols {
 public:
  /// Over the children of one node, each listed whether or not it is a
  /// symbol (callers skip those whose `symbol` is empty).
  class ChildCursor {
   public:
    ChildCursor(const BasicAstSymbols& symbols, std::pmr::vector<const BasicAstNode*> children) noexcept
        : symbols_(&symbols), children_(std::move(children)) {}
    /// The child at the cursor; the cursor must not be past the end.
    [[nodiscard]] const BasicAstNode& current() const;
    /// Advances; the new child, or null at the end.
    const BasicAstNode* next() noexcept;
    [[nodiscard]] bool at_end() const noexcept { return index_ >= children_.size(); }
    [[nodiscard]] std::optional<SymbolInfo> symbol() const { return symbols_->symbol(current()); }
    [[nodiscard]] std::optional<Tooltip> tooltip(std::pmr::memory_resource* resource) const {
      return symbols_->tooltip(current(), resource);
    }

   private:
    const BasicAstSymbols* symbols_;
    std::pmr::vector<const BasicAstNode*> children_;
    std::size_t index_ = 0;
  };

  /// From a node up to (not including) the document root: each step yields
  /// the current node's address and moves to its parent. Started at the root
  /// it yields the root once.
  class AncestorWalk {
   public:
    AncestorWalk(const BasicAstSymbols& symbols, const BasicAstNode* start) noexcept
        : symbols_(&symbols), current_(start) {}
    std::optional<NodePosition> next();

   private:
    const BasicAstSymbols* symbols_;
    const BasicAstNode* current_;
  };

  explicit BasicAstSymbols(const std::type_info& model_type) noexcept : model_type_(&model_type) {}
  BasicAstSymbols(const BasicAstSymbols&) = delete;
  BasicAstSymbols& operator=(const BasicAstSymbols&) = delete;
  virtual ~BasicAstSymbols() = default;

  [[nodiscard]] const std::type_info& model_type() const noexcept { return *model_type_; }

  /// No cursor when the node has no children.
  [[nodiscard]] std::optional<ChildCursor> children(
      const BasicAstNode& node, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) const;
  /// The children of the document's root; none without a root.
  [[nodiscard]] std::optional<ChildCursor> children(
      const BasicDocument& document, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) const;
  [[nodiscard]] std::optional<SymbolInfo> symbol(
      const BasicAstNode& node, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) const;
  [[nodiscard]] std::optional<Tooltip> tooltip(
      const BasicAstNode& node, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) const;
  /// The live node at an address, or null (any value a client sends is
  /// checked).
  [[nodiscard]] const BasicAstNode* find(const BasicDocument& document, NodePosition position) const;
  [[nodiscard]] std::optional<NodePosition> position(const BasicAstNode& node) const;
  [[nodiscard]] AncestorWalk ancestors(const BasicAstNode& node) const;

 protected:
  virtual const BasicAstNode* do_find(const BasicDocument& document, NodePosition position) const = 0;
  /// Empty for a node without an address.
  virtual std::optional<NodePosition> do_position(const BasicAstNode& node) const = 0;
  virtual void do_symbol(const BasicAstNode& node, const AstSymbolAccepter& accepter) const = 0;
  virtual std::optional<std::pmr::string> do_tooltip(const BasicAstNode& node,
                                                     std::pmr::memory_resource* resource) const = 0;

 private:
  void assert_model_type(const BasicDocument& document) const;
  const std::type_info* model_type_;
};

/// "{kind}-{block}-{index}" and back; a text of another form, or numbers out
/// of range, give nothing.
[[nodiscard]] std::string symbol_id_text(NodePosition position);
[[nodiscard]] std::optional<NodePosition> parse_symbol_id(std::string_view text) noexcept;

}  // namespace vorlan::ide
