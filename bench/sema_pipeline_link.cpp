// End to end: the OMG library (alone, and with the example corpus) read
// from disk through an IO schedule and linked through `make_pipeline` to
// `Built`, fresh documents, index and cache every iteration, on 8 workers;
// and the relink of the library after a reset of every document (what an
// editor's invalidation asks for). Wall time per build; counters: IO (wall),
// the summed per-document parse, model-build and index times, the analysis
// time summed per batch, and the rest of the run (cache and graph update,
// scheduling) as run time minus the stages.
#include <chrono>
#include <filesystem>
#include <set>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "sema/pipeline.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
namespace sfs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Source {
  sfs::path path;
  DocumentTier tier;
};

void add_sources(const sfs::path& root, DocumentTier tier, std::vector<Source>& out) {
  if (!sfs::exists(root)) return;
  std::vector<Source> found;
  for (const auto& entry : sfs::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) found.push_back({entry.path(), tier});
  }
  std::sort(found.begin(), found.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  out.insert(out.end(), found.begin(), found.end());
}

StringID language_of(const sfs::path& path) {
  return path.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
}

std::vector<basic_shared_document_t> load(const Executor& executor, const std::vector<Source>& files) {
  IOSchedule schedule(true);
  for (const Source& file : files) schedule.add_file(file.path, language_of(file.path), file.tier);
  auto [emptied, texts] = executor.run(std::move(schedule)).get();
  std::vector<basic_shared_document_t> documents;
  documents.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
    options.language = language_of(files[i].path);
    options.tier = files[i].tier;
    basic_shared_document_t document = create_shared_document<SharedDocument>(options);
    document.unsafe_get()->set_text_document(texts[i]);
    documents.push_back(std::move(document));
  }
  return documents;
}

std::vector<Source> sources(bool corpus) {
  const sfs::path shared(VORLAN_SHARED_DIR);
  std::vector<Source> files;
  add_sources(shared / "sysml.library", DocumentTier::StandardLibrary, files);
  if (corpus) add_sources(shared / "corpus", DocumentTier::Project, files);
  return files;
}

ExecutionResult run_to_built(Executor& executor, Pipeline& pipeline, const std::vector<basic_shared_document_t>& documents) {
  ScheduleDocuments request;
  request.documents = documents;
  ScheduleOptions options;
  options.cutoff = BuildState::Built;
  auto schedule = pipeline.schedule(request, std::move(options));
  return executor.run(std::move(*schedule)).get();
}

struct Totals {
  std::chrono::microseconds io{0}, parse{0}, ast{0}, index{0}, sema{0}, run{0}, stages{0};
  void add(const ExecutionResult& result) {
    std::set<std::uint32_t> batches;
    for (const DocumentTimes& times : result.times) {
      parse += times.parse;
      ast += times.ast;
      index += times.index;
      if (times.sema_group && batches.insert(*times.sema_group).second) sema += times.sema;
    }
    run += result.total_times.total;
    stages += result.total_times.ast + result.total_times.sema;
  }
  void report(benchmark::State& state, std::size_t documents) const {
    const auto ms = [&](std::chrono::microseconds total) {
      return static_cast<double>(total.count()) / 1000.0 / static_cast<double>(state.iterations());
    };
    state.counters["documents"] = static_cast<double>(documents);
    state.counters["io_ms"] = ms(io);
    state.counters["parse_ms"] = ms(parse);
    state.counters["build_ms"] = ms(ast);
    state.counters["index_ms"] = ms(index);
    state.counters["sema_ms"] = ms(sema);
    state.counters["other_ms"] = ms(run > stages ? run - stages : std::chrono::microseconds{0});
  }
};

void link_from_disk(benchmark::State& state, bool corpus) {
  const std::vector<Source> files = sources(corpus);
  if (files.empty()) {
    state.SkipWithError("the library is missing");
    return;
  }
  Executor executor(8);
  Totals totals;
  std::size_t documents_count = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    std::vector<basic_shared_document_t> documents = load(executor, files);
    totals.io += std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    PipelineOptions options;
    auto pipeline = make_pipeline(options);
    ExecutionResult result = run_to_built(executor, *pipeline, documents);
    state.PauseTiming();
    totals.add(result);
    documents_count = documents.size();
    // Teardown is not part of the build.
    result = ExecutionResult();
    pipeline.reset();
    options = PipelineOptions{};
    (void)collect_documents(std::move(documents), executor);
    state.ResumeTiming();
  }
  totals.report(state, documents_count);
}

void BM_LibraryLinkFromDisk(benchmark::State& state) { link_from_disk(state, false); }
BENCHMARK(BM_LibraryLinkFromDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibraryAndCorpusLinkFromDisk(benchmark::State& state) { link_from_disk(state, true); }
BENCHMARK(BM_LibraryAndCorpusLinkFromDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// The library built once; each iteration resets every document (untimed)
// and links them all again.
void BM_LibraryRelinkAfterReset(benchmark::State& state) {
  const std::vector<Source> files = sources(false);
  if (files.empty()) {
    state.SkipWithError("the library is missing");
    return;
  }
  Executor executor(8);
  std::vector<basic_shared_document_t> documents = load(executor, files);
  PipelineOptions options;
  auto pipeline = make_pipeline(options);
  (void)run_to_built(executor, *pipeline, documents);
  sysml::Linker linker(options.static_index);
  Totals totals;
  for (auto _ : state) {
    state.PauseTiming();
    for (const basic_shared_document_t& document : documents) {
      auto& model = static_cast<SysMLDocument&>(*document.unsafe_get());
      reset_all_references(model, linker, [](const UnexpectedDifferentReference&) {});
      model.set_build_state(BuildState::Indexed);
    }
    state.ResumeTiming();
    ExecutionResult result = run_to_built(executor, *pipeline, documents);
    state.PauseTiming();
    totals.add(result);
    state.ResumeTiming();
  }
  totals.report(state, documents.size());
  pipeline.reset();
  options = PipelineOptions{};
  (void)collect_documents(std::move(documents), executor);
}
BENCHMARK(BM_LibraryRelinkAfterReset)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
