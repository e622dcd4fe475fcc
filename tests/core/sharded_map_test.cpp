#include "core/sharded_map.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>
#include <gtest/gtest.h>

#include "core/hash.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "core/sharded_set.hpp"
#include "core/url_hash.hpp"
#include "core/utility.hpp"
#include "counting_resource.hpp"

namespace {

using vorlan::MoveKeyResult;
using vorlan::ShardedMap;
using vorlan::ShardedSet;

using StringMap = ShardedMap<std::string, int, std::hash<vorlan::static_string_view>, std::equal_to<>>;
using UrlMap = ShardedMap<boost::urls::url, int, vorlan::UrlHash, vorlan::UrlEqual>;

/// The shard a key of `map` falls into.
template <typename Map, typename K>
std::size_t shard_of(const Map& map, const K& key) {
  return vorlan::detail::sharded_shard_index(map.hash_function()(key));
}

/// Counts constructions, to see what an insertion builds.
struct Counted {
  static inline int constructed = 0;
  int value = 0;
  explicit Counted(int v) : value(v) { ++constructed; }
};

TEST(ShardedMap, InsertionsReportWhetherTheyInserted) {
  ShardedMap<int, std::string> map;
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.emplace(1, "one"));
  EXPECT_FALSE(map.emplace(1, "uno"));
  EXPECT_TRUE(map.insert({2, "two"}));
  EXPECT_FALSE(map.insert(std::pair<int, std::string>(2, "dos")));
  EXPECT_TRUE(map.try_emplace(3, 3, 'x'));
  EXPECT_FALSE(map.try_emplace(3, "tres"));
  EXPECT_EQ(map.size(), 3U);
  EXPECT_FALSE(map.empty());
  std::string seen;
  EXPECT_EQ(map.cvisit(1, [&](const auto& v) { seen += v.second; }), 1U);
  EXPECT_EQ(map.cvisit(2, [&](const auto& v) { seen += v.second; }), 1U);
  EXPECT_EQ(map.cvisit(3, [&](const auto& v) { seen += v.second; }), 1U);
  EXPECT_EQ(map.cvisit(4, [&](const auto& v) { seen += v.second; }), 0U);
  EXPECT_EQ(seen, "onetwoxxx");
  EXPECT_EQ(map.count(1), 1U);
  EXPECT_EQ(map.count(9), 0U);
  EXPECT_TRUE(map.contains(3));
  EXPECT_FALSE(map.contains(4));

  // insert_or_assign replaces the value of a present key.
  EXPECT_FALSE(map.insert_or_assign(1, "ONE"));
  EXPECT_TRUE(map.insert_or_assign(4, "four"));
  map.cvisit(1, [&](const auto& v) { EXPECT_EQ(v.second, "ONE"); });
  EXPECT_EQ(map.size(), 4U);

  // visit on a non-const map gives write access; on a const one, read access.
  EXPECT_EQ(map.visit(4, [](auto& v) { v.second += "!"; }), 1U);
  const auto& read_only = map;
  read_only.visit(4, [](const auto& v) { EXPECT_EQ(v.second, "four!"); });
}

TEST(ShardedMap, TryEmplaceBuildsNothingForAPresentKey) {
  ShardedMap<int, Counted> map;
  Counted::constructed = 0;
  EXPECT_TRUE(map.try_emplace(1, 10));
  EXPECT_FALSE(map.try_emplace(1, 20));
  EXPECT_EQ(Counted::constructed, 1);
  int visited = 0;
  EXPECT_FALSE(map.try_emplace_or_visit(1, 30, [&](auto& v) {
    static_assert(!std::is_const_v<std::remove_reference_t<decltype(v.second)>>);
    visited = v.second.value;
    v.second.value = 11;
  }));
  EXPECT_EQ(visited, 10);
  EXPECT_EQ(Counted::constructed, 1);
  EXPECT_FALSE(map.try_emplace_or_cvisit(1, 40, [&](const auto& v) { visited = v.second.value; }));
  EXPECT_EQ(visited, 11);
  // An absent key is inserted and the visitor not called.
  EXPECT_TRUE(map.try_emplace_or_visit(2, 50, [&](auto&) { visited = -1; }));
  EXPECT_TRUE(map.try_emplace_or_cvisit(3, 60, [&](const auto&) { visited = -1; }));
  EXPECT_EQ(visited, 11);
  EXPECT_EQ(Counted::constructed, 3);
}

