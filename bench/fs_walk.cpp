// A recursive walk over 10,000 files in 100 directories (created once in a
// temporary directory, removed at exit), and whole-file reads.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "fs/file.hpp"
#include "fs/walk.hpp"
#include "source_tree.hpp"

namespace {

// The walked tree, and one file of 1 MiB beside it for the read.
class Tree : public vorlan::bench::SourceTree {
 public:
  Tree() : SourceTree("walk", [](int) { return "sysml"; }) {
    std::ofstream(root() / "big.sysml") << std::string(1 << 20, 'x');
  }
};

const Tree& tree() {
  static const Tree t;
  return t;
}

void BM_Walk10000Files(benchmark::State& state) {
  const auto& root = tree().root();
  vorlan::fs::ScanOptions options;
  options.recursive = true;
  std::size_t files = 0;
  for (auto _ : state) {
    files = 0;
    vorlan::fs::for_each_file(root, [&](const vorlan::fs::DirEntry&) { ++files; }, options);
  }
  state.counters["files"] = static_cast<double>(files);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files));
}
BENCHMARK(BM_Walk10000Files)->Unit(benchmark::kMillisecond);

void BM_ReadFile1MiB(benchmark::State& state) {
  const auto path = tree().root() / "big.sysml";
  for (auto _ : state) benchmark::DoNotOptimize(vorlan::fs::read_file(path));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_ReadFile1MiB)->Unit(benchmark::kMicrosecond);

}  // namespace
