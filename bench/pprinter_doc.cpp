// Building print documents and the break pre-pass. The counters report time
// and heap allocations per runtime command ("per_command"), so sizes from 1k
// to 1M commands can be compared directly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "core_alloc_counter.hpp"
#include "pprinter/doc.hpp"
#include "pprinter_shapes.hpp"

namespace {

using namespace vorlan::pprinter;
using vorlan::bench::FormatterShape;
using vorlan::bench::heap_allocations;

void set_per_command(benchmark::State& state, std::size_t commands, std::uint64_t allocations) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * commands));
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["ns_per_command"] = benchmark::Counter(
      static_cast<double>(state.iterations() * commands), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_iteration"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// Arg 1 = 0: a fresh document per iteration, built, then dropped (its
// store comes from fresh pages). Arg 1 = 1: one document cleared between
// builds (the store's memory comes back from the allocator).
void BM_BuildFormatterShape(benchmark::State& state) {
  const auto target = static_cast<std::size_t>(state.range(0));
  const bool reuse = state.range(1) != 0;
  std::optional<Doc> kept;
  if (reuse) kept.emplace();
  std::size_t commands = 0;
  const auto before = heap_allocations();
  for (auto _ : state) {
    std::optional<Doc> fresh;
    Doc& doc = reuse ? *kept : fresh.emplace();
    doc.clear();
    benchmark::DoNotOptimize(FormatterShape(doc).build(target));
    commands = doc.data().commands.size();
  }
  set_per_command(state, commands, heap_allocations() - before);
}
BENCHMARK(BM_BuildFormatterShape)
    ->ArgsProduct({{1'000, 10'000, 100'000, 1'000'000}, {0, 1}})
    ->ArgNames({"commands", "cleared"})
    ->Unit(benchmark::kMicrosecond);

// Rebuilding the same document from recycled commands: no heap allocation.
void BM_RebuildFromRecycled(benchmark::State& state) {
  const auto target = static_cast<std::size_t>(state.range(0));
  Doc doc;
  FormatterShape first(doc);
  static_cast<void>(first.build(target));
  const std::size_t members = first.members();
  const std::size_t commands = doc.data().commands.size();
  const auto recycle_all = [&] {
    for (std::size_t i = 0; i < commands; ++i) doc.recycle(CommandHandle(static_cast<std::uint32_t>(i), false));
  };
  // One warm-up round so the pool and the free lists hold what a rebuild needs.
  recycle_all();
  static_cast<void>(FormatterShape(doc).build_members(members));
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& list : doc.data().free_lists) list.handles.clear();
    recycle_all();
    const auto before = heap_allocations();
    state.ResumeTiming();
    benchmark::DoNotOptimize(FormatterShape(doc).build_members(members));
    allocations += heap_allocations() - before;
  }
  set_per_command(state, commands, allocations);
}
BENCHMARK(BM_RebuildFromRecycled)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);

// concat of one to six handles, the inline span recycled after each call.
void BM_ConcatUpToSix(benchmark::State& state) {
  Doc doc;
  const auto x = doc.text("x");
  const std::array<CommandHandle, 6> handles{x.handle(), doc.space().handle(), x.handle(),
                                             doc.comma().handle(), x.handle(), doc.line().handle()};
  const auto count = static_cast<std::size_t>(state.range(0));
  doc.recycle(doc.concat(std::span(handles).first(count)).handle());
  const auto before = heap_allocations();
  for (auto _ : state) {
    const auto span = doc.concat(std::span(handles).first(count));
    doc.recycle(span.handle());
    benchmark::DoNotOptimize(span);
  }
  set_per_command(state, 1, heap_allocations() - before);
}
BENCHMARK(BM_ConcatUpToSix)->DenseRange(1, 6);

// Every predefined accessor, once per iteration (47 references).
void BM_PredefinedAccessors(benchmark::State& state) {
  Doc doc;
  const auto before = heap_allocations();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (const auto& ref :
         {doc.flush_deferred(), doc.force_break(), doc.trim(), doc.hard_line_no_propagation(),
          doc.raw_line_no_propagation(), doc.line(), doc.soft_line(), doc.hard_line(), doc.raw_line(),
          doc.leftward_line(), doc.marker(), doc.empty_span(), doc.open_paren(), doc.close_paren(), doc.open_bracket(),
          doc.close_bracket(), doc.open_brace(), doc.close_brace(), doc.less_than(), doc.greater_than(),
          doc.true_text(), doc.false_text(), doc.null_text(), doc.dot(), doc.comma(), doc.colon(), doc.semicolon(),
          doc.tilde(), doc.double_colon(), doc.empty_text(), doc.space(), doc.tab(), doc.newline(), doc.crlf(),
          doc.two_spaces(), doc.three_spaces(), doc.slash(), doc.double_slash(), doc.triple_slash(),
          doc.block_comment_open(), doc.doc_comment_open(), doc.block_comment_close(), doc.doc_comment_close(),
          doc.comment_star(), doc.line_comment_star(), doc.line_comment_double_star(), doc.indented_star(),
          doc.character('a')})
      sum += ref.handle().raw();
    benchmark::DoNotOptimize(sum);
  }
  set_per_command(state, 48, heap_allocations() - before);
}
BENCHMARK(BM_PredefinedAccessors);

void BM_BreakPrePass(benchmark::State& state) {
  Doc doc;
  const auto root = FormatterShape(doc).build(static_cast<std::size_t>(state.range(0)));
  const std::size_t commands = doc.data().commands.size();
  doc.mark_broken_groups(root);  // warm: the set and the stacks reach their size
  const auto before = heap_allocations();
  for (auto _ : state) doc.mark_broken_groups(root);
  set_per_command(state, commands, heap_allocations() - before);
}
BENCHMARK(BM_BreakPrePass)->RangeMultiplier(10)->Range(1'000, 1'000'000)->Unit(benchmark::kMicrosecond);

// A subtree referred to 64 times costs its size once.
void BM_BreakPrePassSharedSubtree(benchmark::State& state) {
  Doc doc;
  const auto shared = doc.group(FormatterShape(doc).build(static_cast<std::size_t>(state.range(0))));
  const std::size_t commands = doc.data().commands.size();
  std::vector<CommandRef<>> uses(64, shared);
  const auto root = doc.concat(uses);
  doc.mark_broken_groups(root);
  for (auto _ : state) doc.mark_broken_groups(root);
  set_per_command(state, commands, 0);
}
BENCHMARK(BM_BreakPrePassSharedSubtree)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
