#include "core/signal.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/coro/result.hpp"

namespace vorlan {
namespace {

TEST(Signal, EmittingWithoutSlotsDoesNothing) {
  Signal<void(int)> signal;
  signal.emit(1);
  Signal<int()> with_result;
  EXPECT_TRUE(with_result.emit().empty());
}

TEST(Signal, SlotsRunInConnectionOrder) {
  Signal<void(std::vector<char>&)> signal;
  for (char name : {'A', 'B', 'C'}) signal.connect([name](std::vector<char>& seen) { seen.push_back(name); });
  std::vector<char> seen;
  signal.emit(seen);
  EXPECT_EQ(seen, (std::vector<char>{'A', 'B', 'C'}));
  EXPECT_EQ(signal.connected_count(), 3u);
}

TEST(Signal, SlotThatDisconnectsItselfRunsOnceMore) {
  Signal<void()> signal;
  int calls = 0;
  std::optional<Connection> self;
  self = signal.connect([&] {
    ++calls;
    EXPECT_TRUE((*self)->disconnect());
  });
  signal.emit();
  signal.emit();
  EXPECT_EQ(calls, 1) << "not called by the emission after it disconnected";
  EXPECT_FALSE((*self)->connected());
  EXPECT_FALSE((*self)->disconnect()) << "a second disconnect reports false";
  EXPECT_EQ(signal.connected_count(), 0u);
}

// Changes made by a slot during an emission never disturb that emission's
// snapshot; they show from the next emission on.
TEST(Signal, ChangesDuringAnEmissionApplyToTheNextOne) {
  Signal<void()> signal;
  std::vector<std::string> calls;
  std::optional<Connection> victim;
  bool first = true;
  signal.connect([&] {
    calls.push_back("A");
    if (!first) return;
    first = false;
    signal.connect([&] { calls.push_back("late"); });
    EXPECT_TRUE((*victim)->disconnect());
  });
  victim = signal.connect([&] { calls.push_back("victim"); });
  signal.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "victim"}))
      << "the snapshot still holds the disconnected slot and not the new one";
  calls.clear();
  signal.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "late"}));
}

TEST(Signal, DisconnectAllDuringAnEmissionLetsItFinish) {
  Signal<void()> signal;
  int calls = 0;
  std::vector<Connection> handles;
  handles.push_back(signal.connect([&] {
    ++calls;
    signal.disconnect_all();
  }));
  handles.push_back(signal.connect([&] { ++calls; }));
  signal.emit();
  EXPECT_EQ(calls, 2);
  signal.emit();
  EXPECT_EQ(calls, 2) << "nothing is connected any more";
  for (const auto& h : handles) EXPECT_FALSE(h->connected());
  EXPECT_EQ(signal.connected_count(), 0u);
}

TEST(Signal, HandlesOutliveTheSignal) {
  std::optional<Connection> handle;
  {
    Signal<void()> signal;
    handle = signal.connect([] {});
    EXPECT_TRUE((*handle)->connected());
  }
  EXPECT_FALSE((*handle)->connected());
  EXPECT_FALSE((*handle)->disconnect());
}

TEST(Signal, OptionalResultsAreCollectedInOrder) {
  using coro::result;
  Signal<std::optional<result<void>>(const std::string&)> init;
  std::vector<std::string> ran;
  init.connect([&](const std::string& who) -> std::optional<result<void>> {
    ran.push_back("first " + who);
    return coro::make_ready_result<void>();
  });
  init.connect([&](const std::string&) -> std::optional<result<void>> { return std::nullopt; });
  init.connect([&](const std::string&) -> std::optional<result<void>> {
    return coro::make_exceptional_result<void>(std::make_exception_ptr(std::runtime_error("slot failed")));
  });
  std::vector<result<void>> results = init.emit("client");
  ASSERT_EQ(results.size(), 2u) << "the empty optional contributes nothing";
  EXPECT_NO_THROW(results[0].get());
  EXPECT_THROW(results[1].get(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<std::string>{"first client"}));

  Signal<int(int)> plain;
  plain.connect([](int x) { return x + 1; });
  plain.connect([](int x) { return x * 10; });
  EXPECT_EQ(plain.emit(4), (std::vector<int>{5, 40}));
}

TEST(Signal, ThrowingSlotEndsTheEmission) {
  Signal<void()> signal;
  int after = 0;
  signal.connect([] { throw std::logic_error("boom"); });
  signal.connect([&] { ++after; });
  EXPECT_THROW(signal.emit(), std::logic_error);
  EXPECT_EQ(after, 0);
  // The snapshot was released: changing the list works in place again.
  signal.connect([] {});
  EXPECT_EQ(signal.connected_count(), 3u);
}

TEST(Signal, EachSlotGetsItsOwnCopyOfByValueArguments) {
  struct Counted : AtomicIntrusiveBase {};
  Signal<void(Ref<Counted>)> signal;
  std::vector<std::int64_t> counts;
  for (int i = 0; i < 2; ++i) {
    signal.connect([&](Ref<Counted> doc) { counts.push_back(doc->use_count()); });
  }
  auto doc = make_ref<Counted>();
  signal.emit(doc);
  EXPECT_EQ(counts, (std::vector<std::int64_t>{2, 2}));
  EXPECT_EQ(doc->use_count(), 1);
}

TEST(Signal, SlotMayEmitItsOwnSignal) {
  Signal<void(int)> signal;
  std::vector<int> depths;
  signal.connect([&](int depth) {
    depths.push_back(depth);
    if (depth < 3) signal.emit(depth + 1);
  });
  signal.emit(0);
  EXPECT_EQ(depths, (std::vector<int>{0, 1, 2, 3}));
}

TEST(Signal, StateNotOwnedBySharedPtrCannotConnect) {
  detail::SignalState<void()> loose;
  EXPECT_THROW(loose.connect([] {}), std::bad_weak_ptr);
}

// Emitting, connecting and disconnecting from several threads at once; a
// target for the thread sanitizer.
TEST(Signal, ConcurrentEmissionAndChanges) {
  Signal<void(std::atomic<int>&)> signal;
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};
  signal.connect([](std::atomic<int>& c) { ++c; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([&] {
      do {
        signal.emit(calls);
      } while (!stop);
    });
  }
  for (int t = 0; t < 2; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        Connection c = signal.connect([](std::atomic<int>& c) { ++c; });
        EXPECT_TRUE(c->disconnect());
      }
    });
  }
  threads[2].join();
  threads[3].join();
  stop = true;
  threads[0].join();
  threads[1].join();
  EXPECT_EQ(signal.connected_count(), 1u);
  EXPECT_GT(calls.load(), 0);
}

}  // namespace
}  // namespace vorlan
