// Syntax-error diagnostics: what the parser marked as MISSING or ERROR,
// worded so that a person can act on it: the token that is missing, the
// keyword an identifier was probably meant to be, a keyword used as a name,
// or the symbols the grammar expected at the unexpected token.
#include <fmt/format.h>

#include "basic_parser/source_file_builder.hpp"
#include "basic_parser/source_file_builder_detail.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "core/fuzzy.hpp"

namespace vorlan {

namespace {

using detail::name_symbol;

DiagnosticArgs syntax_error_at(const CstNode& node) {
  return detail::builder_diagnostic(node, "syntax-error", DiagnosticSeverity::Error);
}

std::span<const std::string_view> keyword_span(const KeywordSet& keywords) noexcept {
  if (keywords.empty()) return {};
  return {&*keywords.begin(), keywords.size()};
}

// Whether `state` has an action for `symbol`.
bool state_accepts(const tree_sitter::LanguageRef& language, tree_sitter::StateId state,
                   tree_sitter::Symbol symbol) noexcept {
  for (const tree_sitter::Lookahead& lookahead : tree_sitter::LookaheadRange(language, state)) {
    if (lookahead.symbol == symbol) return true;
  }
  return false;
}

// The names `format_expected_symbols` lists: tokens only (a state's
// lookahead holds the nonterminals of its gotos too, which nobody can
// type), no hidden rule, never the token being reported.
template <typename Visit>
void for_each_expected(const CstNode& node, tree_sitter::StateId state, Visit&& visit) {
  const tree_sitter::LanguageRef language = node.language();
  for (const tree_sitter::Lookahead& lookahead : tree_sitter::LookaheadRange(language, state)) {
    if (!language.is_terminal(lookahead.symbol) || lookahead.symbol == node.symbol()) continue;
    if (!lookahead.name.empty() && lookahead.name.front() == '_') continue;  // hidden rules
    visit(lookahead.name);
  }
}

}  // namespace

fmt::basic_memory_buffer<char, 500> format_expected_symbols(const CstNode& node, tree_sitter::StateId state) {
  fmt::basic_memory_buffer<char, 500> out;
  out.push_back('[');
  bool first = true;
  for_each_expected(node, state, [&](std::string_view name) {
    if (!first) fmt::format_to(std::back_inserter(out), ", ");
    first = false;
    fmt::format_to(std::back_inserter(out), "{:?}", name);
  });
  out.push_back(']');
  return out;
}

// -- Missing nodes ---------------------------------------------------------------------

void SourceFileBuilder::do_report_syntax_error(const CstNode& node, BasicAstNode* /*parent*/,
                                               const CstNode& /*root*/) {
  if (node.symbol() == name_symbol) {
    report(syntax_error_at(node), "Expected a token. Did you forget an identifier?");
    return;
  }
  const std::string_view name = tables_->language().symbol_name(node.symbol()).value_or("UNKNOWN");
  report(syntax_error_at(node), "Expected a token. Did you forget '{}'?", name);
}

// -- Error nodes -------------------------------------------------------------------------

void SourceFileBuilder::do_visit_error(const CstNode& node, BasicAstNode* parent, const CstNode& root) {
  const std::uint32_t count = node.child_count();
  bool holds_more_than_errors = false;
  for (std::uint32_t i = 0; i < count && !holds_more_than_errors; ++i) {
    holds_more_than_errors = !node.child(i)->is_error();
  }
  if (!holds_more_than_errors) {
    // A stray token, or errors only: one report each, nothing to build.
    if (count == 0 || node.descendant_count() == 2) {
      report_unexpected_token(node);
    } else {
      for (std::uint32_t i = 0; i < count; ++i) report_unexpected_token(*node.child(i));
    }
    return;
  }
  if (check_unexpected_identifier(node, root)) return;
  report_unexpected_syntax(node, root);
  // Built later as parentless nodes: partial text still yields elements.
  push_pending(parent, node, std::nullopt, nullptr);
}

void SourceFileBuilder::report_unexpected_token(const CstNode& node) {
  report(syntax_error_at(node), "Unexpected token '{}'.", node_text(node));
}

bool SourceFileBuilder::check_unexpected_identifier(const CstNode& error, const CstNode& root) {
  if (error.descendant_count() != 2) return false;
  const std::optional<CstNode> wrapped = error.child(0);
  if (!wrapped || wrapped->symbol() != name_symbol) return false;

  BorrowedCursor hold(&borrow_cursor(root, nullptr), this);
  tree_sitter::TreeCursor& cursor = *hold.operator->();
  const tree_sitter::LeafOptions options{root, false};
  // The neighbouring identifier: the one before the error, else the one
  // after it. `reached` is where the search ended (for the parse state).
  std::optional<CstNode> neighbour;
  std::optional<CstNode> reached;
  if (tree_sitter::previous_leaf(cursor, error, options) && cursor.current_node().symbol() == name_symbol) {
    neighbour = cursor.current_node();
  } else {
    cursor.reset(root);
    if (tree_sitter::next_leaf(cursor, error, options)) {
      reached = cursor.current_node();
      if (reached->symbol() == name_symbol) neighbour = reached;
    }
  }
  if (neighbour) {
    const auto keywords = keyword_span(tables_->keywords());
    // The neighbour's text first, then the wrapped identifier's own.
    for (const CstNode& candidate : {*neighbour, error}) {
      const std::string_view text = node_text(candidate);
      const FuzzyBestMatch match = fuzzy_best_match(text, keywords, 1);
      if (match.score.matched == text.size()) {
        report(syntax_error_at(candidate), "Unexpected identifier, did you mean '{}'?", match.candidate);
        return true;
      }
    }
    reached = neighbour;
  }
  const CstNode at = reached ? *reached : tree_sitter::root_of(error);
  report_unexpected_symbol(*wrapped, at.next_parse_state());
  return true;
}

void SourceFileBuilder::report_unexpected_syntax(const CstNode& error, const CstNode& root) {
  if (report_anonymous_error(error)) return;
  if (report_keyword_as_identifier(error)) return;
  BorrowedCursor hold(&borrow_cursor(error, nullptr), this);
  tree_sitter::TreeCursor& cursor = *hold.operator->();
  if (tree_sitter::next_leaf(cursor, error, tree_sitter::LeafOptions{root, false})) {
    const CstNode next = cursor.current_node();
    report_unexpected_symbol(next, next.parse_state());
    return;
  }
  report_with_expected(detail::builder_diagnostic(DocumentSegment::from_cst_end(error), "syntax-error",
                                                  DiagnosticSeverity::Error),
                       "Unexpected EOF", error, error.next_parse_state());
}

bool SourceFileBuilder::report_anonymous_error(const CstNode& error) {
  BorrowedCursor hold(&borrow_cursor(error, nullptr), this);
  tree_sitter::TreeCursor& cursor = *hold.operator->();
  if (cursor.goto_first_child()) {
    do {
      if (cursor.current_field_id() || cursor.current_node().is_named()) return false;
    } while (cursor.goto_next_sibling());
  }
  cursor.reset(error);
  tree_sitter::descend_to_first_leaf(cursor);
  const CstNode leaf = cursor.current_node();
  report_unexpected_symbol(leaf, leaf.parse_state());
  return true;
}

bool SourceFileBuilder::report_keyword_as_identifier(const CstNode& error) {
  BorrowedCursor hold(&borrow_cursor(error, nullptr), this);
  tree_sitter::TreeCursor& cursor = *hold.operator->();
  std::size_t identifiers = 0;
  std::optional<CstNode> found;
  if (cursor.goto_first_child()) {
    do {
      const CstNode child = cursor.current_node();
      if (child.symbol() == name_symbol) ++identifiers;
      if (!cursor.current_field_id() && child.is_named() && child.child_count() == 0) {
        found = child;
        break;
      }
    } while (cursor.goto_next_sibling());
  }
  if (!found) return false;
  std::optional<CstNode> before;
  if (tree_sitter::previous_leaf(cursor, *found, tree_sitter::LeafOptions{error, false})) {
    before = cursor.current_node();
  }
  if (before && before->symbol() == name_symbol && tables_->is_keyword(node_text(*before))) {
    report(syntax_error_at(*before), "Unexpected keyword '{}', expected identifier.", node_text(*before));
    return true;
  }
  // One identifier at the error's end: not this shape.
  if (identifiers == 1 && found->symbol() == name_symbol && found->end_byte() == error.end_byte()) return false;
  report_unexpected_symbol(*found, before ? before->next_parse_state() : found->parse_state());
  return true;
}

void SourceFileBuilder::report_unexpected_symbol(const CstNode& token, tree_sitter::StateId state) {
  CstNode node = token;
  const tree_sitter::LanguageRef& language = tables_->language();
  // A token that its state accepts is not what went wrong: the parser's
  // recovery dropped it although it fitted, and the token after it is the
  // one the grammar could not take ("part part x;" fails at the second
  // "part"). Blame that one, in the state after the first, when the state
  // shifts the first token and does not accept the next.
  if (state.value() > 1 && language.is_terminal(node.symbol()) && state_accepts(language, state, node.symbol())) {
    const tree_sitter::StateId after = language.next_state(state, node.symbol());
    if (after.value() > 1) {
      const std::optional<CstNode> next =
          tree_sitter::next_leaf(node, tree_sitter::LeafOptions{tree_sitter::root_of(node), false});
      if (next && !state_accepts(language, after, next->symbol())) {
        node = *next;
        state = after;
      }
    }
  }
  fmt::basic_memory_buffer<char, 500> message;
  if (node.symbol() == name_symbol) {
    fmt::format_to(std::back_inserter(message), "Unexpected identifier");
  } else if (node.is_error()) {
    // Text the lexer could not read (an unclosed quote): its own text, up
    // to the end of its line, never the name of the error symbol.
    std::string_view text = node_text(node);
    text = text.substr(0, text.find_first_of("\r\n"));
    fmt::format_to(std::back_inserter(message), "Unexpected '{}'", text);
  } else {
    fmt::format_to(std::back_inserter(message), "Unexpected '{}'",
                   language.symbol_name(node.symbol()).value_or("<unknown>"));
  }
  const std::optional<CstNode> first = node.child(0);
  report_with_expected(syntax_error_at(first ? *first : node), std::string_view(message.data(), message.size()), node,
                       state);
}

void SourceFileBuilder::report_with_expected(DiagnosticArgs&& args, std::string_view message, const CstNode& node,
                                             tree_sitter::StateId state) {
  // The error and the start state expect nothing useful; a state that
  // expects no token (only gotos) lists nothing either.
  bool any = false;
  if (state.value() > 1) for_each_expected(node, state, [&](std::string_view) { any = true; });
  if (!any) {
    report(std::move(args), "{}.", message);
    return;
  }
  const auto expected = format_expected_symbols(node, state);
  report(std::move(args), "{}, expected one of {}.", message, std::string_view(expected.data(), expected.size()));
}

}  // namespace vorlan
