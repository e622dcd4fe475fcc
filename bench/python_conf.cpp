// The `conf` classes from Python: a property read and write of each kind,
// as `getattr`/`setattr` on the object (the interpreter's own loop left
// out), a nested view and a preserved option.
#include <benchmark/benchmark.h>

#include "python_embed.hpp"

namespace {

using vorlan::bench_python::evaluate;

constexpr const char* setup = R"(
from vorlan.core import conf
cfg = conf.Config()
lsp = cfg.lsp
keywords = cfg.format.keywords
)";

void read_attribute(benchmark::State& state, const char* object, const char* attribute) {
  PyObject* target = evaluate(setup, object);
  PyObject* name = PyUnicode_InternFromString(attribute);
  for (auto _ : state) {
    PyObject* value = PyObject_GetAttr(target, name);
    benchmark::DoNotOptimize(value);
    Py_DECREF(value);
  }
  Py_DECREF(name);
  Py_DECREF(target);
}

void BM_ConfReadUnsigned(benchmark::State& state) { read_attribute(state, "lsp", "completion_limit"); }
BENCHMARK(BM_ConfReadUnsigned);

void BM_ConfReadEnum(benchmark::State& state) { read_attribute(state, "lsp", "edit"); }
BENCHMARK(BM_ConfReadEnum);

// A live view is found again, not made.
void BM_ConfReadNestedView(benchmark::State& state) { read_attribute(state, "cfg", "lsp"); }
BENCHMARK(BM_ConfReadNestedView);

// Every read makes a new `FormatPreserved`.
void BM_ConfReadPreserved(benchmark::State& state) { read_attribute(state, "keywords", "public"); }
BENCHMARK(BM_ConfReadPreserved);

void BM_ConfWriteUnsigned(benchmark::State& state) {
  PyObject* lsp = evaluate(setup, "lsp");
  PyObject* name = PyUnicode_InternFromString("completion_limit");
  PyObject* value = PyLong_FromLong(5);
  for (auto _ : state) {
    if (PyObject_SetAttr(lsp, name, value) != 0) state.SkipWithError("setattr failed");
  }
  Py_DECREF(value);
  Py_DECREF(name);
  Py_DECREF(lsp);
}
BENCHMARK(BM_ConfWriteUnsigned);

void BM_ConfWriteEnum(benchmark::State& state) {
  PyObject* lsp = evaluate(setup, "lsp");
  PyObject* member = evaluate("from vorlan.core import conf\nm = conf.Edit.All\n", "m");
  PyObject* name = PyUnicode_InternFromString("edit");
  for (auto _ : state) {
    if (PyObject_SetAttr(lsp, name, member) != 0) state.SkipWithError("setattr failed");
  }
  Py_DECREF(name);
  Py_DECREF(member);
  Py_DECREF(lsp);
}
BENCHMARK(BM_ConfWriteEnum);

}  // namespace
