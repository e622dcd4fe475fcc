#include "casters/python_classes.hpp"

#include "shared/load_guard.hpp"

namespace vorlan::py::casters {
namespace {

/// The attribute of an imported module, or null with the error set. Runs
/// under the GIL; the function-local statics of the callers make the first
/// success stick, while a failure is retried on the next use.
PyObject* import_class(const char* module, const char* name) noexcept {
  PyObject* imported = PyImport_ImportModule(module);
  if (imported == nullptr) return nullptr;
  PyObject* cls = PyObject_GetAttrString(imported, name);
  Py_DECREF(imported);
  return cls;
}

PyObject* cached(PyObject*& slot, const char* module, const char* name) noexcept {
  // The GIL serialises the callers, so a plain pointer suffices; the
  // reference is kept for the life of the process.
  if (slot == nullptr) slot = import_class(module, name);
  return slot;
}

PyObject* fraction_slot = nullptr;
PyObject* uuid_slot = nullptr;

}  // namespace

nanobind::handle fraction_class() noexcept { return cached(fraction_slot, "fractions", "Fraction"); }
nanobind::handle uuid_class() noexcept { return cached(uuid_slot, "uuid", "UUID"); }

}  // namespace vorlan::py::casters
