// Reporters: where a builder's diagnostics go. The source-file builder and
// the language builders never keep diagnostics; they fill `DiagnosticArgs`
// and hand them, with a format string and its arguments, to the reporter
// chosen by whoever runs the build. The reporter formats the message itself
// (usually through `Diagnostic::with_message`) and decides what becomes of
// the diagnostic: printed, collected, or dropped.
#pragma once

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/diagnostic_format.hpp"

namespace vorlan {

/// Receives, in order: the user data, the source context of the document
/// being built, the arguments (the reporter may move from them; the caller
/// destroys them afterwards), the format string and its arguments.
using DiagnosticReporterFn = void (*)(void* user, const DiagnosticSource& source, DiagnosticArgs&& args,
                                      fmt::string_view format, fmt::format_args format_args);

/// A non-owning reporter of two words: user data and callback. Copy it
/// freely; whatever the user data points to must outlive every call.
struct DiagnosticReporter {
  void* user = nullptr;
  DiagnosticReporterFn callback = nullptr;

  void operator()(const DiagnosticSource& source, DiagnosticArgs&& args, fmt::string_view format,
                  fmt::format_args format_args) const {
    callback(user, source, std::move(args), format, format_args);
  }

  friend bool operator==(const DiagnosticReporter&, const DiagnosticReporter&) = default;
};

/// Prints each diagnostic, rendered with source underlining and
/// `default_format_options`, to standard output followed by a line feed.
/// The builders' reporter unless a build chooses another.
[[nodiscard]] DiagnosticReporter default_reporter() noexcept;

/// Appends each diagnostic to `sink`, which must outlive the reporter's use.
[[nodiscard]] DiagnosticReporter collecting_reporter(std::vector<Diagnostic>& sink) noexcept;

/// Keeps nothing.
[[nodiscard]] DiagnosticReporter discarding_reporter() noexcept;

/// Hands one diagnostic to a reporter: the call a builder makes.
template <typename... Args>
void report(const DiagnosticReporter& reporter, const DiagnosticSource& source, DiagnosticArgs&& args,
            fmt::format_string<Args...> format, Args&&... format_args) {
  reporter(source, std::move(args), format, fmt::make_format_args(format_args...));
}

}  // namespace vorlan
