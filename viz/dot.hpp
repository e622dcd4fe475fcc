// Graphviz DOT text of diagram graphs, in two views. The interconnection view
// writes every node as a node statement and the containment of a child as an
// ordinary edge; the nested view writes every node with children as a
// cluster holding its children, its title kept on top by invisible ordering
// edges. Both write the graph's edges the same way (the nested view asks for
// a minimum length of 2). Labels are HTML-like labels.
//
// Every text from a model (names, notes, metadata, printed declarations) is
// escaped before it reaches the output: '"', '&', '<' and '>' as entities,
// controls as backslash escapes, ill-formed UTF-8 as U+FFFD. A name can
// therefore never end a label or inject DOT. Nothing is truncated.
//
// Output is deterministic: the same graph gives the same bytes. Rendering
// has no error results and writes no messages; missing components are
// skipped (see the tests for each case).
//
// Threads: a renderer (its stack and indent) serves one thread at a time; a
// graph may be rendered by several threads when none changes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "pprinter/print.hpp"
#include "viz/attributes.hpp"
#include "viz/graph.hpp"

namespace vorlan::sysml::viz {

/// The texts label writers use instead of literal line breaks and special
/// characters.
struct LabelMarkup {
  std::string_view line_break;
  std::string_view left_line_break;
  std::string_view paragraph_break;
  std::string_view less;
  std::string_view greater;
  std::string_view quote;
  std::string_view ampersand;
};
inline constexpr LabelMarkup html_markup{"<br/>", "<br align=\"left\"/>", "<br/><br/>", "&lt;", "&gt;", "&quot;",
                                         "&amp;"};
inline constexpr LabelMarkup plain_markup{"\n", "\n", "\n\n", "<", ">", "\"", "&"};

/// Lays out printed commands of a graph's label document into a label: a
/// reusable layout engine and the markup.
class LabelPrinter {
 public:
  LabelPrinter();
  ~LabelPrinter();
  LabelPrinter(const LabelPrinter&) = delete;
  LabelPrinter& operator=(const LabelPrinter&) = delete;

  LabelMarkup markup = plain_markup;

  struct Printed {
    /// Buffer position where the last written line starts.
    std::size_t last_line = 0;
    bool line_break = false;
  };
  /// Lays `command` out from `column` and appends it: line feeds become the
  /// markup's left-aligned break, every other text is escaped.
  Printed print(fmt::memory_buffer& out, pprinter::CommandHandle command, const pprinter::Doc& document,
                const pprinter::PrinterConfig& config, std::uint64_t column);

 private:
  std::unique_ptr<pprinter::Printer> engine_;
  std::optional<pprinter::PrintOutput> output_;
};

/// Appends `text` escaped for a label: '"', '&', '<', '>' by the markup's
/// entities; backspace, tab, line feed, vertical tab, form feed and carriage
/// return as \b, \t, \n, \v, \f, \r; other controls and DEL as \xNN; each
/// ill-formed UTF-8 sequence as U+FFFD.
void write_escaped(fmt::memory_buffer& out, std::string_view text, const LabelMarkup& markup);
/// Appends note text (bodies, locales, languages): C-style escapes, with
/// '<', '>' and '&' as the markup's entities.
void write_note_text(fmt::memory_buffer& out, std::string_view text, const LabelMarkup& markup,
                     std::size_t extra_backslashes = 0);

/// The interconnection view. A renderer keeps its stack, output buffer and
/// label printer from one rendering to the next: reuse one for many graphs.
class InterconnectionRenderer {
 public:
  std::uint16_t indent = 0;
  /// "digraph G {\n", the body, "}".
  [[nodiscard]] std::string render(const Graph& graph);
  [[nodiscard]] std::string render_body(const Graph& graph);
  /// The body into a caller's buffer with a caller's label printer.
  void render_body(const Graph& graph, fmt::memory_buffer& out, LabelPrinter& labels);

 private:
  TraversalStack stack_;
  fmt::memory_buffer buffer_;
  LabelPrinter labels_;
};

/// The nested view. A caller that embeds a body writes "compound=true;" at
/// root scope itself.
class NestedRenderer {
 public:
  std::uint16_t indent = 0;
  /// "digraph G {\n", "compound=true;\n" one level in, the body, "}".
  [[nodiscard]] std::string render(const Graph& graph);
  [[nodiscard]] std::string render_body(const Graph& graph);
  void render_body(const Graph& graph, fmt::memory_buffer& out, LabelPrinter& labels);

 private:
  TraversalStack stack_;
  fmt::memory_buffer buffer_;
  LabelPrinter labels_;
};

[[nodiscard]] std::string render_interconnection(const Graph& graph, std::uint16_t indent = 0);
[[nodiscard]] std::string render_interconnection_body(const Graph& graph, std::uint16_t indent = 0);
[[nodiscard]] std::string render_nested(const Graph& graph, std::uint16_t indent = 0);
[[nodiscard]] std::string render_nested_body(const Graph& graph, std::uint16_t indent = 0);

}  // namespace vorlan::sysml::viz
