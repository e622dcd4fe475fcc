#include "text_documents.hpp"

#include <array>
#include <span>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nanobind/operators.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "casters/all.hpp"
#include "protocol/protocol_records.hpp"
#include "shared/enums.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

nb::object share(shared_text_document_t holder) {
  const SharedMutexRef mutex = holder->mutex();
  nb::object document = nb::cast(PyTextDocument{holder}, nb::rv_policy::move);
  return nb::cast(SharedMutexPtr(std::move(holder), std::move(document), mutex), nb::rv_policy::move);
}

namespace {

using Url = boost::urls::url;

template <typename Tag>
struct Names;
template <>
struct Names<Utf8Tag> {
  static constexpr const char* suffix = "Utf8";
  static constexpr const char* label = "Utf-8";
  static constexpr const char* tag = "Utf8Tag";
};
template <>
struct Names<Utf16Tag> {
  static constexpr const char* suffix = "Utf16";
  static constexpr const char* label = "Utf-16";
  static constexpr const char* tag = "Utf16Tag";
};
template <>
struct Names<Utf32Tag> {
  static constexpr const char* suffix = "Utf32";
  static constexpr const char* label = "Utf-32";
  static constexpr const char* tag = "Utf32Tag";
};

/// Class names and docstrings outlive the registration: nanobind keeps the
/// pointers it is given for names.
const char* keep(std::string text) {
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(std::move(text)));
  return texts.back()->c_str();
}

template <typename Tag>
void bind_position(nb::module_& module) {
  using P = Position<Tag>;
  using N = Names<Tag>;
  nb::class_<P> cls(module, keep(fmt::format("Position{}", N::suffix)),
                    keep(fmt::format("{} based text position", N::label)));
  cls.def(nb::init<>())
      .def(
          "__init__",
          [](P* self, nb::handle line, nb::handle character) {
            new (self) P{unsigned_index(line, "line"), unsigned_index(character, "character")};
          },
          "line"_a = 0, "character"_a = 0, nb::sig("def __init__(self, line: int = 0, character: int = 0) -> None"))
      .def_prop_rw(
          "line", [](const P& p) { return p.line; }, [](P& p, nb::handle v) { p.line = unsigned_index(v, "line"); },
          nb::for_setter(nb::sig("def line(self, arg: int, /) -> None")), "Line number")
      .def_prop_rw(
          "character", [](const P& p) { return p.character; },
          [](P& p, nb::handle v) { p.character = unsigned_index(v, "character"); },
          nb::for_setter(nb::sig("def character(self, arg: int, /) -> None")), "Character number")
      .def("__str__", [](const P& p) { return fmt::format("{:#?}", p); })
      .def(nb::self == nb::self)
      .def(nb::self != nb::self)
      .def(nb::self < nb::self)
      .def(nb::self <= nb::self)
      .def(nb::self > nb::self)
      .def(nb::self >= nb::self);
  // Mutable and equal by value: not hashable (an identity hash would
  // disagree with equality).
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = fmt::format("vorlan::Position<{}>", N::tag);
}

template <typename Tag>
void bind_range(nb::module_& module) {
  using R = Range<Tag>;
  using N = Names<Tag>;
  nb::class_<R> cls(module, keep(fmt::format("Range{}", N::suffix)), keep(fmt::format("{} based text range", N::label)));
  cls.def(nb::init<Position<Tag>, Position<Tag>>(), "start"_a, "end"_a)
      .def_rw("start", &R::start, "Start position of this range")
      .def_rw("end", &R::end, "End position of this range")
      .def("__str__", [](const R& r) { return fmt::format("{:#?}", r); })
      .def(nb::self == nb::self)
      .def(nb::self != nb::self);
  cls.attr("__hash__") = nb::none();
  cls.attr("__cpp_name__") = fmt::format("vorlan::Range<{}>", N::tag);
}

