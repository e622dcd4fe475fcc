#include "diagnostics.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nanobind/operators.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

#include "basic_parser/diagnostic_format.hpp"
#include "casters/all.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"
#include "text_documents.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

template <>
struct EnumText<DiagnosticSeverity> {
  static constexpr std::array<EnumEntry, 4> entries{{{"error", 1}, {"warning", 2}, {"information", 3}, {"hint", 4}}};
};

template <>
struct EnumText<TreeDrawing> {
  static constexpr std::array<EnumEntry, 3> entries{{{"No", 0}, {"Ascii", 1}, {"Unicode", 2}}};
};

namespace {

using Url = boost::urls::url;

/// The UTF-8 text of a `str`, whole; a lone surrogate raises the
/// interpreter's encoding error.
std::string_view utf8_view(nb::handle text) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return {data, static_cast<std::size_t>(size)};
}

nb::str str_of(std::string_view text) {
  PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
  if (decoded == nullptr) throw nb::python_error();
  return nb::steal<nb::str>(decoded);
}

/// A `str` argument or property value; anything else is `TypeError`.
nb::object require_str(nb::handle value, const char* what) {
  if (!PyUnicode_Check(value.ptr())) {
    PyErr_Format(PyExc_TypeError, "%s must be str, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  return nb::borrow(value);
}

/// Exactly `True` or `False`.
bool require_bool(nb::handle value, const char* what) {
  if (!PyBool_Check(value.ptr())) {
    PyErr_Format(PyExc_TypeError, "%s must be bool, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  return value.ptr() == Py_True;
}

std::uint8_t byte_value(nb::handle value, const char* what) {
  return static_cast<std::uint8_t>(unsigned_index(value, what, 255));
}

/// A one-byte underline: a `str` whose UTF-8 form is one byte.
char underline_of(nb::handle value) {
  if (PyUnicode_Check(value.ptr())) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
    if (data == nullptr) PyErr_Clear();
    if (data != nullptr && size == 1) return data[0];
  }
  PyErr_SetString(PyExc_TypeError, "underline must be a str of one byte in UTF-8");
  throw nb::python_error();
}

/// Takes a text document's shared lock under GIL rule 2: tried with the
/// GIL held; when a writer holds it, waited for with the GIL released. The
/// caller's own `with text.lock()` block already covers the read.
class ReadLock {
 public:
  explicit ReadLock(SharedMutexRef mutex) : mutex_(mutex), taken_(!held_exclusively_here(mutex_)) {
    if (taken_ && !mutex_.try_lock_shared()) {
      nb::gil_scoped_release release;
      mutex_.lock_shared();
    }
  }
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;
  ~ReadLock() {
    if (taken_) mutex_.unlock_shared();
  }

 private:
  SharedMutexRef mutex_;
  // False when the caller holds the lock already through `WriteLocked`.
  bool taken_;
};

/// The related-source hook of one `format_diagnostics` call. Runs on the
/// calling thread with the GIL held; Python errors propagate out of the
/// renderer, which then leaves its output untouched.
struct RelatedLookup {
  nb::handle related;

  void print_document(const shared_text_document_t& document, RelatedSourcePrinter& printer) const {
    ReadLock lock(document->mutex());
    printer(document->unsafe_get().text());
  }

  void operator()(const DiagnosticRelatedInformation& entry, RelatedSourcePrinter printer) const {
    if (related.is_none()) return;
    PyTextDocuments* registry = nullptr;
    if (nb::try_cast<PyTextDocuments*>(related, registry, false) && registry != nullptr) {
      std::optional<shared_text_document_t> found = registry->registry.find(entry.location);
      if (found) print_document(*found, printer);
      return;
    }
    nb::object result = related(nb::cast(Url(entry.location), nb::rv_policy::move));
    if (PyUnicode_Check(result.ptr())) {
      // `result` holds the text until the printer has returned.
      printer(utf8_view(result));
      return;
    }
    SharedMutexPtr* shared = nullptr;
    PyTextDocument* document = nullptr;
    if (nb::try_cast<SharedMutexPtr*>(result, shared, false) && shared != nullptr &&
        nb::try_cast<PyTextDocument*>(shared->data(), document, false) && document != nullptr) {
      print_document(document->holder, printer);
      return;
    }
    PyErr_Format(PyExc_TypeError, "related_sources must return str or SharedMutex[TextDocument], not %s",
                 Py_TYPE(result.ptr())->tp_name);
    throw nb::python_error();
  }
};

/// `None`, a callable or a `TextDocuments`; anything else is `TypeError`.
nb::object related_sources_of(nb::handle value) {
  if (value.is_none() || PyCallable_Check(value.ptr()) != 0) return nb::borrow(value);
  PyTextDocuments* registry = nullptr;
  if (nb::try_cast<PyTextDocuments*>(value, registry, false) && registry != nullptr) return nb::borrow(value);
  PyErr_Format(PyExc_TypeError, "related_sources must be callable, TextDocuments or None, not %s",
               Py_TYPE(value.ptr())->tp_name);
  throw nb::python_error();
}

/// The diagnostics of `errors`, copied: a list or tuple (any sequence but a
/// `str`) of `Diagnostic`.
std::vector<Diagnostic> diagnostics_of(nb::handle errors) {
  if (PyUnicode_Check(errors.ptr()) || PyBytes_Check(errors.ptr()) || PySequence_Check(errors.ptr()) == 0) {
    PyErr_Format(PyExc_TypeError, "errors must be a sequence of Diagnostic, not %s", Py_TYPE(errors.ptr())->tp_name);
    throw nb::python_error();
  }
  nb::object fast = nb::steal(PySequence_Fast(errors.ptr(), "errors must be a sequence of Diagnostic"));
  if (!fast.is_valid()) throw nb::python_error();
  const Py_ssize_t size = PySequence_Fast_GET_SIZE(fast.ptr());
  PyObject** items = PySequence_Fast_ITEMS(fast.ptr());
  std::vector<Diagnostic> out;
  out.reserve(static_cast<std::size_t>(size));
  for (Py_ssize_t i = 0; i < size; ++i) {
    Diagnostic* diagnostic = nullptr;
    if (!nb::try_cast<Diagnostic*>(nb::handle(items[i]), diagnostic, false) || diagnostic == nullptr) {
      PyErr_Format(PyExc_TypeError, "errors must hold only Diagnostic, not %s", Py_TYPE(items[i])->tp_name);
      throw nb::python_error();
    }
    out.push_back(*diagnostic);
  }
  return out;
}

nb::str format_list(nb::handle errors, const PyDiagnosticContext& context, const DiagnosticFormatOptions& options) {
  const std::vector<Diagnostic> diagnostics = diagnostics_of(errors);
  RelatedLookup lookup{context.related_sources};
  DiagnosticSource source;
  if (context.source.is_valid() && !context.source.is_none()) source.text = utf8_view(context.source);
  if (context.filename.is_valid() && !context.filename.is_none()) source.path = utf8_view(context.filename);
  if (!context.related_sources.is_none()) source.hook = RelatedSourceHook::from(lookup);
  // One buffer per thread, reused: large reports then cost no fresh pages
  // for the buffer, only for the result. A call inside a related-sources
  // callback (the same thread, nested) gets a buffer of its own.
  thread_local fmt::basic_memory_buffer<char, 500> shared_buffer;
  thread_local bool in_use = false;
  fmt::basic_memory_buffer<char, 500> nested_buffer;
  fmt::basic_memory_buffer<char, 500>& out = in_use ? nested_buffer : shared_buffer;
  const bool owner = !in_use;
  in_use = true;
  struct Release {
    bool owner;
    fmt::basic_memory_buffer<char, 500>& out;
    ~Release() {
      if (!owner) return;
      in_use = false;
      out.clear();
      // Keep at most 16 MiB between calls.
      if (out.capacity() > (std::size_t{16} << 20)) out = fmt::basic_memory_buffer<char, 500>();
    }
  } release{owner, out};
  out.clear();
  // A rendering with a snippet takes about three lines: reserving that once
  // spares the copies of a doubling buffer on large reports.
  if (!source.text.empty()) out.reserve(diagnostics.size() * 192);
  format_diagnostics(out, std::span<const Diagnostic>(diagnostics), source, options);
  return str_of(std::string_view(out.data(), out.size()));
}

std::span<const DiagnosticRelatedInformation> related_of(nb::handle owner) {
  return detail::owner_of<Diagnostic>(owner, "vorlan::Diagnostic").related_information;
}

void bind_segment(nb::module_& module) {
  nb::class_<DocumentSegment> cls(module, "DocumentSegment", "Utf-8 based segment into a source text document.");
  cls.def(
         "__init__",
         [](DocumentSegment* self, const RangeUtf8& range, nb::handle offset, nb::handle end) {
           new (self) DocumentSegment{range, unsigned_index(offset, "offset"), unsigned_index(end, "end")};
         },
         "range"_a = RangeUtf8{}, "offset"_a = 0, "end"_a = 0,
         nb::sig("def __init__(self, range: RangeUtf8 = RangeUtf8(), offset: int = 0, end: int = 0) -> None"))
      .def_rw("range", &DocumentSegment::range, "Text range of this segment")
      .def_prop_rw(
          "offset", [](const DocumentSegment& s) { return s.offset; },
          [](DocumentSegment& s, nb::handle v) { s.offset = unsigned_index(v, "offset"); },
          nb::for_setter(nb::sig("def offset(self, arg: int, /) -> None")), "Start byte of this segment")
      .def_prop_rw(
          "end", [](const DocumentSegment& s) { return s.end; },
          [](DocumentSegment& s, nb::handle v) { s.end = unsigned_index(v, "end"); },
          nb::for_setter(nb::sig("def end(self, arg: int, /) -> None")), "End byte of this segment")
      .def(nb::self == nb::self)
      .def(nb::self != nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = "vorlan::DocumentSegment";
}

void bind_related(nb::module_& module) {
  nb::class_<DiagnosticRelatedInformation> cls(
      module, "DiagnosticRelatedInformation",
      "Represents a related message and source code location for a diagnostic.\n\n"
      "It points to code locations that cause or relate to a diagnostic, for\n"
      "example when a symbol is duplicated in a scope.");
  cls.def(
         "__init__",
         [](DiagnosticRelatedInformation* self, const Url& uri, const DocumentSegment& segment, nb::handle message,
            nb::handle depth) {
           const std::string_view text = utf8_view(require_str(message, "message"));
           const std::uint8_t level = byte_value(depth, "depth");
           new (self) DiagnosticRelatedInformation{uri, segment, std::string(text), level, 0, {}};
         },
         "uri"_a, "segment"_a, "message"_a, "depth"_a = 0,
         nb::sig("def __init__(self, uri: Url, segment: DocumentSegment, message: str, depth: int = 0) -> None"))
      .def_rw("uri", &DiagnosticRelatedInformation::location, "URI of the document this information applies to")
      .def_rw("segment", &DiagnosticRelatedInformation::segment,
              "The segment at which the message applies, offsets are in UTF-8 characters")
      .def_prop_rw(
          "message", [](const DiagnosticRelatedInformation& r) { return str_of(r.message); },
          [](DiagnosticRelatedInformation& r, nb::handle v) { r.message = utf8_view(require_str(v, "message")); },
          nb::for_setter(nb::sig("def message(self, arg: str, /) -> None")), "The diagnostic's message.")
      .def_prop_rw(
          "depth", [](const DiagnosticRelatedInformation& r) { return r.depth; },
          [](DiagnosticRelatedInformation& r, nb::handle v) { r.depth = byte_value(v, "depth"); },
          nb::for_setter(nb::sig("def depth(self, arg: int, /) -> None")),
          "Nesting level of the related information, may be used to indent the printed message")
      .def(nb::self == nb::self)
      .def(nb::self != nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = "vorlan::DiagnosticRelatedInformation";
}

// The cyclic collector's view of a context: its callable may refer back.
int context_traverse(PyObject* self, visitproc visit, void* arg) {
  Py_VISIT(Py_TYPE(self));
  if (!nb::inst_ready(nb::handle(self))) return 0;
  const PyDiagnosticContext& c = *nb::inst_ptr<PyDiagnosticContext>(nb::handle(self));
  Py_VISIT(c.related_sources.ptr());
  return 0;
}

int context_clear(PyObject* self) {
  if (!nb::inst_ready(nb::handle(self))) return 0;
  PyDiagnosticContext& c = *nb::inst_ptr<PyDiagnosticContext>(nb::handle(self));
  nb::object related = std::exchange(c.related_sources, nb::none());
  return 0;
}

PyType_Slot context_slots[] = {{Py_tp_traverse, reinterpret_cast<void*>(context_traverse)},
                               {Py_tp_clear, reinterpret_cast<void*>(context_clear)},
                               {0, nullptr}};

void bind_context(nb::module_& module) {
  nb::class_<PyDiagnosticContext> cls(module, "DiagnosticContext", nb::type_slots(context_slots),
                                      "Additional diagnostics context information for formatting.");
  cls.def(
         "__init__",
         [](PyDiagnosticContext* self, nb::handle source, nb::handle filename, nb::handle related) {
           nb::object s = require_str(source, "source");
           nb::object f = require_str(filename, "filename");
           nb::object r = related_sources_of(related);
           new (self) PyDiagnosticContext{std::move(s), std::move(f), std::move(r)};
         },
         "source"_a = "", "filename"_a = "", "related_sources"_a.none() = nb::none(),
         nb::sig("def __init__(self, source: str = '', filename: str = '', related_sources: "
                 "collections.abc.Callable[[Url], str | SharedMutex[TextDocument]] | TextDocuments | None = None) "
                 "-> None"))
      .def_prop_rw(
          "source", [](const PyDiagnosticContext& c) { return c.source; },
          [](PyDiagnosticContext& c, nb::handle v) { c.source = require_str(v, "source"); },
          nb::for_setter(nb::sig("def source(self, arg: str, /) -> None")),
          "The source text of the document diagnostics apply to.")
      .def_prop_rw(
          "filename", [](const PyDiagnosticContext& c) { return c.filename; },
          [](PyDiagnosticContext& c, nb::handle v) { c.filename = require_str(v, "filename"); },
          nb::for_setter(nb::sig("def filename(self, arg: str, /) -> None")),
          "The filename of the document diagnostics apply to.")
      .def_prop_rw(
          "related_sources", [](const PyDiagnosticContext& c) { return c.related_sources; },
          [](PyDiagnosticContext& c, nb::handle v) { c.related_sources = related_sources_of(v); },
          nb::for_setter(nb::arg("arg").none()),
          "Additional sources for printing related information snippets from external documents");
  cls.attr("__cpp_name__") = "vorlan::py::PyDiagnosticContext";
}

void bind_format_options(nb::module_& module) {
  nb::class_<DiagnosticFormatOptions> cls(module, "DiagnosticFormatOptions", "Diagnostic formatting style options");
  cls.def(
         "__init__",
         [](DiagnosticFormatOptions* self, nb::handle indent, nb::handle tab_size, nb::handle underline,
            nb::handle colours, TreeDrawing draw_tree) {
           DiagnosticFormatOptions options;
           options.indent = byte_value(indent, "indent");
           options.tab_size = byte_value(tab_size, "tab_size");
           options.underline = underline_of(underline);
           options.set_colours(require_bool(colours, "colours"));
           options.set_draw_tree(draw_tree);
           new (self) DiagnosticFormatOptions(options);
         },
         "indent"_a = 0, "tab_size"_a = 4, "underline"_a = "^", "colours"_a = false, "draw_tree"_a = TreeDrawing::No,
         nb::sig("def __init__(self, indent: int = 0, tab_size: int = 4, underline: str = '^', colours: bool = False, "
                 "draw_tree: TreeDrawing = TreeDrawing.No) -> None"))
      .def_prop_rw(
          "indent", [](const DiagnosticFormatOptions& o) { return o.indent; },
          [](DiagnosticFormatOptions& o, nb::handle v) { o.indent = byte_value(v, "indent"); },
          nb::for_setter(nb::sig("def indent(self, arg: int, /) -> None")),
          "Number of indentations to apply to the message (``indent * tab_size``)")
      .def_prop_rw(
          "tab_size", [](const DiagnosticFormatOptions& o) { return o.tab_size; },
          [](DiagnosticFormatOptions& o, nb::handle v) { o.tab_size = byte_value(v, "tab_size"); },
          nb::for_setter(nb::sig("def tab_size(self, arg: int, /) -> None")), "Tab size in spaces")
      .def_prop_rw(
          "underline", [](const DiagnosticFormatOptions& o) { return std::string(1, o.underline); },
          [](DiagnosticFormatOptions& o, nb::handle v) { o.underline = underline_of(v); },
          nb::for_setter(nb::sig("def underline(self, arg: str, /) -> None")),
          "Underline character used to highlight snippets diagnostics apply to")
      .def_prop_rw(
          "colours", [](const DiagnosticFormatOptions& o) { return o.colours(); },
          [](DiagnosticFormatOptions& o, nb::handle v) { o.set_colours(require_bool(v, "colours")); },
          nb::for_setter(nb::sig("def colours(self, arg: bool, /) -> None")),
          "Wether to format diagnostics with coloured output")
      .def_prop_rw(
          "draw_tree", [](const DiagnosticFormatOptions& o) { return o.draw_tree(); },
          [](DiagnosticFormatOptions& o, TreeDrawing drawing) { o.set_draw_tree(drawing); },
          "Wether to insert tree branch glyphs to related information");
  cls.attr("__cpp_name__") = "vorlan::DiagnosticFormatOptions";
}

void bind_code_description(nb::module_& module) {
  nb::class_<CodeDescription> cls(module, "CodeDescription", "Structure to capture a description for an error code.");
  cls.def(
         "__init__", [](CodeDescription* self, const StringID& href) { new (self) CodeDescription{href}; }, "href"_a)
      .def_rw("href", &CodeDescription::href, "An URI to open with more information about the diagnostic error.")
      .def(nb::self == nb::self)
      .def(nb::self != nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = "vorlan::CodeDescription";
}

void bind_diagnostic(nb::module_& module) {
  nb::class_<Diagnostic> cls(module, "Diagnostic",
                             "LSP compatible diagnostic structure.\n\n"
                             "It does not capture the source document the diagnostic applies to, which is\n"
                             "expected to be contextual and available without duplication.");
  cls.def(
         "__init__",
         [](Diagnostic* self, const DocumentSegment& segment, const StringID& code, nb::handle message,
            DiagnosticSeverity severity) {
           const std::string_view text = utf8_view(require_str(message, "message"));
           Diagnostic* d = new (self) Diagnostic{};
           d->segment = segment;
           d->code = code;
           d->message = text;
           d->severity = severity;
         },
         "segment"_a, "code"_a, "message"_a, "severity"_a = DiagnosticSeverity::Error,
         nb::sig("def __init__(self, segment: DocumentSegment, code: str, message: str, severity: DiagnosticSeverity "
                 "= DiagnosticSeverity.Error) -> None"))
      .def_rw("segment", &Diagnostic::segment,
              "The segment at which the message applies, offsets are in UTF-8 characters")
      .def_prop_rw(
          "code", [](const Diagnostic& d) { return str_of(code_text(d.code)); },
          [](Diagnostic& d, const StringID& code) { d.code = code; },
          "The diagnostic's code, which usually appear in the user interface.")
      .def_prop_rw(
          "message", [](const Diagnostic& d) { return str_of(d.message); },
          [](Diagnostic& d, nb::handle v) { d.message = utf8_view(require_str(v, "message")); },
          nb::for_setter(nb::sig("def message(self, arg: str, /) -> None")),
          "The diagnostic's message. It usually appears in the user interface")
      .def_rw("severity", &Diagnostic::severity, "The diagnostic's severity.")
      .def_prop_rw(
          "is_unnecessary", [](const Diagnostic& d) { return static_cast<bool>(d.tags.is_unnecessary); },
          [](Diagnostic& d, nb::handle v) { d.tags.is_unnecessary = require_bool(v, "is_unnecessary"); },
          nb::for_setter(nb::sig("def is_unnecessary(self, arg: bool, /) -> None")), "Unused or unnecessary code.")
      .def_prop_rw(
          "is_deprecated", [](const Diagnostic& d) { return static_cast<bool>(d.tags.is_deprecated); },
          [](Diagnostic& d, nb::handle v) { d.tags.is_deprecated = require_bool(v, "is_deprecated"); },
          nb::for_setter(nb::sig("def is_deprecated(self, arg: bool, /) -> None")), "Deprecated or obsolete code.")
      .def_prop_rw(
          "code_description", [](const Diagnostic& d) { return d.code_description; },
          [](Diagnostic& d, std::optional<CodeDescription> v) { d.code_description = std::move(v); },
          nb::for_setter(nb::arg("arg").none()),
          "An optional property to describe the error code.\n\nRequires the code field (above) to be present/not null.")
      .def_prop_rw(
          "source", [](const Diagnostic& d) { return d.source; },
          [](Diagnostic& d, std::optional<StringID> v) { d.source = std::move(v); },
          nb::for_setter(nb::arg("arg").none()),
          "A human-readable string describing the source of this diagnostic, e.g. 'typescript' or 'super lint'.\n\n"
          "It usually appears in the user interface.");
  def_span_property(cls, "related_information",
                    span_table<Diagnostic, DiagnosticRelatedInformation, &related_of>(),
                    "An array of related diagnostic information.\n\n"
                    "When symbol names within a scope collide, all definitions can be marked\n"
                    "through it.");
  vtables::check_table_types(span_table<Diagnostic, DiagnosticRelatedInformation, &related_of>()->head,
                    VORLAN_PY_STATIC_TYPE(vorlan::Diagnostic), VORLAN_PY_STATIC_TYPE(vorlan::DiagnosticRelatedInformation));
  cls.def(
         "append_related_information",
         [](Diagnostic& d, const DiagnosticRelatedInformation& info) { d.related_information.push_back(info); },
         "Append new related diagnostic information.")
      .def("__str__", [](const Diagnostic& d) { return str_of(diagnostic_line(d)); })
      .def(nb::self == nb::self)
      .def(nb::self != nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = "vorlan::Diagnostic";
}

}  // namespace

void bind_diagnostics(nb::module_& module) {
  bind_enum<DiagnosticSeverity>(module, "DiagnosticSeverity", "The severity of the diagnostic", EnumKind::Integer);
  bind_segment(module);
  bind_related(module);
  bind_context(module);
  nb::object drawing = bind_enum<TreeDrawing>(
      module, "TreeDrawing", "Kind of glyphs to insert when formatting related information tree", EnumKind::Plain);
  bind_format_options(module);
  bind_code_description(module);
  bind_diagnostic(module);

  // The defaults are made once, at registration.
  nb::object default_context = nb::cast(PyDiagnosticContext{nb::none(), nb::none(), nb::none()}, nb::rv_policy::move);
  nb::object default_options = nb::cast(DiagnosticFormatOptions{}, nb::rv_policy::move);
  module.def(
      "format_diagnostics",
      [](nb::handle errors, const PyDiagnosticContext& context, const DiagnosticFormatOptions& options) {
        return format_list(errors, context, options);
      },
      "errors"_a, nb::arg("context") = default_context, nb::arg("options") = default_options,
      nb::sig("def format_diagnostics(errors: collections.abc.Sequence[Diagnostic], context: DiagnosticContext = "
              "DiagnosticContext(), options: DiagnosticFormatOptions = DiagnosticFormatOptions()) -> str"),
      "Format diagnostics to string.\n\n"
      "``context`` adds contextual information such as source snippets, and\n"
      "``options`` control how the diagnostics are formatted. The output is subject\n"
      "to change in future releases.");
  (void)drawing;
}

}  // namespace vorlan::py
