#include "python_timing.hpp"
#include "../python_embed.hpp"

#include <Python.h>

#include <cstdio>
#include <string>

namespace vorlan::bench::python {

namespace {

PyObject* globals() {
  static PyObject* dict = [] {
    vorlan::bench_python::ensure_python();
    return PyModule_GetDict(PyImport_AddModule("__main__"));
  }();
  return dict;
}

}  // namespace

bool run(const std::string& setup) {
  PyObject* d = globals();
  PyObject* r = PyRun_String(setup.c_str(), Py_file_input, d, d);
  if (r == nullptr) {
    PyErr_Print();
    return false;
  }
  Py_DECREF(r);
  return true;
}

void time_statement(benchmark::State& state, const std::string& statement, int repeat) {
  const std::string loop =
      "def _bench_loop():\n    for _ in range(" + std::to_string(repeat) + "):\n        " + statement + "\n";
  if (!run(loop)) {
    state.SkipWithError("the statement failed to compile");
    return;
  }
  PyObject* function = PyDict_GetItemString(globals(), "_bench_loop");
  Py_INCREF(function);
  for (auto _ : state) {
    PyObject* r = PyObject_CallNoArgs(function);
    if (r == nullptr) {
      PyErr_Print();
      state.SkipWithError("the statement raised");
      break;
    }
    Py_DECREF(r);
  }
  Py_DECREF(function);
  state.counters["ns_per_op"] = benchmark::Counter(static_cast<double>(state.iterations()) * repeat,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace vorlan::bench::python
