#include "core/shared_mutex.hpp"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include <gtest/gtest.h>

#include "core/intrusive_refcount.hpp"

namespace {

using vorlan::noop_mutex;
using vorlan::Ref;
using vorlan::SharedMutex;
using vorlan::SharedMutexRef;

struct Doc : vorlan::AtomicIntrusiveBase {
  int value = 0;
  std::shared_mutex lock;
  [[nodiscard]] SharedMutexRef mutex() { return SharedMutexRef(lock); }
};

TEST(SharedMutexRef, TablesNameTheirLockType) {
  std::shared_mutex real;
  const SharedMutexRef a(real);
  const SharedMutexRef b(real);
  EXPECT_EQ(a.mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(&a.ops(), &b.ops());  // one table per lock type
  EXPECT_EQ(a, b);
  EXPECT_EQ(SharedMutexRef::noop().mutex_type(), typeid(noop_mutex));
  EXPECT_EQ(SharedMutexRef::noop(), SharedMutexRef::noop());  // one process-wide no-op lock
  EXPECT_NE(SharedMutexRef::noop(), a);

  // Works with the standard lock holders.
  {
    std::unique_lock writer(a);
    EXPECT_FALSE(b.try_lock_shared());
  }
  {
    std::shared_lock reader(a);
    EXPECT_TRUE(b.try_lock_shared());
    b.unlock_shared();
    EXPECT_FALSE(b.try_lock());
  }
  const auto noop = SharedMutexRef::noop();
  noop.lock();
  EXPECT_TRUE(noop.try_lock());  // does nothing, always succeeds
  EXPECT_TRUE(noop.try_lock_shared());
}

TEST(SharedMutex, GuardsTakeAndReleaseTheLock) {
  auto doc = vorlan::make_ref<Doc>();
  SharedMutex<Ref<Doc>> shared(doc, doc->mutex());
  EXPECT_EQ(doc->use_count(), 2);
  {
    auto writer = shared.lock();
    EXPECT_TRUE(writer.owns_lock());
    writer->value = 7;  // reaches through the handle
    EXPECT_FALSE(shared.try_lock_shared().has_value());
    EXPECT_FALSE(shared.try_lock().has_value());
  }
  {
    auto reader = shared.lock_shared();
    EXPECT_EQ(reader->value, 7);
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*reader)>>);
    auto second = shared.try_lock_shared();
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(shared.try_lock().has_value());
    auto moved = std::move(*second);
    EXPECT_FALSE(second->owns_lock());
    moved.unlock();
    moved.unlock();  // idempotent
  }
  auto writer = shared.try_lock();
  ASSERT_TRUE(writer.has_value());
  writer->unlock();
  EXPECT_TRUE(doc->lock.try_lock());
  doc->lock.unlock();
}

TEST(SharedMutex, GuardOfAHandleKeepsTheObjectAlive) {
  auto doc = vorlan::make_ref<Doc>();
  Doc* raw = doc.get();
  std::optional<SharedMutex<Ref<Doc>>::ReadGuard> guard;
  {
    SharedMutex<Ref<Doc>> shared(std::move(doc), raw->mutex());
    guard.emplace(shared.lock_shared());
  }
  EXPECT_EQ(raw->use_count(), 1);  // only the guard's copy is left
  EXPECT_EQ((*guard)->value, 0);
  guard.reset();  // unlocks, then releases the last reference
}

TEST(SharedMutex, CopyAddsAReferenceAndMoveEmptiesTheSource) {
  auto doc = vorlan::make_ref<Doc>();
  SharedMutex<Ref<Doc>> a(doc, doc->mutex());
  SharedMutex<Ref<Doc>> b = a;
  EXPECT_EQ(doc->use_count(), 3);
  EXPECT_EQ(b.mutex(), a.mutex());
  SharedMutex<Ref<Doc>> c = std::move(a);
  EXPECT_EQ(doc->use_count(), 3);
  EXPECT_FALSE(a.unsafe_get());  // NOLINT(bugprone-use-after-move): moved-from handle is empty
}

TEST(SharedMutex, PlainValuesAreReachedInPlace) {
  noop_mutex lock;
  SharedMutex<std::string> text(std::in_place, SharedMutexRef(lock), "abc");
  text.lock()->append("d");
  EXPECT_EQ(*text.lock_shared(), "abcd");
  EXPECT_EQ(text.lock_shared().get().size(), 4u);
}

TEST(SharedMutex, WritersExcludeEachOther) {
  std::shared_mutex lock;
  SharedMutex<std::shared_ptr<int>> counter(std::make_shared<int>(0), SharedMutexRef(lock));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10000; ++i) ++*counter.lock();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(*counter.lock_shared(), 40000);
}

}  // namespace

namespace {
static_assert(vorlan::detail::GuardCopiesValue<vorlan::Ref<Doc>>);
static_assert(vorlan::detail::GuardCopiesValue<std::shared_ptr<int>>);
static_assert(vorlan::detail::GuardCopiesValue<int*>);
static_assert(!vorlan::detail::GuardCopiesValue<std::optional<int>>);  // written in place, never copied
static_assert(!vorlan::detail::GuardCopiesValue<std::string>);
}  // namespace
