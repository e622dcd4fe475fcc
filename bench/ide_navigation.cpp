// The editor engines on the OMG library, built once through the pipeline:
// the outline of ISQAtomicNuclear.sysml (2,726 lines); hover and go to
// definition at every reference segment of Parts.sysml and of a generated
// 2,000-line document (counters p50_us and p95_us per request); and the
// references to ScalarValues::Real over every library document on 1 and 8
// workers. These run on every cursor move, inside a 50 ms request budget.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_ide/features/references.hpp"
#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "library_texts.hpp"
#include "sema/pipeline.hpp"
#include "sema/text_build.hpp"
#include "sysml.ide/document_symbols.hpp"
#include "sysml.ide/hover.hpp"
#include "sysml.ide/navigation.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

struct Library {
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline;
  std::vector<basic_shared_document_t> documents;
  GenericDocuments registry;
};

/// The library built to `Built` once per process (kept to the end).
Library& library() {
  static Library* built = [] {
    auto* lib = new Library();
    namespace sfs = std::filesystem;
    std::vector<sfs::path> files;
    for (const bench::LibraryText& text : bench::library_texts()) files.push_back(text.path);
    Executor executor(8);
    IOSchedule schedule(true);
    auto language = [](const sfs::path& p) {
      return p.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
    };
    for (const auto& file : files) schedule.add_file(file, language(file), DocumentTier::StandardLibrary);
    auto [emptied, texts] = executor.run(std::move(schedule)).get();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
      options.language = language(files[i]);
      options.tier = DocumentTier::StandardLibrary;
      basic_shared_document_t document = create_shared_document<SharedDocument>(options);
      document.unsafe_get()->set_text_document(texts[i]);
      lib->documents.push_back(std::move(document));
    }
    lib->pipeline = make_pipeline(lib->options);
    ScheduleDocuments request;
    request.documents = lib->documents;
    auto scheduled = lib->pipeline->schedule(request, ScheduleOptions{});
    (void)executor.run(std::move(*scheduled)).get();
    for (const basic_shared_document_t& document : lib->documents) {
      (void)lib->registry.rename(document, document.unsafe_get()->url());
    }
    return lib;
  }();
  return *built;
}

const SysMLDocument* library_document(std::string_view suffix) {
  for (const basic_shared_document_t& shared : library().documents) {
    if (shared.unsafe_get()->url().path().ends_with(suffix)) {
      return static_cast<const SysMLDocument*>(shared.unsafe_get().get());
    }
  }
  return nullptr;
}

void BM_OutlineISQAtomicNuclear(benchmark::State& state) {
  const SysMLDocument* document = library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  std::size_t symbols = 0;
  for (auto _ : state) {
    const auto outline = vorlan::sysml::ide::document_outline(*document);
    symbols = outline.size();
    benchmark::DoNotOptimize(outline.data());
  }
  state.counters["symbols"] = static_cast<double>(symbols);
}
BENCHMARK(BM_OutlineISQAtomicNuclear)->Unit(benchmark::kMillisecond);

/// A 2,000-line document of part definitions that refer to each other and
/// to the library.
TextBuildResult& generated_document() {
  static TextBuildResult* result = [] {
    std::string text = "package G {\n";
    for (int i = 0; i < 998; ++i) {
      text += "  part def D" + std::to_string(i) + (i > 0 ? " :> D" + std::to_string(i - 1) : "") + " {\n";
      text += "    attribute a" + std::to_string(i) + " : ScalarValues::Real; }\n";
    }
    text += "}\n";
    const auto* cache = &*library().options.lib->read();
    return new TextBuildResult(
        build_document_from_text(text, TextBuildOptions{false, DocumentTier::Project, library().options.static_index,
                                                        cache}));
  }();
  return *result;
}

/// Hover or definition at the start of every reference segment; the
/// counters give the per-request percentiles.
template <bool Hover>
void at_every_reference(benchmark::State& state, const BasicDocument& document) {
  std::vector<PositionUtf8> positions;
  for (std::uint32_t i = 0; i < document.segment_count(); ++i) {
    const ReferenceSegment* segment = document.segment_at(i);
    const auto node = from_raw_cst(segment->node);
    if (!node) continue;
    positions.push_back(PositionUtf8{node->start_point().row, node->start_point().column});
  }
  std::vector<double> times;
  times.reserve(positions.size());
  for (auto _ : state) {
    times.clear();
    for (const PositionUtf8& p : positions) {
      const auto start = std::chrono::steady_clock::now();
      auto cursor = vorlan::ide::cursor_at(document, p);
      if (cursor) {
        if constexpr (Hover) {
          auto hover = vorlan::sysml::ide::hover_at(document, *cursor, {});
          benchmark::DoNotOptimize(hover);
        } else {
          auto definition = vorlan::sysml::ide::sysml_definition(document, *cursor);
          benchmark::DoNotOptimize(definition);
        }
      }
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(times);
  if (!times.empty()) {
    state.counters["requests"] = static_cast<double>(times.size());
    state.counters["p50_us"] = times[times.size() / 2];
    state.counters["p95_us"] = times[times.size() * 95 / 100];
  }
}

void BM_HoverPartsReferences(benchmark::State& state) {
  at_every_reference<true>(state, *library_document("/Parts.sysml"));
}
void BM_DefinitionPartsReferences(benchmark::State& state) {
  at_every_reference<false>(state, *library_document("/Parts.sysml"));
}
void BM_HoverGeneratedReferences(benchmark::State& state) {
  at_every_reference<true>(state, *generated_document().document);
}
void BM_DefinitionGeneratedReferences(benchmark::State& state) {
  at_every_reference<false>(state, *generated_document().document);
}
BENCHMARK(BM_HoverPartsReferences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionPartsReferences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverGeneratedReferences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionGeneratedReferences)->Unit(benchmark::kMillisecond);

void BM_ReferencesToReal(benchmark::State& state) {
  const SysMLDocument* scalars = library_document("/ScalarValues.kerml");
  Element* real = static_cast<Namespace*>(scalars->root_if_any())->find_member(StringID("ScalarValues"));
  real = static_cast<Membership*>(real)->member_element_mut();
  real = static_cast<Membership*>(static_cast<Namespace*>(real)->find_member(StringID("Real")))->member_element_mut();
  std::vector<const BasicAstNode*> targets;
  vorlan::sysml::ide::target_nodes(*real, [&](std::span<const BasicAstNode* const> nodes) { targets.assign(nodes.begin(), nodes.end()); });
  const Executor executor(static_cast<std::size_t>(state.range(0)));
  std::atomic<std::size_t> hits{0};
  for (auto _ : state) {
    hits = 0;
    const auto scanner = [&](const BasicDocument& document, std::uint32_t first, std::uint32_t count, std::int64_t,
                             vorlan::ide::references::Report) {
          std::size_t n = 0;
          for (std::uint32_t i = first; i < count; ++i) {
            const BasicAstNode* target = document.reference_at(i)->target;
            n += static_cast<std::size_t>(target == targets[0] || target == targets.back());
          }
          hits += n;
        };
    vorlan::ide::references::Params params{scanner, {}};
    vorlan::ide::references::find_resolved(
        executor, std::cref(static_cast<const Documents<BasicDocument>&>(library().registry)), targets, params);
  }
  state.counters["references"] = static_cast<double>(hits.load());
  state.counters["documents"] = static_cast<double>(library().documents.size());
}
BENCHMARK(BM_ReferencesToReal)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
