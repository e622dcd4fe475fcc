// Semantic tokens from Python: iterating the integers of a build (the view
// of `SemanticTokens.data`), per integer, over 10,000 tokens.
#include <benchmark/benchmark.h>

#include "python_embed.hpp"

namespace {

using vorlan::bench_python::evaluate;

constexpr const char* setup = R"(
from vorlan.core import ide
b = ide.SemanticTokensBuilder()
for i in range(10_000):
    b.append(ide.AbsoluteSemanticToken(i // 8, (i % 8) * 6, 5, i % 23, ide.SemanticTokenModifiersSet(i % 4)))
data = b.build().data
assert len(data) == 50_000
)";

void BM_TokensIterateData(benchmark::State& state) {
  PyObject* data = evaluate(setup, "data");
  std::int64_t count = 0;
  for (auto _ : state) {
    PyObject* it = PyObject_GetIter(data);
    while (PyObject* item = PyIter_Next(it)) {
      Py_DECREF(item);
      ++count;
    }
    Py_DECREF(it);
  }
  state.SetItemsProcessed(count);
  Py_DECREF(data);
}
BENCHMARK(BM_TokensIterateData)->Unit(benchmark::kMicrosecond);

}  // namespace
