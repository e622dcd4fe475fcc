// The loops shared by the benchmarks that grow one generated SysML text:
// the whole model build (parse included) and the parse alone, each over the
// same text, so the two figures of one size can be set side by side.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "grammars/languages.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::bench {

/// Builds `text` as SysML per iteration; `items` counted per second under
/// `counter` (the unit the text grows by).
inline void run_text_build(benchmark::State& state, const std::string& text, std::size_t items,
                           const char* counter) {
  for (auto _ : state) {
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    const sysml::SharedModelDocument handle = sysml::build_model_from_text(text, false, options);
    benchmark::DoNotOptimize(handle.unsafe_get().get());
    if (!diagnostics.empty()) state.SkipWithError("the text should build without diagnostics");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters[counter] =
      benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate);
}

/// Parses `text` with the SysML grammar per iteration.
inline void run_text_parse(benchmark::State& state, const std::string& text) {
  tree_sitter::Parser parser;
  static_cast<void>(parser.set_language(tree_sitter::LanguageRef(tree_sitter_sysml())));
  for (auto _ : state) {
    auto tree = parser.parse_string(text);
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

}  // namespace vorlan::bench