template <typename Tag>
void bind_edit(nb::module_& module) {
  using E = PyTextDocumentEdit<Tag>;
  using N = Names<Tag>;
  nb::class_<E> cls(module, keep(fmt::format("TextDocumentEdit{}", N::suffix)),
                    keep(fmt::format("{} based text edit", N::label)));
  cls.def(nb::init<nb::str, std::optional<Range<Tag>>>(), "text"_a, "range"_a.none() = nb::none())
      .def_prop_rw(
          "text", [](const E& e) { return e.text; }, [](E& e, nb::str text) { e.text = std::move(text); },
          "The string to be inserted.\n\nFor delete operations use an empty string.")
      .def_prop_rw(
          "range",
          [](E& e) -> std::optional<Range<Tag>>& { return e.range; },
          [](E& e, std::optional<Range<Tag>> range) { e.range = range; },
          nb::for_getter(nb::rv_policy::reference_internal), nb::for_setter(nb::arg("arg").none()),
          "The range of the text document to be manipulated.\n\n"
          "An insertion uses a range with ``start == end``; ``None`` applies the edit\n"
          "to the whole document.");
  cls.attr("__cpp_name__") = fmt::format("vorlan::py::PyTextDocumentEdit<vorlan::{}>", N::tag);
}

/// The UTF-8 text of a `str`, whole (NULs included).
std::string_view utf8_of(const nb::str& text) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return {data, static_cast<std::size_t>(size)};
}

/// A `str` of UTF-8 text; bytes that are not UTF-8 raise the interpreter's
/// decoding error.
nb::str str_of(std::string_view text) {
  PyObject* decoded = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), nullptr);
  if (decoded == nullptr) throw nb::python_error();
  return nb::steal<nb::str>(decoded);
}

TextDocumentData make_data(const Url& url, const StringID& language, const nb::str& content, nb::handle version) {
  TextDocumentData data;
  data.url = url;
  data.language = language;
  data.version = unsigned_index(version, "version");
  data.content = std::pmr::string(utf8_of(content));
  return data;
}

/// Native edits viewing the held strings: every edit is converted before
/// any is applied, so a string without a UTF-8 form changes nothing.
std::vector<TextDocumentEditUtf8> native_edits(nb::handle changes) {
  if (PyUnicode_Check(changes.ptr()) || PySequence_Check(changes.ptr()) == 0) {
    PyErr_Format(PyExc_TypeError, "changes must be a sequence of TextDocumentEditUtf8, not %s",
                 Py_TYPE(changes.ptr())->tp_name);
    throw nb::python_error();
  }
  std::vector<TextDocumentEditUtf8> edits;
  for (nb::handle item : nb::borrow<nb::sequence>(changes)) {
    PyTextDocumentEdit<Utf8Tag>* edit = nullptr;
    if (!nb::try_cast<PyTextDocumentEdit<Utf8Tag>*>(item, edit) || edit == nullptr) {
      PyErr_Format(PyExc_TypeError, "changes must hold only TextDocumentEditUtf8, not %s",
                   Py_TYPE(item.ptr())->tp_name);
      throw nb::python_error();
    }
    edits.push_back(TextDocumentEditUtf8{edit->utf8(), edit->range});
  }
  return edits;
}


