// Element objects from Python over the library (84,241 elements): making
// every object, the same again while they live, and the cost of the common
// entries. The empty-loop case is the baseline of the per-entry figures.
#include <string>

#include <benchmark/benchmark.h>

#include "support/python_timing.hpp"

namespace {

namespace py = vorlan::bench::python;

const char* const library_setup = R"(
import pathlib, gc
import vorlan.core as c
_docs = []
for _p in sorted(pathlib.Path(r')" VORLAN_SHARED_DIR R"(/sysml.library').rglob('*.*ml')):
    _lang = c.ModelLanguage.KerML if _p.suffix == '.kerml' else c.ModelLanguage.SysML
    _shared, _ = c.Document.parse_string_mt(_p.read_text(encoding='utf-8'), _lang)
    with _shared.lock() as _d:
        _docs.append(_d)
def all_elements():
    return [e for d in _docs for e in d.all_nodes(c.Element)]
_held = None
_e = next(e for e in _docs[0].all_nodes(c.PartUsage)) if any(True for _ in _docs[0].all_nodes(c.PartUsage)) else _docs[0].root_node
_deep = max(all_elements(), key=lambda e: str(e).count('::') if str(e).count('::') <= 5 else -1)
)";

bool ready() {
  static const bool ok = py::run(library_setup);
  return ok;
}

void ElementsFirstWrap(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::run("_held = None\ngc.collect()");
  for (auto _ : state) {
    py::run("_n = len(all_elements())");  // every object made and dropped
  }
  state.counters["elements"] = 84241;
}
BENCHMARK(ElementsFirstWrap)->Unit(benchmark::kMillisecond);

void ElementsAgainWhileAlive(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::run("_held = all_elements()");
  for (auto _ : state) {
    py::run("_n = len(all_elements())");
  }
  py::run("_held = None\ngc.collect()");
}
BENCHMARK(ElementsAgainWhileAlive)->Unit(benchmark::kMillisecond);

void EmptyLoop(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "pass", 10000);
}
BENCHMARK(EmptyLoop);

void Parent(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "_e.parent", 10000);
}
BENCHMARK(Parent);

void Hash(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "hash(_e)", 10000);
}
BENCHMARK(Hash);

void IsinstanceBuiltin(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "isinstance(_e, c.Usage)", 10000);
}
BENCHMARK(IsinstanceBuiltin);

void IsinstanceMethod(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "_e.isinstance(c.Usage)", 10000);
}
BENCHMARK(IsinstanceMethod);

void PathTextDepth5(benchmark::State& state) {
  if (!ready()) return state.SkipWithError("set-up failed");
  py::time_statement(state, "str(_deep)", 10000);
}
BENCHMARK(PathTextDepth5);

}  // namespace
