#include "core/string_id.hpp"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/hash.hpp"

namespace {

using vorlan::StringID;
using vorlan::detail::StringPool;

TEST(StringID, EqualTextsShareOneEntry) {
  const std::string text = "PartDefinition";
  const StringID a(text);
  const StringID b(std::string_view("PartDefinition"));
  const StringID c = StringID::from_c_str(text.c_str());
  const StringID d = StringID::intern(std::string(text));
  const StringID e = StringID::reintern(a);
  const StringID f(text.data(), text.size());
  for (const StringID* other : {&b, &c, &d, &e, &f}) {
    EXPECT_EQ(a, *other);
    EXPECT_EQ(a.get(), other->get());
  }
  EXPECT_EQ(a.view(), "PartDefinition");
  EXPECT_EQ(a.str(), text);
  EXPECT_TRUE(a == std::string_view("PartDefinition"));
  EXPECT_FALSE(a == std::string_view("PartDefinitio"));
  EXPECT_NE(a, StringID("partdefinition"));  // no case folding
}

TEST(StringID, EmptyNameIsOneSharedEntry) {
  const StringID from_text{std::string_view()};
  const StringID from_c = StringID::from_c_str("");
  const StringID defaulted;
  EXPECT_EQ(from_text.get(), StringID::empty().get());
  EXPECT_EQ(from_c.get(), StringID::empty().get());
  EXPECT_EQ(defaulted.get(), StringID::empty().get());
  EXPECT_TRUE(defaulted.is_empty());
  EXPECT_EQ(defaulted.view(), "");
  EXPECT_FALSE(StringID("x").is_empty());
  EXPECT_EQ(StringID(nullptr, 0), StringID::empty());
}

TEST(StringID, EmbeddedNulKeptFromViewButNotFromCString) {
  const std::string_view with_nul("ab\0cd", 5);
  const StringID full(with_nul);
  const StringID cut = StringID::from_c_str(with_nul.data());
  EXPECT_EQ(full.size(), 5u);
  EXPECT_EQ(full.view(), with_nul);
  EXPECT_EQ(cut.view(), "ab");
  EXPECT_NE(full, cut);
}

TEST(StringID, LastReleaseErasesAndLaterInternsWork) {
  const std::string text = "vorlan-test-last-release";
  const auto before = StringPool::instance().size();
  ASSERT_EQ(StringPool::instance().find(text), nullptr);
  {
    StringID a(text);
    StringID b = a;  // copies take references
    EXPECT_EQ(a.get()->refs.load(), 2u);
    EXPECT_EQ(StringPool::instance().find(text), a.get());
    EXPECT_EQ(StringPool::instance().size(), before + 1);
  }
  EXPECT_EQ(StringPool::instance().find(text), nullptr);
  EXPECT_EQ(StringPool::instance().size(), before);
  const StringID again(text);
  EXPECT_EQ(again, StringID(text));
  EXPECT_EQ(again.view(), text);
}

TEST(StringID, CopyMoveAndRelease) {
  StringID a("vorlan-test-copy");
  const auto* entry = a.get();
  StringID b = a;
  b = b;  // self-assignment keeps the reference
  EXPECT_EQ(entry->refs.load(), 2u);
  StringID c = std::move(b);
  EXPECT_TRUE(b.is_empty());  // NOLINT(bugprone-use-after-move): moved-from is the empty name
  EXPECT_EQ(c.get(), entry);
  c.release();
  EXPECT_TRUE(c.is_empty());
  EXPECT_EQ(entry->refs.load(), 1u);
  StringID d;
  d = a;
  EXPECT_EQ(entry->refs.load(), 2u);
  d = StringID("vorlan-test-other");
  EXPECT_EQ(entry->refs.load(), 1u);
}

TEST(StringID, ThreeWayComparisonFollowsEntryAddresses) {
  std::vector<StringID> names;
  for (const char* t : {"delta", "alpha", "charlie", "bravo", "echo", "foxtrot"}) names.emplace_back(t);
  for (const auto& x : names) {
    for (const auto& y : names) {
      EXPECT_EQ(x <=> y, std::compare_three_way{}(x.get(), y.get()));
    }
  }
  // A sorted map keyed by names iterates in address order.
  std::map<StringID, int> by_name;
  for (const auto& n : names) by_name.emplace(n, 0);
  EXPECT_TRUE(std::is_sorted(by_name.begin(), by_name.end(),
                             [](const auto& l, const auto& r) { return std::less<>{}(l.first.get(), r.first.get()); }));
}

TEST(StringID, HashIsMx3OfTheEntryAddress) {
  const StringID a("vorlan-test-hash");
  const auto expected = vorlan::detail::mx3_mix(reinterpret_cast<std::uintptr_t>(a.get()));
  EXPECT_EQ(boost::hash<StringID>{}(a), expected);
  EXPECT_EQ(std::hash<StringID>{}(a), expected);
  static_assert(boost::unordered::hash_is_avalanching<boost::hash<StringID>>::value);

  boost::unordered_flat_map<StringID, int> flat;
  std::unordered_map<StringID, int> node;
  for (int i = 0; i < 100; ++i) {
    flat.emplace(StringID(fmt::format("k{}", i)), i);
    node.emplace(StringID(fmt::format("k{}", i)), i);
  }
  EXPECT_EQ(flat.at(StringID("k42")), 42);
  EXPECT_EQ(node.at(StringID("k7")), 7);
}

TEST(Mx3, KnownValuesAndPointerHash) {
  // x ^= x >> 32; x *= C; x ^= x >> 29; x *= C; x ^= x >> 32; x *= C; x ^= x >> 29.
  EXPECT_EQ(vorlan::detail::mx3_mix(0), 0u);
  const std::uint64_t c = 0xbea225f9eb34556dULL;
  std::uint64_t x = 1;
  x ^= x >> 32, x *= c, x ^= x >> 29, x *= c, x ^= x >> 32, x *= c, x ^= x >> 29;
  EXPECT_EQ(vorlan::detail::mx3_mix(1), x);
  static_assert(vorlan::detail::mx3_mix(1) != 1);

  int object = 0;
  const vorlan::hash::PointerHash<int> h;
  EXPECT_EQ(h(&object), vorlan::detail::mx3_mix(reinterpret_cast<std::uintptr_t>(&object)));
  static_assert(boost::unordered::hash_is_avalanching<vorlan::hash::PointerHash<int>>::value);
}

TEST(StringID, CopyCompareHashAndNonFinalDropTakeNoLock) {
  const StringID a("vorlan-test-nolock");
  const StringID b("vorlan-test-nolock-2");
  const auto before = StringPool::instance().locks_taken();
  std::size_t sink = 0;
  for (int i = 0; i < 1000; ++i) {
    StringID c = a;            // copy
    StringID d = std::move(c);  // move
    sink += (d == a) + (d == b) + (d < b) + boost::hash<StringID>{}(d) + (d == std::string_view("x"));
    StringID e;  // the empty name
    e = d;
  }  // every drop here leaves a reference behind: no final release
  EXPECT_EQ(StringPool::instance().locks_taken(), before);
  EXPECT_NE(sink, 0u);
  StringID last("vorlan-test-nolock-3");
  last.release();  // intern and final release lock, once each
  EXPECT_EQ(StringPool::instance().locks_taken(), before + 2);
}

TEST(StringID, FormatsAsItsText) {
  const StringID a("sysml");
  EXPECT_EQ(fmt::format("[{}]", a), "[sysml]");
  EXPECT_EQ(fmt::format("[{:>7}]", a), "[  sysml]");
}

TEST(StringID, EqualTextsOnDifferentThreadsGiveOneEntry) {
  constexpr int threads = 4;
  std::vector<const vorlan::detail::StringEntry*> seen(threads);
  std::vector<StringID> kept(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      kept[t] = StringID("vorlan-test-threads");
      seen[t] = kept[t].get();
    });
  }
  for (auto& th : pool) th.join();
  for (int t = 1; t < threads; ++t) EXPECT_EQ(seen[t], seen[0]);
}

