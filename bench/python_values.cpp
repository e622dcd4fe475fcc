// Value classes from Python: `Url` equality and hash of a 60-character URL,
// and the bare cost of a nanobind property read (`Url.port_number`), the
// baseline of the other Python cases.
#include <benchmark/benchmark.h>

#include "python_embed.hpp"

namespace {

using vorlan::bench_python::evaluate;

constexpr const char* setup = R"(
from vorlan.core import Url
a = Url("https://example.com:8443/models/vehicle/Engine.sysml?rev=123")
b = Url("https://example.com:8443/models/vehicle/Engine.sysml?rev=123")
c = Url("HTTPS://example.com:8443/models/vehicle/Engine.sysml?rev=123")
assert len(str(a)) == 60 and a == b and a == c
)";

// Two objects of one text (the usual case: one document named twice), and
// two spellings that need the normal form.
void url_equal(benchmark::State& state, const char* other) {
  PyObject* a = evaluate(setup, "a");
  PyObject* b = evaluate(setup, other);
  for (auto _ : state) {
    const int equal = PyObject_RichCompareBool(a, b, Py_EQ);
    benchmark::DoNotOptimize(equal);
  }
  Py_DECREF(b);
  Py_DECREF(a);
}

void BM_UrlEqual(benchmark::State& state) { url_equal(state, "b"); }
BENCHMARK(BM_UrlEqual);

void BM_UrlEqualNormalising(benchmark::State& state) { url_equal(state, "c"); }
BENCHMARK(BM_UrlEqualNormalising);

void BM_UrlHash(benchmark::State& state) {
  PyObject* a = evaluate(setup, "a");
  for (auto _ : state) {
    const Py_hash_t hash = PyObject_Hash(a);
    benchmark::DoNotOptimize(hash);
  }
  Py_DECREF(a);
}
BENCHMARK(BM_UrlHash);

void BM_PropertyBaseline(benchmark::State& state) {
  PyObject* a = evaluate(setup, "a");
  PyObject* name = PyUnicode_InternFromString("port_number");
  for (auto _ : state) {
    PyObject* value = PyObject_GetAttr(a, name);
    benchmark::DoNotOptimize(value);
    Py_DECREF(value);
  }
  Py_DECREF(name);
  Py_DECREF(a);
}
BENCHMARK(BM_PropertyBaseline);

}  // namespace