void bind_data(nb::module_& module) {
  nb::class_<TextDocumentData>(module, "TextDocumentData", "Data used to initialize new text documents with.")
      .def(
          "__init__",
          [](TextDocumentData* self, const Url& url, const StringID& language, const nb::str& content,
             nb::handle version) { new (self) TextDocumentData(make_data(url, language, content, version)); },
          "url"_a, "language"_a, "content"_a, "version"_a = 0,
          nb::sig("def __init__(self, url: Url, language: str, content: str, version: int = 0) -> None"))
      .def_rw("url", &TextDocumentData::url,
              "Location of the text document.\n\nOnce set, it cannot be changed.")
      .def_rw("language", &TextDocumentData::language,
              "Language identifier of the text document, e.g. ``sysml``.\n\nOnce set, it cannot be changed.")
      .def_prop_rw(
          "content", [](const TextDocumentData& d) { return str_of(d.content); },
          [](TextDocumentData& d, const nb::str& text) { d.content = std::pmr::string(utf8_of(text)); },
          "The actual contents of the text document, e.g. file contents.\n\n"
          "Once set, it can only be modified by edits.")
      .def_prop_rw(
          "version", [](const TextDocumentData& d) { return d.version; },
          [](TextDocumentData& d, nb::handle v) { d.version = unsigned_index(v, "version"); },
          "Initial version of the text document.\n\nThe version cheaply tracks the edits.");

  nb::class_<PartialTextDocumentData>(
      module, "PartialTextDocumentData",
      "A subset of ``TextDocumentData`` for opening a new text document when one was not found")
      .def(
          "__init__",
          [](PartialTextDocumentData* self, const nb::str& content, nb::handle version) {
            new (self) PartialTextDocumentData{unsigned_index(version, "version"), std::pmr::string(utf8_of(content)),
                                               nullptr};
          },
          "content"_a, "version"_a = 0, nb::sig("def __init__(self, content: str, version: int = 0) -> None"))
      .def_prop_rw(
          "content", [](const PartialTextDocumentData& d) { return str_of(d.content); },
          [](PartialTextDocumentData& d, const nb::str& text) { d.content = std::pmr::string(utf8_of(text)); },
          "Source text contents")
      .def_prop_rw(
          "version", [](const PartialTextDocumentData& d) { return d.version; },
          [](PartialTextDocumentData& d, nb::handle v) { d.version = unsigned_index(v, "version"); },
          "Initial version number");
}

template <typename Tag>
void bind_conversions(nb::class_<PyTextDocument>& cls) {
  using N = Names<Tag>;
  cls.def(
      "get_text", [](const PyTextDocument& d, const Range<Tag>& range) { return str_of(d.get().get_text(range)); },
      "range"_a, keep(fmt::format("Get text corresponding to the given {} range.", N::label)));
  cls.def(
      "offset_at", [](const PyTextDocument& d, const Position<Tag>& position) { return d.get().offset_at(position); },
      "position"_a, keep(fmt::format("Get byte offset at {} position.", N::label)));
}

void bind_document(nb::module_& module) {
  nb::class_<PyTextDocument> cls(module, "TextDocument",
                                 "A basic text document that holds source text and converts between\n"
                                 "encoded text positions and byte offsets.\n\n"
                                 "The only way to update its contents is ``update``.");
  constexpr const char* st_doc = "Create an empty ``TextDocument`` for single-threaded applications";
  constexpr const char* mt_doc = "Create an empty ``TextDocument`` for multi-threaded applications";
  constexpr const char* shared_sig = "SharedMutex[TextDocument]";
  cls.def_static("create_st", [] { return share(TextDocument::create_st()); },
                 nb::sig(keep(fmt::format("def create_st() -> {}", shared_sig))), st_doc)
      .def_static(
          "create_st",
          [](const Url& url, const StringID& language, const nb::str& content, nb::handle version) {
            return share(TextDocument::create_st(make_data(url, language, content, version)));
          },
          "url"_a, "language"_a, "content"_a, "version"_a = 0,
          nb::sig(keep(fmt::format("def create_st(url: Url, language: str, content: str, version: int = 0) -> {}",
                                   shared_sig))),
          st_doc)
      .def_static("create_mt", [] { return share(TextDocument::create_mt()); },
                  nb::sig(keep(fmt::format("def create_mt() -> {}", shared_sig))), mt_doc)
      .def_static(
          "create_mt",
          [](const Url& url, const StringID& language, const nb::str& content, nb::handle version) {
            return share(TextDocument::create_mt(make_data(url, language, content, version)));
          },
          "url"_a, "language"_a, "content"_a, "version"_a = 0,
          nb::sig(keep(fmt::format("def create_mt(url: Url, language: str, content: str, version: int = 0) -> {}",
                                   shared_sig))),
          mt_doc)
      .def_prop_ro(
          "url", [](const PyTextDocument& d) -> const Url& { return d.get().url(); }, nb::rv_policy::reference_internal,
          "Location this text corresponds to.")
      .def_prop_ro(
          "language_id", [](const PyTextDocument& d) { return d.get().language_id(); },
          "Language identifier of this text document.")
      .def_prop_ro(
          "version", [](const PyTextDocument& d) { return d.get().version(); }, "Current version of this text document.")
      .def_prop_ro(
          "text", [](const PyTextDocument& d) { return str_of(d.get().text()); }, "Full source of this text document.")
      .def_prop_ro(
          "line_count", [](const PyTextDocument& d) { return d.get().line_count(); },
          "Number of lines in this text document.");
  bind_conversions<Utf8Tag>(cls);
  bind_conversions<Utf16Tag>(cls);
  bind_conversions<Utf32Tag>(cls);
  cls.def(
         "utf8_position_at", [](const PyTextDocument& d, std::uint64_t offset) { return d.get().utf8_position_at(offset); },
         "offset"_a, "Get Utf-8 position at the given byte offset.")
      .def(
          "utf16_position_at",
          [](const PyTextDocument& d, std::uint64_t offset) { return d.get().utf16_position_at(offset); }, "offset"_a,
          "Get Utf-16 position at the given byte offset.")
      .def(
          "utf32_position_at",
          [](const PyTextDocument& d, std::uint64_t offset) { return d.get().utf32_position_at(offset); }, "offset"_a,
          "Get Utf-32 position at the given byte offset.")
      .def(
          "update",
          [](const PyTextDocument& d, nb::handle changes, nb::handle version) {
            const std::vector<TextDocumentEditUtf8> edits = native_edits(changes);
            std::optional<std::uint64_t> target;
            if (!version.is_none()) target = unsigned_index(version, "version");
            d.get().update(std::span<const TextDocumentEditUtf8>(edits), target);
          },
          "changes"_a, "version"_a.none() = nb::none(),
          nb::sig("def update(self, changes: collections.abc.Sequence[TextDocumentEditUtf8], version: int | None = "
                  "None) -> None"),
          "Apply edits to the ``contents`` of this text documents.\n\n"
          "Updates the version to ``version`` when given, else increments the existing one.");
}

