// Interned names: copies, comparisons and hashes must not take the pool's
// lock (counter pool_locks_per_op, from the pool's own lock count) and must
// scale with threads; interning an existing text, for contrast, locks once.
#include <array>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/container_hash/hash.hpp>
#include <fmt/format.h>

#include "core/string_id.hpp"

namespace {

using vorlan::StringID;
using vorlan::detail::StringPool;

// One name per benchmark thread, interned once before any measurement.
const std::array<StringID, 16>& names() {
  static const std::array<StringID, 16> all = [] {
    std::array<StringID, 16> a;
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = StringID(fmt::format("bench-name-{}", i));
    return a;
  }();
  return all;
}

void report_locks(benchmark::State& state, std::uint64_t locks_before) {
  if (state.thread_index() != 0) return;
  const auto locks = StringPool::instance().locks_taken() - locks_before;
  // The lock count is process-wide: divide by every thread's operations.
  state.counters["pool_locks_per_op"] = benchmark::Counter(
      static_cast<double>(locks) / static_cast<double>(state.iterations() * static_cast<std::uint64_t>(state.threads())));
}

void BM_StringID_Copy(benchmark::State& state) {
  const StringID& name = names()[static_cast<std::size_t>(state.thread_index())];
  const auto locks = StringPool::instance().locks_taken();
  for (auto _ : state) {
    StringID copy = name;  // one atomic increment, one decrement
    benchmark::DoNotOptimize(copy);
  }
  report_locks(state, locks);
}
BENCHMARK(BM_StringID_Copy)->ThreadRange(1, 8)->UseRealTime();

void BM_StringID_Compare(benchmark::State& state) {
  const StringID& a = names()[static_cast<std::size_t>(state.thread_index())];
  const StringID& b = names()[15];
  const auto locks = StringPool::instance().locks_taken();
  for (auto _ : state) {
    benchmark::DoNotOptimize(a == b);
    benchmark::DoNotOptimize(a < b);
  }
  report_locks(state, locks);
}
BENCHMARK(BM_StringID_Compare)->ThreadRange(1, 8)->UseRealTime();

void BM_StringID_Hash(benchmark::State& state) {
  const StringID& a = names()[0];
  const auto locks = StringPool::instance().locks_taken();
  for (auto _ : state) benchmark::DoNotOptimize(boost::hash<StringID>{}(a));
  report_locks(state, locks);
}
BENCHMARK(BM_StringID_Hash);

// For contrast: interning a text that is already pooled (the drop is not
// the last reference, so only the intern locks).
void BM_StringID_InternExisting(benchmark::State& state) {
  const std::string text = "bench-name-0";
  const StringID keep = names()[0];
  const auto locks = StringPool::instance().locks_taken();
  for (auto _ : state) {
    StringID id(text);
    benchmark::DoNotOptimize(id);
  }
  report_locks(state, locks);
}
BENCHMARK(BM_StringID_InternExisting)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