TEST(ShardedMap, InsertOrVisitAndEmplaceOrVisit) {
  ShardedMap<int, int> map;
  int calls = 0;
  EXPECT_TRUE(map.insert_or_visit({1, 10}, [&](auto&) { ++calls; }));
  EXPECT_FALSE(map.insert_or_visit({1, 99}, [&](auto& v) { v.second += 1; ++calls; }));
  EXPECT_FALSE(map.insert_or_cvisit({1, 99}, [&](const auto& v) { EXPECT_EQ(v.second, 11); ++calls; }));
  EXPECT_TRUE(map.emplace_or_visit(2, 20, [&](auto&) { ++calls; }));
  EXPECT_FALSE(map.emplace_or_visit(2, 99, [&](auto& v) { v.second = 21; ++calls; }));
  EXPECT_FALSE(map.emplace_or_cvisit(2, 99, [&](const auto& v) { EXPECT_EQ(v.second, 21); ++calls; }));
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(map.size(), 2U);
}

TEST(ShardedMap, EraseAndEraseIf) {
  ShardedMap<int, int> map;
  for (int i = 0; i < 1000; ++i) map.emplace(i, i);
  EXPECT_EQ(map.erase(5), 1U);
  EXPECT_EQ(map.erase(5), 0U);
  int predicate_calls = 0;
  EXPECT_EQ(map.erase_if(6, [&](auto& v) { ++predicate_calls; return v.second != 6; }), 0U);
  EXPECT_TRUE(map.contains(6));
  EXPECT_EQ(map.erase_if(6, [&](auto& v) { ++predicate_calls; return v.second == 6; }), 1U);
  EXPECT_EQ(map.erase_if(5, [&](auto&) { ++predicate_calls; return true; }), 0U);  // absent: not called
  EXPECT_EQ(predicate_calls, 2);
  EXPECT_FALSE(map.contains(6));
  // Over all: every even value.
  EXPECT_EQ(map.erase_if([](auto& v) { return v.second % 2 == 0; }), 499U);  // 6 is gone already
  EXPECT_EQ(map.size(), 499U);                                                  // and so is 5
  EXPECT_EQ(map.cvisit_all([](const auto& v) { EXPECT_EQ(v.second % 2, 1); }), 499U);
}

TEST(ShardedMap, VisitAllAndVisitWhile) {
  ShardedMap<int, int> map;
  for (int i = 0; i < 300; ++i) map.emplace(i, 0);
  EXPECT_EQ(map.visit_all([](auto& v) { v.second = v.first * 2; }), 300U);
  long sum = 0;
  EXPECT_EQ(map.cvisit_all([&](const auto& v) { sum += v.second; }), 300U);
  EXPECT_EQ(sum, 299L * 300L);
  int calls = 0;
  EXPECT_FALSE(map.visit_while([&](auto&) { ++calls; return false; }));
  EXPECT_EQ(calls, 1);
  calls = 0;
  EXPECT_FALSE(map.cvisit_while([&](const auto&) { return ++calls < 10; }));
  EXPECT_EQ(calls, 10);
  calls = 0;
  EXPECT_TRUE(map.cvisit_while([&](const auto&) { ++calls; return true; }));
  EXPECT_EQ(calls, 300);
  EXPECT_TRUE(map.visit_while([](auto& v) { v.second = -1; return true; }));
  EXPECT_EQ(std::as_const(map).visit_all([](const auto& v) { EXPECT_EQ(v.second, -1); }), 300U);

  ShardedMap<int, int> empty;
  EXPECT_TRUE(empty.cvisit_while([](const auto&) { return false; }));
  EXPECT_EQ(empty.cvisit_all([](const auto&) {}), 0U);
}

