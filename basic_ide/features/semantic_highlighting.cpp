#include "basic_ide/features/semantic_highlighting.hpp"

#include <algorithm>
#include <limits>

#include <gsl/narrow>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/contract.hpp"
#include "core/utf8.hpp"

namespace vorlan::ide {

namespace {

bool all_letters(std::string_view name) noexcept {
  return std::ranges::all_of(name, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool starts_with_letter(std::string_view name) noexcept {
  return !name.empty() && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
}

/// A position in both coordinate systems, carried from token to token so
/// that a line is decoded about once.
struct CachedPosition {
  std::uint64_t row = 0;
  std::uint64_t column = 0;  ///< bytes
  std::uint64_t byte = 0;
  std::uint64_t line = 0;
  std::uint64_t character = 0;  ///< in the target encoding
};

class Walk {
 public:
  Walk(SemanticTokensBuilder& builder, const BasicDocument& document, const TextDocument& text,
       const BasicSemanticHighlighter& highlighter, SemanticTokensBuildOptions options)
      : builder_(builder),
        state_(builder.impl()),
        document_(document),
        text_(text),
        highlighter_(highlighter),
        options_(options) {}

  void run(tree_sitter::Node start) {
    tree_sitter::TreeCursor& cursor = *state_.cursor;
    position_ = options_.encoding == PositionEncoding::utf8 ? utf8_position(start.start_point(), start.start_byte())
                                                            : convert(start.start_point(), start.start_byte(), nullptr);
    visit(cursor.current_node());
    for (;;) {
      if (cursor.goto_first_child()) {
        state_.node_stack.push_back(nullptr);
      } else {
        for (;;) {
          if (cursor.goto_next_sibling()) {
            state_.node_stack.back() = nullptr;
            break;
          }
          if (!cursor.goto_parent()) return;
          state_.node_stack.pop_back();
        }
      }
      visit(cursor.current_node());
    }
  }

 private:
  struct Classified {
    enum class What : std::uint8_t { none, kind, element } what = What::none;
    std::uint8_t kind = 0;
    const BasicAstNode* element = nullptr;
  };

  void visit(const tree_sitter::Node& node) {
    if (node.end_byte() == node.start_byte()) return;
    const Classified classified = classify(node);
    if (classified.what == Classified::What::element) state_.node_stack.back() = classified.element;
    if (node.child_count() > 0) return;
    const BasicAstNode* enclosing = enclosing_element();
    std::optional<SemanticHighlight> highlight;
    switch (classified.what) {
      case Classified::What::none:
        highlight = lookup(node, enclosing);
        break;
      case Classified::What::kind:
        if (enclosing != nullptr) {
          highlight = highlighter_.element_highlight(node, HighlightTarget{classified.kind, nullptr}, *enclosing);
        }
        break;
      case Classified::What::element:
        if (enclosing != nullptr) {
          highlight = highlighter_.element_highlight(
              node, HighlightTarget{classified.element->kind(), classified.element}, *enclosing);
        }
        break;
    }
    if (highlight) emit(node, *highlight);
  }

  /// The nearest element below the top of the stack (the bottom entry when
  /// it is alone).
  const BasicAstNode* enclosing_element() const noexcept {
    const auto& stack = state_.node_stack;
    if (stack.size() == 1) return stack.front();
    for (std::size_t i = stack.size() - 1; i-- > 0;) {
      if (stack[i] != nullptr) return stack[i];
    }
    return nullptr;
  }

  const MappedSymbol* entry(const tree_sitter::Node& node) const noexcept {
    const std::uint16_t symbol = node.symbol().value();
    if (symbol >= highlighter_.symbol_map.size()) return nullptr;
    return &highlighter_.symbol_map[symbol];
  }

  Classified classify(const tree_sitter::Node& node) const {
    if (!node.is_named() || node.is_extra()) return {};
    if (const std::optional<NodeMapValue> value = document_.find_syntax_node(node.id())) {
      if (const BasicAstNode* element = value->node(); element != nullptr && value->tag() == 0) {
        return {Classified::What::element, 0, element};
      }
      if (const std::optional<ReferenceSegmentID> id = value->segment()) {
        const ReferenceSegment* segment = document_.segment_at(id->raw);
        if (segment == nullptr) return {};
        const ReferenceRecord* reference = document_.reference_at(segment->reference);
        if (reference == nullptr || reference->first_segment >= reference->end_segment) return {};
        if (id->raw + 1 == reference->end_segment) {
          if (reference->target != nullptr) return {Classified::What::element, 0, reference->target};
          return {Classified::What::kind, reference->kind, nullptr};
        }
        if (segment->target != nullptr) return {Classified::What::element, 0, segment->target};
        return {Classified::What::kind, highlighter_.qualifier_kind, nullptr};
      }
      return {};
    }
    if (node.child_count() > 0) return {};
    if (const MappedSymbol* mapped = entry(node); mapped != nullptr && mapped->is_keyword()) return {};
    const BasicAstNode* enclosing = enclosing_element();
    if (enclosing == nullptr) return {};
    return {Classified::What::element, 0, enclosing};
  }

  std::optional<SemanticHighlight> lookup(const tree_sitter::Node& node, const BasicAstNode* enclosing) const {
    const MappedSymbol* mapped = entry(node);
    if (mapped == nullptr || mapped->enabled == 0) return std::nullopt;
    if (mapped->is_keyword()) return SemanticHighlight{mapped->type, mapped->modifiers};
    if (highlighter_.dynamic_highlight != nullptr && enclosing != nullptr) {
      if (auto highlight = highlighter_.dynamic_highlight(node, *enclosing)) return highlight;
    }
    if (node.is_extra()) return SemanticHighlight{token_type::comment, {}};
    if (node.is_named() || node.child_count() > 0) return std::nullopt;
    const std::optional<std::string_view> name = node.language().symbol_name(node.symbol());
    if (name && starts_with_letter(*name)) return SemanticHighlight{token_type::keyword, {}};
    return std::nullopt;
  }

  static CachedPosition utf8_position(tree_sitter::Point point, std::uint64_t byte) noexcept {
    return {point.row, point.column, byte, point.row, point.column};
  }

  std::uint64_t units(std::uint64_t from, std::uint64_t to) const noexcept {
    const std::string_view text = text_.text();
    to = std::min<std::uint64_t>(to, text.size());
    if (from >= to) return 0;
    return count_units(text.substr(from, to - from), options_.encoding);
  }

  CachedPosition convert(tree_sitter::Point point, std::uint64_t byte, const CachedPosition* cache) const {
    const std::string_view text = text_.text();
    std::uint64_t from = 0;
    std::uint64_t base = 0;
    bool counted = false;
    if (cache != nullptr && cache->line == point.row && byte >= cache->byte) {
      from = cache->byte;
      base = cache->character;
      counted = true;
    } else if (cache == nullptr || cache->line != point.row) {
      from = text_.offset_at(PositionUtf8{point.row, 0});
      counted = byte >= from;
    }
    if (counted && from < text.size()) {
      return {point.row, point.column, byte, point.row, base + units(from, byte)};
    }
    if (options_.encoding == PositionEncoding::utf32) {
      const PositionUtf32 p = text_.utf32_position_at(byte);
      return {point.row, point.column, byte, p.line, p.character};
    }
    const PositionUtf16 p = text_.utf16_position_at(byte);
    return {point.row, point.column, byte, p.line, p.character};
  }

  void append(std::uint64_t line, std::uint64_t character, std::uint64_t length, SemanticHighlight h) {
    builder_.append(AbsoluteSemanticToken{line, character, length, h.type, h.modifiers.value()});
  }

  void emit(const tree_sitter::Node& node, SemanticHighlight h) {
    const tree_sitter::Point start_point = node.start_point();
    const tree_sitter::Point end_point = node.end_point();
    const bool one_row = start_point.row == end_point.row;
    if (options_.encoding == PositionEncoding::utf8 && (options_.multiline_tokens || one_row)) {
      append(start_point.row, start_point.column, node.end_byte() - node.start_byte(), h);
      return;
    }
    CachedPosition start;
    CachedPosition end;
    if (options_.encoding == PositionEncoding::utf8) {
      start = utf8_position(start_point, node.start_byte());
      end = utf8_position(end_point, node.end_byte());
    } else {
      start = convert(start_point, node.start_byte(), &position_);
      end = convert(end_point, node.end_byte(), &start);
    }
    position_ = end;
    if (start.line == end.line) {
      append(start.line, start.character, end.character - start.character, h);
    } else if (options_.multiline_tokens) {
      append(start.line, start.character, units(start.byte, end.byte), h);
    } else {
      std::uint64_t offset = start.byte;
      for (std::uint64_t line = start.line; line < end.line; ++line) {
        if (line != start.line) offset = text_.offset_at(PositionUtf8{line, 0});
        const std::uint64_t content_end = text_.offset_at(PositionUtf8{line, std::numeric_limits<std::uint64_t>::max()});
        append(line, line == start.line ? start.character : 0, units(offset, content_end), h);
      }
      append(end.line, 0, end.character, h);
    }
  }

  SemanticTokensBuilder& builder_;
  SemanticTokensBuilder::Impl& state_;
  const BasicDocument& document_;
  const TextDocument& text_;
  const BasicSemanticHighlighter& highlighter_;
  SemanticTokensBuildOptions options_;
  CachedPosition position_;
};

}  // namespace

std::uint64_t count_units(std::string_view text, PositionEncoding encoding) noexcept {
  if (encoding == PositionEncoding::utf8) return text.size();
  std::uint64_t count = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      ++count;
      continue;
    }
    char32_t cp = 0;
    p = vorlan::detail::decode_utf8(p, end, cp);
    count += (encoding == PositionEncoding::utf16 && cp > 0xFFFF) ? 2 : 1;
  }
  return count;
}

SymbolMapBuilder::SymbolMapBuilder(tree_sitter::LanguageRef language, std::span<const CharacterRule> rules,
                                   std::pmr::memory_resource* resource)
    : language_(language), map_(language.symbol_count(), MappedSymbol::ignored(), resource) {
  for (std::uint32_t i = 0; i < map_.size(); ++i) {
    const tree_sitter::Symbol symbol(static_cast<std::uint16_t>(i));
    if (language_.symbol_type(symbol) != tree_sitter::SymbolType::anonymous) continue;
    const std::optional<std::string_view> name = language_.symbol_name(symbol);
    if (!name) continue;
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
      if (!rule->characters.empty() && !name->empty() &&
          name->find_first_of(rule->characters) != std::string_view::npos) {
        map_[i] = rule->value;
      }
    }
    if (all_letters(*name)) map_[i] = MappedSymbol::keyword({token_type::keyword, {}});
  }
}

