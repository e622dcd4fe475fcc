// Lock-free pool: acquire and give back are a few atomic operations and, once
// objects are idle in the pool, no heap allocation (heap_allocs_per_op).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lock_free.hpp"
#include "core_alloc_counter.hpp"

namespace {

struct Work {
  std::vector<int> buffer = std::vector<int>(64);
};

void BM_LockFreePool_AcquireGiveBack(benchmark::State& state) {
  static vorlan::LockFreePool<Work> pool(64);
  { auto warm = pool.acquire(); }
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    auto h = pool.acquire();
    benchmark::DoNotOptimize(h->buffer.data());
  }
  // Per thread (this thread's allocations over its iterations), averaged.
  state.counters["heap_allocs_per_op"] = benchmark::Counter(
      static_cast<double>(vorlan::bench::thread_heap_allocations() - before) / static_cast<double>(state.iterations()),
      benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_LockFreePool_AcquireGiveBack)->ThreadRange(1, 4)->UseRealTime();

void BM_LockFreeStack_PopPush(benchmark::State& state) {
  static vorlan::detail::LockFreeStackStorage stack;
  static std::vector<vorlan::detail::BasicNode> nodes(16);
  if (state.thread_index() == 0 && stack.size() == 0) {
    for (auto& n : nodes) stack.push(&n);
  }
  for (auto _ : state) {
    if (auto* n = stack.pop()) stack.push(n);
  }
}
BENCHMARK(BM_LockFreeStack_PopPush)->ThreadRange(1, 4)->UseRealTime();

}  // namespace
