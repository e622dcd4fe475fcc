#include "sysml.ide/ast_symbols.hpp"

#include "sysml.ide/hover.hpp"
#include "sysml.ide/symbol_kinds.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml::ide {

SysmlAstSymbols::SysmlAstSymbols(std::span<const protocol::lsp::WorkspaceFolder> folders)
    : BasicAstSymbols(typeid(SysMLTraits)), folders_(folders.begin(), folders.end()) {}

const BasicAstNode* SysmlAstSymbols::do_find(const BasicDocument& document,
                                             vorlan::ide::NodePosition position) const {
  // Addresses come back from clients: the kind is checked before it becomes
  // a `Types`, the slot against the pool (`element_at`), and a released
  // slot answers nothing.
  if (position.kind >= kind_count) return nullptr;
  const auto& generated = static_cast<const GeneratedDocument&>(document);
  const Element* element = generated.element_at(
      ElementPosition{static_cast<Types>(position.kind), position.position.block, position.position.index});
  if (element == nullptr || !element->is_alive()) return nullptr;
  return element;
}

std::optional<vorlan::ide::NodePosition> SysmlAstSymbols::do_position(const BasicAstNode& node) const {
  const auto& element = static_cast<const Element&>(node);
  const std::optional<ElementPosition> position = element.generated_document().position_of(element);
  if (!position) return std::nullopt;
  return vorlan::ide::NodePosition{static_cast<std::uint8_t>(position->kind),
                                   vorlan::ide::BlockPosition{position->block, position->item}};
}

void SysmlAstSymbols::do_symbol(const BasicAstNode& node, const vorlan::ide::AstSymbolAccepter& accepter) const {
  const auto& element = static_cast<const Element&>(node);
  std::optional<StringID> name = element.declared_name();
  if (!name) name = element.declared_short_name();
  const std::uint8_t kind = vorlan::ide::to_lsp_symbol_kind(symbol_kind(element.type_id(), &element));
  // An element outside the pools (none is built so) has no address and no
  // symbol.
  const std::optional<vorlan::ide::NodePosition> position = do_position(node);
  if (!position) return;
  if (name) {
    accepter.accept(node, *name, kind, position->position);
  } else {
    accepter.accept(node, kind, position->position);
  }
}

std::optional<std::pmr::string> SysmlAstSymbols::do_tooltip(const BasicAstNode& node,
                                                            std::pmr::memory_resource* resource) const {
  std::optional<std::pmr::string> text = element_hover_text(static_cast<const Element&>(node), folders_);
  if (!text) return std::nullopt;
  return std::pmr::string(*text, resource);
}

void SysmlAstSymbolsFactory::on_initialize(
    const std::optional<std::vector<protocol::lsp::WorkspaceFolder>>& folders) {
  if (folders) folders_ = *folders;
}

std::unique_ptr<vorlan::ide::BasicAstSymbols> SysmlAstSymbolsFactory::create() const {
  return std::make_unique<SysmlAstSymbols>(folders_);
}

}  // namespace vorlan::sysml::ide
