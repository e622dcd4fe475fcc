// The model-build entry over one attribute whose value sits inside n nested
// parentheses ("attribute x = ((( ... 1 ... )));"), n = 1,000, 10,000 and
// 100,000. Parentheses are hidden grammar rules, so the value's node has
// 2n + 1 visible children under n hidden levels: the build must stay linear
// in n. Parsing is included; BM_ParseNestedParentheses times it alone.
#include <string>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "grammars/languages.hpp"
#include "sysml.parser/build_model.hpp"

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
  const std::string text = nested_parentheses(depth);
  for (auto _ : state) {
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    const SharedModelDocument handle = build_model_from_text(text, false, options);
    benchmark::DoNotOptimize(handle.unsafe_get().get());
    if (!diagnostics.empty()) state.SkipWithError("the text should build without diagnostics");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["levels/s"] =
      benchmark::Counter(static_cast<double>(depth), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildNestedParentheses)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ParseNestedParentheses(benchmark::State& state) {
  const std::string text = nested_parentheses(static_cast<std::size_t>(state.range(0)));
  tree_sitter::Parser parser;
  static_cast<void>(parser.set_language(tree_sitter::LanguageRef(tree_sitter_sysml())));
  for (auto _ : state) {
    auto tree = parser.parse_string(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseNestedParentheses)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