/// `TextEdit` as Python sees it: a UTF-8 range and the new text.
struct PyTextEdit {
  RangeUtf8 range;
  std::string new_text;
};

void bind_text_edit(nb::module_& module) {
  nb::class_<PyTextEdit>(module, "TextEdit", "A textual edit applicable to a text document.")
      .def_prop_rw(
          "range", [](const PyTextEdit& e) { return e.range; }, [](PyTextEdit& e, const RangeUtf8& r) { e.range = r; },
          "The range of the text document to be manipulated.\n\nAn insertion uses a range with ``start == end``.")
      .def_prop_rw(
          "new_text", [](const PyTextEdit& e) { return str_of(e.new_text); },
          [](PyTextEdit& e, const nb::str& text) { e.new_text = std::string(utf8_of(text)); },
          "The string to be inserted.\n\nFor delete operations use an empty string.");
}

std::vector<std::pair<Url, shared_text_document_t>> entries_of(const TextDocuments& registry) {
  std::vector<std::pair<Url, shared_text_document_t>> entries;
  registry.visit([&](const Url& url, const shared_text_document_t& document) { entries.emplace_back(url, document); });
  return entries;
}

nb::callable visitor_of(nb::handle visitor) {
  if (!PyCallable_Check(visitor.ptr())) {
    PyErr_Format(PyExc_TypeError, "visitor must be callable, not %s", Py_TYPE(visitor.ptr())->tp_name);
    throw nb::python_error();
  }
  return nb::borrow<nb::callable>(visitor);
}

