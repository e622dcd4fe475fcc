#include "basic_ide/features/document_symbols.hpp"

#include "basic_ide/features/syntax.hpp"
#include "core/contract.hpp"

namespace vorlan::ide {

SymbolBuilder DocumentSymbolAccepter::store(SymbolInfo&& record) const {
  VORLAN_PRECONDITION_MSG(!*storage_, "Symbol has already been added");
  record.depth = iterator_->depth();
  record.range = node_range(iterator_->cursor().current_node());
  storage_->emplace(std::move(record));
  return SymbolBuilder(**storage_, iterator_->upstream());
}

SymbolBuilder DocumentSymbolAccepter::accept(const StringID& name, std::uint8_t symbol_kind) const {
  SymbolInfo record;
  record.name = name;
  record.kind = symbol_kind;
  return store(std::move(record));
}

SymbolBuilder DocumentSymbolAccepter::accept(std::string_view name, std::uint8_t symbol_kind) const {
  SymbolInfo record;
  record.name = std::pmr::string(name, iterator_->upstream());
  record.kind = symbol_kind;
  return store(std::move(record));
}

DocumentSymbolIterator::DocumentSymbolIterator(tree_sitter::TreeCursor& cursor, const BasicDocument& document,
                                               DocumentSymbolCallback callback,
                                               std::span<const std::uint8_t> filter,
                                               std::pmr::memory_resource* resource)
    : upstream_(resource),
      resource_(inline_, sizeof(inline_), resource),
      cursor_(&cursor),
      document_(&document),
      levels_(&resource_),
      callback_(callback),
      filter_(filter) {
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  cursor.reset(root.value());
  levels_.reserve(512);
  levels_.push_back(false);
}

void DocumentSymbolIterator::next(std::optional<SymbolInfo>& out) {
  out.reset();
  for (;;) {
    if (descend_ && cursor_->goto_first_child()) {
      levels_.push_back(false);
    } else if (cursor_->goto_next_sibling()) {
      descend_ = true;
      if (levels_.back()) {
        levels_.back() = false;
        --depth_;
      }
    } else if (cursor_->goto_parent()) {
      if (levels_.back()) --depth_;
      levels_.pop_back();
      descend_ = false;
      continue;
    } else {
      descend_ = false;
      return;
    }
    visit(out);
    if (out) return;
  }
}

void DocumentSymbolIterator::visit(std::optional<SymbolInfo>& out) {
  const std::optional<NodeMapValue> value = find_syntax_node(*document_, cursor_->current_node());
  const BasicAstNode* node = value ? value->node() : nullptr;
  if (node == nullptr) return;
  if (node->kind() < filter_.size()) {
    switch (filter_[node->kind()]) {
      case 0:
        break;
      case 1:
        return;
      default:
        descend_ = false;
        return;
    }
  }
  callback_(*node, DocumentSymbolAccepter(out, *this));
  if (out) {
    levels_.back() = true;
    ++depth_;
  }
}

}  // namespace vorlan::ide
