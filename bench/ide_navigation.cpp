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
#include "ide_library.hpp"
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

using bench::generated_document;
using bench::library;
using bench::library_document;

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
