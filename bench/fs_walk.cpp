// A recursive walk over 10,000 files in 100 directories (created once in a
// temporary directory, removed at exit), and whole-file reads.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "fs/file.hpp"
#include "fs/walk.hpp"

namespace {

class Tree {
 public:
  Tree() : root_(std::filesystem::temp_directory_path() / ("vorlan-bench-walk-" + std::to_string(::getpid()))) {
    for (int d = 0; d < 100; ++d) {
      const auto dir = root_ / ("pkg" + std::to_string(d / 10)) / ("dir" + std::to_string(d));
      std::filesystem::create_directories(dir);
      for (int f = 0; f < 100; ++f) std::ofstream(dir / ("model " + std::to_string(f) + ".sysml")) << "part p;\n";
    }
    std::ofstream(root_ / "big.sysml") << std::string(1 << 20, 'x');
  }
  ~Tree() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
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
