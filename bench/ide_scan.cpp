// Scanning a tree of 10,000 source files (100 directories of 50 .sysml and
// 50 .kerml files) through a workspace resource with a glob and an
// exclusion, against the bare directory walk over the same tree. Only the
// scan is measured: the scheduler counts the files it is handed (forming
// their URLs as every scheduler does) and reads nothing.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "basic_ide/workspace_resource.hpp"
#include "core_alloc_counter.hpp"
#include "source_tree.hpp"
#include "fs/walk.hpp"

namespace {

using namespace vorlan;

// Half .sysml, half .kerml.
class Tree : public vorlan::bench::SourceTree {
 public:
  Tree() : SourceTree("scan", [](int n) { return n % 2 == 0 ? "sysml" : "kerml"; }) {}
};

const Tree& tree() {
  static const Tree t;
  return t;
}

class CountingScheduler : public IOScheduler {
 public:
  CountingScheduler() : IOScheduler(std::make_shared<State>(nullptr, nullptr)) {}
  std::size_t files = 0;

 public:
  void do_schedule_file(boost::urls::url, DirHandlePtr, std::filesystem::path, Options) override { ++files; }
  void do_schedule_source(boost::urls::url, std::pmr::string, Options) override {}
};

std::shared_ptr<const ide::FilesystemSearchOptions> options(std::string_view exclusion) {
  ide::FilesystemSearchOptions o;
  o.extensions.emplace("sysml", StringID("sysml"));
  o.extensions.emplace("kerml", StringID("kerml"));
  const fs::PathOrGlob excluded[] = {*fs::parse_path_or_glob(exclusion)};
  o.exclusions = std::make_shared<fs::ExclusionMatcher>(excluded);
  return std::make_shared<const ide::FilesystemSearchOptions>(std::move(o));
}

void BM_BareWalk(benchmark::State& state) {
  const auto& root = tree().root();
  fs::ScanOptions scan;
  scan.recursive = true;
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = 0;
    fs::for_each_file(root, [&](const fs::DirEntry&) { ++entries; }, scan);
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond);

// Glob "**/*.sysml" and the exclusion of one directory in ten: 4,500 files
// handed on, every entry matched.
void BM_ResourceScan(benchmark::State& state) {
  ide::FilesystemWorkspaceResource resource(
      {tree().root(), {*fs::parse_path_or_glob("**/*.sysml")}, options("dir*7"), DocumentTier::Project});
  std::size_t files = 0;
  for (auto _ : state) {
    CountingScheduler scheduler;
    resource.load(scheduler);
    files = scheduler.files;
  }
  state.counters["files"] = static_cast<double>(files);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_ResourceScan)->Unit(benchmark::kMillisecond);

// The filters alone: the exclusion refuses every file after the suffix and
// glob tests, so nothing reaches the scheduler; heap allocations per entry
// are those of the walk's directories only.
void BM_ResourceFiltersOnly(benchmark::State& state) {
  ide::FilesystemWorkspaceResource resource(
      {tree().root(), {*fs::parse_path_or_glob("**/*.sysml")}, options("**/model*"), DocumentTier::Project});
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    CountingScheduler scheduler;
    const auto before = vorlan::bench::thread_heap_allocations();
    resource.load(scheduler);
    allocations = vorlan::bench::thread_heap_allocations() - before;
    benchmark::DoNotOptimize(scheduler.files);
  }
  state.counters["allocs_per_entry"] = static_cast<double>(allocations) / 10000.0;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_ResourceFiltersOnly)->Unit(benchmark::kMillisecond);

// What every scheduler adds per file handed to it: the document's URL,
// formed from the walk's directory text and the name.
void BM_ScheduleFileUrl(benchmark::State& state) {
  CountingScheduler scheduler;
  const auto directory = std::make_shared<const fs::DirHandle>();
  const std::string directory_text = (tree().root() / "pkg7/dir77").native();
  const IOScheduler::Options options{StringID("sysml"), DocumentTier::Project};
  for (auto _ : state) {
    scheduler.schedule_file(directory, std::filesystem::path("model 42.sysml"), options, fs::PathView(directory_text));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ScheduleFileUrl);

}  // namespace
