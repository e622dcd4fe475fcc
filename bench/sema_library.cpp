// The OMG library through `make_pipeline` to `Indexed`, to `Built` (names
// resolved; counters `references` and `ns_per_reference`) and to
// `Validated`, fresh documents and a fresh index
// and cache every iteration, on 1 and 8 workers; and the analysis slice
// alone (`BM_LibrarySemaSlice`: elements, implied ones, ns per element).
// Counters: wall time per build, MB/s of library text, and the summed
// per-document parse, model-build and index times (thread CPU time).
#include <chrono>
#include <future>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/pipeline/model_stages.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "fs/file_url.hpp"
#include "library_build.hpp"
#include "library_texts.hpp"
#include "sema/owned_children.hpp"
#include "sema/parser.hpp"
#include "sema/pipeline.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::vector<basic_shared_document_t> fresh_documents(const std::vector<bench::LibraryText>& texts) {
  std::vector<basic_shared_document_t> documents;
  documents.reserve(texts.size());
  for (const bench::LibraryText& entry : texts) {
    const StringID language = entry.is_sysml() ? sysml_language_id() : kerml_language_id();
    shared_text_document_t text = TextDocument::create_mt(
        TextDocumentData{fs::path_to_url(entry.path), language, 1, std::pmr::string(entry.text), nullptr});
    basic_shared_document_t document = create_shared_document<SharedDocument>(
        source_document_options(text, SourceDocumentOptions{.tier = DocumentTier::StandardLibrary}));
    attach_text_document(*document.unsafe_get(), std::move(text));
    documents.push_back(std::move(document));
  }
  return documents;
}

// Elements of the documents' owned trees, and how many of them analysis
// implied.
struct ElementCounts {
  std::size_t elements = 0;
  std::size_t implied = 0;
};
ElementCounts count_elements(const std::vector<basic_shared_document_t>& documents) {
  ElementCounts counts;
  std::vector<const Element*> pending;
  std::vector<Element*> children;
  for (const basic_shared_document_t& document : documents) {
    pending.push_back(static_cast<SysMLDocument&>(*document.unsafe_get()).root_if_any());
    while (!pending.empty()) {
      const Element* element = pending.back();
      pending.pop_back();
      if (element == nullptr) continue;
      ++counts.elements;
      if (element->is_implied()) ++counts.implied;
      children.clear();
      OwnedChildren appender(*element, children);
      (void)element->visit_children(appender);
      pending.insert(pending.end(), children.begin(), children.end());
    }
  }
  return counts;
}

void library_build(benchmark::State& state, BuildState cutoff, bool sema_slice_only = false) {
  const std::vector<bench::LibraryText> texts = bench::library_texts();
  if (texts.empty()) {
    state.SkipWithError("the library is missing");
    return;
  }
  std::size_t bytes = 0;
  for (const auto& entry : texts) bytes += entry.text.size();
  Executor executor(static_cast<std::size_t>(state.range(0)));
  Schedule schedule = Schedule::make_empty_schedule();
  std::chrono::microseconds parse{0}, ast{0}, index{0}, sema{0};
  std::size_t diagnostics = 0;
  std::size_t references = 0;
  ElementCounts elements;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<basic_shared_document_t> documents = fresh_documents(texts);
    auto pipeline = make_pipeline(PipelineOptions{});
    state.ResumeTiming();
    schedule = bench::schedule_library_build(*pipeline, std::move(schedule), documents, cutoff);
    ExecutionResult result = executor.run(std::move(schedule)).get();
    state.PauseTiming();
    schedule = std::move(*result.schedule);
    // The analysis time is the batch's, repeated per document: once per batch.
    std::set<std::uint32_t> batches;
    std::chrono::microseconds slice{0};
    for (const DocumentTimes& times : result.times) {
      if (times.sema_group && batches.insert(*times.sema_group).second) slice += times.sema;
    }
    sema += slice;
    if (sema_slice_only) {
      state.SetIterationTime(static_cast<double>(slice.count()) / 1e6);
      if (elements.elements == 0) elements = count_elements(documents);
    }
    for (const basic_shared_document_t& document : documents) references += document.unsafe_get()->reference_count();
    for (std::size_t i = 0; i < result.times.size(); ++i) {
      parse += result.times[i].parse;
      ast += result.times[i].ast;
      index += result.times[i].index;
      diagnostics += result.diagnostics[i].parser.size();
    }
    result = ExecutionResult();
    documents.clear();
    schedule = Schedule::make_empty_schedule();  // its stages belong to this iteration's pipeline
    // Tearing down the models and trees is not part of the build: without
    // this it would run serially on this thread inside the timed region.
    pipeline.reset();
    state.ResumeTiming();
  }
  const auto per_build = [&](std::chrono::microseconds total) {
    return static_cast<double>(total.count()) / 1000.0 / static_cast<double>(state.iterations());
  };
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["documents"] = static_cast<double>(texts.size());
  state.counters["parse_ms"] = per_build(parse);
  state.counters["ast_ms"] = per_build(ast);
  state.counters["index_ms"] = per_build(index);
  state.counters["diagnostics"] = static_cast<double>(diagnostics) / static_cast<double>(state.iterations());
  if (cutoff >= BuildState::Built) {
    const double per_iteration = static_cast<double>(references) / static_cast<double>(state.iterations());
    state.counters["references"] = per_iteration;
    state.counters["sema_ms"] = per_build(sema);
    // Analysis time over every reference record (summed over the batches,
    // so on 8 workers it is CPU time, not wall time).
    state.counters["ns_per_reference"] =
        per_iteration > 0 ? per_build(sema) * 1e6 / per_iteration : 0.0;
  }
  if (sema_slice_only && elements.elements > 0) {
    state.counters["elements"] = static_cast<double>(elements.elements);
    state.counters["implied"] = static_cast<double>(elements.implied);
    state.counters["ns_per_element"] = per_build(sema) * 1e6 / static_cast<double>(elements.elements);
  }
}
void BM_LibraryToIndexed(benchmark::State& state) { library_build(state, BuildState::Indexed); }
BENCHMARK(BM_LibraryToIndexed)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibraryToBuilt(benchmark::State& state) { library_build(state, BuildState::Built); }
BENCHMARK(BM_LibraryToBuilt)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The analysis slice alone (parse and index untimed): the summed batch
// times of one build, one worker as the slice runs.
void BM_LibrarySemaSlice(benchmark::State& state) { library_build(state, BuildState::Built, true); }
BENCHMARK(BM_LibrarySemaSlice)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_LibraryToValidated(benchmark::State& state) { library_build(state, BuildState::Validated); }
BENCHMARK(BM_LibraryToValidated)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
