// The typed pool front end over core's arena storage, with a probe class that
// counts its constructions and destructions and can be told to throw.

#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/arena.hpp"
#include "sysml.model/element_pool.hpp"

namespace vorlan::sysml::detail {
namespace {

struct Probe {
  static inline int constructed = 0;
  static inline int destroyed = 0;
  static inline bool fail_next = false;

  int value;
  bool released = false;

  explicit Probe(int v) : value(v) {
    if (std::exchange(fail_next, false)) throw std::runtime_error("constructor failed");
    ++constructed;
  }
  Probe(int v, ReleasedSlotTag) noexcept : value(-v), released(true) { ++constructed; }
  ~Probe() { ++destroyed; }

  static void reset_counts() { constructed = destroyed = 0; }
};

using Pool = ElementPool<Probe, 4>;

class ElementPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { Probe::reset_counts(); }
  void TearDown() override {
    if (!cleared) pool.destroy_all();
  }
  // Destroys every object the pool built; the test then checks the counts.
  void clear() {
    pool.destroy_all();
    cleared = true;
  }

  GenericArenaStorage storage{std::pmr::new_delete_resource()};
  Pool pool{storage};
  bool cleared = false;
};

TEST_F(ElementPoolTest, AppendsBlockByBlock) {
  std::vector<Probe*> items;
  for (int i = 0; i < 5; ++i) items.push_back(pool.emplace(i));
  EXPECT_EQ(storage.blocks().size(), 2u);
  EXPECT_EQ(pool.position_of(items[4]), (BlockPosition{1, 0}));
  EXPECT_EQ(pool.slot_of(items[3]), 3u);
  EXPECT_EQ(pool.at({1, 0}), items[4]);
  EXPECT_EQ(pool.at({1, 1}), nullptr);  // beyond the used part of the last block
  EXPECT_EQ(pool.at({0, 4}), nullptr);  // item at N
  EXPECT_EQ(pool.at({2, 0}), nullptr);  // block past the last
  int foreign = 0;
  EXPECT_FALSE(pool.slot_of(&foreign).has_value());
}

TEST_F(ElementPoolTest, ReusesReleasedSlotsLowestFirstDestroyingTheOldObjectOnce) {
  std::vector<Probe*> items;
  for (int i = 0; i < 5; ++i) items.push_back(pool.emplace(i));
  pool.release(items[3]);
  pool.release(items[1]);
  EXPECT_EQ(Probe::destroyed, 0);  // releasing keeps the objects
  EXPECT_EQ(pool.emplace(10), items[1]);
  EXPECT_EQ(Probe::destroyed, 1);
  EXPECT_EQ(pool.emplace(11), items[3]);
  EXPECT_EQ(Probe::destroyed, 2);
  EXPECT_EQ(items[1]->value, 10);
  Probe* grown = pool.emplace(12);  // then the pool grows
  EXPECT_EQ(grown, pool.at({1, 1}));
  clear();
  EXPECT_EQ(Probe::destroyed, Probe::constructed);  // 8 built, 8 destroyed
  EXPECT_EQ(Probe::constructed, 8);
}

TEST_F(ElementPoolTest, AThrowingConstructorInAReusedSlotLeavesAReleasedObjectAndAFreeSlot) {
  Probe* a = pool.emplace(1);
  Probe* b = pool.emplace(2);
  pool.release(a);
  Probe::fail_next = true;
  EXPECT_THROW((void)pool.emplace(3), std::runtime_error);
  // The old object was destroyed once; the slot holds a released stand-in
  // and is free again, so the next construction takes it.
  EXPECT_EQ(Probe::destroyed, 1);
  EXPECT_TRUE(a->released);
  EXPECT_TRUE(storage.is_free(0));
  EXPECT_EQ(storage.first_free(), 0u);
  EXPECT_EQ(pool.emplace(4), a);
  EXPECT_EQ(a->value, 4);
  Probe* appended = pool.emplace(5);
  EXPECT_EQ(appended, pool.at({0, 2}));
  (void)b;
  clear();
  EXPECT_EQ(Probe::destroyed, Probe::constructed);
}

TEST_F(ElementPoolTest, AThrowingConstructorInANewSlotLeavesItFree) {
  (void)pool.emplace(1);
  Probe::fail_next = true;
  EXPECT_THROW((void)pool.emplace(2), std::runtime_error);
  EXPECT_EQ(pool.slot_count(), 2u);
  EXPECT_TRUE(storage.is_free(1));
  Probe* again = pool.emplace(3);
  EXPECT_EQ(again, pool.at({0, 1}));
  clear();
  EXPECT_EQ(Probe::destroyed, Probe::constructed);
}

TEST_F(ElementPoolTest, ReleaseAndClaimCheckTheirArguments) {
  Probe* a = pool.emplace(1);
  pool.release(a);
  EXPECT_EXIT(pool.release(a), ::testing::ExitedWithCode(1), "Double release");
  int foreign = 0;
  EXPECT_EXIT(pool.release(&foreign), ::testing::ExitedWithCode(1), "Cannot release item not from this arena");
  pool.claim(a);
  EXPECT_FALSE(storage.is_free(0));
  pool.claim(a);  // a slot in use stays in use
  EXPECT_FALSE(storage.is_free(0));
}

TEST_F(ElementPoolTest, ForEachLiveSkipsReleasedSlots) {
  std::vector<Probe*> items;
  for (int i = 0; i < 6; ++i) items.push_back(pool.emplace(i));
  pool.release(items[0]);
  pool.release(items[4]);
  std::vector<int> seen;
  pool.for_each_live([&](Probe& p) { seen.push_back(p.value); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
  pool.release_all();
  seen.clear();
  pool.for_each_live([&](Probe& p) { seen.push_back(p.value); });
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace vorlan::sysml::detail
