// Text in, text out: builds the model of a piece of KerML or SysML text with
// its notes and prints it again. The round-trip checks, the examples and the
// command line's `format` share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

/// A model built from text for printing (notes attached), with what the
/// build reported.
struct BuiltText {
  SharedModelDocument document;
  std::vector<Diagnostic> diagnostics;

  [[nodiscard]] const Element& root() const;
  [[nodiscard]] BasicDocument& basic_document() const { return *document.unsafe_get(); }
};

/// Builds `text` with its notes attached. `tree`, when set, is a syntax tree
/// in step with `text` (a text document's held tree): the parse starts from a
/// copy of it and redoes only what changed.
[[nodiscard]] BuiltText build_text_for_printing(std::string_view text, bool kerml,
                                                const tree_sitter::Tree* tree = nullptr);

/// The layout of `format` (line width, indentation, tabs).
[[nodiscard]] pprinter::PrinterConfig layout_of(const conf::Format& format);

/// Builds and prints `text` with the options; the error of a print, or of
/// a text whose build reported errors, is thrown as std::runtime_error.
[[nodiscard]] std::string format_text(std::string_view text, bool kerml, const conf::Format& format = {},
                                      bool force_formatting = false);

}  // namespace vorlan::sysml