TEST(ShardedMap, BulkVisitsTakeEachShardOncePerBatch) {
  ShardedMap<int, int> map;
  for (int i = 0; i < 500; ++i) map.emplace(i, i);
  // 200 keys (four batches of at most 64): 150 present, 50 absent, one
  // present key twice.
  std::vector<int> keys;
  for (int i = 0; i < 150; ++i) keys.push_back(i * 3);
  for (int i = 0; i < 49; ++i) keys.push_back(1000 + i);
  keys.push_back(3);
  std::vector<int> seen;
  EXPECT_EQ(map.cvisit(keys.begin(), keys.end(), [&](const auto& v) { seen.push_back(v.first); }), 151U);
  std::vector<int> expected(keys.begin(), keys.begin() + 150);
  expected.push_back(3);
  std::ranges::sort(seen);
  std::ranges::sort(expected);
  EXPECT_EQ(seen, expected);
  // Within a batch, elements come in shard order.
  std::vector<std::size_t> shards;
  map.cvisit(keys.begin(), keys.begin() + 64, [&](const auto& v) { shards.push_back(shard_of(map, v.first)); });
  EXPECT_TRUE(std::ranges::is_sorted(shards));
  // The exclusive form writes.
  EXPECT_EQ(map.visit(keys.begin(), keys.end(), [](auto& v) { v.second = -v.second - 1; }), 151U);
  map.cvisit(3, [](const auto& v) { EXPECT_EQ(v.second, 3); });  // visited twice
  map.cvisit(6, [](const auto& v) { EXPECT_EQ(v.second, -7); });
  const std::vector<int> none;
  EXPECT_EQ(map.cvisit(none.begin(), none.end(), [](const auto&) { FAIL(); }), 0U);
}

TEST(ShardedMap, ClearReserveCopyAndMove) {
  ShardedMap<int, int> map(1000);
  for (int i = 0; i < 1000; ++i) map.emplace(i, i);
  ShardedMap<int, int> copy(map);
  map.erase(1);
  EXPECT_EQ(copy.size(), 1000U);
  EXPECT_TRUE(copy.contains(1));
  copy.visit(2, [](auto& v) { v.second = 20; });
  map.cvisit(2, [](const auto& v) { EXPECT_EQ(v.second, 2); });

  ShardedMap<int, int> assigned;
  assigned.emplace(-1, -1);
  assigned = copy;
  EXPECT_EQ(assigned.size(), 1000U);
  EXPECT_FALSE(assigned.contains(-1));
  assigned = assigned;  // self-assignment keeps everything
  EXPECT_EQ(assigned.size(), 1000U);

  ShardedMap<int, int> moved(std::move(copy));
  EXPECT_EQ(moved.size(), 1000U);
  EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): left empty and usable
  copy.emplace(7, 7);
  EXPECT_EQ(copy.size(), 1U);
  assigned = std::move(moved);
  EXPECT_EQ(assigned.size(), 1000U);
  EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)

  map.reserve(100000);
  EXPECT_EQ(map.size(), 999U);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.size(), 0U);
  map.emplace(1, 1);
  EXPECT_EQ(map.size(), 1U);

  const ShardedMap<int, int> listed{{1, 1}, {2, 2}, {1, 3}};
  EXPECT_EQ(listed.size(), 2U);
}

TEST(ShardedMap, ElementsComeFromTheGivenAllocator) {
  vorlan::testing::CountingResource resource;
  using PmrMap = ShardedMap<int, int, boost::hash<int>, std::equal_to<int>,
                            std::pmr::polymorphic_allocator<std::pair<const int, int>>>;
  {
    PmrMap map{std::pmr::polymorphic_allocator<std::pair<const int, int>>(&resource)};
    EXPECT_EQ(resource.allocations, 0U);  // empty shards allocate nothing
    for (int i = 0; i < 1000; ++i) map.emplace(i, i);
    EXPECT_GT(resource.allocations, 0U);
    PmrMap copy(map);  // a copy takes the default resource, as the standard containers do
    EXPECT_EQ(copy.get_allocator().resource(), std::pmr::get_default_resource());
    PmrMap other{std::pmr::polymorphic_allocator<std::pair<const int, int>>(&resource)};
    other = copy;  // assignment keeps the target's resource
    other = std::move(copy);
    EXPECT_EQ(other.size(), 1000U);
    map.clear();
  }
  EXPECT_EQ(resource.outstanding(), 0U);
}

