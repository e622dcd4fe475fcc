// A warm per-thread cache lends a working state without touching the heap
// (heap_allocs_per_op counts global operator new calls); building the same
// state afresh each time, for contrast, allocates.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/unordered/unordered_flat_set.hpp>

#include "core/tl_cache.hpp"
#include "core_alloc_counter.hpp"

namespace {

// Shaped like a heritage stream's state: a work stack and a visited set.
struct WalkState {
  std::vector<const void*> stack;
  boost::unordered_flat_set<const void*> visited;
  void clear() {
    stack.clear();
    visited.clear();
  }
};

void use(WalkState& s, const std::vector<int>& nodes) {
  for (const int& n : nodes) {
    s.stack.push_back(&n);
    s.visited.insert(&n);
  }
  benchmark::DoNotOptimize(s.stack.data());
}

// Allocations made by the calling benchmark thread during its loop.
void report_allocs(benchmark::State& state, std::uint64_t before) {
  const auto allocs = vorlan::bench::thread_heap_allocations() - before;
  state.counters["heap_allocs_per_op"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}

void BM_TLCache_WarmBorrow(benchmark::State& state) {
  const std::vector<int> nodes(32);
  {  // warm-up: the thread's list, its first entry and the state's capacity
    auto h = vorlan::TLCache<WalkState>::borrow();
    use(*h, nodes);
  }
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    auto h = vorlan::TLCache<WalkState>::borrow();
    use(*h, nodes);
  }
  report_allocs(state, before);
}
BENCHMARK(BM_TLCache_WarmBorrow)->ThreadRange(1, 4)->UseRealTime();

// The borrow and the drop alone.
void BM_TLCache_BorrowOnly(benchmark::State& state) {
  { auto warm = vorlan::TLCache<WalkState>::borrow(); }
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    auto h = vorlan::TLCache<WalkState>::borrow();
    benchmark::DoNotOptimize(h.get());
  }
  report_allocs(state, before);
}
BENCHMARK(BM_TLCache_BorrowOnly);

// Two nested borrows, as when one stream starts another.
void BM_TLCache_WarmNestedBorrow(benchmark::State& state) {
  const std::vector<int> nodes(32);
  {
    auto a = vorlan::TLCache<WalkState>::borrow();
    auto b = vorlan::TLCache<WalkState>::borrow();
    use(*a, nodes);
    use(*b, nodes);
  }
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    auto a = vorlan::TLCache<WalkState>::borrow();
    auto b = vorlan::TLCache<WalkState>::borrow();
    use(*a, nodes);
    use(*b, nodes);
  }
  report_allocs(state, before);
}
BENCHMARK(BM_TLCache_WarmNestedBorrow);

void BM_FreshStateEachTime(benchmark::State& state) {
  const std::vector<int> nodes(32);
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    WalkState s;
    use(s, nodes);
  }
  report_allocs(state, before);
}
BENCHMARK(BM_FreshStateEachTime);

}  // namespace
