// The model-build entry over one wide namespace: a generated
// "package Gen { part def Base; attribute def R; part def P<i> :> Base {
// attribute a0 : R; ... attribute a9 : R; } ... }" of n part definitions,
// n = 1,000, 4,000 and 16,000. Every definition adds the same work, so the
// build must stay linear in n: 16 times the definitions, at most about 17
// times the time. Parsing is included; BM_ParseWideNamespace times it alone.
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "support/text_build_bench.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::string wide_namespace(std::size_t count) {
  std::string text = "package Gen {\n  part def Base;\n  attribute def R;\n";
  for (std::size_t i = 0; i < count; ++i) {
    fmt::format_to(std::back_inserter(text), "  part def P{} :> Base {{", i);
    for (int a = 0; a < 10; ++a) fmt::format_to(std::back_inserter(text), " attribute a{} : R;", a);
    text += " }\n";
  }
  text += "}\n";
  return text;
}

void BM_BuildWideNamespace(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  vorlan::bench::run_text_build(state, wide_namespace(count), count, "defs/s");
}
BENCHMARK(BM_BuildWideNamespace)->Arg(1'000)->Arg(4'000)->Arg(16'000)->Unit(benchmark::kMillisecond);

void BM_ParseWideNamespace(benchmark::State& state) {
  vorlan::bench::run_text_parse(state, wide_namespace(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_ParseWideNamespace)->Arg(1'000)->Arg(4'000)->Arg(16'000)->Unit(benchmark::kMillisecond);

}  // namespace
