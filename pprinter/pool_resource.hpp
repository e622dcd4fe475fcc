// The memory pool of a print document and of a printer.
//
// Single-threaded, like its owners. Blocks of up to 4 KiB come from free
// lists of ten power-of-two size classes, refilled a chunk at a time from
// the upstream resource; larger blocks (the command store's chunks, long
// span arrays) go to the upstream one by one. Everything returns upstream
// when the pool is released or destroyed.
//
// Why not std::pmr::unsynchronized_pool_resource: the standard library we
// build with corrupts that pool when its upstream throws (the next
// allocation crashes), and a print run must survive an allocation failure
// with its document and printer usable. Here an upstream failure changes
// nothing: every refill allocates before it touches any state.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace vorlan::pprinter {

class PoolResource final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t smallest_block = 8;
  static constexpr std::size_t largest_block = 4096;
  static constexpr std::size_t class_count = 10;  // 8, 16, ..., 4096 bytes

  explicit PoolResource(std::pmr::memory_resource* upstream = std::pmr::get_default_resource()) noexcept
      : upstream_(upstream) {}
  PoolResource(const PoolResource&) = delete;
  PoolResource& operator=(const PoolResource&) = delete;
  ~PoolResource() override { release(); }

  /// Returns every block to the upstream resource, handed out or not.
  void release() noexcept;
  [[nodiscard]] std::pmr::memory_resource* upstream_resource() const noexcept { return upstream_; }

 private:
  // At the front of every upstream allocation; 32 bytes keep what follows
  // aligned for any fundamental type.
  struct alignas(16) Region {
    Region* prev;
    Region* next;
    std::size_t bytes;      // as asked of upstream
    std::size_t alignment;  // as asked of upstream
  };
  struct FreeBlock {
    FreeBlock* next;
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  [[nodiscard]] static std::size_t data_offset(std::size_t alignment) noexcept;
  void* allocate_region(std::size_t data_bytes, std::size_t alignment);
  void free_region(Region* region) noexcept;
  void refill(std::size_t size_class);

  std::pmr::memory_resource* upstream_;
  std::array<FreeBlock*, class_count> free_{};
  std::array<std::size_t, class_count> next_refill_{};  // blocks of the next chunk per class
  Region* regions_ = nullptr;  // every upstream allocation, for release
};

}  // namespace vorlan::pprinter
