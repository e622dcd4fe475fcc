#include "sysml.ide/document_symbols.hpp"

#include <array>

#include "basic_ide/features/syntax.hpp"
#include "sysml.ide/symbol_kinds.hpp"
#include "sysml.model/generated/ide_kind_sets.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml::ide {

namespace {

constexpr std::array<std::uint8_t, kind_count> filter_table = [] {
  std::array<std::uint8_t, kind_count> table{};
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (kind_sets::outline_skip_node.contains(kind)) table[k] = 1;
    if (kind_sets::outline_skip_subtree.contains(kind)) table[k] = 2;
  }
  return table;
}();

}  // namespace

std::span<const std::uint8_t> document_symbol_filter() noexcept { return filter_table; }

void document_symbol(const BasicAstNode& node, const vorlan::ide::DocumentSymbolAccepter& accepter) {
  const auto& element = static_cast<const Element&>(node);
  std::optional<StringID> name = element.declared_name();
  if (!name) name = element.declared_short_name();
  if (!name) return;
  const auto kind = vorlan::ide::to_lsp_symbol_kind(symbol_kind(element.type_id(), &element));
  accepter.accept(*name, kind).detail(type_name(element.type_id()));
}

std::vector<OutlineEntry> document_outline(const BasicDocument& document) {
  std::vector<OutlineEntry> entries;
  if (!vorlan::ide::syntax_root(document)) return entries;
  tree_sitter::TreeCursor cursor(*vorlan::ide::syntax_root(document));
  const auto callback = [](const BasicAstNode& node, const vorlan::ide::DocumentSymbolAccepter& accepter) {
    document_symbol(node, accepter);
  };
  vorlan::ide::DocumentSymbolIterator iterator(cursor, document, callback, document_symbol_filter());
  // The last entry at each depth: a symbol of depth d nests under the last
  // symbol of depth d - 1.
  std::vector<std::int64_t> last_at_depth;
  for (std::optional<vorlan::ide::SymbolInfo> symbol; iterator.next(symbol), symbol;) {
    const std::uint32_t depth = symbol->depth;
    last_at_depth.resize(depth + 1, -1);
    const std::int64_t parent = depth == 0 ? -1 : last_at_depth[depth - 1];
    last_at_depth[depth] = static_cast<std::int64_t>(entries.size());
    entries.push_back(OutlineEntry{std::move(*symbol), parent});
  }
  return entries;
}

}  // namespace vorlan::sysml::ide
