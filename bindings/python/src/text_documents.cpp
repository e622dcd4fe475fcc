#include "text_documents.hpp"

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nanobind/operators.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {
namespace {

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

}  // namespace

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
  // The text-document classes and their registry join here.
}

}  // namespace vorlan::py
