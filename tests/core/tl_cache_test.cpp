#include "core/tl_cache.hpp"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vorlan::Borrowed;
using vorlan::TLCache;

// A working state like the streams': containers emptied on release, with
// their capacity kept.
struct State {
  static inline std::atomic<int> live{0};
  State() { ++live; }
  State(const State&) = delete;
  ~State() { --live; }
  void clear() {
    items.clear();
    tag.clear();
  }
  std::vector<int> items;
  std::string tag;
};

// Each test runs its cache work on a fresh thread, so every test starts with
// an empty per-thread list.
template <typename F>
void on_new_thread(F&& f) {
  std::thread t(std::forward<F>(f));
  t.join();
}

TEST(TLCache, BorrowDropBorrowReturnsTheSameEntry) {
  on_new_thread([] {
    const void* first = nullptr;
    {
      auto h = TLCache<State>::borrow();
      first = h.entry();
      h->items.assign(50, 1);
    }
    auto h = TLCache<State>::acquire();
    EXPECT_EQ(h.entry(), first);
    EXPECT_TRUE(h->items.empty());         // cleared
    EXPECT_GE(h->items.capacity(), 50u);   // capacity kept
    EXPECT_EQ(TLCache<State>::thread_entry_count(), 1u);
  });
}

TEST(TLCache, TrimKeepsFiveEntries) {
  on_new_thread([] {
    {
      std::vector<Borrowed<State>> handles;
      for (int i = 0; i < 7; ++i) handles.push_back(TLCache<State>::borrow());
      EXPECT_EQ(TLCache<State>::thread_entry_count(), 7u);
    }
    EXPECT_EQ(TLCache<State>::thread_entry_count(), 5u);
  });
  EXPECT_EQ(State::live.load(), 0);  // the thread's list died with it
}

TEST(TLCache, CopiesShareTheEntryUntilTheLastGoes) {
  on_new_thread([] {
    auto a = TLCache<State>::borrow();
    a->tag = "shared";
    Borrowed<State> b = a;
    EXPECT_EQ(a.entry()->ref_count.load(), 2);
    a = Borrowed<State>();
    EXPECT_EQ(b->tag, "shared");  // not cleared while b lives
    Borrowed<State> c;
    c = std::move(b);
    EXPECT_TRUE(b.empty());  // NOLINT(bugprone-use-after-move)
    auto other = TLCache<State>::borrow();
    EXPECT_NE(other.entry(), c.entry());  // busy entries are not handed out
  });
}

// A state that holds a handle of its own: clearing it drops that handle.
struct Chain {
  void clear() { next = Borrowed<Chain>(); }
  Borrowed<Chain> next;
};

TEST(TLCache, AssigningFromAHandleInsideTheOldEntryIsSafe) {
  on_new_thread([] {
    // The right-hand handle lives inside the entry being let go: it must be
    // taken before that entry is cleared, or it is gone with the clearing.
    auto outer = TLCache<Chain>::borrow();
    outer->next = TLCache<Chain>::borrow();
    const auto* inner = outer->next.entry();
    outer = outer->next;
    EXPECT_EQ(outer.entry(), inner);
    EXPECT_EQ(inner->ref_count.load(), 1);
    // The same by moving.
    outer->next = TLCache<Chain>::borrow();
    const auto* moved = outer->next.entry();
    outer = std::move(outer->next);
    EXPECT_EQ(outer.entry(), moved);
    EXPECT_EQ(moved->ref_count.load(), 1);
  });
}

TEST(TLCache, HandleDroppedOnAnotherThreadLeavesTheEntryWithItsOwner) {
  on_new_thread([] {
    auto h = TLCache<State>::borrow();
    const void* entry = h.entry();
    h->items.assign(10, 3);
    std::thread foreign([moved = std::move(h)]() mutable { moved = Borrowed<State>(); });
    foreign.join();
    EXPECT_EQ(TLCache<State>::thread_entry_count(), 1u);
    auto again = TLCache<State>::borrow();
    EXPECT_EQ(again.entry(), entry);  // free again, in the owner's list
    EXPECT_TRUE(again->items.empty());
  });
}

