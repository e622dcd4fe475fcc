// What the build tasks themselves cost: fresh documents (as many as the OMG
// library has files) through the parse-and-index tasks, and on through the
// slice and validation, with stages that do nothing. The figures are the
// pipeline's own overhead on top of the real stages' work.
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/documents/text_document.hpp"
#include "library_build.hpp"
#include "tests/basic_parser/pipeline_support.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::pipeline_test;

constexpr std::size_t library_files = 94;

std::vector<basic_shared_document_t> fresh_documents() {
  std::vector<basic_shared_document_t> documents;
  documents.reserve(library_files);
  for (std::size_t i = 0; i < library_files; ++i) {
    const std::string url = "file:///lib/doc" + std::to_string(i) + ".kerml";
    basic_shared_document_t document = make_document(url, "kerml");
    TextDocumentData data;
    data.url = boost::urls::url(url);
    data.content = "package P;";
    doc(document).set_text_document(TextDocument::create_mt(std::move(data)));
    documents.push_back(std::move(document));
  }
  return documents;
}

void run_build(benchmark::State& state, BuildState cutoff) {
  Executor executor(static_cast<std::size_t>(state.range(0)));
  StageLog log;
  auto pipeline = make_pipeline(log);
  Schedule schedule = Schedule::make_empty_schedule();
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<basic_shared_document_t> documents = fresh_documents();
    state.ResumeTiming();
    schedule = bench::schedule_library_build(*pipeline, std::move(schedule), documents, cutoff);
    auto future = executor.run(std::move(schedule));
    ExecutionResult result = future.get();
    schedule = std::move(*result.schedule);
    state.PauseTiming();
    result = ExecutionResult();  // the documents go outside the timing
    state.ResumeTiming();
  }
  state.counters["docs/s"] = benchmark::Counter(static_cast<double>(state.iterations() * library_files),
                                                benchmark::Counter::kIsRate);
}

void BM_BuildTasksToIndexed(benchmark::State& state) { run_build(state, BuildState::Indexed); }
BENCHMARK(BM_BuildTasksToIndexed)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BuildTasksToValidated(benchmark::State& state) { run_build(state, BuildState::Validated); }
BENCHMARK(BM_BuildTasksToValidated)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