TEST(ShardedMap, StringKeysAreSearchedWithViews) {
  StringMap map;
  EXPECT_TRUE(map.try_emplace(std::string_view("alpha"), 1));  // the key is made from the view
  EXPECT_TRUE(map.emplace("beta", 2));
  EXPECT_EQ(map.cvisit(std::string_view("alpha"), [](const auto& v) { EXPECT_EQ(v.first, "alpha"); }), 1U);
  EXPECT_TRUE(map.contains("beta"));
  EXPECT_FALSE(map.try_emplace_or_cvisit(std::string_view("beta"), 9, [](const auto& v) { EXPECT_EQ(v.second, 2); }));
  EXPECT_TRUE(map.insert_or_assign(std::string_view("gamma"), 3));
  EXPECT_FALSE(map.insert_or_assign(std::string_view("gamma"), 4));
  map.cvisit("gamma", [](const auto& v) { EXPECT_EQ(v.second, 4); });
  EXPECT_EQ(map.erase(std::string_view("alpha")), 1U);
  const std::array<std::string_view, 3> names{"beta", "gamma", "delta"};
  EXPECT_EQ(map.cvisit(names.begin(), names.end(), [](const auto&) {}), 2U);

  // Without transparent functors a view is converted to the key type.
  ShardedMap<std::string, int> plain;
  EXPECT_TRUE(plain.try_emplace("x", 1));
  EXPECT_TRUE(plain.contains("x"));
  EXPECT_EQ(plain.erase("x"), 1U);
}

// Spellings of "http://example.com/a/c" and URLs that differ from it.
constexpr std::array url_spellings{
    "http://example.com/a/c",      "HTTP://Example.COM/a/c",   "http://%65xample.com/a/c", "http://example.com/a/%63",
    "http://example.com/a/./c",    "http://example.com/a/b/../c", "http://example.com/a/C", "http://example.com/a/c/",
    "http://example.com/a/c?q",    "http://example.com:80/a/c",
};

TEST(ShardedMap, UrlKeysAreSearchedWithUrlViews) {
  UrlMap map;
  EXPECT_TRUE(map.try_emplace(boost::urls::url_view("HTTP://Example.COM/a/c"), 1));
  // Every equal spelling reaches the entry, which keeps its first spelling;
  // the others miss.
  for (std::size_t i = 0; i < url_spellings.size(); ++i) {
    const boost::urls::url_view view(url_spellings[i]);
    EXPECT_EQ(map.cvisit(view, [](const auto& v) { EXPECT_EQ(v.first.buffer(), "HTTP://Example.COM/a/c"); }),
              i < 6 ? 1U : 0U)
        << url_spellings[i];
  }
  EXPECT_FALSE(map.try_emplace(boost::urls::url("http://example.com/a/./c"), 2));
  EXPECT_FALSE(map.contains(boost::urls::url_view("http://example.com/a/c/")));
  EXPECT_EQ(map.move_key(boost::urls::url_view("http://example.com/a/b/../c"), boost::urls::url_view("file:///x")),
            MoveKeyResult::moved);
  EXPECT_EQ(map.cvisit(boost::urls::url_view("FILE:///x"), [](const auto& v) { EXPECT_EQ(v.second, 1); }), 1U);
  EXPECT_EQ(map.size(), 1U);
}

struct Doc : vorlan::AtomicIntrusiveBase {
  int id = 0;
};

