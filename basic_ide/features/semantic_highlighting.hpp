// Syntax-tree highlighting: one pre-order pass over a document's syntax tree
// (or the subtree that covers a range) that decides a token type and
// modifiers for every leaf and appends the tokens to a
// `SemanticTokensBuilder`.
//
// Three sources decide: a per-grammar table of symbols (keywords, operators,
// literals, comments), the model element the leaf names or belongs to
// (through the document's node map; a language callback turns it into a
// highlight), and a language callback for words that are keywords in one
// place and operators in another. The tables are built per grammar from
// symbol names, never from hard-coded ids.
//
// Positions go out in the client's encoding. UTF-16 and UTF-32 columns are
// counted incrementally: a token's start from the previous token's end on
// the same line, its end from its start, so each line is decoded about once.
// Tokens spanning lines are split per line when the client cannot take them.
//
// Threads: the caller holds the document's reader lock; the walk takes the
// text document's lock shared. Highlighters are immutable and shared.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "basic_ide/features/semantic_tokens.hpp"
#include "basic_parser/ast/document.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan::ide {

/// The table entry of one grammar symbol.
struct MappedSymbol {
  std::uint8_t enabled = 0;
  std::uint8_t type = 0;
  std::uint8_t is_static = 0;
  SemanticTokenModifiersSet modifiers;

  /// No highlight from the table.
  [[nodiscard]] static constexpr MappedSymbol ignored() noexcept { return {}; }
  /// Decided per token by the language's dynamic rule, else the fallback.
  [[nodiscard]] static constexpr MappedSymbol dynamic() noexcept { return {1, 0, 0, {}}; }
  /// Always this highlight.
  [[nodiscard]] static constexpr MappedSymbol keyword(SemanticHighlight highlight) noexcept {
    return {1, highlight.type, 1, highlight.modifiers};
  }
  [[nodiscard]] constexpr bool is_keyword() const noexcept { return enabled != 0 && is_static != 0; }
  [[nodiscard]] constexpr bool is_dynamic() const noexcept { return enabled != 0 && is_static == 0; }
  friend constexpr bool operator==(const MappedSymbol&, const MappedSymbol&) noexcept = default;
};

/// What a name leaf stands for: a model element, or only the kind a
/// reference expected when it did not resolve (`element` null).
struct HighlightTarget {
  std::uint8_t kind = 0;
  const BasicAstNode* element = nullptr;
};

struct BasicSemanticHighlighter {
  /// The highlight of a leaf that names `target`; `enclosing` is the element
  /// the leaf's syntax belongs to (never null).
  using ElementRule = SemanticHighlight (*)(const tree_sitter::Node& node, HighlightTarget target,
                                            const BasicAstNode& enclosing);
  /// The highlight of a contextual word, or nothing (the fallback decides).
  using DynamicRule = std::optional<SemanticHighlight> (*)(const tree_sitter::Node& node,
                                                           const BasicAstNode& enclosing);

  /// One entry per grammar symbol (symbols and aliases).
  std::span<const MappedSymbol> symbol_map;
  ElementRule element_highlight = nullptr;
  DynamicRule dynamic_highlight = nullptr;
  /// The element kind given to qualifier segments that did not resolve.
  std::uint8_t qualifier_kind = 0;
};

/// 0 UTF-8 (bytes), 1 UTF-16 (code units), 2 UTF-32 (code points).
enum class PositionEncoding : std::uint8_t { utf8 = 0, utf16 = 1, utf32 = 2 };

struct SemanticTokensBuildOptions {
  PositionEncoding encoding = PositionEncoding::utf16;
  /// The client accepts tokens that span lines.
  bool multiline_tokens = false;
};

/// Assigns `value` to the anonymous symbols whose name contains one of
/// `characters`.
struct CharacterRule {
  std::string_view characters;
  MappedSymbol value;
};

/// Builds the symbol table of one grammar. Anonymous symbols get the value
/// of the first character rule that applies; names made of ASCII letters
/// only are keywords (type 15) whatever the rules say. Later `map_*` calls
/// override.
class SymbolMapBuilder {
 public:
  SymbolMapBuilder(tree_sitter::LanguageRef language, std::span<const CharacterRule> rules,
                   std::pmr::memory_resource* resource = std::pmr::get_default_resource());

  /// Precondition: `symbol` is below the map size.
  SymbolMapBuilder& map_symbol(tree_sitter::Symbol symbol, MappedSymbol value);
  SymbolMapBuilder& map_symbol(tree_sitter::Symbol symbol, std::uint8_t type) {
    return map_symbol(symbol, MappedSymbol::keyword({type, {}}));
  }
  /// The symbol with exactly this name: the named or anonymous one when
  /// `named` is given, else the anonymous one first. A name the grammar does
  /// not have changes nothing.
  SymbolMapBuilder& map_name(std::string_view name, MappedSymbol value, std::optional<bool> named = std::nullopt);
  SymbolMapBuilder& map_name(std::string_view name, std::uint8_t type, std::optional<bool> named = std::nullopt) {
    return map_name(name, MappedSymbol::keyword({type, {}}), named);
  }

  [[nodiscard]] std::pmr::vector<MappedSymbol> finish() && { return std::move(map_); }

 private:
  tree_sitter::LanguageRef language_;
  std::pmr::vector<MappedSymbol> map_;
};

/// The units of UTF-8 `text` in an encoding: bytes, UTF-16 code units (two
/// for a code point above U+FFFF) or code points; each maximal ill-formed
/// subpart counts one.
[[nodiscard]] std::uint64_t count_units(std::string_view text, PositionEncoding encoding) noexcept;

/// Appends the tokens of the subtree at `start` to the builder; `enclosing`
/// is the element the subtree belongs to. A document without a text
/// document produces no tokens. Precondition: the highlighter was built for
/// the node's grammar.
void highlight_cst_nodes(SemanticTokensBuilder& builder, const BasicDocument& document, tree_sitter::Node start,
                         const BasicSemanticHighlighter& highlighter, const BasicAstNode* enclosing,
                         SemanticTokensBuildOptions options);

/// A full request: resets the builder (new id) and highlights the whole
/// document. Nothing (the builder untouched) without a syntax tree.
SemanticTokensBuilder* build_full_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                  const BasicSemanticHighlighter& highlighter,
                                                  SemanticTokensBuildOptions options);
/// A delta request: `previous_result(id)`, then the whole document.
SemanticTokensBuilder* build_delta_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter,
                                                   std::uint64_t previous_id, SemanticTokensBuildOptions options);
/// The id as text; nothing for text that is no decimal number.
SemanticTokensBuilder* build_delta_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter,
                                                   std::string_view previous_id, SemanticTokensBuildOptions options);
/// A range request (UTF-8 positions): highlights the smallest node on the
/// path to the range start that reaches the range end, with the tokens of
/// that node outside the range. A start after the end counts as an empty
/// range at the start. Throws `gsl::narrowing_error` for a start line or
/// column of 2^32 or more.
SemanticTokensBuilder* build_range_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter, RangeUtf8 range,
                                                   SemanticTokensBuildOptions options);

}  // namespace vorlan::ide
