#include "sysml.printer/printer.hpp"

#include <stdexcept>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/contract.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml {

namespace {

const StringID& doc_note_tag() {
  static const StringID tag("doc-note");
  return tag;
}

NoteStyle make_style(bool documentation) {
  return NoteStyle{
      .line_prefix = "//",
      .block_open = documentation ? "//**" : "//*",
      .block_close = "*/",
      .continuation = documentation ? "  *" : "   ",
      .break_columns = 2,
      .line_separator = 1,
      .multiline = static_cast<std::uint8_t>(documentation ? 1 : 2),
      .documentation = documentation,
  };
}

}  // namespace

// ---- ModelPrinter -----------------------------------------------------------

ModelPrinter::ModelPrinter(PrintMode mode, ModelPrinterConfig&& config)
    : mode_(mode),
      force_formatting_(config.force_formatting),
      reference_printer_(std::move(config.reference_printer)),
      format_(config.format) {
  config.reference_printer = nullptr;
}

ModelPrinter::~ModelPrinter() = default;

ModelPrinter ModelPrinter::for_language(const StringID& language, ModelPrinterConfig&& config) {
  return {language == sysml_language_id() ? PrintMode::SysML : PrintMode::KerML, std::move(config)};
}

void ModelPrinter::configure(ModelPrinterConfig&& config) {
  force_formatting_ = config.force_formatting;
  if (&config.reference_printer != &reference_printer_) reference_printer_ = std::move(config.reference_printer);
  config.reference_printer = nullptr;
  format_ = config.format;
}

void ModelPrinter::set_mode(PrintMode mode) noexcept { mode_ = mode; }

bool ModelPrinter::needs_quotes(const StringID& name) const {
  return mode_ == PrintMode::SysML ? needs_quoting_sysml(name) : needs_quoting_kerml(name);
}

ModelPrinterContext ModelPrinter::bind(pprinter::Doc doc, std::string_view source) {
  VORLAN_POSTCONDITION_MSG(!bound_, "Cannot bind printer to multiple contexts!");
  bound_ = true;
  return ModelPrinterContext(*this, std::move(doc), source);
}

tree_sitter::TreeCursor& ModelPrinter::syntax_cursor(const CstNode& node) {
  if (cursor_) {
    cursor_->reset(node);
  } else {
    cursor_.emplace(node);
  }
  return *cursor_;
}

// ---- ModelPrinterContext ----------------------------------------------------

ModelPrinterContext::ModelPrinterContext(ModelPrinter& printer, pprinter::Doc doc, std::string_view source)
    : printer_(&printer), doc_(std::move(doc)), regular_(make_style(false)), documentation_(make_style(true)),
      source_(source) {}

ModelPrinterContext::~ModelPrinterContext() {
  printer_->printed_.clear();
  printer_->bound_ = false;
}

std::string_view ModelPrinterContext::source_slice(const CstNode& node) const noexcept {
  const std::size_t size = source_.size();
  const std::size_t start = std::min<std::size_t>(node.start_byte(), size);
  const std::size_t end = std::min<std::size_t>(node.end_byte(), size);
  return end > start ? source_.substr(start, end - start) : std::string_view();
}

const NoteStyle& ModelPrinterContext::style_for(const AstComment& note) const noexcept {
  return note.kind == doc_note_tag() ? documentation_ : regular_;
}

// ---- Errors and small helpers -----------------------------------------------

void throw_print_error_at(const std::optional<CstNode>& node, std::string message) {
  if (node) {
    const tree_sitter::Point start = node->start_point();
    fmt::format_to(std::back_inserter(message), ", on line: {}, character: {}", start.row + 1, start.column + 1);
  }
  throw std::runtime_error(message);
}

std::string_view kind_name(const Element& element) noexcept { return type_name(element.type_id()); }

void require_mode(const Element& element, const ModelPrinterContext& ctx, PrintMode mode) {
  if (ctx.printer().mode() != mode) {
    throw std::runtime_error(fmt::format("{} can only be printed in {} mode", kind_name(element), mode));
  }
}

bool has_syntax_child(const Element& element, std::string_view token, ModelPrinterContext& ctx) {
  const std::optional<CstNode> node = cst_node(element);
  if (!node) return false;
  tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
  if (!cursor.goto_first_child()) return false;
  do {
    const CstNode child = cursor.current_node();
    if (!child.is_named() && child.type() == token) return true;
  } while (cursor.goto_next_sibling());
  return false;
}

