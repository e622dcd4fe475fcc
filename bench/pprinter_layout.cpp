// Laying documents out to a width: formatter-shaped documents from 1k to 1M
// commands, long fills, and deep nesting. Counters report time per command
// (per part, per level) and heap allocations per run; runs after the first
// reuse the printer and the document's storage.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core_alloc_counter.hpp"
#include "pprinter/print.hpp"
#include "pprinter_shapes.hpp"

namespace {

using namespace vorlan::pprinter;
using vorlan::bench::FormatterShape;
using vorlan::bench::heap_allocations;

void report(benchmark::State& state, std::size_t items, std::uint64_t allocations, const char* unit) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items));
  state.counters[unit] = static_cast<double>(items);
  state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_run"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

void BM_LayoutFormatterShape(benchmark::State& state) {
  Doc doc;
  const auto root = FormatterShape(doc).build(static_cast<std::size_t>(state.range(0)));
  const std::size_t commands = doc.data().commands.size();
  const PrinterConfig config{.line_width = 100};
  Printer printer;
  PrintOutput out(doc);
  printer.print_into(out, root, config);
  std::size_t bytes = 0;
  for (const auto* piece : out.pieces()) bytes += text_of(*piece).size();
  const auto before = heap_allocations();
  for (auto _ : state) printer.print_into(out, root, config);
  report(state, commands, heap_allocations() - before, "commands");
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LayoutFormatterShape)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMicrosecond);

// A cold run: a new printer and output each time.
void BM_LayoutFormatterShapeColdPrinter(benchmark::State& state) {
  Doc doc;
  const auto root = FormatterShape(doc).build(static_cast<std::size_t>(state.range(0)));
  const std::size_t commands = doc.data().commands.size();
  const auto before = heap_allocations();
  for (auto _ : state) {
    Printer printer;
    benchmark::DoNotOptimize(printer.print(root, {.line_width = 100}));
  }
  report(state, commands, heap_allocations() - before, "commands");
}
BENCHMARK(BM_LayoutFormatterShapeColdPrinter)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMicrosecond);

void BM_LayoutFill(benchmark::State& state) {
  Doc doc;
  const auto parts = static_cast<std::size_t>(state.range(0));
  std::vector<CommandRef<>> items;
  for (std::size_t i = 0; i < parts; ++i) {
    if (i != 0) items.push_back(doc.line());
    items.push_back(doc.text(i % 3 == 0 ? "word" : "longer_word"));
  }
  const auto fill = doc.fill(items);
  Printer printer;
  PrintOutput out(doc);
  printer.print_into(out, fill, {.line_width = 100});
  const auto before = heap_allocations();
  for (auto _ : state) printer.print_into(out, fill, {.line_width = 100});
  report(state, parts, heap_allocations() - before, "parts");
}
BENCHMARK(BM_LayoutFill)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);

// Nested groups and nests around a text and a hard line: the line writes
// every level once; deriving each level is O(1).
void BM_LayoutDeepNesting(benchmark::State& state) {
  Doc doc;
  const auto levels = static_cast<std::size_t>(state.range(0));
  CommandRef<> current = doc.concat({doc.text("x"), doc.hard_line(), doc.text("y")});
  for (std::size_t i = 0; i < levels; ++i) current = doc.group(doc.indent(current));
  Printer printer;
  PrintOutput out(doc);
  const PrinterConfig config{.line_width = 100, .use_spaces = false};
  printer.print_into(out, current, config);
  const auto before = heap_allocations();
  for (auto _ : state) printer.print_into(out, current, config);
  report(state, levels, heap_allocations() - before, "levels");
}
BENCHMARK(BM_LayoutDeepNesting)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
