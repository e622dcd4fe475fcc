#include "core/arena.hpp"

#include <algorithm>
#include <bit>

namespace vorlan {

namespace detail {

GenericArenaStorage::GenericArenaStorage(std::pmr::memory_resource* resource)
    : blocks_(resource), free_items_(FreeSet::allocator_type(resource)) {}

std::uint32_t GenericArenaStorage::next_free_after(std::uint32_t idx) const noexcept {
  const auto next = free_items_.find_next(idx);
  return next == FreeSet::npos ? none : static_cast<std::uint32_t>(next);
}

std::optional<std::uint32_t> GenericArenaStorage::pop_free(std::uint32_t /*items_per_block*/) {
  if (first_free_ == none) return std::nullopt;
  const std::uint32_t idx = first_free_;
  free_items_.reset(idx);
  first_free_ = next_free_after(idx);
  return idx;
}

BlockPosition GenericArenaStorage::allocate_slot(std::uint32_t items_per_block, std::size_t item_size,
                                                 std::size_t alignment) {
  if (!blocks_.empty() && count_in_last_block_ < items_per_block) {
    const BlockPosition pos{static_cast<std::uint32_t>(blocks_.size() - 1), count_in_last_block_};
    free_items_.push_back(false);  // within the capacity reserved with the block: no allocation
    ++count_in_last_block_;
    return pos;
  }
  // The free set is reserved for the whole new block, rounded up to a power
  // of two bits, so its words are reallocated O(log n) times and never while
  // slots of an existing block are handed out.
  const std::size_t slots_with_block = std::size_t{items_per_block} * (blocks_.size() + 1);
  const std::size_t wanted_bits = std::bit_ceil(slots_with_block);
  if (free_items_.capacity() < wanted_bits) free_items_.reserve(wanted_bits);
  if (blocks_.size() == blocks_.capacity()) blocks_.reserve(std::max<std::size_t>(4, 2 * blocks_.capacity()));
  void* block = get_allocator()->allocate(items_per_block * item_size, alignment);
  blocks_.push_back(block);  // cannot throw: reserved above
  free_items_.push_back(false);
  count_in_last_block_ = 1;
  return {static_cast<std::uint32_t>(blocks_.size() - 1), 0};
}

void GenericArenaStorage::unallocate_last_slot(std::uint32_t items_per_block, std::size_t item_size,
                                               std::size_t alignment) noexcept {
  VORLAN_PRECONDITION(!blocks_.empty() && count_in_last_block_ > 0);
  const std::uint32_t idx = slot_count(items_per_block) - 1;
  VORLAN_PRECONDITION(!free_items_.test(idx));
  free_items_.pop_back();
  if (--count_in_last_block_ == 0) {
    get_allocator()->deallocate(blocks_.back(), items_per_block * item_size, alignment);
    blocks_.pop_back();
    count_in_last_block_ = blocks_.empty() ? 0 : items_per_block;
  }
}

std::optional<std::uint32_t> GenericArenaStorage::find_block(const void* p, std::size_t block_bytes) const noexcept {
  const auto addr = reinterpret_cast<std::uintptr_t>(p);
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const auto start = reinterpret_cast<std::uintptr_t>(blocks_[i]);
    if (addr >= start && addr - start < block_bytes) return static_cast<std::uint32_t>(i);
  }
  return std::nullopt;
}

std::uint32_t GenericArenaStorage::assert_idx(std::optional<std::uint32_t> idx) {
  VORLAN_PRECONDITION_MSG(idx.has_value(), "Cannot release item not from this arena");
  return *idx;
}

void GenericArenaStorage::vrelease(std::uint32_t idx) {
  // dynamic_bitset checks positions with the C assert only, which release
  // builds drop: check here so a bad index never writes out of bounds.
  VORLAN_CHECK_INDEX(idx, free_items_.size());
  VORLAN_PRECONDITION_MSG(!free_items_.test(idx), "Double release");
  free_items_.set(idx);
  if (first_free_ == none || idx < first_free_) first_free_ = idx;
}

void GenericArenaStorage::claim(std::uint32_t idx, std::uint32_t /*items_per_block*/) {
  VORLAN_CHECK_INDEX(idx, free_items_.size());
  if (!free_items_.test(idx)) return;
  free_items_.reset(idx);
  if (first_free_ == idx) first_free_ = next_free_after(idx);
}

void GenericArenaStorage::release_all(std::uint32_t /*items_per_block*/) {
  free_items_.set();
  first_free_ = blocks_.empty() ? none : 0;
}

}  // namespace detail

generic_blocked_iterator::generic_blocked_iterator(const detail::GenericArenaStorage* storage,
                                                   std::uint32_t items_per_block)
    : storage_(storage), items_per_block_(items_per_block) {
  const auto blocks = storage_->blocks_.size();
  items_in_block_ = blocks == 0 ? 0 : blocks == 1 ? storage_->count_in_last_block_ : items_per_block;
  next_free_ = storage_->first_free_;
  settle();
}

void generic_blocked_iterator::settle() {
  if (storage_ == nullptr) return;
  const std::size_t blocks = storage_->blocks_.size();
  while (block_ < blocks) {
    if (item_ >= items_in_block_) {
      ++block_;
      item_ = 0;
      slot_ = block_ * items_per_block_;
      items_in_block_ = block_ + 1 == blocks ? storage_->count_in_last_block_ : items_per_block_;
      continue;
    }
    if (slot_ < next_free_) break;
    if (!storage_->free_items_.test(slot_)) {
      next_free_ = storage_->next_free_after(slot_);
      break;
    }
    ++item_;
    ++slot_;
  }
  if (block_ < blocks) {
    block_address_ = storage_->blocks_[block_];
  } else {
    block_address_ = nullptr;
    items_in_block_ = 0;
  }
}

generic_blocked_iterator& generic_blocked_iterator::advance() {
  if (at_end()) return *this;
  ++item_;
  ++slot_;
  settle();
  return *this;
}

}  // namespace vorlan
