// The embedded interpreter of bench_python: one CPython for the whole
// program, with the package of the build tree first on `sys.path`, so the
// cases measure `vorlan.core` as Python code calls it. The main thread
// keeps the GIL; the cases run on it.
#pragma once

#include <Python.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorlan::bench_python {

/// Starts the interpreter once. Any failure ends the program: a benchmark
/// over a missing module measures nothing.
inline void ensure_python() {
  static const bool ready = [] {
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    config.install_signal_handlers = 0;
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status) != 0) Py_ExitStatusException(status);
    const std::string path = std::string("import sys\nsys.path.insert(0, r'") + VORLAN_PYTHON_PACKAGE_DIR + "')\n";
    if (PyRun_SimpleString(path.c_str()) != 0) std::abort();
    return true;
  }();
  (void)ready;
}

/// Runs `code` in a fresh namespace and returns the global `name` (a new
/// reference). `code` failing ends the program with its traceback.
inline PyObject* evaluate(const char* code, const char* name) {
  ensure_python();
  PyObject* globals = PyDict_New();
  PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
  PyObject* result = PyRun_String(code, Py_file_input, globals, globals);
  if (result == nullptr) {
    PyErr_Print();
    std::abort();
  }
  Py_DECREF(result);
  PyObject* value = PyDict_GetItemString(globals, name);
  if (value == nullptr) {
    std::fprintf(stderr, "bench_python: no global '%s'\n", name);
    std::abort();
  }
  Py_INCREF(value);
  Py_DECREF(globals);
  return value;
}

}  // namespace vorlan::bench_python