TEST(ShardedMap, HandleKeysAreSearchedWithPointers) {
  using vorlan::Ref;
  using DocHandle = vorlan::SharedMutex<Ref<Doc>>;
  auto a = vorlan::make_ref<Doc>();
  auto b = vorlan::make_ref<Doc>();
  {
    ShardedSet<DocHandle, vorlan::hash::AddressHash<Doc>, vorlan::hash::AddressEqual<Doc>> tracked;
    EXPECT_TRUE(tracked.emplace(a, vorlan::SharedMutexRef::noop()));
    EXPECT_FALSE(tracked.emplace(a, vorlan::SharedMutexRef::noop()));
    EXPECT_EQ(a->use_count(), 2);  // the unused handle was dropped
    const Doc* raw = a.get();
    EXPECT_TRUE(tracked.contains(raw));
    EXPECT_FALSE(tracked.contains(static_cast<const Doc*>(b.get())));
    EXPECT_TRUE(tracked.contains(a));  // a Ref finds it too
    EXPECT_EQ(tracked.erase(raw), 1U);
    EXPECT_EQ(a->use_count(), 1);
  }
  ShardedMap<Ref<Doc>, int, vorlan::hash::AddressHash<Doc>, vorlan::hash::AddressEqual<Doc>> by_doc;
  EXPECT_TRUE(by_doc.try_emplace(a, 1));
  EXPECT_TRUE(by_doc.try_emplace(b, 2));
  EXPECT_EQ(by_doc.cvisit(static_cast<const Doc*>(b.get()), [](const auto& v) { EXPECT_EQ(v.second, 2); }), 1U);
  // The hash is the documents' identity hash: mx3 of the address.
  EXPECT_EQ(vorlan::hash::AddressHash<Doc>{}(a), vorlan::hash::PointerHash<Doc>{}(a.get()));
}

TEST(ShardedMap, MoveKeyMovesUnderBothLocks) {
  ShardedMap<int, std::string> map;
  // Keys in one shard and keys in two shards.
  int same_a = 0;
  int same_b = 1;
  while (shard_of(map, same_b) != shard_of(map, same_a)) ++same_b;
  int other = 1;
  while (shard_of(map, other) == shard_of(map, same_a)) ++other;
  map.emplace(same_a, "a");
  EXPECT_EQ(map.move_key(same_a, same_b), MoveKeyResult::moved);
  EXPECT_FALSE(map.contains(same_a));
  EXPECT_EQ(map.cvisit(same_b, [](const auto& v) { EXPECT_EQ(v.second, "a"); }), 1U);
  std::string seen;
  EXPECT_EQ(map.move_key(same_b, other, [&](auto& v) { seen = std::to_string(v.first) + v.second; }),
            MoveKeyResult::moved);
  EXPECT_EQ(seen, std::to_string(other) + "a");
  EXPECT_EQ(map.size(), 1U);

  // Equal keys, a missing source, a taken destination: nothing changes.
  EXPECT_EQ(map.move_key(other, other), MoveKeyResult::same);
  EXPECT_EQ(map.move_key(same_a, same_b), MoveKeyResult::missing);
  EXPECT_EQ(map.move_key(same_a, same_a), MoveKeyResult::missing);
  map.emplace(same_a, "b");
  EXPECT_EQ(map.move_key(same_a, other, [](auto&) { FAIL(); }), MoveKeyResult::taken);
  map.cvisit(same_a, [](const auto& v) { EXPECT_EQ(v.second, "b"); });
  map.cvisit(other, [](const auto& v) { EXPECT_EQ(v.second, "a"); });
  EXPECT_EQ(map.size(), 2U);

  // Keys equal by the map's equality but spelled apart count as the same.
  StringMap words;
  words.emplace("w", 1);
  EXPECT_EQ(words.move_key(std::string_view("w"), "w"), MoveKeyResult::same);
}

TEST(ShardedMap, MoveKeyWithinAShardThatMustGrow) {
  ShardedMap<int, int> map;
  // Many keys of one shard, moved one after another to fresh keys of the
  // same shard: the shard's table grows during the moves.
  std::vector<int> keys;
  for (int k = 0; keys.size() < 200; ++k) {
    if (shard_of(map, k) == 5) keys.push_back(k);
  }
  for (std::size_t i = 0; i < 100; ++i) map.emplace(keys[i], static_cast<int>(i));
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(map.move_key(keys[i], keys[100 + i]), MoveKeyResult::moved);
  EXPECT_EQ(map.size(), 100U);
  for (std::size_t i = 0; i < 100; ++i) {
    EXPECT_EQ(map.cvisit(keys[100 + i], [&](const auto& v) { EXPECT_EQ(v.second, static_cast<int>(i)); }), 1U);
  }
}

