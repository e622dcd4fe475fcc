// The AST symbols of KerML and SysML documents: every element is a symbol
// (label: declared name, else declared short name, else empty), its kind the
// editor symbol kind, its address its slot in the document's pools, its
// tooltip the hover text with the client's workspace folders; and the
// factory that remembers those folders for the symbols objects it makes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "basic_ide/features/ast_symbols.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::sysml::ide {

class SysmlAstSymbols final : public vorlan::ide::BasicAstSymbols {
 public:
  explicit SysmlAstSymbols(std::span<const protocol::lsp::WorkspaceFolder> folders = {});

 protected:
  const BasicAstNode* do_find(const BasicDocument& document, vorlan::ide::NodePosition position) const override;
  std::optional<vorlan::ide::NodePosition> do_position(const BasicAstNode& node) const override;
  void do_symbol(const BasicAstNode& node, const vorlan::ide::AstSymbolAccepter& accepter) const override;
  std::optional<std::pmr::string> do_tooltip(const BasicAstNode& node,
                                             std::pmr::memory_resource* resource) const override;

 private:
  std::vector<protocol::lsp::WorkspaceFolder> folders_;
};

/// Makes symbols objects with the folders received last.
class SysmlAstSymbolsFactory {
 public:
  /// Replaces the folders when the client sent some; otherwise keeps them.
  void on_initialize(const std::optional<std::vector<protocol::lsp::WorkspaceFolder>>& folders);
  [[nodiscard]] std::unique_ptr<vorlan::ide::BasicAstSymbols> create() const;

 private:
  std::vector<protocol::lsp::WorkspaceFolder> folders_;
};

}  // namespace vorlan::sysml::ide
