// The semantic highlighting of KerML and SysML: one highlighter per grammar
// (operators by their characters, literals, notes and comment bodies by
// symbol, contextual words by the enclosing expression), and the rule that
// turns a model element into a token type and modifiers.
//
// Threads: the highlighters are built once, on first use, and read-only
// afterwards.
#pragma once

#include <optional>

#include "basic_ide/features/semantic_highlighting.hpp"

namespace vorlan::sysml::ide {

/// The highlighter of the KerML grammar.
[[nodiscard]] vorlan::ide::BasicSemanticHighlighter kerml_highlighter();
/// The highlighter of the SysML grammar.
[[nodiscard]] vorlan::ide::BasicSemanticHighlighter sysml_highlighter();
/// The highlighter of a document's grammar.
[[nodiscard]] vorlan::ide::BasicSemanticHighlighter highlighter_for(const tree_sitter::LanguageRef& language);

/// The highlight of a name that stands for `target`, inside `enclosing`.
[[nodiscard]] vorlan::ide::SemanticHighlight element_highlight(const tree_sitter::Node& node,
                                                              vorlan::ide::HighlightTarget target,
                                                              const BasicAstNode& enclosing);
/// "not", "all", "if", "else", "#", "<", ">" are operators inside
/// invocation-like expressions, "metadata" inside a metadata access; all
/// keywords elsewhere.
[[nodiscard]] std::optional<vorlan::ide::SemanticHighlight> contextual_highlight(const tree_sitter::Node& node,
                                                                                const BasicAstNode& enclosing);

}  // namespace vorlan::sysml::ide
