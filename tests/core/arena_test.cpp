#include "core/arena.hpp"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "counting_resource.hpp"

namespace {

using vorlan::BlockPosition;
using vorlan::detail::GenericArenaStorage;

constexpr std::uint32_t N = 4;
constexpr std::size_t item_size = 16;

std::vector<std::uint32_t> live_slots(const GenericArenaStorage& s, std::uint32_t n = N) {
  std::vector<std::uint32_t> out;
  for (auto it = s.begin(n); it != std::default_sentinel; ++it) out.push_back(it.slot());
  return out;
}

TEST(ArenaStorage, SlotsAreHandedOutInOrderBlockByBlock) {
  vorlan::testing::CountingResource mr;
  GenericArenaStorage s(&mr);
  EXPECT_FALSE(s.pop_free(N).has_value());
  const BlockPosition expected[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}};
  for (const auto& e : expected) EXPECT_EQ(s.allocate_slot(N, item_size, 8), e);
  EXPECT_EQ(s.blocks().size(), 2u);
  EXPECT_EQ(s.used_in_last_block(N), 1u);
  EXPECT_EQ(s.slot_count(N), 5u);
  EXPECT_EQ(s.free_set().size(), 5u);
  EXPECT_EQ(s.get_allocator(), &mr);
  // Blocks never move: the first block is where it was.
  const void* first = s.blocks()[0];
  for (int i = 0; i < 40; ++i) (void)s.allocate_slot(N, item_size, 8);
  EXPECT_EQ(s.blocks()[0], first);
  for (void* b : s.blocks()) mr.deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, BlockPositionPacksAndPrints) {
  constexpr BlockPosition pos{1, 3};
  static_assert(pos.packed() == (std::uint64_t{3} << 32 | 1));
  static_assert(BlockPosition::unpack(pos.packed()) == pos);
  EXPECT_EQ(fmt::format("{}", pos), "{ .block = 1, .item = 3, }");
  EXPECT_EQ(fmt::format("{:#}", pos), "BlockPosition { .block = 1, .item = 3, }");
}

TEST(ArenaStorage, ReleasedSlotsAreReusedLowestFirst) {
  GenericArenaStorage s;
  for (int i = 0; i < 6; ++i) (void)s.allocate_slot(N, item_size, 8);
  s.vrelease(5);
  s.vrelease(2);
  EXPECT_EQ(s.first_free(), 2u);
  EXPECT_EQ(s.pop_free(N), 2u);
  EXPECT_EQ(s.pop_free(N), 5u);
  EXPECT_FALSE(s.pop_free(N).has_value());
  EXPECT_FALSE(s.first_free().has_value());
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, ReleaseAllFreesEverySlotInOrder) {
  GenericArenaStorage empty;
  empty.release_all(N);
  EXPECT_FALSE(empty.first_free().has_value());

  GenericArenaStorage s;
  for (int i = 0; i < 6; ++i) (void)s.allocate_slot(N, item_size, 8);
  s.vrelease(3);
  s.release_all(N);
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(s.pop_free(N), i);
  EXPECT_FALSE(s.pop_free(N).has_value());
  EXPECT_EQ(s.blocks().size(), 2u);  // blocks stay
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, ClaimTakesOneFreeSlotAndLeavesOthersAlone) {
  GenericArenaStorage s;
  for (int i = 0; i < 8; ++i) (void)s.allocate_slot(N, item_size, 8);
  s.claim(4, N);  // not free: nothing changes
  EXPECT_FALSE(s.first_free().has_value());
  EXPECT_FALSE(s.is_free(4));
  s.vrelease(1);
  s.vrelease(6);
  s.claim(6, N);  // free but not first
  EXPECT_EQ(s.first_free(), 1u);
  EXPECT_FALSE(s.is_free(6));
  s.vrelease(6);
  s.claim(1, N);  // the first free: the hint moves on
  EXPECT_EQ(s.first_free(), 6u);
  s.claim(6, N);
  EXPECT_FALSE(s.first_free().has_value());
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, IterationVisitsLiveSlotsOnly) {
  GenericArenaStorage none;
  EXPECT_TRUE(none.begin(N) == std::default_sentinel);
  EXPECT_TRUE(vorlan::generic_blocked_iterator() == std::default_sentinel);

  GenericArenaStorage s;
  for (int i = 0; i < 10; ++i) (void)s.allocate_slot(N, item_size, 8);
  EXPECT_EQ(live_slots(s), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (std::uint32_t i : {0u, 1u, 2u, 3u, 4u, 7u, 9u}) s.vrelease(i);
  auto it = s.begin(N);
  EXPECT_EQ(it.position(), (BlockPosition{1, 1}));  // the first slots are free
  EXPECT_EQ(it.block().get(), s.blocks()[1]);
  EXPECT_EQ(live_slots(s), (std::vector<std::uint32_t>{5, 6, 8}));
  s.release_all(N);
  EXPECT_TRUE(live_slots(s).empty());
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

// The iterator remembers the next free slot ahead: a slot reused after
// that, and the current slot released, are both seen right; a step off
// the end stays at the end.
TEST(ArenaStorage, IterationFollowsReuseAheadAndReleaseOfTheCurrentSlot) {
  GenericArenaStorage s;
  for (int i = 0; i < 12; ++i) (void)s.allocate_slot(N, item_size, 8);
  for (std::uint32_t i : {2u, 6u, 10u}) s.vrelease(i);
  std::vector<std::uint32_t> seen;
  for (auto it = s.begin(N); it != std::default_sentinel; ++it) {
    seen.push_back(it.slot());
    if (it.slot() == 1) s.claim(6, N);    // free ahead when the walk began
    if (it.slot() == 4) s.vrelease(4);    // the current slot
  }
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9, 11}));
  EXPECT_EQ(live_slots(s), (std::vector<std::uint32_t>{0, 1, 3, 5, 6, 7, 8, 9, 11}));
  auto last = s.begin(N);
  while (last.slot() != 11) ++last;
  ++last;
  EXPECT_TRUE(last == std::default_sentinel);
  ++last;
  EXPECT_TRUE(last == std::default_sentinel);
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, FindBlockUsesHalfOpenRanges) {
  GenericArenaStorage s;
  for (int i = 0; i < 5; ++i) (void)s.allocate_slot(N, item_size, 8);
  const auto* b1 = static_cast<const std::byte*>(s.blocks()[1]);
  const std::size_t bytes = N * item_size;
  EXPECT_EQ(s.find_block(b1, bytes), 1u);
  EXPECT_EQ(s.find_block(b1 + bytes - 1, bytes), 1u);
  int outside = 0;
  EXPECT_FALSE(s.find_block(&outside, bytes).has_value());
  EXPECT_TRUE(s.is_valid_index(BlockPosition{1, 3}, N));
  EXPECT_FALSE(s.is_valid_index(BlockPosition{2, 0}, N));
  EXPECT_FALSE(s.is_valid_index(BlockPosition{0, 4}.packed(), N));
  for (void* b : s.blocks()) s.get_allocator()->deallocate(b, N * item_size, 8);
}

