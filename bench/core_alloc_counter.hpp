// Counts calls to the global operator new in bench_core (all forms), so a
// benchmark can report heap allocations per operation as a counter.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace vorlan::bench {

/// Calls to any global operator new since the program started, all threads.
[[nodiscard]] std::uint64_t heap_allocations() noexcept;
/// The same, made by the calling thread only.
[[nodiscard]] std::uint64_t thread_heap_allocations() noexcept;
/// The calling thread's live heap bytes (through operator new), their
/// high-water mark, and a reset of the mark to the live bytes: the peak of
/// a single-threaded step is `thread_peak_bytes()` after a reset before it.
[[nodiscard]] std::int64_t thread_live_bytes() noexcept;
[[nodiscard]] std::int64_t thread_peak_bytes() noexcept;
void reset_thread_peak_bytes() noexcept;

/// Reports the calling thread's heap allocations per iteration as the
/// counter "allocs", counted from construction to destruction: make it
/// right before the timed loop.
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state) : state_(&state), start_(thread_heap_allocations()) {}
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  ~AllocationCount() {
    const auto made = thread_heap_allocations() - start_;
    state_->counters["allocs"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State* state_;
  std::uint64_t start_;
};

}  // namespace vorlan::bench