SymbolMapBuilder& SymbolMapBuilder::map_symbol(tree_sitter::Symbol symbol, MappedSymbol value) {
  VORLAN_PRECONDITION(symbol.value() < map_.size());
  map_[symbol.value()] = value;
  return *this;
}

SymbolMapBuilder& SymbolMapBuilder::map_name(std::string_view name, MappedSymbol value, std::optional<bool> named) {
  std::optional<tree_sitter::Symbol> symbol;
  if (named) {
    symbol = language_.symbol_for_name(name, *named);
  } else {
    symbol = language_.symbol_for_name(name, false);
    if (!symbol || symbol->value() == 0) symbol = language_.symbol_for_name(name, true);
  }
  if (symbol && symbol->value() != 0 && symbol->value() < map_.size()) map_[symbol->value()] = value;
  return *this;
}

void highlight_cst_nodes(SemanticTokensBuilder& builder, const BasicDocument& document, tree_sitter::Node start,
                         const BasicSemanticHighlighter& highlighter, const BasicAstNode* enclosing,
                         SemanticTokensBuildOptions options) {
  // A tree without its text (a document handed over from elsewhere) has no
  // columns to give: no tokens rather than a failure.
  const shared_text_document_t text = document.text_document();
  if (text == nullptr) return;
  VORLAN_POSTCONDITION_MSG(highlighter.symbol_map.size() == start.language().symbol_count(),
                           "Highlighter doesn't match the input language!");
  SemanticTokensBuilder::Impl& state = builder.impl();
  if (state.cursor) {
    state.cursor->reset(start);
  } else {
    state.cursor.emplace(start);
  }
  auto guard = text->lock_shared();
  state.node_stack.assign(1, enclosing);
  Walk(builder, document, *guard, highlighter, options).run(start);
}


