// Per-grammar lookup tables. The builders never compare node type or field
// names while they build: they look grammar ids up in tables made once per
// grammar, from the names they care about. Grammar ids are per grammar, so
// every table here is built per grammar and never shared between KerML and
// SysML.
//
// The tables are built once (under thread-safe static initialisation by the
// language builders) and only read afterwards, from any thread, without
// locks.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/container/flat_set.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/tree_sitter.hpp"

namespace vorlan {

/// An affix stripped from the beginning of node type names.
struct Prefix {
  std::string_view text;
};
/// An affix stripped from the end of node type names ("Reference").
struct Suffix {
  std::string_view text;
};
using Affix = std::variant<Prefix, Suffix>;

/// What a grammar symbol maps to: the position of its node type name in the
/// builder's list of type names, and whether the name carried the affix.
template <typename Index = std::uint8_t>
struct SymbolType {
  Index index = 0;
  bool has_affix = false;

  friend constexpr bool operator==(const SymbolType&, const SymbolType&) noexcept = default;
};
static_assert(sizeof(SymbolType<>) == 2);

/// Grammar symbol -> type position. Only symbols that name a listed type are
/// present. Keyed by the 16-bit symbol: one hash probe per node.
using SymbolTypeMap = boost::unordered_flat_map<tree_sitter::Symbol, SymbolType<>>;

/// Grammar field id -> position of the field name in the builder's list;
/// indexed directly by field id, 0 to the grammar's field count. Entry 0 and
/// fields the builder does not list are empty.
using FieldTable = std::vector<std::optional<std::uint16_t>>;

/// The grammar's keywords in byte order, without duplicates. The views point
/// into the grammar's static symbol-name table.
using KeywordSet = boost::container::flat_set<std::string_view>;

/// Maps every visible named symbol of `language` (aliases included) whose
/// name begins with an ASCII letter to the position of that name in `types`
/// (first equal entry). With an affix, a name that carries it is looked up
/// without it only, and the flag is set. Names not in `types` are skipped.
///
/// Precondition: fewer than 255 type names ("Only up to 255 types are
/// supported!"); the position must fit one byte.
[[nodiscard]] SymbolTypeMap map_language_types(const tree_sitter::LanguageRef& language,
                                               std::span<const std::string_view> types,
                                               std::optional<Affix> affix = std::nullopt);

/// The field table of `language` for the builder's `fields` (first equal
/// entry, compared by length and bytes).
[[nodiscard]] FieldTable map_language_fields(const tree_sitter::LanguageRef& language,
                                             std::span<const std::string_view> fields);

/// The keywords of `language`: the names of all anonymous (visible, unnamed)
/// symbols that begin with an ASCII letter of either case. Punctuation
/// tokens and named symbols are left out. 102 for KerML, 129 for SysML.
[[nodiscard]] KeywordSet language_keywords(const tree_sitter::LanguageRef& language);

/// The four symbols the source-file builder treats specially, packed into
/// one 64-bit word.
struct alignas(8) LanguageSymbols {
  /// The named symbol of the single-line note; 0 when the grammar has none.
  tree_sitter::Symbol single_line_note;
  /// The named symbol of the multi-line note; 0 when none.
  tree_sitter::Symbol multiline_note;
  /// The anonymous block opener ("{"); 0 when none.
  tree_sitter::Symbol block_open;
  /// The node type the grammar gives a superfluous token ("UNEXPECTED");
  /// 65535 when the grammar has none.
  tree_sitter::Symbol unexpected = tree_sitter::error_symbol;

  friend constexpr bool operator==(const LanguageSymbols&, const LanguageSymbols&) noexcept = default;
};
static_assert(sizeof(LanguageSymbols) == sizeof(std::uint64_t));

/// Looks the special symbols up by name: the notes as named symbols, the
/// block opener as an anonymous one, the unexpected-token symbol as a named
/// symbol, else an anonymous one (65535 when neither exists or no name is
/// given). Throws gsl::narrowing_error for a name of 4 GiB or more.
[[nodiscard]] LanguageSymbols resolve_language_symbols(const tree_sitter::LanguageRef& language,
                                                       std::string_view single_line_note = "SINGLE_LINE_NOTE",
                                                       std::string_view multiline_note = "MULTILINE_NOTE",
                                                       std::string_view block_open = "{",
                                                       std::optional<std::string_view> unexpected = "UNEXPECTED");

/// The grammar and its tables, as the source-file builder reads them; the
/// model builder extends it with its own per-language tables. Made once per
/// grammar, never changed afterwards.
class BasicLanguageTables {
 public:
  /// What a language builder supplies.
  struct Config {
    /// The node type names the builder builds (the metaclass names).
    std::span<const std::string_view> types;
    /// The field names the builder knows.
    std::span<const std::string_view> fields;
    /// The special symbols, usually `resolve_language_symbols(language)`.
    LanguageSymbols symbols;
    std::optional<Affix> affix;
  };

  BasicLanguageTables(tree_sitter::LanguageRef language, const Config& config);

  [[nodiscard]] const tree_sitter::LanguageRef& language() const noexcept { return language_; }
  [[nodiscard]] const LanguageSymbols& symbols() const noexcept { return symbols_; }
  [[nodiscard]] const KeywordSet& keywords() const noexcept { return keywords_; }
  [[nodiscard]] const SymbolTypeMap& symbol_types() const noexcept { return symbol_types_; }
  [[nodiscard]] const FieldTable& fields() const noexcept { return fields_; }

  /// The type of a node's symbol; empty for a node type the builder does
  /// not build.
  [[nodiscard]] std::optional<SymbolType<>> symbol_type(tree_sitter::Symbol symbol) const noexcept {
    const auto it = symbol_types_.find(symbol);
    if (it == symbol_types_.end()) return std::nullopt;
    return it->second;
  }
  /// The position of a field; empty for a field the builder does not know.
  [[nodiscard]] std::optional<std::uint16_t> field_index(tree_sitter::FieldId field) const noexcept {
    if (field.value() >= fields_.size()) return std::nullopt;
    return fields_[field.value()];
  }
  [[nodiscard]] bool is_keyword(std::string_view text) const noexcept { return keywords_.contains(text); }

 private:
  tree_sitter::LanguageRef language_;
  LanguageSymbols symbols_;
  KeywordSet keywords_;
  SymbolTypeMap symbol_types_;
  FieldTable fields_;
};

}  // namespace vorlan
