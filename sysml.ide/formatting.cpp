#include "sysml.ide/formatting.hpp"

#include <exception>
#include <string>

#include <spdlog/spdlog.h>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"
#include "sysml.printer/printer.hpp"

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

}  // namespace vorlan::sysml::ide