TEST(ArenaStorage, FreeSetGrowsInPowersOfTwo) {
  vorlan::testing::CountingResource mr;
  GenericArenaStorage s(&mr);
  constexpr int slots = 4096;
  for (int i = 0; i < slots; ++i) (void)s.allocate_slot(1, 8, 8);
  // One allocation per block; the block list and the free set each
  // reallocate O(log n) times.
  const std::size_t overhead = mr.allocations - slots;
  EXPECT_LE(overhead, 2 * (std::bit_width(unsigned{slots}) + 1));
  EXPECT_GE(s.free_set().capacity(), std::size_t{slots});
  for (void* b : s.blocks()) mr.deallocate(b, 8, 8);
}

// --- typed arena -----------------------------------------------------------

struct Tracked {
  static inline int live = 0;
  static inline int built = 0;
  explicit Tracked(int v = 0) : value(v) {
    ++live;
    ++built;
  }
  Tracked(const Tracked&) = delete;
  ~Tracked() { --live; }
  int value;
  std::string payload = std::string(40, 'x');  // owns heap memory: leaks show under ASan
};

TEST(Arena, EmplaceReusesTheLowestReleasedSlotAndRebuildsItsObject) {
  Tracked::live = Tracked::built = 0;
  vorlan::testing::CountingResource mr;
  {
    vorlan::Arena<Tracked, 4> arena(&mr);
    std::vector<Tracked*> items;
    for (int i = 0; i < 6; ++i) items.push_back(arena.emplace(i));
    EXPECT_EQ(arena.blocks().size(), 2u);
    arena.release(items[4]);
    arena.release(items[1]);
    EXPECT_EQ(Tracked::live, 6);  // released objects stay constructed
    EXPECT_EQ(items[1]->value, 1);
    Tracked* again = arena.emplace(100);
    EXPECT_EQ(again, items[1]);  // same address, lowest first
    EXPECT_EQ(again->value, 100);
    EXPECT_EQ(Tracked::live, 6);  // the old object was destroyed first
    EXPECT_EQ(arena.index_of(items[5]), 5u);
    EXPECT_EQ(arena.position_of(items[5]), (BlockPosition{1, 1}));
    EXPECT_EQ(&arena.at(5), items[5]);
    EXPECT_EQ(&arena.at(BlockPosition{1, 0}), items[4]);
    EXPECT_EQ(arena.try_at(6), nullptr);
    EXPECT_EQ(arena.try_at(BlockPosition{1, 2}), nullptr);
    EXPECT_EQ(arena.try_at(BlockPosition{0, 4}), nullptr);
    EXPECT_EQ(arena.try_at(BlockPosition{1, 1}), items[5]);

    std::vector<int> seen;
    for (auto it = arena.begin(); it != arena.end(); ++it) seen.push_back(arena[it].value);
    EXPECT_EQ(seen, (std::vector<int>{0, 100, 2, 3, 5}));

    auto [kept, fresh] = arena.reuse_or_emplace(7);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(kept, items[4]);
    EXPECT_EQ(kept->value, 4);  // the old object is handed back as it was
    auto [added, made] = arena.reuse_or_emplace(8);
    EXPECT_TRUE(made);
    EXPECT_EQ(added->value, 8);
  }
  EXPECT_EQ(Tracked::live, 0);  // released and live objects alike
  EXPECT_EQ(mr.outstanding(), 0u);
  EXPECT_EQ(mr.bytes_outstanding, 0u);
}