// One thread drops the last handle of a text while another interns the same
// text. Whatever the interleaving, the new handle must own a live entry that
// the pool still finds, and dropping it must leave nothing behind.
TEST(StringID, ReleaseRacingWithInternLeavesExactlyTheLiveEntry) {
  constexpr int rounds = 20000;
  const auto baseline = StringPool::instance().size();
  std::barrier sync(2);
  StringID held;
  StringID fresh;
  int wrong_entry = 0;
  int leftovers = 0;

  std::thread dropper([&] {
    for (int r = 0; r < rounds; ++r) {
      sync.arrive_and_wait();  // `held` is set
      held.release();          // the last reference of this round's text
      sync.arrive_and_wait();  // both sides done
      sync.arrive_and_wait();  // checked
    }
  });
  for (int r = 0; r < rounds; ++r) {
    const std::string text = fmt::format("vorlan-race-{}", r % 3);
    held = StringID(text);
    sync.arrive_and_wait();
    fresh = StringID(text);  // races with the release above
    sync.arrive_and_wait();
    if (StringPool::instance().find(text) != fresh.get() || fresh.view() != text) ++wrong_entry;
    fresh.release();
    if (StringPool::instance().find(text) != nullptr) ++leftovers;
    sync.arrive_and_wait();
  }
  dropper.join();
  EXPECT_EQ(wrong_entry, 0);
  EXPECT_EQ(leftovers, 0);
  EXPECT_EQ(StringPool::instance().size(), baseline);
}

TEST(StringID, ManyThreadsInternCopyAndDropTheSameNames) {
  constexpr int threads = 4;
  constexpr int rounds = 5000;
  const auto baseline = StringPool::instance().size();
  std::vector<std::thread> pool;
  std::atomic<int> mismatches{0};
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (int r = 0; r < rounds; ++r) {
        const std::string text = fmt::format("vorlan-churn-{}", (r + t) % 5);
        StringID a(text);
        StringID b = a;
        if (b.view() != text || !(a == b)) mismatches.fetch_add(1);
      }
    });
  }
  for (auto& th : pool) th.join();
  EXPECT_EQ(mismatches.load(), 0);
  EXPECT_EQ(StringPool::instance().size(), baseline);
}

using StringIDDeathTest = ::testing::Test;

TEST_F(StringIDDeathTest, NullPointerWithLengthIsAContractFailure) {
  EXPECT_EXIT(StringID(nullptr, 3), ::testing::ExitedWithCode(1), "Cannot intern a null pointer");
}

}  // namespace
