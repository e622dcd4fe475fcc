// One glob match against a workspace path, and a path normalisation.
#include <string>

#include <benchmark/benchmark.h>

#include "fs/glob.hpp"
#include "fs/path_text.hpp"

namespace {

void BM_GlobMatch(benchmark::State& state) {
  const auto glob = std::get<vorlan::fs::GlobPattern>(*vorlan::fs::parse_path_or_glob("models/**/*.sysml", false));
  const std::string_view path = "models/vehicle/powertrain/engine/Cylinder Block.sysml";
  for (auto _ : state) benchmark::DoNotOptimize(glob.matches(path, 0x101));
}
BENCHMARK(BM_GlobMatch);

void BM_ExclusionListMatch(benchmark::State& state) {
  std::vector<vorlan::fs::PathOrGlob> entries{std::filesystem::path("build"), std::filesystem::path(".git"),
                                              *vorlan::fs::parse_path_or_glob("**/*.tmp", false)};
  const vorlan::fs::ExclusionMatcher m(entries);
  const std::string_view path = "/home/user/omg lib/Kernel Libraries/Kernel Semantic Library/Occurrences.kerml";
  for (auto _ : state) benchmark::DoNotOptimize(m.matches(path));
}
BENCHMARK(BM_ExclusionListMatch);

void BM_NormalizePathText(benchmark::State& state) {
  const std::string path = "/c:/work/./models//vehicle/../powertrain/engine/Cylinder Block.sysml";
  std::string buffer;
  for (auto _ : state) {
    buffer = path;
    vorlan::fs::normalize_path_text(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_NormalizePathText);

}  // namespace

namespace {

void BM_GlobMatchUnanchored(benchmark::State& state) {
  const auto glob = std::get<vorlan::fs::GlobPattern>(*vorlan::fs::parse_path_or_glob("**/*.tmp", false));
  const std::string_view path = "/home/user/omg lib/Kernel Libraries/Kernel Semantic Library/Occurrences.kerml";
  for (auto _ : state) benchmark::DoNotOptimize(glob.matches(path, 0));
}
BENCHMARK(BM_GlobMatchUnanchored);

}  // namespace
