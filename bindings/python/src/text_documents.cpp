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
#include "shared/locks.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {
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

/// An unsigned 64-bit number from an integer: `int`, `bool` or an object
/// with `__index__`; texts and floats are refused (`TypeError`), as is a
/// value outside [0, 2**64).
std::uint64_t unsigned_index(nb::handle value, const char* what) {
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "%s must be an int, not %s", what, Py_TYPE(value.ptr())->tp_name);
    throw nb::python_error();
  }
  const unsigned long long number = PyLong_AsUnsignedLongLong(index);
  Py_DECREF(index);
  if (number == static_cast<unsigned long long>(-1) && PyErr_Occurred() != nullptr) {
    PyErr_Clear();
    PyErr_Format(PyExc_TypeError, "%s must be in [0, 2**64)", what);
    throw nb::python_error();
  }
  return number;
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

/// The Python `TextDocument`: it holds the shared holder, so the document
/// outlives every Python object that reaches it (used under the lock that
/// the `SharedMutex` around it hands out).
struct PyTextDocument {
  shared_text_document_t holder;
  [[nodiscard]] TextDocument& get() const { return holder->unsafe_get(); }
};

/// A text document as Python receives it: SharedMutex[TextDocument].
nb::object share(shared_text_document_t holder) {
  const SharedMutexRef mutex = holder->mutex();
  nb::object document = nb::cast(PyTextDocument{holder}, nb::rv_policy::move);
  return nb::cast(SharedMutexPtr(std::move(holder), std::move(document), mutex), nb::rv_policy::move);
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
  // `TextEdit` and the registry `TextDocuments` join here.
}

}  // namespace vorlan::py