TEST(Arena, ClaimAndReleaseAllAndClear) {
  Tracked::live = 0;
  vorlan::Arena<Tracked, 16> arena;
  Tracked* a = arena.emplace(1);
  Tracked* b = arena.emplace(2);
  arena.release(a);
  EXPECT_TRUE(arena.is_free(a));
  arena.claim(a);  // revived with its object as it was
  EXPECT_FALSE(arena.is_free(a));
  EXPECT_EQ(a->value, 1);
  arena.clear();
  EXPECT_EQ(Tracked::live, 2);  // every slot keeps an object
  EXPECT_TRUE(arena.begin() == arena.end());
  EXPECT_EQ(arena.emplace(3), a);
  EXPECT_EQ(arena.emplace(4), b);
}

struct ThrowsOnNegative {
  ThrowsOnNegative() noexcept = default;
  explicit ThrowsOnNegative(int v) : value(v) {
    if (v < 0) throw std::runtime_error("negative");
  }
  int value = 0;
};

TEST(Arena, ConstructorThatThrowsLeavesNoSlotBehind) {
  vorlan::testing::CountingResource mr;
  {
    vorlan::Arena<ThrowsOnNegative, 2> arena(&mr);
    (void)arena.emplace(1);
    EXPECT_THROW((void)arena.emplace(-1), std::runtime_error);  // second slot of block 0
    EXPECT_EQ(arena.slot_count(), 1u);
    (void)arena.emplace(2);
    EXPECT_THROW((void)arena.emplace(-1), std::runtime_error);  // would open block 1
    EXPECT_EQ(arena.blocks().size(), 1u);
    EXPECT_EQ(arena.slot_count(), 2u);
    ThrowsOnNegative* first = &arena.at(0);
    arena.release(first);
    EXPECT_THROW((void)arena.emplace(-1), std::runtime_error);  // reuse: slot goes back to the free set
    EXPECT_TRUE(arena.is_free(first));
    EXPECT_EQ(arena.emplace(5), first);
  }
  EXPECT_EQ(mr.outstanding(), 0u);
}

// --- contract failures -----------------------------------------------------

using ArenaDeathTest = ::testing::Test;

void release_twice() {
  vorlan::Arena<int, 4> arena;
  int* p = arena.emplace(1);
  arena.release(p);
  arena.release(p);
}

void release_foreign() {
  vorlan::Arena<int, 4> arena;
  (void)arena.emplace(1);
  int elsewhere = 0;
  arena.release(&elsewhere);
}

void read_exhausted_iterator() {
  GenericArenaStorage s;
  (void)s.begin(4).block();
}

void release_unallocated_slot() {
  GenericArenaStorage s;
  s.vrelease(0);
}

void release_null() {
  vorlan::Arena<int, 4> arena;
  arena.release(nullptr);
}

TEST_F(ArenaDeathTest, DoubleRelease) {
  EXPECT_EXIT(release_twice(), ::testing::ExitedWithCode(1),
              "Precondition failed: !free_items_.test\\(idx\\): Double release");
}

TEST_F(ArenaDeathTest, ReleaseOfForeignItem) {
  EXPECT_EXIT(release_foreign(), ::testing::ExitedWithCode(1),
              "Precondition failed: idx.has_value\\(\\): Cannot release item not from this arena");
}

TEST_F(ArenaDeathTest, ExhaustedIterator) {
  EXPECT_EXIT(read_exhausted_iterator(), ::testing::ExitedWithCode(1),
              "Postcondition failed: \\*this != std::default_sentinel: Exhausted iterator");
}

TEST_F(ArenaDeathTest, ReleaseBeyondTheHandedOutSlots) {
  EXPECT_EXIT(release_unallocated_slot(), ::testing::ExitedWithCode(1), "Index 0 is out of bounds for size 0");
}

TEST_F(ArenaDeathTest, ReleaseOfNull) {
  EXPECT_EXIT(release_null(), ::testing::ExitedWithCode(1), "Precondition failed: p != nullptr");
}

}  // namespace
