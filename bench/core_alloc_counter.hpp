// Counts calls to the global operator new in bench_core (all forms), so a
// benchmark can report heap allocations per operation as a counter.
#pragma once

#include <cstdint>

namespace vorlan::bench {

/// Calls to any global operator new since the program started, all threads.
[[nodiscard]] std::uint64_t heap_allocations() noexcept;
/// The same, made by the calling thread only.
[[nodiscard]] std::uint64_t thread_heap_allocations() noexcept;

}  // namespace vorlan::bench
