// Sequences and diagnostics from Python: the cost of a view's and a lazy
// sequence's members called through the C API, iteration of a large view,
// and `format_diagnostics` against the native renderer on the same data.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basic_parser/diagnostic_format.hpp"
#include "python_support.hpp"

namespace vorlan::bench_python {
namespace {

void setup_sequences() {
  static const bool done = [] {
    run("import _vorlan_test as t\n"
        "vec = t.IntVector()\nvec.extend(list(range(100_000)))\n"
        "view = t.int_view(vec)\nsmall = t.IntVector()\nsmall.extend([1, 2, 3])\nlazy = small.lazy\n");
    return true;
  }();
  static_cast<void>(done);
}

void BM_PyViewLen(benchmark::State& state) {
  setup_sequences();
  PyObject* len = eval("view.__len__");
  for (auto _ : state) call0(len);
  Py_DECREF(len);
}
BENCHMARK(BM_PyViewLen);

void BM_PyViewGetItem(benchmark::State& state) {
  setup_sequences();
  PyObject* get = eval("view.__getitem__");
  PyObject* index = PyLong_FromLong(500);
  for (auto _ : state) {
    PyObject* item = PyObject_CallOneArg(get, index);
    benchmark::DoNotOptimize(item);
    Py_DECREF(item);
  }
  Py_DECREF(index);
  Py_DECREF(get);
}
BENCHMARK(BM_PyViewGetItem);

void BM_PyLazyCount(benchmark::State& state) {
  setup_sequences();
  PyObject* count = eval("lazy.count");
  for (auto _ : state) call0(count);
  Py_DECREF(count);
}
BENCHMARK(BM_PyLazyCount);

void BM_PyViewIterate100k(benchmark::State& state) {
  setup_sequences();
  PyObject* view = eval("view");
  for (auto _ : state) {
    PyObject* it = PyObject_GetIter(view);
    while (PyObject* item = PyIter_Next(it)) Py_DECREF(item);
    Py_DECREF(it);
  }
  Py_DECREF(view);
}
BENCHMARK(BM_PyViewIterate100k)->Unit(benchmark::kMillisecond);

constexpr int diagnostic_count = 10'000;

/// A 1 MB source of 80-byte lines and one diagnostic every 1,250 lines.
void setup_diagnostics() {
  static const bool done = [] {
    run("line = 'part def Abcdefghij { attribute x : Integer = 1; part p; }'.ljust(79) + '\\n'\n"
        "source = line * (1_000_000 // 80)\n"
        "P, R = core.PositionUtf8, core.RangeUtf8\n"
        "def segment(i):\n"
        "    ln = (i * 1) % (1_000_000 // 80)\n"
        "    return core.DocumentSegment(R(P(ln, 9), P(ln, 19)), ln * 80 + 9, ln * 80 + 19)\n"
        "diagnostics = [core.Diagnostic(segment(i), 'E1', 'bad definition') for i in range(10_000)]\n"
        "context = core.DiagnosticContext(source, 'a.sysml')\n"
        "options = core.DiagnosticFormatOptions()\n");
    return true;
  }();
  static_cast<void>(done);
}

void BM_PyFormatDiagnostics10k(benchmark::State& state) {
  setup_diagnostics();
  PyObject* call = eval("lambda: core.format_diagnostics(diagnostics, context, options)");
  for (auto _ : state) call0(call);
  Py_DECREF(call);
}
BENCHMARK(BM_PyFormatDiagnostics10k)->Unit(benchmark::kMillisecond);

void BM_NativeFormatDiagnostics10k(benchmark::State& state) {
  std::string line = "part def Abcdefghij { attribute x : Integer = 1; part p; }";
  line.resize(79, ' ');
  line += '\n';
  std::string source;
  for (int i = 0; i < 1'000'000 / 80; ++i) source += line;
  std::vector<Diagnostic> diagnostics;
  for (int i = 0; i < diagnostic_count; ++i) {
    const std::uint64_t ln = static_cast<std::uint64_t>(i) % (1'000'000 / 80);
    Diagnostic d;
    d.segment = DocumentSegment{RangeUtf8{PositionUtf8{ln, 9}, PositionUtf8{ln, 19}}, ln * 80 + 9, ln * 80 + 19};
    d.code = std::string_view("E1");
    d.message = "bad definition";
    diagnostics.push_back(std::move(d));
  }
  const DiagnosticSource context{source, "a.sysml", {}};
  for (auto _ : state) {
    // The binding copies each diagnostic once; so does this.
    std::vector<Diagnostic> copy = diagnostics;
    std::string text = format_diagnostics(copy, context);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_NativeFormatDiagnostics10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan::bench_python