TEST(ShardedMap, ShardsTakeWellMixedBits) {
  // Sequential integers (identity hash), aligned addresses (mx3) and keys
  // that differ only in their high or low bits all spread over the shards.
  const auto spread = [](auto&& hash_of) {
    std::array<int, ShardedMap<int, int>::shard_count> counts{};
    for (std::uint64_t i = 0; i < 128 * 200; ++i) ++counts[vorlan::detail::sharded_shard_index(hash_of(i))];
    return std::ranges::max(counts);
  };
  EXPECT_LT(spread([](std::uint64_t i) { return boost::hash<std::uint64_t>{}(i); }), 300);
  EXPECT_LT(spread([](std::uint64_t i) { return i << 49; }), 300);
  EXPECT_LT(spread([](std::uint64_t i) { return i << 40; }), 300);
  EXPECT_LT(spread([](std::uint64_t i) { return i * 16; }), 300);
  EXPECT_LT(spread([](std::uint64_t i) { return vorlan::detail::mx3_mix(i * 64); }), 300);
}

/// A string hash that counts its calls.
struct CountingHash {
  using is_transparent = void;
  static inline int calls = 0;
  std::size_t operator()(std::string_view text) const {
    ++calls;
    return std::hash<std::string_view>{}(text);
  }
};

TEST(ShardedMap, KeysAreHashedOncePerOperation) {
  ShardedMap<std::string, int, CountingHash, std::equal_to<>> map;
  map.reserve(100);  // no rehash below, which hashes the stored keys again
  const std::string key = "some key";
  const auto calls_of = [](auto&& operation) {
    CountingHash::calls = 0;
    operation();
    return CountingHash::calls;
  };
  EXPECT_EQ(calls_of([&] { map.try_emplace(key, 1); }), 1);
  EXPECT_EQ(calls_of([&] { map.cvisit(key, [](const auto&) {}); }), 1);
  EXPECT_EQ(calls_of([&] { map.visit(std::string_view(key), [](auto&) {}); }), 1);
  EXPECT_EQ(calls_of([&] { map.try_emplace_or_cvisit(key, 2, [](const auto&) {}); }), 1);
  EXPECT_EQ(calls_of([&] { map.insert_or_assign(key, 3); }), 1);
  EXPECT_EQ(calls_of([&] { map.emplace("other", 4); }), 1);
  EXPECT_EQ(calls_of([&] { (void)map.contains(std::string_view("absent")); }), 1);
  const std::array<std::string_view, 3> keys{"some key", "other", "absent"};
  EXPECT_EQ(calls_of([&] { map.cvisit(keys.begin(), keys.end(), [](const auto&) {}); }), 3);
  EXPECT_EQ(calls_of([&] { map.erase(key); }), 1);
  // A heterogeneous insertion hashes the view, then the key made from it.
  EXPECT_EQ(calls_of([&] { map.try_emplace(std::string_view("made"), 5); }), 2);
}

