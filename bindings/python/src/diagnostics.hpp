// Diagnostics from Python: the records (`DiagnosticSeverity`,
// `DocumentSegment`, `DiagnosticRelatedInformation`, `CodeDescription`,
// `Diagnostic`) and the report (`DiagnosticContext`, `TreeDrawing`,
// `DiagnosticFormatOptions`, `format_diagnostics`), rendered by the same
// renderer as `vorlan check`.
#pragma once

#include <nanobind/nanobind.h>

#include "basic_parser/diagnostic.hpp"
#include "sequences.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// The context of a report: the source text and file name (Python `str`
/// objects, held, or none) and where related sources come from: `None`, a
/// callable of a `Url` returning `str` or `SharedMutex[TextDocument]`, or a
/// `TextDocuments` registry.
struct PyDiagnosticContext {
  nanobind::object source;
  nanobind::object filename;
  nanobind::object related_sources;
};

/// The span table of a native list of diagnostics owned by `Owner`, for
/// result classes that hand diagnostics out as views.
template <>
struct SpanElement<Diagnostic> {
  static nanobind::object to_python(const Diagnostic& value) {
    return nanobind::cast(Diagnostic(value), nanobind::rv_policy::move);
  }
  static bool load(nanobind::handle value, const Diagnostic*& out) {
    Diagnostic* loaded = nullptr;
    if (!nanobind::try_cast<Diagnostic*>(value, loaded, false) || loaded == nullptr) return false;
    out = loaded;
    return true;
  }
  static bool matches(const Diagnostic& stored, const Diagnostic& wanted) { return stored == wanted; }
  static constexpr bool has_text = false;
};

/// Registers on `module`, in this order: `DiagnosticSeverity`,
/// `DocumentSegment`, `DiagnosticRelatedInformation`, `DiagnosticContext`,
/// `TreeDrawing`, `DiagnosticFormatOptions`, `CodeDescription`,
/// `Diagnostic`, then the function `format_diagnostics`.
void bind_diagnostics(nanobind::module_& module);

}  // namespace vorlan::py
