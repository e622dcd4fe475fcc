// The embedded interpreter of bench_python: CPython started once per
// process with the build's package directory first on `sys.path`, and small
// helpers to run set-up code and to fetch what it made. Benchmarks call
// bound functions through the C API, so a figure is the binding's cost, not
// the cost of interpreting a Python loop.
#pragma once

#include <Python.h>

#include <stdexcept>
#include <string>

namespace vorlan::bench_python {

/// Starts the interpreter on first use (never finalised: the module's
/// objects live to the process's end).
inline PyObject* globals() {
  static PyObject* dict = [] {
    Py_InitializeEx(0);
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* d = PyModule_GetDict(main);
    const std::string setup = std::string("import sys\nsys.path.insert(0, '") + VORLAN_PYTHON_PACKAGE_DIR +
                              "')\nSHARED = '" + VORLAN_SHARED_DIR + "'\nfrom vorlan import core\n";
    PyObject* result = PyRun_String(setup.c_str(), Py_file_input, d, d);
    if (result == nullptr) {
      PyErr_Print();
      throw std::runtime_error("the vorlan package does not import");
    }
    Py_DECREF(result);
    return d;
  }();
  return dict;
}

/// Runs statements in `__main__`.
inline void run(const std::string& code) {
  PyObject* d = globals();
  PyObject* result = PyRun_String(code.c_str(), Py_file_input, d, d);
  if (result == nullptr) {
    PyErr_Print();
    throw std::runtime_error("benchmark set-up failed");
  }
  Py_DECREF(result);
}

/// A new reference to the value of an expression in `__main__`.
inline PyObject* eval(const std::string& expression) {
  PyObject* d = globals();
  PyObject* result = PyRun_String(expression.c_str(), Py_eval_input, d, d);
  if (result == nullptr) {
    PyErr_Print();
    throw std::runtime_error("benchmark expression failed");
  }
  return result;
}

/// Calls `callable()` and drops the result; a Python error aborts.
inline void call0(PyObject* callable) {
  PyObject* result = PyObject_CallNoArgs(callable);
  if (result == nullptr) {
    PyErr_Print();
    throw std::runtime_error("benchmark call failed");
  }
  Py_DECREF(result);
}

}  // namespace vorlan::bench_python