// The owner borrows in a loop while a second thread drops the owner's
// handles. A borrowed state must always arrive cleared and must never be
// cleared under its new borrower's feet.
TEST(TLCache, ForeignReleasesRaceWithOwnerBorrowsAndTrims) {
  constexpr int rounds = 20000;
  std::atomic<Borrowed<State>*> mailbox{nullptr};
  std::atomic<bool> done{false};
  std::atomic<int> dirty{0};

  std::thread foreign([&] {
    while (!done.load() || mailbox.load() != nullptr) {
      if (Borrowed<State>* h = mailbox.exchange(nullptr)) {
        delete h;  // drops on this thread
      } else {
        std::this_thread::yield();  // keeps the hand-off quick on one core
      }
    }
  });
  on_new_thread([&] {
    std::vector<Borrowed<State>> local;
    for (int r = 0; r < rounds; ++r) {
      auto h = TLCache<State>::borrow();
      if (!h->items.empty() || !h->tag.empty()) dirty.fetch_add(1);
      h->items.assign(8, r);
      h->tag = "in use";
      if (h->items.size() != 8 || h->items[7] != r) dirty.fetch_add(1);
      // Keep a few local entries busy so the list is long enough to trim.
      if (r % 3 == 0) {
        local.push_back(TLCache<State>::borrow());
        if (local.size() > 7) local.clear();
      }
      auto* boxed = new Borrowed<State>(std::move(h));
      Borrowed<State>* expected = nullptr;
      while (!mailbox.compare_exchange_weak(expected, boxed)) {
        expected = nullptr;
        std::this_thread::yield();
      }
    }
    while (mailbox.load() != nullptr) std::this_thread::yield();
    done.store(true);
  });
  foreign.join();
  EXPECT_EQ(dirty.load(), 0);
  EXPECT_EQ(State::live.load(), 0);
}

// A handle that outlives its owner thread keeps a valid state; the entry is
// freed when that handle finally lets go.
TEST(TLCache, EntriesBorrowedAtThreadExitAreOrphanedNotFreed) {
  const int before = State::live.load();
  std::optional<Borrowed<State>> escaped;
  on_new_thread([&] {
    auto idle = TLCache<State>::borrow();  // will be idle at exit: destroyed then
    auto h = TLCache<State>::borrow();
    h->tag = "outlives its thread";
    h->items.assign(1000, 9);
    escaped.emplace(std::move(h));
  });
  ASSERT_TRUE(escaped.has_value());
  EXPECT_EQ(State::live.load(), before + 1);
  EXPECT_EQ((*escaped)->tag, "outlives its thread");
  EXPECT_EQ((*escaped)->items.size(), 1000u);
  (*escaped)->items.push_back(1);  // still writable
  Borrowed<State> copy = *escaped;
  escaped.reset();
  EXPECT_EQ(State::live.load(), before + 1);
  copy = Borrowed<State>();  // the last handle frees the orphan (and its block)
  EXPECT_EQ(State::live.load(), before);
}

// A borrow made while the thread's list is already gone (from a later
// thread-local destructor) still works and is freed on release.
struct LateBorrower {
  static inline std::atomic<bool> ran{false};
  ~LateBorrower() {
    auto h = TLCache<State>::borrow();
    h->tag = "late";
    ran.store(h->tag == "late");
  }
  void touch() {}
};

TEST(TLCache, BorrowDuringThreadExitIsServed) {
  const int before = State::live.load();
  on_new_thread([] {
    thread_local LateBorrower late;  // made before the cache's list: destroyed after it
    late.touch();
    auto h = TLCache<State>::borrow();
  });
  EXPECT_TRUE(LateBorrower::ran.load());
  EXPECT_EQ(State::live.load(), before);
}

TEST(TLCache, TypesWithoutClearAreReusedAsTheyAre) {
  struct Plain {
    int n = 0;
  };
  on_new_thread([] {
    { TLCache<Plain>::borrow()->n = 4; }
    EXPECT_EQ(TLCache<Plain>::borrow()->n, 4);
  });
}

using TLCacheDeathTest = ::testing::Test;

TEST_F(TLCacheDeathTest, UsingAnEmptyHandleIsAContractFailure) {
  EXPECT_EXIT(
      {
        auto h = TLCache<State>::borrow();
        auto moved = std::move(h);
        h->items.push_back(1);  // NOLINT(bugprone-use-after-move)
      },
      ::testing::ExitedWithCode(1), "Postcondition failed: ptr_ != nullptr");
}

TEST_F(TLCacheDeathTest, ReleasingABusyEntryIsAContractFailure) {
  EXPECT_EXIT(
      {
        auto h = TLCache<State>::borrow();
        TLCache<State>::release(const_cast<vorlan::Borrowable<State>&>(*h.entry()));
      },
      ::testing::ExitedWithCode(1), "Precondition failed: item.ref_count == 0");
}

}  // namespace
