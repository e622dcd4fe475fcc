// Whole-document formatting of ISQAtomicNuclear.sysml (150 KB): the build
// with notes, print and layout, the verifying rebuild of the printed text
// and the minimal edit. Editors ask for it on save.
#include <benchmark/benchmark.h>

#include "ide_library.hpp"
#include "sysml.ide/formatting.hpp"
#include "sysml.printer/format_text.hpp"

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

/// Formatting on save after a small change: the same file formatted, then
/// one member in its middle written untidily. The verifying build parses
/// only the changed part again.
void BM_FormatISQAtomicNuclearOneUntidyMember(benchmark::State& state) {
  const SysMLDocument* library_copy = bench::library_document("/ISQAtomicNuclear.sysml");
  if (library_copy == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  std::string text = sysml::format_text(library_copy->text_document()->lock_shared()->text(), false);
  const std::size_t middle = text.find("attribute def", text.size() / 2);
  text.replace(middle, 13, "attribute    def");
  const auto* cache = &*bench::library().options.lib->read();
  const TextBuildResult built = build_document_from_text(
      text, TextBuildOptions{false, DocumentTier::Project, bench::library().options.static_index, cache});
  bool changed = false;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_document(*built.document, {});
    changed = edit && (edit->range.start != edit->range.end || !edit->new_text.empty());
    benchmark::DoNotOptimize(&edit);
  }
  state.counters["changed"] = changed ? 1.0 : 0.0;
}
BENCHMARK(BM_FormatISQAtomicNuclearOneUntidyMember)->Unit(benchmark::kMillisecond);

/// Range formatting of one member in the middle of the same file (settled
/// in the member's skeleton).
void BM_FormatRangeOneMember(benchmark::State& state) {
  const SysMLDocument* document = bench::library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  const std::uint64_t line = document->text_document()->lock_shared()->line_count() / 2;
  bool answered = false;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_range(*document, RangeUtf8{{line, 8}, {line, 9}}, {});
    answered = edit.has_value();
    benchmark::DoNotOptimize(&edit);
  }
  state.counters["answered"] = answered ? 1.0 : 0.0;
}
BENCHMARK(BM_FormatRangeOneMember)->Unit(benchmark::kMillisecond);

/// The same file with one member in the middle written untidily: range
/// formatting prints it, and the changed text is verified.
void BM_FormatRangeOneUntidyMember(benchmark::State& state) {
  const SysMLDocument* library_copy = bench::library_document("/ISQAtomicNuclear.sysml");
  if (library_copy == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  std::string text(library_copy->text_document()->lock_shared()->text());
  const std::size_t middle = text.find("attribute def", text.size() / 2);
  text.replace(middle, 13, "attribute    def");
  const auto* cache = &*bench::library().options.lib->read();
  const TextBuildResult built = build_document_from_text(
      text, TextBuildOptions{false, DocumentTier::Project, bench::library().options.static_index, cache});
  std::uint64_t line = 0;
  for (std::size_t i = 0; i < middle; ++i) line += text[i] == '\n' ? 1 : 0;
  bool changed = false;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_range(*built.document, RangeUtf8{{line, 4}, {line, 5}}, {});
    changed = edit && !edit->new_text.empty();
    benchmark::DoNotOptimize(&edit);
  }
  state.counters["changed"] = changed ? 1.0 : 0.0;
}
BENCHMARK(BM_FormatRangeOneUntidyMember)->Unit(benchmark::kMillisecond);

/// The same member printed from and verified in the whole text: what the
/// skeleton saves.
void BM_FormatRangeOneMemberWholeText(benchmark::State& state) {
  const SysMLDocument* document = bench::library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  const std::uint64_t line = document->text_document()->lock_shared()->line_count() / 2;
  for (auto _ : state) {
    const auto edit = sysml::ide::format_range_by(sysml::ide::RangeWay::WholeText, *document,
                                                  RangeUtf8{{line, 8}, {line, 9}}, {});
    benchmark::DoNotOptimize(&edit);
  }
}
BENCHMARK(BM_FormatRangeOneMemberWholeText)->Unit(benchmark::kMillisecond);

}  // namespace
