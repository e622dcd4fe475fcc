// The SysML printer: model elements back to KerML or SysML text.
//
// A `ModelPrinter` is made for one language with its configuration (the
// formatter options, the hook that writes synthetic references, whether the
// "vorlan-format ignore" pragma is obeyed), bound to one print document and
// the source text its elements were parsed from, and prints through the
// `ModelPrinterContext` the binding returns. Everything is built as commands
// of the pretty-printing engine (pprinter/); the engine lays them out.
//
// `print_model` is the one entry every caller takes: it honours the root's
// pragma, prints the root, puts the root's notes back and prints the members
// that were deferred because they sat too deep (see below). Printers of owned
// elements call `print_member`, which applies the pragma, dispatches on the
// kind (dispatch.cpp, generated from the metaclass table) and attaches the
// element's notes and the blank line before it (notes.cpp).
//
// Invariants:
// - Every source note is printed at most once per binding: the printed-note
//   set keys on the address of the note's row, and ending the binding
//   empties it. `print_model` prints every note of the elements it prints.
// - A printer is bound to one context at a time (binding twice is a contract
//   failure); the context's destructor unbinds, also after an exception, so
//   the printer works on after a print error.
// - Nothing recurses without bound over the model: past `max_print_depth`
//   nested members `print_member` hands out an engine placeholder and queues
//   the member; `print_model` prints the queue and fills the placeholders
//   before anyone lays the document out. The output does not depend on the
//   depth limit.
// - Malformed models give `std::runtime_error`s (`throw_print_error`), never
//   a contract failure; the messages end with ", on line: {}, character: {}"
//   (1-based) when the element has a syntax node.
//
// Threads: a printer and its context serve one thread at a time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/unordered/unordered_flat_set.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/ast_comment.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/reserved_words.hpp"
#include "conf/format_options.hpp"
#include "core/hash.hpp"
#include "pprinter/doc.hpp"
#include "pprinter/print.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

class ModelPrinterContext;

/// The language a printer writes: one byte, KerML 0, SysML 1.
enum class PrintMode : std::uint8_t { KerML = 0, SysML = 1 };

/// Which of an element's two names a synthetic reference uses.
enum class NamePreference : std::uint8_t {
  Automatic = 0,  ///< implementation defined (the regular name first)
  Regular = 1,    ///< the regular name, else the short name
  Short = 2,      ///< the short name, else the regular name
  Shortest = 3,   ///< the shorter as printed
  Longest = 4,    ///< the longer as printed
};

/// Writes a reference that has no source text (the model was built or
/// changed by program): (target, referent, context).
using ReferencePrinter =
    std::function<pprinter::CommandRef<>(const Element& target, const Element& referent, ModelPrinterContext& ctx)>;

/// The hook that picks names by `preference` and writes the shortest
/// qualified name that resolves from the referent (references.cpp).
[[nodiscard]] ReferencePrinter preference_reference_printer(NamePreference preference);

struct ModelPrinterConfig {
  /// Format elements under a "vorlan-format ignore" pragma all the same.
  bool force_formatting = false;
  ReferencePrinter reference_printer = preference_reference_printer(NamePreference::Automatic);
  conf::FormatOptions format;
};

/// How notes are drawn. The two styles of a context differ only in how a
/// block note opens ("//*" or "//**"); the drawing itself is `draw_note`'s
/// (sysml.parser/note_text.hpp), so that a printed note normalises to the
/// note it was printed from.
struct NoteStyle {
  std::string_view line_prefix;  // "//"
  std::string_view block_open;   // "//*" or "//**"
  std::string_view block_close;  // "*/"
  std::string_view continuation;  // what block-note lines after the first start with
  std::uint8_t break_columns = 2;
  std::uint8_t line_separator = 1;
  /// 0 never over several lines, 1 always, 2 when the text has a line feed.
  std::uint8_t multiline = 2;
  bool documentation = false;
};

class ModelPrinter {
 public:
  /// A printer of the language with the configuration (whose reference
  /// printer is moved out).
  ModelPrinter(PrintMode mode, ModelPrinterConfig&& config);
  [[nodiscard]] static ModelPrinter kerml(ModelPrinterConfig&& config = {}) {
    return {PrintMode::KerML, std::move(config)};
  }
  [[nodiscard]] static ModelPrinter sysml(ModelPrinterConfig&& config = {}) {
    return {PrintMode::SysML, std::move(config)};
  }
  /// "sysml" makes a SysML printer, any other language a KerML one.
  [[nodiscard]] static ModelPrinter for_language(const StringID& language, ModelPrinterConfig&& config = {});

