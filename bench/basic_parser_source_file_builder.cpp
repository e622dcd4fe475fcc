// The source-file builder over the whole OMG library with the recording
// language builder, parsing excluded: every document is parsed once before
// the timing, then built again and again from its kept tree (as a rebuild of
// unchanged text is). Notes are attached. Counters: items per build, heap
// allocations per item (after the first, warming build), and the pooled
// tree cursors the builder made in all.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_alloc_counter.hpp"
#include "library_texts.hpp"
#include "fs/file_url.hpp"
#include "tests/basic_parser/recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

struct Library {
  std::vector<Ref<RecordingDocument>> kerml;
  std::vector<Ref<RecordingDocument>> sysml;
  std::size_t bytes = 0;
};

Library load_library() {
  Library library;
  for (const bench::LibraryText& entry : bench::library_texts()) {
    library.bytes += entry.text.size();
    const bool sysml = entry.is_sysml();
    auto document =
        make_recording_document(vorlan::fs::path_to_url(entry.path).buffer(), sysml ? "sysml" : "kerml", entry.text);
    (sysml ? library.sysml : library.kerml).push_back(std::move(document));
  }
  return library;
}

void BM_BuildLibrary(benchmark::State& state) {
  Library library = load_library();
  if (library.kerml.empty()) {
    state.SkipWithError("no library files (is VORLAN_SHARED_DIR right?)");
    return;
  }
  RecordingBuilder kerml(tables_for(&tree_sitter_kerml));
  RecordingBuilder sysml(tables_for(&tree_sitter_sysml));
  kerml.cache_names = sysml.cache_names = true;
  std::vector<Diagnostic> diagnostics;
  const SourceFileBuildOptions options{collecting_reporter(diagnostics), true};
  const auto build_all = [&] {
    for (auto& document : library.kerml) {
      document->release_all_links();
      run_build(kerml, document, options);
    }
    for (auto& document : library.sysml) {
      document->release_all_links();
      run_build(sysml, document, options);
    }
  };
  build_all();  // parses every text and warms every container
  build_all();
  if (!diagnostics.empty()) state.SkipWithError("the library built with diagnostics");

  const std::size_t items_before = kerml.built + sysml.built;
  const std::uint64_t allocations_before = bench::thread_heap_allocations();
  for (auto _ : state) build_all();
  const std::size_t items = kerml.built + sysml.built - items_before;
  const std::uint64_t allocations = bench::thread_heap_allocations() - allocations_before;
  state.counters["items"] = benchmark::Counter(static_cast<double>(items) / static_cast<double>(state.iterations()));
  state.counters["allocs_per_item"] = static_cast<double>(allocations) / static_cast<double>(items);
  state.counters["cursors"] = static_cast<double>(kerml.cursor_count() + sysml.cursor_count());
  state.counters["files"] = static_cast<double>(library.kerml.size() + library.sysml.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * library.bytes));
}
BENCHMARK(BM_BuildLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
