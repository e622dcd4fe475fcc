#include "sysml/model_bindings.hpp"

#include <string>

#include <nanobind/stl/string.h>

#include "sysml.model/sexp.hpp"
#include "sysml.model/types/element.hpp"
#include "documents.hpp"
#include "sysml/elements.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

namespace {

constexpr const char* sexp_doc = R"(
    Generate a minimal S-expression of owned elements rooted at ``root``,
    useful for debugging.
  )";

// `indent` 0 to 255 and the two flags exactly `True` or `False`; anything
// else does not match.
sysml::SexpOptions make_options(nb::handle indent, nb::handle include_implicit, nb::handle print_references) {
  sysml::SexpOptions options;
  if (!PyLong_Check(indent.ptr()) || PyBool_Check(indent.ptr())) throw nb::next_overload();
  const long value = PyLong_AsLong(indent.ptr());
  if (value < 0 || value > 255 || PyErr_Occurred() != nullptr) {
    PyErr_Clear();
    throw nb::next_overload();
  }
  if (!PyBool_Check(include_implicit.ptr()) || !PyBool_Check(print_references.ptr())) throw nb::next_overload();
  options.indent = static_cast<std::uint8_t>(value);
  options.include_implicit = include_implicit.ptr() == Py_True;
  options.print_references = print_references.ptr() == Py_True;
  return options;
}

}  // namespace

void bind_sexp(nb::module_& scope) {
  nb::class_<sysml::SexpOptions>(scope, "SexpOptions", "Options for S-exp output")
      .def(
          "__init__",
          [](sysml::SexpOptions* self, nb::handle indent, nb::handle include_implicit, nb::handle print_references) {
            new (self) sysml::SexpOptions(make_options(indent, include_implicit, print_references));
          },
          "indent"_a = 2, "include_implicit"_a = true, "print_references"_a = false,
          nb::sig("def __init__(self, indent: int = 2, include_implicit: bool = True, print_references: bool = False) "
                  "-> None"))
      .def_rw("indent", &sysml::SexpOptions::indent, "Number of spaces to ident each level with")
      .def_prop_rw(
          "include_implicit", [](const sysml::SexpOptions& o) { return o.include_implicit; },
          [](sysml::SexpOptions& o, bool v) { o.include_implicit = v; }, nb::arg("value").noconvert(),
          "Whether to include implicit relationships and their children in the output")
      .def_prop_rw(
          "print_references", [](const sysml::SexpOptions& o) { return o.print_references; },
          [](sysml::SexpOptions& o, bool v) { o.print_references = v; }, nb::arg("value").noconvert(),
          "Whether to print references next to some non-owning relationships.")
      .attr("__cpp_name__") = "vorlan::sysml::SexpOptions";

  scope.def(
      "sexp",
      [](nb::handle root, const sysml::SexpOptions& options) { return sysml::sexp(element_of(root), options); },
      "root"_a, "options"_a = sysml::SexpOptions{}, nb::sig("def sexp(root: Element, options: SexpOptions = SexpOptions()) -> str"),
      sexp_doc);
  scope.def(
      "sexp",
      [](nb::handle root, nb::handle indent, nb::handle include_implicit, nb::handle print_references) {
        return sysml::sexp(element_of(root), make_options(indent, include_implicit, print_references));
      },
      "root"_a, "indent"_a = 2, "include_implicit"_a = true, "print_references"_a = false,
      nb::sig("def sexp(root: Element, indent: int = 2, include_implicit: bool = True, print_references: bool = "
              "False) -> str"),
      sexp_doc);
}

void bind_model(nb::module_& scope) {
  bind_model_enums(scope);
  bind_names(scope);
  bind_elements(scope);
  bind_document_nodes(document_class());
  bind_sexp(scope);
  bind_semantic_analysis(scope);
}

}  // namespace vorlan::py
