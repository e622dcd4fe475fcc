// Whole-document formatting of ISQAtomicNuclear.sysml (150 KB): the build
// with notes, print and layout, the verifying rebuild of the printed text
// and the minimal edit. Editors ask for it on save.
#include <benchmark/benchmark.h>

#include "ide_library.hpp"
#include "sysml.ide/formatting.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

void BM_FormatISQAtomicNuclear(benchmark::State& state) {
  const SysMLDocument* document = bench::library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_document(*document, {});
    bytes = edit ? edit->new_text.size() : 0;
    benchmark::DoNotOptimize(&edit);
  }
  state.counters["edit_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FormatISQAtomicNuclear)->Unit(benchmark::kMillisecond);

/// Range formatting of one member in the middle of the same file.
void BM_FormatRangeOneMember(benchmark::State& state) {
  const SysMLDocument* document = bench::library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  const std::uint64_t line = document->text_document()->lock_shared()->line_count() / 2;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_range(*document, RangeUtf8{{line, 8}, {line, 9}}, {});
    benchmark::DoNotOptimize(&edit);
  }
}
BENCHMARK(BM_FormatRangeOneMember)->Unit(benchmark::kMillisecond);

}  // namespace
