#include "pprinter/pool_resource.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vorlan::pprinter {

namespace {

// Blocks up to 16-byte alignment come from the size classes (a class block
// is aligned to its size, up to 16); stricter ones go upstream.
constexpr std::size_t class_alignment = 16;

// A class's chunks start at 4 KiB (at least 8 blocks) and double up to 64 KiB.
constexpr std::size_t first_chunk_bytes = 4096;
constexpr std::size_t largest_chunk_bytes = 64 * 1024;

std::size_t class_of(std::size_t bytes) noexcept {
  const std::size_t size = std::max(bytes, PoolResource::smallest_block);
  return static_cast<std::size_t>(std::bit_width(size - 1)) - 3;  // 8 -> 0, 16 -> 1, ..., 4096 -> 9
}

constexpr std::size_t class_size(std::size_t size_class) noexcept { return PoolResource::smallest_block << size_class; }

}  // namespace

std::size_t PoolResource::data_offset(std::size_t alignment) noexcept {
  const std::size_t a = std::max(alignment, alignof(Region));
  return (sizeof(Region) + a - 1) / a * a;
}

void* PoolResource::allocate_region(std::size_t data_bytes, std::size_t alignment) {
  const std::size_t offset = data_offset(alignment);
  const std::size_t total = offset + data_bytes;
  const std::size_t region_alignment = std::max(alignment, alignof(Region));
  void* raw = upstream_->allocate(total, region_alignment);  // the only step that can fail
  auto* region = ::new (raw) Region{nullptr, regions_, total, region_alignment};
  if (regions_ != nullptr) regions_->prev = region;
  regions_ = region;
  return static_cast<std::byte*>(raw) + offset;
}

void PoolResource::free_region(Region* region) noexcept {
  if (region->prev != nullptr) region->prev->next = region->next;
  if (region->next != nullptr) region->next->prev = region->prev;
  if (regions_ == region) regions_ = region->next;
  upstream_->deallocate(region, region->bytes, region->alignment);
}

void PoolResource::refill(std::size_t size_class) {
  const std::size_t size = class_size(size_class);
  std::size_t& blocks = next_refill_[size_class];
  if (blocks == 0) blocks = std::max<std::size_t>(8, first_chunk_bytes / size);
  auto* data = static_cast<std::byte*>(allocate_region(blocks * size, class_alignment));
  // Thread the new blocks onto the (empty) free list, lowest address first.
  FreeBlock* head = nullptr;
  for (std::size_t i = blocks; i-- > 0;) head = ::new (data + i * size) FreeBlock{head};
  free_[size_class] = head;
  blocks = std::max(blocks, std::min(2 * blocks, largest_chunk_bytes / size));
}

void* PoolResource::do_allocate(std::size_t bytes, std::size_t alignment) {
  if (bytes > largest_block || alignment > class_alignment) return allocate_region(bytes, alignment);
  const std::size_t size_class = class_of(std::max(bytes, alignment));
  if (free_[size_class] == nullptr) refill(size_class);
  FreeBlock* block = free_[size_class];
  free_[size_class] = block->next;
  return block;
}

void PoolResource::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) {
  if (bytes > largest_block || alignment > class_alignment) {
    free_region(reinterpret_cast<Region*>(static_cast<std::byte*>(p) - data_offset(alignment)));
    return;
  }
  const std::size_t size_class = class_of(std::max(bytes, alignment));
  free_[size_class] = ::new (p) FreeBlock{free_[size_class]};
}

void PoolResource::release() noexcept {
  while (regions_ != nullptr) {
    Region* next = regions_->next;
    upstream_->deallocate(regions_, regions_->bytes, regions_->alignment);
    regions_ = next;
  }
  free_.fill(nullptr);
  next_refill_.fill(0);
}

}  // namespace vorlan::pprinter