/// A value that runs a function when destroyed, to see under which locks.
struct OnDestroy {
  std::function<void()> action;
  explicit OnDestroy(std::function<void()> f) : action(std::move(f)) {}
  OnDestroy(OnDestroy&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
  OnDestroy& operator=(OnDestroy&& other) noexcept {
    std::swap(action, other.action);
    return *this;
  }
  ~OnDestroy() {
    if (action) action();
  }
};

TEST(ShardedMap, RemovedElementsAreDestroyedOutsideTheLocks) {
  // Each destructor calls back into the map, which would be a reentrancy
  // failure (or a deadlock) under a lock.
  ShardedMap<int, OnDestroy> map;
  int destroyed = 0;
  const auto make = [&] { return OnDestroy([&] { ++destroyed; EXPECT_LT(map.size(), 100U); }); };
  map.try_emplace(1, make());
  map.try_emplace(2, make());
  map.try_emplace(3, make());
  map.try_emplace(4, make());
  map.try_emplace(5, make());
  EXPECT_EQ(map.erase(1), 1U);
  EXPECT_EQ(map.erase_if(2, [](auto&) { return true; }), 1U);
  EXPECT_FALSE(map.insert_or_assign(3, make()));  // the replaced value
  EXPECT_FALSE(map.emplace(4, make()));           // the unused pair
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(map.erase_if([](auto& v) { return v.first == 4; }), 1U);
  EXPECT_EQ(destroyed, 5);
  map.clear();
  EXPECT_EQ(destroyed, 7);
  map.try_emplace(6, make());
  ShardedMap<int, OnDestroy> empty;
  map = std::move(empty);
  EXPECT_EQ(destroyed, 8);
}

TEST(ShardedMap, AThrowingVisitorLeavesTheMapUsable) {
  ShardedMap<int, int> map;
  map.emplace(1, 1);
  EXPECT_THROW(map.visit(1, [](auto&) { throw std::runtime_error("visitor"); }), std::runtime_error);
  EXPECT_THROW(map.cvisit_all([](const auto&) { throw std::runtime_error("visitor"); }), std::runtime_error);
  EXPECT_THROW(map.erase_if([](auto&) -> bool { throw std::runtime_error("predicate"); }), std::runtime_error);
  EXPECT_EQ(map.size(), 1U);  // locks released, this thread no longer inside the map
  EXPECT_TRUE(map.try_emplace(2, 2));
}

/// A value whose construction fails for negative inputs.
struct Picky {
  int value;
  explicit Picky(int v) : value(v) {
    if (v < 0) throw std::invalid_argument("negative");
  }
};

TEST(ShardedMap, AFailedConstructionInsertsNothing) {
  ShardedMap<int, Picky> map;
  EXPECT_THROW(map.try_emplace(1, -1), std::invalid_argument);
  EXPECT_THROW(map.try_emplace_or_cvisit(1, -1, [](const auto&) {}), std::invalid_argument);
  EXPECT_THROW(map.emplace(std::piecewise_construct, std::forward_as_tuple(1), std::forward_as_tuple(-1)),
               std::invalid_argument);
  EXPECT_FALSE(map.contains(1));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.try_emplace(1, 1));  // the shard is unlocked and usable
  EXPECT_THROW(map.insert_or_assign(1, Picky(-2)), std::invalid_argument);
  map.cvisit(1, [](const auto& v) { EXPECT_EQ(v.second.value, 1); });
}

TEST(ShardedMap, MakeOnConversionMakesAValueOnlyForAnAbsentKey) {
  ShardedMap<int, std::shared_ptr<int>> map;
  int made = 0;
  auto make = [&] {
    ++made;
    // Made under the key's shard lock: the same map may not be used here.
    return std::make_shared<int>(made);
  };
  EXPECT_TRUE(map.try_emplace_or_cvisit(1, vorlan::MakeOnConversion{make}, [](const auto&) { FAIL(); }));
  int seen = 0;
  EXPECT_FALSE(map.try_emplace_or_cvisit(1, vorlan::MakeOnConversion{make},
                                         [&](const auto& element) { seen = *element.second; }));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(seen, 1);
  auto fail = []() -> std::shared_ptr<int> { throw std::invalid_argument("no value"); };
  EXPECT_THROW(map.try_emplace(2, vorlan::MakeOnConversion{fail}), std::invalid_argument);
  EXPECT_FALSE(map.contains(2));
  EXPECT_EQ(map.size(), 1U);
}

TEST(ShardedMap, VisitorsMayUseOtherMaps) {
  ShardedMap<int, int> a;
  ShardedMap<int, int> b;
  a.emplace(1, 10);
  b.emplace(10, 100);
  int found = 0;
  a.cvisit(1, [&](const auto& v) { b.cvisit(v.second, [&](const auto& w) { found = w.second; }); });
  EXPECT_EQ(found, 100);
  a.visit_all([&](auto& v) { b.try_emplace_or_visit(v.second, 0, [](auto& w) { ++w.second; }); });
  b.cvisit(10, [](const auto& w) { EXPECT_EQ(w.second, 101); });
}

class ShardedMapDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    style_ = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, style_); }

 private:
  std::string style_;
};

