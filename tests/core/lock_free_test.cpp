#include "core/lock_free.hpp"

#include <array>
#include <memory>
#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vorlan::detail {
// Reaches the head word, to replay the last step of a pop that was
// preempted between reading the head and exchanging it.
struct LockFreeStackTestPeer {
  static LockFreeStackStorage::Head head(LockFreeStackStorage& s) { return s.head_.load(); }
  static bool finish_pop(LockFreeStackStorage& s, LockFreeStackStorage::Head seen, BasicNode* next) {
    return s.head_.compare_exchange_strong(seen, LockFreeStackStorage::Head{next, seen.tag + 1});
  }
};
}  // namespace vorlan::detail

namespace {

using vorlan::LockFreePool;
using vorlan::detail::BasicNode;
using vorlan::detail::LockFreeStackStorage;

TEST(LockFreeStack, PushAndPopAreLastInFirstOut) {
  LockFreeStackStorage s(32);
  EXPECT_EQ(s.pop(), nullptr);
  std::array<BasicNode, 3> nodes;
  for (auto& n : nodes) s.push(&n);
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.capacity(), 32u);
  EXPECT_EQ(s.pop(), &nodes[2]);
  EXPECT_EQ(s.pop(), &nodes[1]);
  LockFreeStackStorage moved(std::move(s));
  EXPECT_EQ(s.size(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved.pop(), &nodes[0]);
  EXPECT_EQ(moved.pop(), nullptr);
  moved.set_capacity(LockFreeStackStorage::unbounded);
  EXPECT_EQ(moved.capacity(), LockFreeStackStorage::unbounded);
}

TEST(LockFreeStack, APreemptedPopFailsEvenAfter65536Exchanges) {
  using Peer = vorlan::detail::LockFreeStackTestPeer;
  LockFreeStackStorage s;
  BasicNode a, b, c, d;
  s.push(&a);
  s.push(&b);  // b, a
  // A pop reads the head (b) and b's successor (a), then waits.
  const auto seen = Peer::head(s);
  ASSERT_EQ(seen.node, &b);
  BasicNode* const next = &a;
  // Meanwhile others leave b on top with another successor, in exactly
  // 65,536 exchanges: a 16-bit tag would read as it did.
  EXPECT_EQ(s.pop(), &b);
  EXPECT_EQ(s.pop(), &a);
  s.push(&c);
  s.push(&b);  // b, c
  for (int i = 0; i < (65536 - 4) / 2; ++i) {
    s.push(&d);
    EXPECT_EQ(s.pop(), &d);
  }
  EXPECT_EQ(s.generation() - seen.tag, 65536u);
  // The waiting pop's exchange must fail: it would put a, which others
  // hold, back on top.
  EXPECT_FALSE(Peer::finish_pop(s, seen, next));
  EXPECT_EQ(s.pop(), &b);
  EXPECT_EQ(s.pop(), &c);
  EXPECT_EQ(s.pop(), nullptr);
}

struct Counted {
  static inline std::atomic<int> live{0};
  static inline std::atomic<int> made{0};
  explicit Counted(int v = 0) : value(v) {
    ++live;
    ++made;
  }
  Counted(Counted&& other) noexcept : value(other.value) {
    ++live;
    ++made;
  }
  ~Counted() { --live; }
  int value;
  std::vector<int> buffer;
};

TEST(LockFreePool, KeepsAtMostCapacityIdleObjects) {
  Counted::live = Counted::made = 0;
  {
    LockFreePool<Counted> pool(4);
    std::vector<LockFreePool<Counted>::Handle> out;
    for (int i = 0; i < 5; ++i) out.push_back(pool.acquire(i));
    EXPECT_EQ(Counted::made, 5);  // an empty pool builds a new object every time
    EXPECT_EQ(pool.size(), 0u);
    out.clear();
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_EQ(Counted::live, 4);  // the fifth was destroyed
    // Idle objects come back as they were given back, buffers included.
    {
      auto h = pool.acquire();
      h->buffer.assign(100, 1);
    }
    auto h = pool.acquire();
    EXPECT_EQ(h->buffer.size(), 100u);
    EXPECT_EQ(Counted::made, 5);
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(LockFreePool, StackOutlivesThePoolWhileObjectsAreLent) {
  Counted::live = 0;
  LockFreePool<Counted>::Handle lent;
  vorlan::OptionalRef<LockFreePool<Counted>::Stack> watch;
  {
    LockFreePool<Counted> pool(4);
    lent = pool.acquire(7);
    { auto idle = pool.acquire(8); }
    watch = pool.stack();
    EXPECT_EQ(pool.stack()->use_count(), 3);  // pool, lent object, watcher
  }
  EXPECT_EQ(watch->use_count(), 2);
  EXPECT_EQ(lent->value, 7);
  lent.reset();  // goes back onto the surviving stack
  EXPECT_EQ(watch->size(), 2u);
  EXPECT_EQ(Counted::live, 2);
  watch.reset();  // the last reference: idle objects are destroyed
  EXPECT_EQ(Counted::live, 0);
}

TEST(LockFreePool, AcquireFreshAndAcquireWith) {
  LockFreePool<Counted> pool;
  EXPECT_EQ(pool.capacity(), LockFreeStackStorage::unbounded);
  {
    auto h = pool.acquire_with([] { return Counted(5); });
    EXPECT_EQ(h->value, 5);
    h->buffer.push_back(1);
  }
  auto fresh = pool.acquire_fresh(9);
  EXPECT_EQ(fresh->value, 9);
  EXPECT_TRUE(fresh->buffer.empty());  // rebuilt in place
  LockFreePool<Counted>::Handle moved = std::move(fresh);
  EXPECT_FALSE(fresh);  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(moved);
}

TEST(LockFreePool, ZeroCapacityKeepsNothing) {
  Counted::live = 0;
  LockFreePool<Counted> pool(0);
  { auto h = pool.acquire(); }
  EXPECT_EQ(pool.size(), 0u);
  EXPECT_EQ(Counted::live, 0);
}

template <typename T>
struct CountingAllocator {
  using value_type = T;
  static inline int frees = 0;
  CountingAllocator() = default;
  template <typename U>
  CountingAllocator(const CountingAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept {
    ++frees;
    std::allocator<T>().deallocate(p, n);
  }
  friend bool operator==(const CountingAllocator&, const CountingAllocator&) = default;
};

// A node that leaves the stack for good is freed at once when no pop runs,
// and otherwise only when the last pop that might have seen it has ended.
TEST(LockFreeStack, RetiredNodesWaitForRunningPops) {
  using Stack = vorlan::LockFreeStack<int, CountingAllocator<int>>;
  auto& frees = CountingAllocator<Stack::Node>::frees;
  frees = 0;
  Stack stack;
  stack.destroy_node(stack.make_node(1));
  EXPECT_EQ(frees, 1);  // no pop running
  {
    LockFreeStackStorage::ReclaimGuard first(stack);
    stack.destroy_node(stack.make_node(2));
    EXPECT_EQ(frees, 1);  // parked
    {
      LockFreeStackStorage::ReclaimGuard second(stack);
      stack.destroy_node(stack.make_node(3));
    }
    EXPECT_EQ(frees, 1);  // `first` may still read either node
  }
  EXPECT_EQ(frees, 3);
  {
    LockFreeStackStorage::ReclaimGuard reading(stack);
    stack.destroy_node(stack.make_node(4));
    stack.push_node(stack.make_node(5));
  }
  EXPECT_EQ(frees, 4);
}  // the stack frees its last node: 5

// Two threads pop and push the same nodes as fast as they can. A node must
// never be held by both at once, and the stack must end with all of them.
TEST(LockFreeStack, TwoThreadsNeverHoldTheSameNode) {
  struct Node : BasicNode {
    std::atomic<bool> held{false};
  };
  constexpr int node_count = 4;
  constexpr int rounds = 200000;
  std::array<Node, node_count> nodes;
  LockFreeStackStorage stack;
  for (auto& n : nodes) stack.push(&n);

  std::atomic<int> collisions{0};
  std::atomic<int> start{0};
  auto worker = [&] {
    start.fetch_add(1);
    while (start.load() < 2) std::this_thread::yield();
    for (int r = 0; r < rounds; ++r) {
      auto* n = static_cast<Node*>(stack.pop());
      if (n == nullptr) continue;
      if (n->held.exchange(true)) collisions.fetch_add(1);
      n->held.store(false);
      stack.push(n);
    }
  };
  std::thread a(worker);
  std::thread b(worker);
  a.join();
  b.join();
  EXPECT_EQ(collisions.load(), 0);
  EXPECT_EQ(stack.size(), std::uint64_t{node_count});
  int popped = 0;
  while (stack.pop() != nullptr) ++popped;
  EXPECT_EQ(popped, node_count);
}

// Two threads acquire and give back through a pool whose capacity is below
// what they hold at once, so nodes are destroyed and freed while the other
// thread pops: every object built is destroyed exactly once, and no object
// is lent twice at a time.
TEST(LockFreePool, TwoThreadsChurnThroughASmallPool) {
  Counted::live = 0;
  constexpr int rounds = 50000;
  std::atomic<int> collisions{0};
  {
    LockFreePool<Counted> pool(2);
    auto worker = [&](int tag) {
      for (int r = 0; r < rounds; ++r) {
        auto a = pool.acquire();
        auto b = pool.acquire();
        a->value = tag;
        b->value = tag;
        if (a.get() == b.get()) collisions.fetch_add(1);
        if (a->value != tag || b->value != tag) collisions.fetch_add(1);
      }
    };
    std::thread t1(worker, 1);
    std::thread t2(worker, 2);
    t1.join();
    t2.join();
    EXPECT_LE(pool.size(), 4u);  // a soft bound: a few more than 2 may be kept
  }
  EXPECT_EQ(collisions.load(), 0);
  EXPECT_EQ(Counted::live, 0);
}

using LockFreeDeathTest = ::testing::Test;

TEST_F(LockFreeDeathTest, PushingNullIsAContractFailure) {
  EXPECT_EXIT(
      {
        LockFreeStackStorage s;
        s.push(nullptr);
      },
      ::testing::ExitedWithCode(1), "Precondition failed: node != nullptr");
}

}  // namespace
