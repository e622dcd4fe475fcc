// Loading the whole OMG library (94 files, about 1.4 MB) into text documents,
// warm file cache: by an IO schedule run on the executor and by the eager
// scheduler fed one file at a time. Arg: worker count (the target is under
// 50 ms on 2 workers).
#include <algorithm>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/io/eager_io_scheduler.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/documents/text_document.hpp"

namespace {

using namespace vorlan;

struct SourceFile {
  std::filesystem::path path;
  StringID language;
};

std::vector<SourceFile> library_files() {
  std::vector<SourceFile> files;
  const auto root = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
  if (!std::filesystem::is_directory(root)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (extension == ".sysml" || extension == ".kerml") {
      files.push_back({entry.path(), StringID(extension.native().substr(1))});
    }
  }
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

void BM_LibraryByScheduleRun(benchmark::State& state) {
  const auto files = library_files();
  if (files.empty()) return state.SkipWithError("the OMG library is not there");
  const Executor executor(static_cast<std::size_t>(state.range(0)));
  IOSchedule schedule;
  for (auto _ : state) {
    for (const auto& file : files) schedule.add_file(file.path, file.language, DocumentTier::StandardLibrary);
    auto [back, documents] = executor.run(std::move(schedule)).get();
    benchmark::DoNotOptimize(documents.data());
    schedule = std::move(back);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
}
BENCHMARK(BM_LibraryByScheduleRun)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibraryByEagerScheduler(benchmark::State& state) {
  const auto files = library_files();
  if (files.empty()) return state.SkipWithError("the OMG library is not there");
  const Executor executor(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::vector<shared_text_document_t> documents(files.size());
    EagerIOScheduler scheduler(executor, true,
                               [&](const shared_text_document_t& document, IOScheduler::CallbackData data) {
                                 documents[data.index] = document;
                               });
    for (const auto& file : files) scheduler.schedule_file(file.path, {file.language, DocumentTier::StandardLibrary});
    scheduler.wait();
    if (scheduler.error_count() != 0) return state.SkipWithError("a load failed");
    benchmark::DoNotOptimize(documents.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * files.size()));
}
BENCHMARK(BM_LibraryByEagerScheduler)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