  ModelPrinter(ModelPrinter&&) noexcept = default;
  ModelPrinter& operator=(ModelPrinter&&) = delete;
  ModelPrinter(const ModelPrinter&) = delete;
  ModelPrinter& operator=(const ModelPrinter&) = delete;
  ~ModelPrinter();

  /// Takes a new configuration (the reference printer is moved out of it).
  void configure(ModelPrinterConfig&& config);

  [[nodiscard]] PrintMode mode() const noexcept { return mode_; }
  /// Switches the language and with it the keyword set names are quoted by.
  void set_mode(PrintMode mode) noexcept;
  [[nodiscard]] bool is_sysml() const noexcept { return mode_ == PrintMode::SysML; }
  [[nodiscard]] bool force_formatting() const noexcept { return force_formatting_; }
  void set_force_formatting(bool value) noexcept { force_formatting_ = value; }
  [[nodiscard]] conf::FormatOptions& format() noexcept { return format_; }
  [[nodiscard]] const conf::FormatOptions& format() const noexcept { return format_; }
  [[nodiscard]] bool is_bound() const noexcept { return bound_; }
  void set_reference_printer(ReferencePrinter printer) { reference_printer_ = std::move(printer); }
  /// The hook, or null when the printer holds none.
  [[nodiscard]] const ReferencePrinter* reference_printer() const noexcept {
    return reference_printer_ ? &reference_printer_ : nullptr;
  }

  /// Binds the printer to a document and the source text its elements were
  /// parsed from (kept by the caller while the context lives). A bound
  /// printer is a contract failure ("Cannot bind printer to multiple
  /// contexts!").
  [[nodiscard]] ModelPrinterContext bind(pprinter::Doc doc, std::string_view source);

  /// Whether `name` must be written in apostrophes in this printer's language.
  [[nodiscard]] bool needs_quotes(const StringID& name) const;

  /// Records a note as printed; true when it was not printed before.
  bool mark_printed(const AstComment& note) { return printed_.insert(&note).second; }
  [[nodiscard]] bool is_printed(const AstComment& note) const { return printed_.contains(&note); }

  /// The printer's one reusable syntax-tree cursor, reset to `node`.
  tree_sitter::TreeCursor& syntax_cursor(const CstNode& node);

 private:
  friend class ModelPrinterContext;

  PrintMode mode_;
  bool bound_ = false;
  bool force_formatting_ = false;
  ReferencePrinter reference_printer_;
  conf::FormatOptions format_;
  std::optional<tree_sitter::TreeCursor> cursor_;
  boost::unordered_flat_set<const AstComment*, hash::PointerHash<AstComment>> printed_;
};

/// Nested members printed by recursion before `print_member` defers them.
inline constexpr std::uint32_t default_max_print_depth = 64;

/// A bound printer: the document commands are built in, the source text, the
/// note styles and the members deferred for depth.
class ModelPrinterContext {
 public:
  ModelPrinterContext(const ModelPrinterContext&) = delete;
  ModelPrinterContext& operator=(const ModelPrinterContext&) = delete;
  /// Unbinds: empties the printed-note set (keeping its room).
  ~ModelPrinterContext();

  [[nodiscard]] ModelPrinter& printer() const noexcept { return *printer_; }
  [[nodiscard]] pprinter::Doc& doc() noexcept { return doc_; }
  [[nodiscard]] std::string_view source() const noexcept { return source_; }
  /// The text of a syntax node; empty past the end of the source.
  [[nodiscard]] std::string_view source_slice(const CstNode& node) const noexcept;
  [[nodiscard]] const conf::FormatOptions& format() const noexcept { return printer_->format(); }
  [[nodiscard]] bool is_sysml() const noexcept { return printer_->is_sysml(); }

  [[nodiscard]] const NoteStyle& regular_note_style() const noexcept { return regular_; }
  [[nodiscard]] const NoteStyle& doc_note_style() const noexcept { return documentation_; }
  /// The documentation style for a "doc-note", else the regular one.
  [[nodiscard]] const NoteStyle& style_for(const AstComment& note) const noexcept;

  /// Members nested deeper than this are deferred (tests lower it).
  std::uint32_t max_depth = default_max_print_depth;

  /// A member handed out as a placeholder, printed later by `print_model`.
  struct Deferred {
    const Element* element = nullptr;
    const Element* previous = nullptr;
    pprinter::CommandRef<> placeholder;
  };

