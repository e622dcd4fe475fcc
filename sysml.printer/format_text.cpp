#include "sysml.printer/format_text.hpp"

#include <stdexcept>

#include "basic_parser/diagnostic_reporter.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

const Element& BuiltText::root() const {
  return static_cast<const Element&>(*basic_document().root_node());
}

BuiltText build_text_for_printing(std::string_view text, bool kerml, const tree_sitter::Tree* tree) {
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(diagnostics);
  options.attach_comments = true;
  SharedModelDocument document = build_model_from_text(text, kerml, options, tree);
  return BuiltText{std::move(document), std::move(diagnostics)};
}

pprinter::PrinterConfig layout_of(const conf::Format& format) {
  pprinter::PrinterConfig layout;
  layout.line_width = static_cast<std::uint32_t>(format.line_width);
  layout.tab_width = static_cast<std::uint16_t>(format.tab_width.value_or(4));
  layout.use_spaces = !format.tabs.value_or(false);
  layout.add_final_newline = true;
  return layout;
}

std::string format_text(std::string_view text, bool kerml, const conf::Format& format, bool force_formatting) {
  const BuiltText built = build_text_for_printing(text, kerml);
  for (const Diagnostic& diagnostic : built.diagnostics) {
    if (diagnostic.severity == DiagnosticSeverity::Error) {
      throw std::runtime_error(fmt::format("Cannot format a text with errors: {}", diagnostic.message));
    }
  }
  ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML,
                       ModelPrinterConfig{.force_formatting = force_formatting, .format = format});
  return print_to_string(built.root(), printer, layout_of(format));
}

}  // namespace vorlan::sysml
