// The manual road over the library from Python: parse, exports, index,
// the library cache, one resolve; the index visit with a Python visitor.
#include <benchmark/benchmark.h>

#include "support/python_timing.hpp"

namespace {

namespace py = vorlan::bench::python;

const char* const road_setup = R"(
import pathlib
import vorlan.core as c
import _vorlan_test as _t
_paths = sorted(pathlib.Path(r')" VORLAN_SHARED_DIR R"(/sysml.library').rglob('*.*ml'))
_texts = [(p.read_text(encoding='utf-8'), c.ModelLanguage.KerML if p.suffix == '.kerml' else c.ModelLanguage.SysML) for p in _paths]
def road(resolve=True):
    shareds, index = [], c.StaticIndex()
    for text, lang in _texts:
        shared, _ = c.Document.parse_string_mt(text, lang)
        with shared.lock() as d:
            _t.set_library_tier(d)
            c.collect_exports(d)
            index.insert(d)
        shareds.append(shared)
    lib = c.Stdlib(index)
    if resolve:
        c.Sema().resolve(shareds, index, lib, lambda d, m: None)
    return shareds, index, lib
_shareds, _index, _lib = road(False)
_names = ['Base', 'ScalarValues', 'Collections', 'Occurrences']
_seen = []
)";

bool ready() {
  static const bool ok = py::run(road_setup);
  return ok;
}

void ManualRoad(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  for (auto _ : state) py::run("road()");
}
BENCHMARK(ManualRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void ResolveOnly(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  for (auto _ : state) {
    state.PauseTiming();
    py::run("_s, _i, _l = road(False)");
    state.ResumeTiming();
    py::run("c.Sema().resolve(_s, _i, _l, lambda d, m: None)");
  }
}
BENCHMARK(ResolveOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void StdlibFromIndex(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  for (auto _ : state) py::run("c.Stdlib(_index)");
}
BENCHMARK(StdlibFromIndex)->Unit(benchmark::kMillisecond);

void IndexVisit(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "_index.visit('Base', _seen.append); _seen.clear()", 1000);
}
BENCHMARK(IndexVisit);

}  // namespace
