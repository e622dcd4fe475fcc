// Parse throughput of the KerML grammar over the standard library's KerML
// files, on one thread. Reports bytes per second (Google Benchmark's
// bytes_per_second is in binary units; the MB_per_s counter is decimal MB),
// and, for the record, the generation time and size of the generated parser.

#include "grammars/languages.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> library_sources() {
  std::vector<fs::path> paths;
  std::error_code error;
  const fs::path root = fs::path{VORLAN_SHARED_DIR} / "sysml.library";
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".kerml") paths.push_back(it->path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> sources;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    sources.push_back(std::move(text).str());
  }
  return sources;
}

double generation_seconds() {
  std::ifstream in(VORLAN_GRAMMARS_GENERATED_DIR "/kerml/src/generation-seconds.txt");
  double seconds = -1;
  in >> seconds;
  return seconds;
}

void BM_ParseKermlLibrary(benchmark::State& state) {
  const auto sources = library_sources();
  if (sources.empty()) {
    state.SkipWithError("no KerML files under VORLAN_SHARED_DIR/sysml.library");
    return;
  }
  size_t bytes = 0;
  for (const auto& source : sources) bytes += source.size();

  TSParser* parser = ts_parser_new();
  ts_parser_set_language(parser, tree_sitter_kerml());
  for (auto _ : state) {
    for (const auto& source : sources) {
      TSTree* tree = ts_parser_parse_string(parser, nullptr, source.data(),
                                            static_cast<uint32_t>(source.size()));
      benchmark::DoNotOptimize(tree);
      ts_tree_delete(tree);
    }
  }
  ts_parser_delete(parser);

  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["MB_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * bytes) / 1e6, benchmark::Counter::kIsRate);
  state.counters["files"] = static_cast<double>(sources.size());
  state.counters["library_bytes"] = static_cast<double>(bytes);
  std::error_code error;
  state.counters["parser_c_bytes"] = static_cast<double>(
      fs::file_size(VORLAN_GRAMMARS_GENERATED_DIR "/kerml/src/parser.c", error));
  state.counters["generation_s"] = generation_seconds();
}

BENCHMARK(BM_ParseKermlLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
