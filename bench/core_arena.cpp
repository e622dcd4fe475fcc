// Arena allocation is O(1) per item: the time per emplace stays flat from a
// few dozen items to a million (ns_per_item), whether slots are appended or
// reused after release_all.
#include <array>
#include <cstdint>
#include <memory_resource>

#include <benchmark/benchmark.h>

#include "core/arena.hpp"

namespace {

struct Item {  // about the size of a small model element
  explicit Item(std::uint64_t v) : value(v) {}
  std::uint64_t value;
  std::array<std::uint64_t, 7> payload{};
};

// Items per second and its inverse, nanoseconds per item.
void set_per_item(benchmark::State& state, std::int64_t items) {
  state.SetItemsProcessed(state.iterations() * items);
  state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items) * 1e-9,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Fresh arena each round: every slot is appended (a block every 16 items).
// The blocks come from a pool resource that outlives the rounds, so after
// the first round the figure is the arena's cost, not first-touch page
// faults of fresh memory.
void BM_Arena_EmplaceNew(benchmark::State& state) {
  const auto n = state.range(0);
  std::pmr::unsynchronized_pool_resource blocks;
  for (auto _ : state) {
    vorlan::Arena<Item, 16> arena(&blocks);
    for (std::int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(arena.emplace(static_cast<std::uint64_t>(i)));
  }
  set_per_item(state, n);
}
BENCHMARK(BM_Arena_EmplaceNew)->RangeMultiplier(8)->Range(64, 1 << 20);

// Released slots are taken lowest first from the free set.
void BM_Arena_EmplaceReused(benchmark::State& state) {
  const auto n = state.range(0);
  vorlan::Arena<Item, 16> arena;
  for (std::int64_t i = 0; i < n; ++i) (void)arena.emplace(static_cast<std::uint64_t>(i));
  for (auto _ : state) {
    arena.release_all();
    for (std::int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(arena.emplace(static_cast<std::uint64_t>(i)));
  }
  set_per_item(state, n);
}
BENCHMARK(BM_Arena_EmplaceReused)->RangeMultiplier(8)->Range(64, 1 << 20);

// The untyped engine alone, on a monotonic resource (as a document's pool).
void BM_ArenaStorage_AllocateSlot(benchmark::State& state) {
  const auto n = state.range(0);
  for (auto _ : state) {
    std::pmr::monotonic_buffer_resource mr;
    vorlan::detail::GenericArenaStorage storage(&mr);
    for (std::int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(storage.allocate_slot(16, sizeof(Item), 8));
  }
  set_per_item(state, n);
}
BENCHMARK(BM_ArenaStorage_AllocateSlot)->RangeMultiplier(8)->Range(64, 1 << 20);

}  // namespace
