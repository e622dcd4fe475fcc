// The sharded concurrent map: insertions from 8 threads (against one flat
// map behind one mutex) and lookups by key (one shard, shared lock, one
// probe), from 1 to 8 threads.
#include <atomic>
#include <barrier>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>

#include "core/sharded_map.hpp"
#include "core/url_hash.hpp"

namespace {

constexpr int writer_threads = 8;
constexpr std::int64_t key_count = 50'000;

using IntMap = vorlan::ShardedMap<std::int64_t, std::int64_t>;

/// The baseline: one flat map behind one mutex.
class MutexMap {
 public:
  bool try_emplace(std::int64_t key, std::int64_t value) {
    const std::lock_guard lock(mutex_);
    return map_.try_emplace(key, value).second;
  }

 private:
  std::mutex mutex_;
  boost::unordered_flat_map<std::int64_t, std::int64_t> map_;
};

/// Per iteration: a fresh map (untimed), then 8 waiting threads insert
/// 5·10^4 keys, each thread every eighth key.
template <typename Map>
void insert_from_eight_threads(benchmark::State& state) {
  std::optional<Map> map;
  std::barrier sync(writer_threads + 1);
  std::atomic<bool> done{false};
  std::vector<std::jthread> pool;
  for (int t = 0; t < writer_threads; ++t) {
    pool.emplace_back([&, t] {
      for (;;) {
        sync.arrive_and_wait();
        if (done.load()) return;
        for (std::int64_t k = t; k < key_count; k += writer_threads) benchmark::DoNotOptimize(map->try_emplace(k, k));
        sync.arrive_and_wait();
      }
    });
  }
  for (auto _ : state) {
    state.PauseTiming();
    map.emplace();
    state.ResumeTiming();
    sync.arrive_and_wait();  // go
    sync.arrive_and_wait();  // all inserted
  }
  done = true;
  sync.arrive_and_wait();
  state.SetItemsProcessed(state.iterations() * key_count);
}

void BM_ShardedMapInsertEightThreads(benchmark::State& state) { insert_from_eight_threads<IntMap>(state); }
BENCHMARK(BM_ShardedMapInsertEightThreads)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_MutexFlatMapInsertEightThreads(benchmark::State& state) { insert_from_eight_threads<MutexMap>(state); }
BENCHMARK(BM_MutexFlatMapInsertEightThreads)->UseRealTime()->Unit(benchmark::kMicrosecond);

const IntMap& filled_map() {
  static const IntMap map = [] {
    IntMap m(key_count);
    for (std::int64_t k = 0; k < key_count; ++k) m.try_emplace(k, k);
    return m;
  }();
  return map;
}

void BM_ShardedMapLookup(benchmark::State& state) {
  const IntMap& map = filled_map();
  // Each thread walks the keys in its own order (a stride coprime to the count).
  std::int64_t key = state.thread_index() * 977;
  std::int64_t sum = 0;
  for (auto _ : state) {
    map.cvisit(key, [&](const auto& v) { sum += v.second; });
    key = (key + 7919) % key_count;
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShardedMapLookup)->ThreadRange(1, 8)->UseRealTime();

void BM_ShardedMapLookupMissing(benchmark::State& state) {
  const IntMap& map = filled_map();
  std::int64_t key = key_count + state.thread_index();
  std::size_t found = 0;
  for (auto _ : state) {
    found += map.count(key);
    key += 8;
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_ShardedMapLookupMissing)->ThreadRange(1, 8)->UseRealTime();

void BM_ShardedMapTryEmplaceOrCvisitPresent(benchmark::State& state) {
  static IntMap map = filled_map();
  std::int64_t key = state.thread_index() * 977;
  std::int64_t sum = 0;
  for (auto _ : state) {
    map.try_emplace_or_cvisit(key, 0, [&](const auto& v) { sum += v.second; });
    key = (key + 7919) % key_count;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ShardedMapTryEmplaceOrCvisitPresent)->ThreadRange(1, 8)->UseRealTime();

/// Document URLs as the registry keys them ("file:///work/project/pkg{i}/part{j}.sysml"),
/// searched with parsed views.
void BM_ShardedMapLookupByUrlView(benchmark::State& state) {
  using UrlMap = vorlan::ShardedMap<boost::urls::url, int, vorlan::UrlHash, vorlan::UrlEqual>;
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (int i = 0; i < 10'000; ++i) {
      t.push_back("file:///work/project/pkg" + std::to_string(i / 100) + "/part" + std::to_string(i) + ".sysml");
    }
    return t;
  }();
  static const std::vector<boost::urls::url_view> views(texts.begin(), texts.end());
  static const UrlMap map = [] {
    UrlMap m;
    for (std::size_t i = 0; i < views.size(); ++i) m.try_emplace(views[i], static_cast<int>(i));
    return m;
  }();
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 131;
  long sum = 0;
  for (auto _ : state) {
    map.cvisit(views[i], [&](const auto& v) { sum += v.second; });
    i = (i + 7) % views.size();
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ShardedMapLookupByUrlView)->ThreadRange(1, 8)->UseRealTime();

}  // namespace
