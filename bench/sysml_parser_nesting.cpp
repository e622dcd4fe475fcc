// The model-build entry over one attribute whose value sits inside n nested
// parentheses ("attribute x = ((( ... 1 ... )));"), n = 1,000, 10,000 and
// 100,000. Parentheses are hidden grammar rules, so the value's node has
// 2n + 1 visible children under n hidden levels: the build must stay linear
// in n. Parsing is included; BM_ParseNestedParentheses times it alone.
#include <string>

#include <benchmark/benchmark.h>

#include "support/text_build_bench.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::string nested_parentheses(std::size_t depth) {
  std::string text = "attribute x = ";
  text.append(depth, '(');
  text += "1";
  text.append(depth, ')');
  text += ";\n";
  return text;
}

void BM_BuildNestedParentheses(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  vorlan::bench::run_text_build(state, nested_parentheses(depth), depth, "levels/s");
}
BENCHMARK(BM_BuildNestedParentheses)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ParseNestedParentheses(benchmark::State& state) {
  vorlan::bench::run_text_parse(state, nested_parentheses(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_ParseNestedParentheses)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
