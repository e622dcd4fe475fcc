#include "basic_parser/diagnostic_reporter.hpp"

#include <cstdio>

namespace vorlan {
namespace {

void print_to_stdout(void*, const DiagnosticSource& source, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
  const Diagnostic diagnostic = Diagnostic::with_message(std::move(args), format, format_args);
  // Rendered in full before the one write, so concurrent builds never
  // interleave inside a diagnostic.
  fmt::basic_memory_buffer<char, 500> out;
  format_diagnostic(out, print_view(diagnostic, source, default_format_options));
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stdout);
}

void append_to_vector(void* user, const DiagnosticSource&, DiagnosticArgs&& args, fmt::string_view format,
                      fmt::format_args format_args) {
  static_cast<std::vector<Diagnostic>*>(user)->push_back(Diagnostic::with_message(std::move(args), format, format_args));
}

void discard(void*, const DiagnosticSource&, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {}

}  // namespace

DiagnosticReporter default_reporter() noexcept { return {nullptr, &print_to_stdout}; }

DiagnosticReporter collecting_reporter(std::vector<Diagnostic>& sink) noexcept { return {&sink, &append_to_vector}; }

DiagnosticReporter discarding_reporter() noexcept { return {nullptr, &discard}; }

}  // namespace vorlan