std::optional<CstNode> field_syntax_node(const Element& element, ModelPrinterContext& ctx, std::string_view field) {
  const std::optional<CstNode> node = cst_node(element);
  if (!node) return std::nullopt;
  tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
  if (!cursor.goto_first_child()) return std::nullopt;
  do {
    if (cursor.current_field_name() == field) return cursor.current_node();
  } while (cursor.goto_next_sibling());
  return std::nullopt;
}

bool has_explicit_declaration(const Element& element) {
  if (element.declared_name() || element.declared_short_name()) return true;
  if (!class_kinds::Type.contains(element.type_id())) return false;
  const auto& type = static_cast<const Type&>(element);
  if (type.owned_multiplicity_range() != nullptr) return true;
  if (class_kinds::Feature.contains(element.type_id())) {
    const auto& feature = static_cast<const Feature&>(element);
    if (feature.is_ordered() || feature.is_nonunique()) return true;
  }
  for (const Element* relationship : type.heritage_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) return true;
  }
  for (const Element* relationship : type.type_relationships_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) return true;
  }
  return false;
}

bool print_optional_keyword(const Element& element, std::string_view keyword,
                            conf::FormatPreserved<conf::OptionalKw> option, ModelPrinterContext& ctx) {
  if (option.preserve && element.has_cst_node() && has_syntax_child(element, keyword, ctx)) return true;
  if (option.fallback == conf::OptionalKw::Always) return true;
  return has_explicit_declaration(element);
}

std::string_view document_source(const Element& element) {
  const BasicDocument* document = element.document_ptr();
  if (document == nullptr) return {};
  const auto text = document->text_document();
  if (!text) return {};
  // The caller holds the document while printing, and with it its text.
  return text->unsafe_get().text();
}

// ---- Entry points -------------------------------------------------------------

pprinter::CommandRef<> print_member(const Element& element, ModelPrinterContext& ctx, const Element* previous) {
  if (ctx.depth_ >= ctx.max_depth) {
    pprinter::CommandRef<> placeholder = ctx.doc().placeholder();
    ctx.deferred_.push_back({&element, previous, placeholder});
    return placeholder;
  }
  struct DepthGuard {
    std::uint32_t& depth;
    explicit DepthGuard(std::uint32_t& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(ctx.depth_);
  std::optional<pprinter::CommandRef<>> printed;
  if (has_format_ignore_pragma(element, ctx)) printed = print_verbatim(element, ctx);
  if (!printed) printed = print_element(element, ctx, previous);
  return finish_member(element, std::move(*printed), ctx, previous);
}

void print_deferred_members(ModelPrinterContext& ctx) {
  // Each deferred member is printed from depth 0; what it defers in turn
  // joins the queue, so the loop runs until everything is filled.
  while (!ctx.deferred_.empty()) {
    ModelPrinterContext::Deferred next = std::move(ctx.deferred_.front());
    ctx.deferred_.pop_front();
    const std::uint32_t depth = std::exchange(ctx.depth_, 0);
    pprinter::CommandRef<> printed = print_member(*next.element, ctx, next.previous);
    ctx.depth_ = depth;
    ctx.doc().fill_placeholder(next.placeholder, printed);
  }
}

pprinter::CommandRef<> print_model(const Element& root, ModelPrinterContext& ctx) {
  // After an error nothing of this print may stay queued for the next.
  struct ClearDeferred {
    std::deque<ModelPrinterContext::Deferred>& queue;
    ~ClearDeferred() { queue.clear(); }
  } clear{ctx.deferred_};
  std::optional<pprinter::CommandRef<>> printed;
  if (has_format_ignore_pragma(root, ctx)) printed = print_verbatim(root, ctx);
  if (!printed) printed = print_element(root, ctx, nullptr);
  pprinter::CommandRef<> result = finish_member(root, std::move(*printed), ctx, nullptr);
  print_deferred_members(ctx);
  return result;
}

std::string print_to_string(const Element& root, ModelPrinter& printer, const pprinter::PrinterConfig& layout) {
  pprinter::Doc doc;
  std::string text;
  {
    ModelPrinterContext ctx = printer.bind(doc, document_source(root));
    const pprinter::CommandRef<> command = print_model(root, ctx);
    auto engine = doc.make_printer();
    text = engine->print(command, layout).text();
  }
  return text;
}

}  // namespace vorlan::sysml
