#include "sysml.ide/formatting.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include <spdlog/spdlog.h>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.printer/printer.hpp"

#include <gsl/narrow>

namespace vorlan::sysml::ide {

namespace {

bool has_errors(const std::vector<Diagnostic>& diagnostics) {
  for (const Diagnostic& diagnostic : diagnostics) {
    if (diagnostic.severity == DiagnosticSeverity::Error) return true;
  }
  return false;
}

}  // namespace

std::optional<vorlan::ide::TextEditUtf8> format_document(const BasicDocument& document, const conf::Format& style) {
  const shared_text_document_t text_document = document.text_document();
  if (text_document == nullptr) return std::nullopt;
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (root && root->has_error()) return std::nullopt;
  std::string source;
  std::uint64_t version = 0;
  {
    auto text = text_document->lock_shared();
    source = text->text();
    version = text->version();
  }
  const bool kerml = document.language().view() != "sysml";
  std::string formatted;
  const BuiltText built = build_text_for_printing(source, kerml);
  if (has_errors(built.diagnostics)) return std::nullopt;
  try {
    ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = style});
    pprinter::PrinterConfig layout = layout_of(style);
    if (vorlan::ide::has_crlf(source)) layout.line_end = pprinter::LineEnd::CRLF;
    formatted = print_to_string(built.root(), printer, layout);
  } catch (const std::exception& e) {
    spdlog::warn("formatting failed ({}), no edit sent", e.what());
    return std::nullopt;
  }
  if (formatted != source) {
    const BuiltText rebuilt = build_text_for_printing(formatted, kerml);
    std::optional<std::string> difference;
    if (has_errors(rebuilt.diagnostics)) {
      difference = "the formatted text does not parse";
    } else {
      difference = compare_models(built.root(), rebuilt.root());
    }
    if (difference) {
      spdlog::warn("formatting would change the model ({}), no edit sent", *difference);
      return std::nullopt;
    }
  }
  auto text = text_document->lock_shared();
  if (text->version() != version || text->text() != source) return std::nullopt;
  const RangeUtf8 whole{{0, 0}, text->utf8_position_at(source.size())};
  return vorlan::ide::minimal_edit(*text, whole, formatted);
}

std::optional<vorlan::ide::TextEditUtf8> format_range(const BasicDocument& document, RangeUtf8 range,
                                                     const conf::Format& style) {
  const shared_text_document_t text_document = document.text_document();
  if (text_document == nullptr) return std::nullopt;
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (!root || root->has_error()) return std::nullopt;
  if (range.end < range.start) std::swap(range.start, range.end);
  std::string source;
  std::uint64_t version = 0;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  {
    auto text = text_document->lock_shared();
    source = text->text();
    version = text->version();
    start = gsl::narrow<std::uint32_t>(text->offset_at(range.start));
    end = gsl::narrow<std::uint32_t>(text->offset_at(range.end));
  }
  const bool kerml = document.language().view() != "sysml";
  const BuiltText built = build_text_for_printing(source, kerml);
  if (has_errors(built.diagnostics)) return std::nullopt;
  const std::optional<tree_sitter::Node> built_root = vorlan::ide::syntax_root(built.basic_document());
  if (!built_root) return std::nullopt;
  // The smallest body member around the range: an element whose owning
  // membership sits in a namespace body.
  const Element* membership = nullptr;
  for (std::optional<tree_sitter::Node> node = built_root->descendant_for_byte_range(start, end); node;
       node = node->parent()) {
    const std::optional<NodeMapValue> value = built.basic_document().find_syntax_node(node->id());
    if (!value || value->tag() != 0 || value->node() == nullptr) continue;
    const auto& element = static_cast<const Element&>(*value->node());
    const Element* candidate = class_kinds::Membership.contains(element.type_id()) ? &element : element.parent_element();
    if (candidate == nullptr || !class_kinds::Membership.contains(candidate->type_id())) continue;
    const Element* owner = candidate->parent_element();
    if (owner == nullptr || !class_kinds::Namespace.contains(owner->type_id())) continue;
    if (!cst_node(*candidate)) continue;
    membership = candidate;
    break;
  }
  if (membership == nullptr) return std::nullopt;
  std::uint16_t depth = 0;
  for (const Element* e = membership->parent_element(); e != nullptr; e = e->parent_element()) {
    if (class_kinds::Namespace.contains(e->type_id()) && e->parent_element() != nullptr) ++depth;
  }
  const tree_sitter::Node node = *cst_node(*membership);
  std::uint32_t replace_start = node.start_byte();
  const std::uint32_t replace_end = node.end_byte();
  std::uint32_t line_start = replace_start;
  while (line_start > 0 && source[line_start - 1] != '\n') --line_start;
  const bool blank_before = std::all_of(source.begin() + line_start, source.begin() + replace_start,
                                        [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; });
  std::string printed;
  try {
    ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = style});
    pprinter::PrinterConfig layout = layout_of(style);
    layout.add_final_newline = false;
    if (vorlan::ide::has_crlf(source)) layout.line_end = pprinter::LineEnd::CRLF;
    pprinter::Doc doc;
    {
      ModelPrinterContext ctx = printer.bind(doc, source);
      pprinter::CommandRef<> command = print_member(*membership, ctx);
      print_deferred_members(ctx);
      for (std::uint16_t i = 0; i < depth; ++i) command = doc.indent(command);
      auto engine = doc.make_printer();
      printed = engine->print(command, layout).text();
    }
    const std::size_t first = printed.find_first_not_of(" \t\r\n");
    printed.erase(0, first == std::string::npos ? printed.size() : first);
    if (blank_before && depth > 0) {
      const std::string prefix =
          layout.use_spaces ? std::string(std::size_t{depth} * layout.tab_width, ' ') : std::string(depth, '\t');
      printed.insert(0, prefix);
      replace_start = line_start;
    }
  } catch (const std::exception& e) {
    spdlog::warn("formatting failed ({}), no edit sent", e.what());
    return std::nullopt;
  }
  std::string changed = source;
  changed.replace(replace_start, replace_end - replace_start, printed);
  if (changed != source) {
    const BuiltText rebuilt = build_text_for_printing(changed, kerml);
    std::optional<std::string> difference;
    if (has_errors(rebuilt.diagnostics)) {
      difference = "the formatted text does not parse";
    } else {
      difference = compare_models(built.root(), rebuilt.root());
    }
    if (difference) {
      spdlog::warn("formatting would change the model ({}), no edit sent", *difference);
      return std::nullopt;
    }
  }
  auto text = text_document->lock_shared();
  if (text->version() != version || text->text() != source) return std::nullopt;
  const RangeUtf8 replaced{text->utf8_position_at(replace_start), text->utf8_position_at(replace_end)};
  return vorlan::ide::minimal_edit(*text, replaced, printed);
}

std::optional<vorlan::ide::TextEditUtf8> format_on_type(const BasicDocument& document, PositionUtf8 position,
                                                        const conf::Format& style) {
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (!root || root->child_count() == 0) return std::nullopt;
  const tree_sitter::Point first = root->child(0)->start_point();
  if (position.line < first.row || (position.line == first.row && position.character <= first.column)) {
    return std::nullopt;
  }
  return format_range(document, RangeUtf8{position, position}, style);
}

}  // namespace vorlan::sysml::ide
