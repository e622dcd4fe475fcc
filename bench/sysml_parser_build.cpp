// The model builder over the whole OMG library on one thread, three ways:
// - BM_BuildLibraryModel: parsing excluded; every document is parsed once
//   before the timing, then its model is released and built again from the
//   kept tree, again and again;
// - BM_BuildModelFromText: the model-build entry on every file's text,
//   parsing included (a new document per file and iteration);
// - BM_ParseLibrary: the parse alone, for comparison with the two above.
// Notes are attached. Counters: items (pending items built) and elements
// per build, and both per second; bytes per second.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "fs/file_url.hpp"
#include "library_texts.hpp"
#include "grammars/languages.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.parser/model_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

// Counts the items the driver hands over.
class CountingBuilder : public ModelBuilder {
 public:
  using ModelBuilder::ModelBuilder;
  void build_item(PendingItem& item) {
    ++items;
    ModelBuilder::build_item(item);
  }
  std::size_t items = 0;
};

struct Library {
  std::vector<Ref<SysMLDocument>> kerml;
  std::vector<Ref<SysMLDocument>> sysml;
  std::size_t bytes = 0;
};

Library load_library() {
  Library library;
  for (const bench::LibraryText& entry : bench::library_texts()) {
    library.bytes += entry.text.size();
    const boost::urls::url url = vorlan::fs::path_to_url(entry.path);
    DocumentOptions options = DocumentOptions::for_url(url);
    options.language = entry.is_sysml() ? sysml_language_id() : kerml_language_id();
    Ref<SysMLDocument> document = SysMLDocument::create(options);
    document->set_text_document(
        TextDocument::create_st(TextDocumentData{url, options.language, 1, std::pmr::string(entry.text), nullptr}));
    (entry.is_sysml() ? library.sysml : library.kerml).push_back(std::move(document));
  }
  return library;
}

std::size_t element_count(const SysMLDocument& document) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (is_concrete_kind(kind)) document.for_each_live(kind, [&](Element&) { ++count; });
  }
  return count;
}

void BM_BuildLibraryModel(benchmark::State& state) {
  Library library = load_library();
  if (library.kerml.empty()) {
    state.SkipWithError("no library files (is VORLAN_SHARED_DIR right?)");
    return;
  }
  CountingBuilder kerml(true);
  CountingBuilder sysml(false);
  const SourceFileBuildOptions options{discarding_reporter(), true};
  const auto build_one = [&](CountingBuilder& builder, Ref<SysMLDocument>& document) {
    document->release_all_links();
    builder.set_document(document);
    run_build(builder, Ref<BasicDocument>(document), options);
  };
  const auto build_all = [&] {
    for (auto& document : library.kerml) build_one(kerml, document);
    for (auto& document : library.sysml) build_one(sysml, document);
  };
  build_all();  // parses every text and warms every pool
  std::size_t elements = 0;
  for (const auto& document : library.kerml) elements += element_count(*document);
  for (const auto& document : library.sysml) elements += element_count(*document);

  const std::size_t items_before = kerml.items + sysml.items;
  for (auto _ : state) build_all();
  const auto iterations = static_cast<double>(state.iterations());
  const auto items = static_cast<double>(kerml.items + sysml.items - items_before);
  state.counters["items"] = benchmark::Counter(items / iterations);
  state.counters["items_per_s"] = benchmark::Counter(items, benchmark::Counter::kIsRate);
  state.counters["elements"] = benchmark::Counter(static_cast<double>(elements));
  state.counters["elements_per_s"] =
      benchmark::Counter(static_cast<double>(elements) * iterations, benchmark::Counter::kIsRate);
  state.counters["files"] = static_cast<double>(library.kerml.size() + library.sysml.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * library.bytes));
}
BENCHMARK(BM_BuildLibraryModel)->Unit(benchmark::kMillisecond);

// The library's texts and their total size in `bytes`; none, with the
// benchmark skipped, when the library is not there.
std::vector<bench::LibraryText> texts_or_skip(benchmark::State& state, std::size_t& bytes) {
  std::vector<bench::LibraryText> texts = bench::library_texts();
  if (texts.empty()) state.SkipWithError("no library files (is VORLAN_SHARED_DIR right?)");
  for (const auto& entry : texts) bytes += entry.text.size();
  return texts;
}

void BM_BuildModelFromText(benchmark::State& state) {
  std::size_t bytes = 0;
  const std::vector<bench::LibraryText> texts = texts_or_skip(state, bytes);
  if (texts.empty()) return;
  const SourceFileBuildOptions options{discarding_reporter(), true};
  std::size_t elements = 0;
  for (auto _ : state) {
    elements = 0;
    for (const auto& entry : texts) {
      const SharedModelDocument handle = build_model_from_text(entry.text, !entry.is_sysml(), options);
      elements += element_count(static_cast<const SysMLDocument&>(*handle.unsafe_get()));
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["elements"] = benchmark::Counter(static_cast<double>(elements));
  state.counters["elements_per_s"] =
      benchmark::Counter(static_cast<double>(elements) * iterations, benchmark::Counter::kIsRate);
  state.counters["files"] = static_cast<double>(texts.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildModelFromText)->Unit(benchmark::kMillisecond);

void BM_ParseLibrary(benchmark::State& state) {
  std::size_t bytes = 0;
  const std::vector<bench::LibraryText> texts = texts_or_skip(state, bytes);
  if (texts.empty()) return;
  tree_sitter::Parser kerml;
  tree_sitter::Parser sysml;
  static_cast<void>(kerml.set_language(tree_sitter::LanguageRef(tree_sitter_kerml())));
  static_cast<void>(sysml.set_language(tree_sitter::LanguageRef(tree_sitter_sysml())));
  for (auto _ : state) {
    for (const auto& entry : texts) {
      auto tree = (entry.is_sysml() ? sysml : kerml).parse_string(entry.text);
      benchmark::DoNotOptimize(tree);
    }
  }
  state.counters["files"] = static_cast<double>(texts.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