SemanticTokensBuilder* build_full_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                  const BasicSemanticHighlighter& highlighter,
                                                  SemanticTokensBuildOptions options) {
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (!root) return nullptr;
  builder.reset();
  highlight_cst_nodes(builder, document, *root, highlighter, document.root_node_ptr(), options);
  return &builder;
}

SemanticTokensBuilder* build_delta_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter,
                                                   std::uint64_t previous_id, SemanticTokensBuildOptions options) {
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (!root) return nullptr;
  builder.previous_result(previous_id);
  highlight_cst_nodes(builder, document, *root, highlighter, document.root_node_ptr(), options);
  return &builder;
}

SemanticTokensBuilder* build_delta_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter,
                                                   std::string_view previous_id, SemanticTokensBuildOptions options) {
  const std::optional<std::uint64_t> id = parse_result_id(previous_id);
  if (!id) return nullptr;
  return build_delta_semantic_tokens(builder, document, highlighter, *id, options);
}

SemanticTokensBuilder* build_range_semantic_tokens(SemanticTokensBuilder& builder, const BasicDocument& document,
                                                   const BasicSemanticHighlighter& highlighter, RangeUtf8 range,
                                                   SemanticTokensBuildOptions options) {
  const tree_sitter::Point start_point{gsl::narrow<std::uint32_t>(range.start.line),
                                       gsl::narrow<std::uint32_t>(range.start.character)};
  if (range.end < range.start) range.end = range.start;
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (!root) return nullptr;
  tree_sitter::TreeCursor cursor(*root);
  while (cursor.goto_first_child_for_point(start_point) >= 0) {
    const tree_sitter::Point end = cursor.current_node().end_point();
    if (end.row < range.end.line || (end.row == range.end.line && end.column < range.end.character)) {
      cursor.goto_parent();
      break;
    }
  }
  const tree_sitter::Node start = cursor.current_node();
  const BasicAstNode* enclosing = document.root_node_ptr();
  for (std::optional<tree_sitter::Node> node = start; node; node = node->parent()) {
    if (const std::optional<NodeMapValue> value = document.find_syntax_node(node->id());
        value && value->tag() == 0 && value->node() != nullptr) {
      enclosing = value->node();
      break;
    }
  }
  builder.reset();
  highlight_cst_nodes(builder, document, start, highlighter, enclosing, options);
  return &builder;
}

}  // namespace vorlan::ide
