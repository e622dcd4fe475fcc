#include "basic_ide/features/ast_symbols.hpp"

#include <charconv>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include "basic_ide/features/children.hpp"
#include "basic_ide/features/syntax.hpp"
#include "core/contract.hpp"

namespace vorlan::ide {

namespace {

const StringID& empty_name() {
  static const StringID empty{std::string_view()};
  return empty;
}

}  // namespace

SymbolBuilder AstSymbolAccepter::store(const BasicAstNode& node, SymbolInfo&& record) const {
  VORLAN_PRECONDITION_MSG(!storage_->has_value(), "Symbol has already been added");
  record.type = node.kind();
  record.range = nearest_range(node);
  storage_->emplace(std::move(record));
  return SymbolBuilder(**storage_, resource_);
}

SymbolBuilder AstSymbolAccepter::accept(const BasicAstNode& node, std::uint8_t symbol_kind,
                                        BlockPosition position) const {
  return accept(node, empty_name(), symbol_kind, position);
}

SymbolBuilder AstSymbolAccepter::accept(const BasicAstNode& node, const StringID& name, std::uint8_t symbol_kind,
                                        BlockPosition position) const {
  SymbolInfo record;
  record.name = name;
  record.kind = symbol_kind;
  record.position = position;
  return store(node, std::move(record));
}

SymbolBuilder AstSymbolAccepter::accept(const BasicAstNode& node, std::string_view name, std::uint8_t symbol_kind,
                                        BlockPosition position) const {
  SymbolInfo record;
  record.name = std::pmr::string(name, resource_);
  record.kind = symbol_kind;
  record.position = position;
  return store(node, std::move(record));
}

const BasicAstNode& BasicAstSymbols::ChildCursor::current() const {
  VORLAN_PRECONDITION_MSG(index_ < children_.size(), "The child cursor is past its end");
  return *children_[index_];
}

const BasicAstNode* BasicAstSymbols::ChildCursor::next() noexcept {
  if (index_ < children_.size()) ++index_;
  return index_ < children_.size() ? children_[index_] : nullptr;
}

std::optional<NodePosition> BasicAstSymbols::AncestorWalk::next() {
  if (current_ == nullptr) return std::nullopt;
  std::optional<NodePosition> result = symbols_->position(*current_);
  const BasicAstNode* parent = current_->parent_ptr();
  current_ = parent != nullptr && parent->parent_ptr() != nullptr ? parent : nullptr;
  return result;
}

void BasicAstSymbols::assert_model_type(const BasicDocument& document) const {
  VORLAN_PRECONDITION_FMT(model_type() == document.model_type(), "Incompatible model types: {} != {}",
                          boost::core::demangle(model_type().name()),
                          boost::core::demangle(document.model_type().name()));
}

std::optional<BasicAstSymbols::ChildCursor> BasicAstSymbols::children(const BasicAstNode& node,
                                                                     std::pmr::memory_resource* resource) const {
  assert_model_type(node.document_ref());
  std::pmr::vector<const BasicAstNode*> children(resource);
  collect_children(node, children);
  if (children.empty()) return std::nullopt;
  return ChildCursor(*this, std::move(children));
}

std::optional<BasicAstSymbols::ChildCursor> BasicAstSymbols::children(const BasicDocument& document,
                                                                     std::pmr::memory_resource* resource) const {
  assert_model_type(document);
  const BasicAstNode* root = document.root_node_ptr();
  if (root == nullptr) return std::nullopt;
  return children(*root, resource);
}

std::optional<SymbolInfo> BasicAstSymbols::symbol(const BasicAstNode& node,
                                                  std::pmr::memory_resource* resource) const {
  assert_model_type(node.document_ref());
  std::optional<SymbolInfo> record;
  do_symbol(node, AstSymbolAccepter(record, resource));
  return record;
}

std::optional<Tooltip> BasicAstSymbols::tooltip(const BasicAstNode& node, std::pmr::memory_resource* resource) const {
  assert_model_type(node.document_ref());
  std::optional<std::pmr::string> text = do_tooltip(node, resource);
  if (!text) return std::nullopt;
  return Tooltip{&node, std::move(*text)};
}

const BasicAstNode* BasicAstSymbols::find(const BasicDocument& document, NodePosition position) const {
  assert_model_type(document);
  return do_find(document, position);
}

std::optional<NodePosition> BasicAstSymbols::position(const BasicAstNode& node) const {
  assert_model_type(node.document_ref());
  return do_position(node);
}

BasicAstSymbols::AncestorWalk BasicAstSymbols::ancestors(const BasicAstNode& node) const {
  assert_model_type(node.document_ref());
  return AncestorWalk(*this, &node);
}

std::string symbol_id_text(NodePosition position) {
  return fmt::format("{}-{}-{}", position.kind, position.position.block, position.position.index);
}

std::optional<NodePosition> parse_symbol_id(std::string_view text) noexcept {
  std::uint32_t numbers[3] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (at == end || *at != '-') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  if (at != end || numbers[0] > 255) return std::nullopt;
  return NodePosition{static_cast<std::uint8_t>(numbers[0]), BlockPosition{numbers[1], numbers[2]}};
}

}  // namespace vorlan::ide
