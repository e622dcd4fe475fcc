// The sharded map under contention: run under ThreadSanitizer too.
#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/sharded_map.hpp"
#include "core/sharded_set.hpp"

namespace {

using vorlan::MoveKeyResult;
using vorlan::ShardedMap;

constexpr int thread_count = 8;
constexpr std::int64_t key_count = 50'000;
// Keys every thread counts into, far above the others.
constexpr std::int64_t shared_base = 10 * key_count;
constexpr std::int64_t shared_count = 1000;

TEST(ShardedMap, EightThreadsLoseAndDuplicateNothing) {
  // Each thread owns the keys k with k % 8 == t and, concurrently with the
  // others: inserts them (value 2k), erases those with k % 3 == 0, moves
  // those with k % 3 == 1 to k + key_count, reads random keys of everyone,
  // counts into shared keys, and makes bulk and full visits.
  ShardedMap<std::int64_t, std::int64_t> map;
  std::atomic<std::int64_t> bad_reads{0};
  std::atomic<std::int64_t> failed_steps{0};
  std::barrier start(thread_count);
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      std::mt19937_64 random(static_cast<std::uint64_t>(t));
      std::vector<std::int64_t> bulk;
      start.arrive_and_wait();
      for (std::int64_t k = t; k < key_count; k += thread_count) {
        if (!map.try_emplace(k, 2 * k)) ++failed_steps;
        // A reader's view: a key is either absent or holds its own value.
        const auto probe = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(2 * key_count));
        map.cvisit(probe, [&](const auto& v) {
          const std::int64_t original = v.first < key_count ? v.first : v.first - key_count;
          if (v.second != 2 * original) ++bad_reads;
        });
        map.try_emplace_or_visit(shared_base + k % shared_count, 1, [](auto& v) { ++v.second; });
        if (k % 3 == 0 && map.erase(k) != 1) ++failed_steps;
        if (k % 3 == 1 && map.move_key(k, k + key_count) != MoveKeyResult::moved) ++failed_steps;
        if (k % 3 == 2 && k % 7 == 0) {
          // A predicate that keeps the element: runs under the lock, erases nothing.
          if (map.erase_if(k, [](auto& v) { return v.second < 0; }) != 0) ++failed_steps;
        }
        bulk.push_back(probe);
        if (bulk.size() == 100) {
          map.cvisit(bulk.begin(), bulk.end(), [&](const auto& v) {
            if (v.second % 2 != 0 && v.first < shared_base) ++bad_reads;
          });
          bulk.clear();
        }
        if (k % 5000 == static_cast<std::int64_t>(t)) {
          map.cvisit_all([&](const auto& v) {
            if (v.first < shared_base && v.second % 2 != 0) ++bad_reads;
          });
          (void)map.size();
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(bad_reads.load(), 0);
  EXPECT_EQ(failed_steps.load(), 0);

  // Exactly the expected keys, each once, with its value.
  std::vector<std::int64_t> seen;
  map.cvisit_all([&](const auto& v) {
    if (v.first >= shared_base) {
      EXPECT_EQ(v.second, key_count / shared_count) << v.first;  // inserted as 1, then 49 visits
      return;
    }
    seen.push_back(v.first);
    const std::int64_t original = v.first < key_count ? v.first : v.first - key_count;
    EXPECT_EQ(v.second, 2 * original);
  });
  std::ranges::sort(seen);
  std::vector<std::int64_t> expected;
  for (std::int64_t k = 0; k < key_count; ++k) {
    if (k % 3 == 2) expected.push_back(k);
  }
  for (std::int64_t k = 0; k < key_count; ++k) {
    if (k % 3 == 1) expected.push_back(k + key_count);
  }
  std::ranges::sort(expected);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(map.size(), expected.size() + shared_count);
}

TEST(ShardedMap, ConcurrentMovesNeverShowAnElementTwiceOrNotAtAll) {
  // Elements hop between keys while readers count them: at every moment each
  // element is under exactly one key, so a reader that holds every shard's
  // lock together (a copy) sees each once.
  constexpr int elements = 64;
  ShardedMap<int, int> map;
  for (int e = 0; e < elements; ++e) map.emplace(e, e);
  std::atomic<bool> stop{false};
  std::atomic<int> wrong_copies{0};
  std::vector<std::thread> movers;
  for (int t = 0; t < 4; ++t) {
    movers.emplace_back([&, t] {
      // Element e lives at e + elements * generation; each mover drives its
      // own elements (e % 4 == t) forward.
      for (int round = 1; round <= 200; ++round) {
        for (int e = t; e < elements; e += 4) {
          EXPECT_EQ(map.move_key(e + elements * (round - 1), e + elements * round), MoveKeyResult::moved);
        }
      }
    });
  }
  std::thread reader([&] {
    while (!stop.load()) {
      const ShardedMap<int, int> copy(map);
      std::vector<int> values;
      copy.cvisit_all([&](const auto& v) { values.push_back(v.second); });
      std::ranges::sort(values);
      for (int e = 0; e < elements; ++e) {
        if (values.size() != elements || values[static_cast<std::size_t>(e)] != e) {
          ++wrong_copies;
          break;
        }
      }
    }
  });
  for (auto& mover : movers) mover.join();
  stop = true;
  reader.join();
  EXPECT_EQ(wrong_copies.load(), 0);
  EXPECT_EQ(map.size(), static_cast<std::size_t>(elements));
  for (int e = 0; e < elements; ++e) EXPECT_TRUE(map.contains(e + elements * 200));
}

TEST(ShardedMap, ClearAndInsertFromManyThreadsAgree) {
  // clear is atomic: concurrent inserters see each of their keys either
  // inserted (then present until a clear) or not; nothing crashes and the
  // end state is what the last clear left plus later insertions.
  vorlan::ShardedSet<int> set;
  std::vector<std::thread> threads;
  std::atomic<int> inserted{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5000; ++i) {
        if (set.insert(t * 5000 + i)) ++inserted;
        if (i % 1000 == 999 && t == 0) set.clear();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(inserted.load(), 20000);  // every key is new: no insertion is refused
  EXPECT_LE(set.size(), 20000U);
  set.clear();
  EXPECT_TRUE(set.empty());
}

}  // namespace