 private:
  friend class ModelPrinter;
  friend pprinter::CommandRef<> print_member(const Element&, ModelPrinterContext&, const Element*);
  friend void print_deferred_members(ModelPrinterContext&);
  friend pprinter::CommandRef<> print_model(const Element&, ModelPrinterContext&);

  ModelPrinterContext(ModelPrinter& printer, pprinter::Doc doc, std::string_view source);

  ModelPrinter* printer_;
  pprinter::Doc doc_;
  NoteStyle regular_;
  NoteStyle documentation_;
  std::string_view source_;
  std::uint32_t depth_ = 0;
  std::deque<Deferred> deferred_;
};

// ---- Entry points ---------------------------------------------------------

/// Prints `root` (a whole document's root namespace or any element) with
/// everything it owns: its pragma, the element, its notes, then the members
/// deferred for depth. The result may be laid out at once.
pprinter::CommandRef<> print_model(const Element& root, ModelPrinterContext& ctx);

/// One element through the kind dispatch, without its notes. `previous` is
/// the sibling printed just before it.
pprinter::CommandRef<> print_element(const Element& element, ModelPrinterContext& ctx,
                                     const Element* previous = nullptr);

/// An owned element as printers print it: the pragma, the dispatch, then
/// `finish_member`. Deep members come back as placeholders (see above).
pprinter::CommandRef<> print_member(const Element& element, ModelPrinterContext& ctx,
                                    const Element* previous = nullptr);

/// Prints the members `print_member` deferred, filling their placeholders.
void print_deferred_members(ModelPrinterContext& ctx);

/// The whole text of `root` laid out with `layout`, printed by a fresh
/// binding of `printer` to a new document and the root's source text.
[[nodiscard]] std::string print_to_string(const Element& root, ModelPrinter& printer,
                                          const pprinter::PrinterConfig& layout);

/// The source text of the element's document (empty without one).
[[nodiscard]] std::string_view document_source(const Element& element);

// ---- Shared helpers -------------------------------------------------------

/// Throws std::runtime_error with the message, followed by ", on line: {},
/// character: {}" (1-based) when `node` is given.
[[noreturn]] void throw_print_error_at(const std::optional<CstNode>& node, std::string message);

template <typename... Args>
[[noreturn]] void throw_print_error(const Element& element, fmt::format_string<Args...> format, Args&&... args) {
  throw_print_error_at(cst_node(element), fmt::format(format, std::forward<Args>(args)...));
}

/// "{} can only be printed in {} mode" (kind, "KerML" or "SysML") unless the
/// printer writes that language.
void require_mode(const Element& element, const ModelPrinterContext& ctx, PrintMode mode);

/// True when the element's syntax node has an unnamed child (a keyword or
/// punctuation token) of node type `token`.
[[nodiscard]] bool has_syntax_child(const Element& element, std::string_view token, ModelPrinterContext& ctx);

/// The child of the element's syntax node in the grammar field `field`.
[[nodiscard]] std::optional<CstNode> field_syntax_node(const Element& element, ModelPrinterContext& ctx,
                                                       std::string_view field);

/// Whether the element declares anything of its own: a name, a short name,
/// a multiplicity, ordered or nonunique, or a relationship of its heritage
/// or type relationships that is not implied.
[[nodiscard]] bool has_explicit_declaration(const Element& element);

/// Not added by semantic analysis.
[[nodiscard]] inline bool is_explicit(const Element& element) noexcept { return !element.is_implied(); }

/// An optional keyword: kept when the option preserves and the source wrote
/// it, else by the fallback (as-needed: when the element declares something).
[[nodiscard]] bool print_optional_keyword(const Element& element, std::string_view keyword,
                                          conf::FormatPreserved<conf::OptionalKw> option, ModelPrinterContext& ctx);

/// A group around `contents` (a span is one content here, never a list of
/// alternative states).
[[nodiscard]] inline pprinter::CommandRef<> group(pprinter::Doc& doc, const pprinter::CommandRef<>& contents,
                                                  pprinter::GroupOptions options = {}) {
  return doc.group(contents, std::move(options));
}

/// The "{}" of print messages for an element kind.
[[nodiscard]] std::string_view kind_name(const Element& element) noexcept;

}  // namespace vorlan::sysml

template <>
struct fmt::formatter<vorlan::sysml::PrintMode> : fmt::formatter<fmt::string_view> {
  auto format(vorlan::sysml::PrintMode mode, fmt::format_context& ctx) const {
    return fmt::formatter<fmt::string_view>::format(mode == vorlan::sysml::PrintMode::SysML ? "SysML" : "KerML",
                                                    ctx);
  }
};
