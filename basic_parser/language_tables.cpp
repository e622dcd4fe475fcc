#include "basic_parser/language_tables.hpp"

#include <utility>

#include "core/contract.hpp"
#include "core/text.hpp"

namespace vorlan {

namespace {

// The name without the affix, and whether it carried it. A name shorter than
// the affix never matches; a name equal to it becomes empty.
std::pair<std::string_view, bool> strip_affix(std::string_view name, const std::optional<Affix>& affix) noexcept {
  if (!affix) return {name, false};
  if (const auto* prefix = std::get_if<Prefix>(&*affix)) {
    if (name.starts_with(prefix->text)) return {name.substr(prefix->text.size()), true};
    return {name, false};
  }
  const auto& suffix = std::get<Suffix>(*affix);
  if (name.ends_with(suffix.text)) return {name.substr(0, name.size() - suffix.text.size()), true};
  return {name, false};
}

}  // namespace

SymbolTypeMap map_language_types(const tree_sitter::LanguageRef& language, std::span<const std::string_view> types,
                                 std::optional<Affix> affix) {
  VORLAN_PRECONDITION_MSG(types.size() < std::numeric_limits<std::uint8_t>::max(),
                          "Only up to 255 types are supported!");
  // Name -> first position, so each symbol costs one probe instead of a scan.
  boost::unordered_flat_map<std::string_view, std::uint8_t> positions;
  positions.reserve(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) positions.try_emplace(types[i], static_cast<std::uint8_t>(i));

  SymbolTypeMap map;
  map.reserve(types.size());
  const std::uint32_t count = language.symbol_count();
  for (std::uint32_t id = 0; id < count; ++id) {
    const tree_sitter::Symbol symbol(static_cast<std::uint16_t>(id));
    if (language.symbol_type(symbol) != tree_sitter::SymbolType::regular) continue;
    const auto name = language.symbol_name(symbol);
    if (!name || name->empty() || !is_ascii_letter(name->front())) continue;
    const auto [stem, has_affix] = strip_affix(*name, affix);
    if (stem.empty()) continue;  // a name that was only the affix names no type
    const auto it = positions.find(stem);
    if (it == positions.end()) continue;
    map.insert_or_assign(symbol, SymbolType<>{it->second, has_affix});
  }
  return map;
}

FieldTable map_language_fields(const tree_sitter::LanguageRef& language, std::span<const std::string_view> fields) {
  const std::uint32_t count = language.field_count();
  FieldTable table;
  table.reserve(count + 1);
  table.emplace_back();  // field id 0: no field
  for (std::uint32_t id = 1; id <= count; ++id) {
    const auto name = language.field_name_for_id(tree_sitter::FieldId(static_cast<std::uint16_t>(id)));
    std::optional<std::uint16_t> position;
    if (name) {
      for (std::size_t i = 0; i < fields.size() && i <= std::numeric_limits<std::uint16_t>::max(); ++i) {
        if (fields[i] == *name) {
          position = static_cast<std::uint16_t>(i);
          break;
        }
      }
    }
    table.push_back(position);
  }
  return table;
}

KeywordSet language_keywords(const tree_sitter::LanguageRef& language) {
  KeywordSet keywords;
  keywords.reserve(50);
  const std::uint32_t count = language.symbol_count();
  for (std::uint32_t id = 0; id < count; ++id) {
    const tree_sitter::Symbol symbol(static_cast<std::uint16_t>(id));
    if (language.symbol_type(symbol) != tree_sitter::SymbolType::anonymous) continue;
    const auto name = language.symbol_name(symbol);
    if (name && !name->empty() && is_ascii_letter(name->front())) keywords.insert(*name);
  }
  return keywords;
}

LanguageSymbols resolve_language_symbols(const tree_sitter::LanguageRef& language, std::string_view single_line_note,
                                         std::string_view multiline_note, std::string_view block_open,
                                         std::optional<std::string_view> unexpected) {
  const auto or_zero = [](std::optional<tree_sitter::Symbol> symbol) {
    return symbol.value_or(tree_sitter::Symbol(0));
  };
  LanguageSymbols symbols;
  symbols.single_line_note = or_zero(language.symbol_for_name(single_line_note, true));
  symbols.multiline_note = or_zero(language.symbol_for_name(multiline_note, true));
  symbols.block_open = or_zero(language.symbol_for_name(block_open, false));
  symbols.unexpected = tree_sitter::error_symbol;
  if (unexpected) {
    if (auto named = language.symbol_for_name(*unexpected, true)) {
      symbols.unexpected = *named;
    } else if (auto anonymous = language.symbol_for_name(*unexpected, false)) {
      symbols.unexpected = *anonymous;
    }
  }
  return symbols;
}

BasicLanguageTables::BasicLanguageTables(tree_sitter::LanguageRef language, const Config& config)
    : language_(std::move(language)),
      symbols_(config.symbols),
      keywords_(language_keywords(language_)),
      symbol_types_(map_language_types(language_, config.types, config.affix)),
      fields_(map_language_fields(language_, config.fields)) {}

}  // namespace vorlan
