// Parse throughput of the SysML grammar over the SysML files of the OMG
// library (58 files, about 1.1 MB), read into memory once. Bytes per second
// is the figure to watch; a fresh parse each time (no incremental reuse).
// The context lines give the size and generation time of the generated
// parser.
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

void run(benchmark::State& state, const std::vector<const std::string*>& texts) {
  TSParser* parser = ts_parser_new();
  ts_parser_set_language(parser, tree_sitter_sysml());
  std::size_t bytes = 0;
  for (const std::string* text : texts) bytes += text->size();
  if (bytes == 0) state.SkipWithError("no SysML library files (is VORLAN_SHARED_DIR right?)");
  for (auto _ : state) benchmark::DoNotOptimize(parse_all(parser, texts));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["files"] = static_cast<double>(texts.size());
  ts_parser_delete(parser);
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

// Registered before main runs: the generated parser's size and generation time.
const bool kContext = [] {
  const std::filesystem::path dir = std::filesystem::path(VORLAN_GRAMMARS_GENERATED_DIR) / "sysml" / "src";
  std::error_code ec;
  const auto size = std::filesystem::file_size(dir / "parser.c", ec);
  if (!ec) benchmark::AddCustomContext("sysml parser.c bytes", std::to_string(size));
  std::string seconds = read(dir / "generation-seconds.txt");
  seconds.erase(std::remove(seconds.begin(), seconds.end(), '\n'), seconds.end());
  if (!seconds.empty()) benchmark::AddCustomContext("sysml generation seconds", seconds);
  return true;
}();

}  // namespace
