// Parse throughput of the SysML grammar over the SysML files of the OMG
// library (58 files, about 1.1 MB), read into memory once, on one thread: a
// fresh parse each time (no incremental reuse). MB_per_s is the figure to
// watch; BM_SysmlGeneratedParser records the size and generation time of the
// generated parser.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "grammars/languages.hpp"

namespace {

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

struct Library {
  std::vector<std::string> texts;
  std::size_t bytes = 0;
  std::size_t largest = 0;  // index into texts
};

const Library& library() {
  static const Library lib = [] {
    Library l;
    const auto root = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
    std::vector<std::filesystem::path> paths;
    if (std::filesystem::is_directory(root)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".sysml") paths.push_back(e.path());
      }
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
      l.texts.push_back(read(p));
      l.bytes += l.texts.back().size();
      if (l.texts.back().size() > l.texts[l.largest].size()) l.largest = l.texts.size() - 1;
    }
    return l;
  }();
  return lib;
}

std::size_t parse_all(TSParser* parser, const std::vector<const std::string*>& texts) {
  std::size_t nodes = 0;
  for (const std::string* text : texts) {
    TSTree* tree = ts_parser_parse_string(parser, nullptr, text->data(),
                                          static_cast<uint32_t>(text->size()));
    nodes += ts_node_child_count(ts_tree_root_node(tree));
    ts_tree_delete(tree);
  }
  return nodes;
}

double generation_seconds() {
  std::ifstream in(VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src/generation-seconds.txt");
  double seconds = -1;
  in >> seconds;
  return seconds;
}

void run(benchmark::State& state, const std::vector<const std::string*>& texts) {
  std::size_t bytes = 0;
  for (const std::string* text : texts) bytes += text->size();
  if (bytes == 0) {
    state.SkipWithError("no SysML library files (is VORLAN_SHARED_DIR right?)");
    return;
  }
  TSParser* parser = ts_parser_new();
  ts_parser_set_language(parser, tree_sitter_sysml());
  for (auto _ : state) benchmark::DoNotOptimize(parse_all(parser, texts));
  ts_parser_delete(parser);
  // bytes_per_second is in binary units; MB_per_s is decimal megabytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["MB_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * bytes) / 1e6, benchmark::Counter::kIsRate);
  state.counters["files"] = static_cast<double>(texts.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SysmlParseLibrary(benchmark::State& state) {
  std::vector<const std::string*> texts;
  for (const auto& t : library().texts) texts.push_back(&t);
  run(state, texts);
}
BENCHMARK(BM_SysmlParseLibrary)->Unit(benchmark::kMillisecond);

// The largest file (ISQAtomicNuclear.sysml, about 150 KB): long runs of
// attribute definitions with expressions.
void BM_SysmlParseLargestFile(benchmark::State& state) {
  std::vector<const std::string*> texts;
  if (!library().texts.empty()) texts.push_back(&library().texts[library().largest]);
  run(state, texts);
}
BENCHMARK(BM_SysmlParseLargestFile)->Unit(benchmark::kMillisecond);

// The generated parser's size and generation time, for the record.
void BM_SysmlGeneratedParser(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tree_sitter_sysml());
  std::error_code error;
  state.counters["parser_c_bytes"] = static_cast<double>(
      std::filesystem::file_size(VORLAN_GRAMMARS_GENERATED_DIR "/sysml/src/parser.c", error));
  state.counters["generation_s"] = generation_seconds();
}
BENCHMARK(BM_SysmlGeneratedParser)->Iterations(1);

}  // namespace
