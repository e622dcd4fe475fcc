// Documents from Python: `parse_string_mt` of the largest library file
// against the native parse and build of the same text, a property read,
// and the collector hook when it does not collect.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <shared_mutex>
#include <sstream>
#include <string>

#include "basic_parser/diagnostic_reporter.hpp"
#include "python_support.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::bench_python {
namespace {

namespace sfs = std::filesystem;

/// The largest file of the library.
sfs::path largest_library_file() {
  sfs::path best;
  std::uintmax_t size = 0;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".sysml" || ext == ".kerml") && entry.file_size() > size) {
      size = entry.file_size();
      best = entry.path();
    }
  }
  return best;
}

void setup_documents() {
  static const bool done = [] {
    const sfs::path file = largest_library_file();
    run("import gc as pygc\n"
        "path = r'''" + file.string() + "'''\n"
        "text = open(path, encoding='utf-8').read()\n"
        "language = core.ModelLanguage.KerML if path.endswith('.kerml') else core.ModelLanguage.SysML\n"
        "def parse_once():\n"
        "    handle, _ = core.Document.parse_string_mt(text, language)\n"
        "    core.gc.untrack(handle)\n"
        "held, _ = core.Document.parse_string_mt('part def A;', core.ModelLanguage.SysML)\n"
        "with held.lock() as doc:\n    pass\n"
        "hook = next(c for c in pygc.callbacks if getattr(c, '__name__', '') == 'documents_gc_callback')\n"
        "core.gc.set_threshold(10**9)\n"
        "phase, info = 'start', {'generation': 2}\n");
    return true;
  }();
  static_cast<void>(done);
}

void BM_PyParseStringMtLargest(benchmark::State& state) {
  setup_documents();
  PyObject* parse = eval("parse_once");
  for (auto _ : state) call0(parse);
  Py_DECREF(parse);
}
BENCHMARK(BM_PyParseStringMtLargest)->Unit(benchmark::kMillisecond);

void BM_NativeParseBuildLargest(benchmark::State& state) {
  std::ifstream in(largest_library_file(), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const bool kerml = largest_library_file().extension() == ".kerml";
  for (auto _ : state) {
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    auto document = sysml::build_model_from_text<std::shared_mutex>(text, kerml, options);
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_NativeParseBuildLargest)->Unit(benchmark::kMillisecond);

void BM_PyBuildStateRead(benchmark::State& state) {
  setup_documents();
  PyObject* doc = eval("doc");
  PyObject* name = PyUnicode_InternFromString("build_state");
  for (auto _ : state) {
    PyObject* value = PyObject_GetAttr(doc, name);
    benchmark::DoNotOptimize(value);
    Py_DECREF(value);
  }
  Py_DECREF(name);
  Py_DECREF(doc);
}
BENCHMARK(BM_PyBuildStateRead);

void BM_PyGcHookNoCollect(benchmark::State& state) {
  setup_documents();
  PyObject* hook = eval("hook");
  PyObject* args = eval("(phase, info)");
  for (auto _ : state) {
    PyObject* result = PyObject_Call(hook, args, nullptr);
    benchmark::DoNotOptimize(result);
    Py_DECREF(result);
  }
  Py_DECREF(args);
  Py_DECREF(hook);
}
BENCHMARK(BM_PyGcHookNoCollect);

}  // namespace
}  // namespace vorlan::bench_python