TEST_F(ShardedMapDeath, AVisitorThatReentersItsMapDies) {
  ShardedMap<int, int> map;
  map.emplace(1, 1);
  ShardedMap<int, int> other;
  const char* const message = "Precondition failed: .*: reentrancy not allowed";
  EXPECT_EXIT(map.cvisit(1, [&](const auto&) { (void)map.size(); }), ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT(map.visit(1, [&](auto&) { map.cvisit(1, [](const auto&) {}); }), ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT(map.try_emplace_or_visit(1, 0, [&](auto&) { map.erase(2); }), ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT(map.erase_if([&](auto&) { return map.contains(1); }), ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT(map.cvisit_all([&](const auto&) { ShardedMap<int, int> copy(map); }), ::testing::ExitedWithCode(1),
              message);
  // Through another map's visitor: still the same map, still a failure.
  other.emplace(2, 2);
  EXPECT_EXIT(map.cvisit(1, [&](const auto&) { other.cvisit(2, [&](const auto&) { map.clear(); }); }),
              ::testing::ExitedWithCode(1), message);
}

TEST_F(ShardedMapDeath, ASetVisitorThatReentersItsSetDies) {
  ShardedSet<int> set;
  set.insert(1);
  EXPECT_EXIT(set.insert_or_visit(1, [&](const int&) { set.insert(2); }), ::testing::ExitedWithCode(1),
              "reentrancy not allowed");
}

TEST(ShardedMap, SetOperations) {
  ShardedSet<std::string, std::hash<vorlan::static_string_view>, std::equal_to<>> set;
  EXPECT_TRUE(set.insert(std::string("a")));
  EXPECT_FALSE(set.insert("a"));
  EXPECT_TRUE(set.insert(std::string_view("b")));  // the key is made from the view
  EXPECT_TRUE(set.emplace(3, 'c'));
  EXPECT_FALSE(set.emplace("ccc"));
  int visits = 0;
  EXPECT_FALSE(set.insert_or_visit("b", [&](const std::string& s) { EXPECT_EQ(s, "b"); ++visits; }));
  EXPECT_FALSE(set.insert_or_cvisit(std::string_view("b"), [&](const std::string&) { ++visits; }));
  EXPECT_TRUE(set.insert_or_cvisit("d", [&](const std::string&) { ++visits; }));
  EXPECT_FALSE(set.emplace_or_visit("d", [&](const std::string&) { ++visits; }));
  EXPECT_FALSE(set.emplace_or_cvisit(3, 'c', [&](const std::string& s) { EXPECT_EQ(s, "ccc"); ++visits; }));
  EXPECT_EQ(visits, 4);
  EXPECT_EQ(set.size(), 4U);
  EXPECT_EQ(set.visit("a", [](const std::string& s) { EXPECT_EQ(s, "a"); }), 1U);
  EXPECT_EQ(set.cvisit(std::string_view("zz"), [](const std::string&) {}), 0U);
  const std::array<std::string_view, 3> keys{"a", "b", "x"};
  EXPECT_EQ(set.visit(keys.begin(), keys.end(), [](const std::string&) {}), 2U);
  EXPECT_EQ(set.visit_all([](const std::string&) {}), 4U);
  EXPECT_FALSE(set.visit_while([](const std::string&) { return false; }));
  EXPECT_EQ(set.move_key(std::string_view("a"), std::string_view("z")), MoveKeyResult::moved);
  EXPECT_EQ(set.move_key("b", "d"), MoveKeyResult::taken);
  EXPECT_TRUE(set.contains("z"));
  EXPECT_FALSE(set.contains("a"));
  EXPECT_EQ(set.erase_if("z", [](const std::string& s) { return s == "z"; }), 1U);
  EXPECT_EQ(set.erase_if([](const std::string& s) { return s.size() == 1; }), 2U);
  EXPECT_EQ(set.erase("ccc"), 1U);
  EXPECT_TRUE(set.empty());
  const ShardedSet<int> listed{1, 2, 2, 3};
  EXPECT_EQ(listed.size(), 3U);
  ShardedSet<int> copied(listed);
  copied.clear();
  EXPECT_EQ(listed.size(), 3U);
}

}  // namespace