void bind_registry(nb::module_& module) {
  constexpr const char* shared_sig = "SharedMutex[TextDocument]";
  nb::class_<PyTextDocuments> cls(module, "TextDocuments", "A thread-safe registry for ``TextDocuments``.");
  cls.def_static("create_st", [] { return PyTextDocuments{TextDocuments::create_st()}; },
                 "Create ``TextDocuments`` for single-threaded applications")
      .def_static("create_mt", [] { return PyTextDocuments{TextDocuments::create_mt()}; },
                  "Create ``TextDocuments`` for multi-threaded applications")
      .def(
          "__getitem__",
          [](const PyTextDocuments& self, const Url& url) {
            auto found = self.registry.find(url);
            if (!found) {
              const std::string message = fmt::format("Invalid key '{}'", std::string_view(url.buffer()));
              throw nb::key_error(message.c_str());
            }
            return share(std::move(*found));
          },
          "url"_a, nb::sig(keep(fmt::format("def __getitem__(self, url: Url) -> {}", shared_sig))))
      .def(
          "visit_documents",
          [](const PyTextDocuments& self, nb::handle visitor) {
            nb::callable call = visitor_of(visitor);
            for (auto& [url, document] : entries_of(self.registry)) call(share(std::move(document)));
          },
          "visitor"_a.none(),
          nb::sig(keep(fmt::format("def visit_documents(self, visitor: collections.abc.Callable[[{}], None]) -> None",
                                   shared_sig))),
          "Visit all text documents in the registry.")
      .def(
          "visit_urls",
          [](const PyTextDocuments& self, nb::handle visitor) {
            nb::callable call = visitor_of(visitor);
            for (auto& [url, document] : entries_of(self.registry)) call(nb::cast(std::move(url), nb::rv_policy::move));
          },
          "visitor"_a.none(), nb::sig("def visit_urls(self, visitor: collections.abc.Callable[[Url], None]) -> None"),
          "Visit all reachable urls in the registry.")
      .def(
          "visit",
          [](const PyTextDocuments& self, nb::handle visitor) {
            nb::callable call = visitor_of(visitor);
            for (auto& [url, document] : entries_of(self.registry)) {
              call(nb::cast(std::move(url), nb::rv_policy::move), share(std::move(document)));
            }
          },
          "visitor"_a.none(),
          nb::sig(keep(fmt::format("def visit(self, visitor: collections.abc.Callable[[Url, {}], None]) -> None",
                                   shared_sig))),
          "Visit all text documents in the registry.")
      .def(
          "open",
          [](const PyTextDocuments& self, const Url& url, const StringID& language, const nb::str& content,
             nb::handle version) { return share(self.registry.open(make_data(url, language, content, version))); },
          "url"_a, "language"_a, "content"_a, "version"_a = 0,
          nb::sig(keep(fmt::format("def open(self, url: Url, language: str, content: str, version: int = 0) -> {}",
                                   shared_sig))),
          "Open a new text document.\n\nOverwrites any text document already at ``url``.")
      .def(
          "open", [](const PyTextDocuments& self, const TextDocumentData& data) { return share(self.registry.open(data)); },
          nb::sig(keep(fmt::format("def open(self, arg: TextDocumentData, /) -> {}", shared_sig))),
          "Open a new text document.\n\nOverwrites any text document already at ``url``.")
      .def(
          "find_or_open",
          [](const PyTextDocuments& self, const Url& url, const StringID& language, nb::callable data) {
            if (auto found = self.registry.find(url); found && (*found)->unsafe_get().language_id() == language) {
              return nb::make_tuple(share(std::move(*found)), false);
            }
            // The data function runs here, under no native lock.
            nb::object result = data();
            PartialTextDocumentData* partial = nullptr;
            if (!nb::try_cast<PartialTextDocumentData*>(result, partial) || partial == nullptr) {
              PyErr_Format(PyExc_TypeError, "data must return a PartialTextDocumentData, not %s",
                           Py_TYPE(result.ptr())->tp_name);
              throw nb::python_error();
            }
            auto [document, opened] = self.registry.find_or_open(url, language, [&] { return *partial; });
            return nb::make_tuple(share(std::move(document)), opened);
          },
          "url"_a, "language"_a, "data"_a,
          nb::sig(keep(fmt::format("def find_or_open(self, url: Url, language: str, data: "
                                   "collections.abc.Callable[[], PartialTextDocumentData]) -> tuple[{}, bool]",
                                   shared_sig))),
          "Find an existing document, or open a new one if either\n\n"
          "- no document is registered at ``url``, or\n"
          "- the registered document's language is not ``language``.\n\n"
          "``data`` is called only when a document is opened. Returns the document and\n"
          "whether it was opened.")
      .def(
          "close",
          [](const PyTextDocuments& self, const Url& url) -> nb::object {
            auto closed = self.registry.close(url);
            return closed ? share(std::move(*closed)) : nb::none();
          },
          "url"_a, nb::sig(keep(fmt::format("def close(self, url: Url) -> {} | None", shared_sig))),
          "Remove a document at ``url`` from this registry.")
      .def(
          "move",
          [](const PyTextDocuments& self, const Url& src, const Url& dst) -> nb::object {
            std::optional<shared_text_document_t> moved;
            {
              // Takes the old document's exclusive lock: never with the GIL.
              nb::gil_scoped_release release;
              moved = self.registry.move(src, dst);
            }
            return moved ? share(std::move(*moved)) : nb::none();
          },
          "src"_a, "dst"_a, nb::sig(keep(fmt::format("def move(self, src: Url, dst: Url) -> {} | None", shared_sig))),
          "Move document from ``src`` to ``dst``.\n\n"
          "The new document takes over the text, version and language; the old one is\n"
          "left empty. Returns ``None`` and changes nothing when ``src`` is not registered.")
      .def(
          "will_save",
          [](const PyTextDocuments& self, const Url& url, protocol::TextDocumentSaveReason reason) {
            self.registry.will_save(url, reason);
          },
          "url"_a, "reason"_a, "Signal that document at ``url`` will be saved.")
      .def(
          "save", [](const PyTextDocuments& self, const Url& url) { self.registry.save(url); }, "url"_a,
          "Signal that document at ``url`` has been saved.")
      .def(
          "will_save_wait_until",
          [](const PyTextDocuments& self, const Url& url, protocol::TextDocumentSaveReason reason) {
            std::vector<PyTextEdit> edits;
            for (const protocol::TextEdit& edit : self.registry.will_save_wait_until(url, reason)) {
              edits.push_back(PyTextEdit{RangeUtf8{PositionUtf8{edit.range.start.line, edit.range.start.character},
                                                   PositionUtf8{edit.range.end.line, edit.range.end.character}},
                                         std::string(edit.newText)});
            }
            nb::list out;
            for (PyTextEdit& edit : edits) out.append(nb::cast(std::move(edit), nb::rv_policy::move));
            return out;
          },
          "url"_a, "reason"_a,
          "Signal that document at ``url`` will be saved, and wait until the\n"
          "corresponding handler completes. Returns its edits.")
      .def(
          "change_content",
          [](const PyTextDocuments& self, const Url& url, nb::handle changes, nb::handle version) {
            // Views into the held strings, which `changes` keeps alive.
            const std::vector<TextDocumentEditUtf8> edits = native_edits(changes);
            std::optional<std::uint64_t> target;
            if (!version.is_none()) target = unsigned_index(version, "version");
            nb::gil_scoped_release release;
            self.registry.change_content(url, std::span<const TextDocumentEditUtf8>(edits), target);
          },
          "url"_a, "changes"_a, "version"_a.none() = nb::none(),
          nb::sig("def change_content(self, url: Url, changes: collections.abc.Sequence[TextDocumentEditUtf8], "
                  "version: int | None = None) -> None"),
          "Update contents of the text document at ``url``.");
}

}  // namespace

template <>
struct EnumText<protocol::TextDocumentSaveReason> {
  static constexpr std::array<EnumEntry, 3> entries{{{"Manual", 1}, {"AfterDelay", 2}, {"FocusOut", 3}}};
};

void bind_text_documents(nb::module_& module) {
  bind_position<Utf8Tag>(module);
  bind_position<Utf16Tag>(module);
  bind_position<Utf32Tag>(module);
  bind_range<Utf8Tag>(module);
  bind_range<Utf16Tag>(module);
  bind_range<Utf32Tag>(module);
  bind_edit<Utf8Tag>(module);
  bind_edit<Utf16Tag>(module);
  bind_edit<Utf32Tag>(module);
  bind_data(module);
  bind_document(module);
  bind_enum<protocol::TextDocumentSaveReason>(module, "TextDocumentSaveReason",
                                              "Represents reasons why a text document is saved.", EnumKind::Plain);
  bind_text_edit(module);
  bind_registry(module);
}

}  // namespace vorlan::py
