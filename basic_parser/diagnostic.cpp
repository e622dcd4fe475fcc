#include "basic_parser/diagnostic.hpp"

#include <algorithm>

namespace vorlan {

std::string_view severity_label(DiagnosticSeverity severity) noexcept {
  switch (severity) {
    case DiagnosticSeverity::Error:
      return "error";
    case DiagnosticSeverity::Warning:
      return "warning";
    case DiagnosticSeverity::Information:
      return "information";
    case DiagnosticSeverity::Hint:
      return "hint";
  }
  return "unknown";
}

bool operator==(const DiagnosticRelatedInformation& a, const DiagnosticRelatedInformation& b) noexcept {
  return a.location.buffer() == b.location.buffer() && a.segment == b.segment && a.message == b.message &&
         a.depth == b.depth && a.dependency_kind == b.dependency_kind && a.document == b.document;
}

Diagnostic Diagnostic::with_message(DiagnosticArgs&& args, fmt::string_view format, fmt::format_args format_args) {
  // Format first: if it throws, nothing has been taken from `args`.
  std::string message = fmt::vformat(format, format_args);
  Diagnostic diagnostic;
  diagnostic.segment = resolve_segment(args.segment);
  diagnostic.code = args.code;
  diagnostic.message = std::move(message);
  diagnostic.severity = args.severity;
  diagnostic.tags = args.tags;
  diagnostic.code_description = args.code_description;
  diagnostic.source = args.source;
  diagnostic.related_information = std::move(args.related_information);
  args.related_information.clear();
  diagnostic.callback = std::move(args.callback);
  args.callback = nullptr;
  return diagnostic;
}

bool operator==(const Diagnostic& a, const Diagnostic& b) noexcept {
  return a.segment == b.segment && a.code == b.code && a.message == b.message && a.severity == b.severity &&
         a.tags == b.tags && a.code_description == b.code_description && a.source == b.source &&
         a.related_information == b.related_information;
}

bool no_failing_diagnostics(std::span<const Diagnostic> diagnostics, bool warnings_as_errors) noexcept {
  const unsigned threshold = 1U + (warnings_as_errors ? 1U : 0U);
  return std::all_of(diagnostics.begin(), diagnostics.end(), [threshold](const Diagnostic& d) {
    return static_cast<unsigned>(d.severity) > threshold;
  });
}

}  // namespace vorlan
