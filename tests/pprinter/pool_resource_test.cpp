// The pool behind documents and printers.
#include <cstdint>
#include <new>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "../core/counting_resource.hpp"
#include "pprinter/pool_resource.hpp"

namespace {

using vorlan::pprinter::PoolResource;
using vorlan::testing::CountingResource;

TEST(PrintDocPool, SmallBlocksComeFromChunksAndAreReused) {
  CountingResource upstream;
  {
    PoolResource pool(&upstream);
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(pool.allocate(24, 8));
    EXPECT_LE(upstream.allocations, 3U);  // 4 KiB of 32-byte blocks, then 8 KiB
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* b : blocks) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 8, 0U);
    for (void* b : blocks) pool.deallocate(b, 24, 8);
    const auto before = upstream.allocations;
    for (int i = 0; i < 100; ++i) blocks[static_cast<std::size_t>(i)] = pool.allocate(24, 8);
    EXPECT_EQ(upstream.allocations, before);
  }
  EXPECT_EQ(upstream.outstanding(), 0U);
}

TEST(PrintDocPool, LargeAndOveralignedBlocksGoUpstreamOneByOne) {
  CountingResource upstream;
  PoolResource pool(&upstream);
  void* large = pool.allocate(30'000, 8);
  void* aligned = pool.allocate(64, 64);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned) % 64, 0U);
  EXPECT_EQ(upstream.outstanding(), 2U);
  pool.deallocate(large, 30'000, 8);
  EXPECT_EQ(upstream.outstanding(), 1U);
  pool.deallocate(aligned, 64, 64);
  EXPECT_EQ(upstream.outstanding(), 0U);
  static_cast<void>(pool.allocate(5000, 16));
  static_cast<void>(pool.allocate(16, 16));
  pool.release();
  EXPECT_EQ(upstream.outstanding(), 0U);
}

TEST(PrintDocPool, AnUpstreamFailureChangesNothing) {
  struct Refusing : std::pmr::memory_resource {
    bool refuse = false;
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
      if (refuse) throw std::bad_alloc();
      return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
      std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  } upstream;
  PoolResource pool(&upstream);
  upstream.refuse = true;
  EXPECT_THROW(static_cast<void>(pool.allocate(8, 8)), std::bad_alloc);
  EXPECT_THROW(static_cast<void>(pool.allocate(10'000, 8)), std::bad_alloc);
  upstream.refuse = false;
  void* block = pool.allocate(8, 8);
  void* large = pool.allocate(10'000, 8);
  pool.deallocate(block, 8, 8);
  pool.deallocate(large, 10'000, 8);
}

}  // namespace
