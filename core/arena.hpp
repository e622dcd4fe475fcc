// Block arenas: fixed-size slots handed out from blocks that never move, so an
// object's address is valid for its whole life, and released slots are reused
// lowest index first. Model elements and per-node records of documents live
// here, one arena per item type.
//
// The untyped engine (detail::GenericArenaStorage) does not store the item
// size, alignment or items per block: the typed owner passes them to every
// operation. All memory (blocks, block list and free set) comes from the one
// memory resource given at construction, so releasing that resource frees
// the arena wholesale.
//
// Threads: none. An arena belongs to one owner (a document) and is used
// under that owner's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/dynamic_bitset.hpp>
#include <gsl/pointers>

#include "core/contract.hpp"
#include "core/debug_format.hpp"

namespace vorlan {

/// Where a slot lies: block index and item index within the block. Passed
/// around packed in one 64-bit value, `block` in the low half.
struct BlockPosition {
  std::uint32_t block = 0;
  std::uint32_t item = 0;

  [[nodiscard]] constexpr std::uint64_t packed() const noexcept {
    return static_cast<std::uint64_t>(block) | (static_cast<std::uint64_t>(item) << 32);
  }
  [[nodiscard]] static constexpr BlockPosition unpack(std::uint64_t v) noexcept {
    return {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)};
  }
  friend constexpr bool operator==(BlockPosition, BlockPosition) noexcept = default;
};

namespace detail {
class GenericArenaStorage;
}

/// Walks the live slots of one arena in slot order (block by block), passing
/// over free slots. Releasing the current slot while iterating is allowed.
class generic_blocked_iterator {
 public:
  using difference_type = std::ptrdiff_t;
  using value_type = BlockPosition;

  generic_blocked_iterator() noexcept = default;

  /// The start of the current block. An exhausted iterator is a contract
  /// failure.
  [[nodiscard]] gsl::not_null<void*> block() const {
    VORLAN_POSTCONDITION_MSG(*this != std::default_sentinel, "Exhausted iterator");
    return block_address_;
  }
  /// The item index within the current block.
  [[nodiscard]] std::uint32_t item() const noexcept { return item_; }
  /// The index of the current block.
  [[nodiscard]] std::uint32_t block_index() const noexcept { return block_; }
  /// The flat slot index (block × items per block + item).
  [[nodiscard]] std::uint32_t slot() const noexcept { return slot_; }
  [[nodiscard]] BlockPosition position() const noexcept { return {block_, item_}; }
  [[nodiscard]] BlockPosition operator*() const noexcept { return position(); }

  /// Past the last live slot (a default-made iterator is).
  [[nodiscard]] bool at_end() const noexcept { return block_address_ == nullptr; }

  generic_blocked_iterator& operator++() {
    // The common step, inline: the next item of the same block, below the
    // lowest free slot known ahead. Everything else (block ends, free
    // slots, the end) takes the out-of-line walk.
    if (item_ + 1 < items_in_block_ && slot_ + 1 < next_free_) {
      ++item_;
      ++slot_;
      return *this;
    }
    return advance();
  }
  generic_blocked_iterator operator++(int) {
    auto copy = *this;
    ++*this;
    return copy;
  }

  friend bool operator==(const generic_blocked_iterator& it, std::default_sentinel_t) noexcept { return it.at_end(); }
  /// Same storage, same block and item.
  friend bool operator==(const generic_blocked_iterator& a, const generic_blocked_iterator& b) noexcept {
    return a.storage_ == b.storage_ && a.item_ == b.item_ && a.block_ == b.block_;
  }

 private:
  friend class detail::GenericArenaStorage;
  generic_blocked_iterator(const detail::GenericArenaStorage* storage, std::uint32_t items_per_block);

  // Moves forward from the current position (inclusive) to the next live
  // slot, or to the end.
  void settle();
  generic_blocked_iterator& advance();

  const detail::GenericArenaStorage* storage_ = nullptr;
  // The current block's start; null at the end.
  void* block_address_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t item_ = 0;
  std::uint32_t block_ = 0;
  // 0 at the end, so that the inline step never moves an exhausted iterator.
  std::uint32_t items_in_block_ = 0;
  std::uint32_t items_per_block_ = 0;
  // The lowest slot above the current one that was free when last looked
  // at (none: no free slot ahead): every slot below it is live. A slot
  // released behind the iterator, or the current one, changes nothing
  // ahead; a free slot reused meanwhile is only tested once more.
  std::uint32_t next_free_ = 0xFFFFFFFFu;
};

namespace detail {

class GenericArenaStorage {
 public:
  static constexpr std::uint32_t none = 0xFFFFFFFFu;
  using FreeSet = boost::dynamic_bitset<unsigned int, std::pmr::polymorphic_allocator<unsigned int>>;

  explicit GenericArenaStorage(std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  GenericArenaStorage(const GenericArenaStorage&) = delete;
  GenericArenaStorage& operator=(const GenericArenaStorage&) = delete;
  /// Leaves the blocks and the items in them alone: their owner destroys
  /// and returns those first.
  ~GenericArenaStorage() = default;

  /// Takes the lowest free slot out of the free set; empty when none is free.
  [[nodiscard]] std::optional<std::uint32_t> pop_free(std::uint32_t items_per_block);
  /// Appends one slot (a new block of items_per_block × item_size bytes when
  /// the newest block is full) and returns its position. The slot is in use.
  [[nodiscard]] BlockPosition allocate_slot(std::uint32_t items_per_block, std::size_t item_size,
                                            std::size_t alignment);
  /// The first block, in allocation order, whose byte range [start, start +
  /// block_bytes) holds the pointer. Linear in the number of blocks.
  [[nodiscard]] std::optional<std::uint32_t> find_block(const void* p, std::size_t block_bytes) const noexcept;
  /// The flat slot index of the item at `p`, in blocks of `items_per_block`
  /// items of `item_size` bytes; none when no block holds the address.
  [[nodiscard]] std::optional<std::uint32_t> index_of(const void* p, std::uint32_t items_per_block,
                                                      std::size_t item_size) const noexcept {
    const auto block = find_block(p, std::size_t{items_per_block} * item_size);
    if (!block) return std::nullopt;
    const auto offset = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(blocks_[*block]);
    return *block * items_per_block + static_cast<std::uint32_t>(offset / item_size);
  }
  /// Runs the destructor of every T ever built in the slots, free ones
  /// included, and returns each block to the resource right after its
  /// items. The bookkeeping stays for the owner to drop with the storage.
  template <typename T>
  void destroy_all(std::uint32_t items_per_block, std::size_t alignment) noexcept {
    std::pmr::memory_resource* resource = get_allocator();
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      const std::uint32_t n = b + 1 == blocks_.size() ? used_in_last_block(items_per_block) : items_per_block;
      T* first = static_cast<T*>(blocks_[b]);
      std::destroy(first, first + n);
      resource->deallocate(blocks_[b], sizeof(T) * items_per_block, alignment);
    }
  }
  /// Undoes the latest allocate_slot (its slot held no object yet): the
  /// block it opened, if any, goes back to the resource.
  void unallocate_last_slot(std::uint32_t items_per_block, std::size_t item_size, std::size_t alignment) noexcept;
  /// Unwraps a slot index found for an item to release; none means the item
  /// is not from this arena (contract failure).
  static std::uint32_t assert_idx(std::optional<std::uint32_t> idx);
  /// Marks a slot free; a slot already free, or one never handed out, is a
  /// contract failure.
  void vrelease(std::uint32_t idx);
  /// Takes one given slot out of the free set; nothing when it is not free.
  void claim(std::uint32_t idx, std::uint32_t items_per_block);
  /// Marks every slot handed out so far free. Blocks and items stay.
  void release_all(std::uint32_t items_per_block);

  [[nodiscard]] bool is_valid_index(BlockPosition pos, std::uint32_t item_bound) const noexcept {
    return pos.item < item_bound && pos.block < blocks_.size();
  }
  [[nodiscard]] bool is_valid_index(std::uint64_t packed, std::uint32_t item_bound) const noexcept {
    return is_valid_index(BlockPosition::unpack(packed), item_bound);
  }
  [[nodiscard]] std::uint32_t used_in_last_block(std::uint32_t items_per_block) const noexcept {
    return count_in_last_block_ < items_per_block ? count_in_last_block_ : items_per_block;
  }
  /// Slots handed out so far (live and free).
  [[nodiscard]] std::uint32_t slot_count(std::uint32_t items_per_block) const noexcept {
    return blocks_.empty() ? 0
                           : items_per_block * static_cast<std::uint32_t>(blocks_.size() - 1) + count_in_last_block_;
  }
  [[nodiscard]] std::span<void* const> blocks() const noexcept { return blocks_; }
  [[nodiscard]] std::pmr::memory_resource* get_allocator() const noexcept { return blocks_.get_allocator().resource(); }
  [[nodiscard]] generic_blocked_iterator begin(std::uint32_t items_per_block) const {
    return generic_blocked_iterator(this, items_per_block);
  }
  [[nodiscard]] std::optional<std::uint32_t> first_free() const noexcept {
    return first_free_ == none ? std::nullopt : std::optional<std::uint32_t>(first_free_);
  }
  [[nodiscard]] bool is_free(std::uint32_t idx) const {
    VORLAN_CHECK_INDEX(idx, free_items_.size());
    return free_items_.test(idx);
  }
  [[nodiscard]] const FreeSet& free_set() const noexcept { return free_items_; }

 private:
  friend class vorlan::generic_blocked_iterator;

  // The lowest free slot above `idx`, or none.
  [[nodiscard]] std::uint32_t next_free_after(std::uint32_t idx) const noexcept;

  std::uint32_t count_in_last_block_ = 0;
  std::uint32_t first_free_ = none;
  std::pmr::vector<void*> blocks_;  // its allocator holds the memory resource
  FreeSet free_items_;
};

}  // namespace detail

/// The typed pool of one item type over a GenericArenaStorage: N items of T
/// per block, back to back, aligned for T.
///
/// Lifetime rule: every slot ever handed out holds a constructed T, live or
/// free. Releasing a slot does not destroy its object; reusing the slot
/// (emplace) destroys the old object before building the new one, and the
/// arena's destructor destroys every object ever built, free ones included.
/// So a released object still owns what it owned until its slot is reused.
template <typename T, std::uint32_t N>
class Arena {
  static_assert(N > 0);

 public:
  static constexpr std::uint32_t items_per_block = N;
  static constexpr std::size_t block_bytes = sizeof(T) * N;

  explicit Arena(std::pmr::memory_resource* resource = std::pmr::get_default_resource()) : storage_(resource) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() { destroy_all(); }

  /// Makes a new T in the lowest free slot (destroying the released object
  /// there first) or in a new slot.
  template <typename... Args>
  T* emplace(Args&&... args) {
    if (auto idx = storage_.pop_free(N)) {
      T* p = slot_address(*idx);
      std::destroy_at(p);
      try {
        return ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
      } catch (...) {
        // The slot holds no object now. Every handed-out slot must hold one
        // (the destructor destroys them all), so put a default one back and
        // return the slot to the free set.
        VORLAN_POSTCONDITION_MSG(std::is_nothrow_default_constructible_v<T>,
                                 "Cannot restore a reused arena slot after its constructor threw");
        if constexpr (std::is_nothrow_default_constructible_v<T>) {
          ::new (static_cast<void*>(p)) T();
          storage_.vrelease(*idx);
        }
        throw;
      }
    }
    return emplace_new(std::forward<Args>(args)...);
  }

  /// The lowest free slot with its old object left in it (second = false),
  /// or a new slot with a new T made from args (second = true).
  template <typename... Args>
  std::pair<T*, bool> reuse_or_emplace(Args&&... args) {
    if (auto idx = storage_.pop_free(N)) return {slot_address(*idx), false};
    return {emplace_new(std::forward<Args>(args)...), true};
  }

  /// The flat slot index of an item, or none when no block holds it.
  [[nodiscard]] std::optional<std::uint32_t> index_of(const T* p) const noexcept {
    return storage_.index_of(p, N, sizeof(T));
  }
  [[nodiscard]] std::optional<BlockPosition> position_of(const T* p) const noexcept {
    auto idx = index_of(p);
    if (!idx) return std::nullopt;
    return BlockPosition{*idx / N, *idx % N};
  }

  /// Marks the item's slot free; its object stays. A null pointer, a
  /// pointer from elsewhere and a second release are contract failures.
  void release(const T* p) {
    VORLAN_PRECONDITION(p != nullptr);
    storage_.vrelease(detail::GenericArenaStorage::assert_idx(index_of(p)));
  }
  /// Takes the item's slot out of the free set (revives it).
  void claim(const T* p) {
    VORLAN_PRECONDITION(p != nullptr);
    storage_.claim(detail::GenericArenaStorage::assert_idx(index_of(p)), N);
  }
  void release_all() { storage_.release_all(N); }

  /// The object of a slot handed out so far (live or free).
  [[nodiscard]] T& at(std::uint32_t index) const {
    VORLAN_CHECK_INDEX(index, slot_count());
    return *slot_address(index);
  }
  [[nodiscard]] T& at(BlockPosition pos) const {
    VORLAN_CHECK_INDEX(pos.item, N);
    return at(pos.block * N + pos.item);
  }
  /// Null when the index is not below the number of slots handed out.
  [[nodiscard]] T* try_at(std::uint32_t index) const noexcept {
    return index < slot_count() ? slot_address(index) : nullptr;
  }
  [[nodiscard]] T* try_at(BlockPosition pos) const noexcept {
    if (pos.item >= N) return nullptr;
    const std::uint64_t flat = std::uint64_t{pos.block} * N + pos.item;
    return flat < slot_count() ? address(pos) : nullptr;
  }
  [[nodiscard]] bool is_free(const T* p) const { return storage_.is_free(detail::GenericArenaStorage::assert_idx(index_of(p))); }

  [[nodiscard]] std::uint32_t slot_count() const noexcept { return storage_.slot_count(N); }
  [[nodiscard]] std::span<void* const> blocks() const noexcept { return storage_.blocks(); }
  [[nodiscard]] std::pmr::memory_resource* get_allocator() const noexcept { return storage_.get_allocator(); }
  [[nodiscard]] const detail::GenericArenaStorage& storage() const noexcept { return storage_; }

  /// Live slots in slot order.
  [[nodiscard]] generic_blocked_iterator begin() const { return storage_.begin(N); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
  /// The object at an iterator's position.
  [[nodiscard]] T& operator[](const generic_blocked_iterator& it) const {
    return static_cast<T*>(it.block().get())[it.item()];
  }

  /// Destroys every live object and marks every slot free. Free slots keep
  /// their objects, as always; those are destroyed on reuse or with the arena.
  void clear()
    requires std::is_default_constructible_v<T>
  {
    for (auto it = begin(); it != end(); ++it) {
      T* p = &(*this)[it];
      std::destroy_at(p);
      ::new (static_cast<void*>(p)) T();
    }
    release_all();
  }

 private:
  [[nodiscard]] T* address(BlockPosition pos) const noexcept {
    return static_cast<T*>(storage_.blocks()[pos.block]) + pos.item;
  }
  [[nodiscard]] T* slot_address(std::uint32_t index) const noexcept { return address({index / N, index % N}); }

  template <typename... Args>
  T* emplace_new(Args&&... args) {
    const BlockPosition pos = storage_.allocate_slot(N, sizeof(T), alignof(T));
    T* p = address(pos);
    try {
      return ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
    } catch (...) {
      storage_.unallocate_last_slot(N, sizeof(T), alignof(T));  // as if never appended
      throw;
    }
  }

  // Runs the destructor of every object ever built, free slots included,
  // then returns the blocks to the resource.
  void destroy_all() noexcept { storage_.destroy_all<T>(N, alignof(T)); }

  detail::GenericArenaStorage storage_;
};

}  // namespace vorlan

/// Debug text of a slot position: "{ .block = 1, .item = 3, }" ("{:#}" adds
/// the type name).
template <>
struct fmt::formatter<vorlan::BlockPosition> : vorlan::detail::DebugFormatter {
  template <typename FormatContext>
  auto format(const vorlan::BlockPosition& p, FormatContext& ctx) const {
    return begin_struct(ctx, "vorlan::BlockPosition").field("block", "{}", p.block).field("item", "{}", p.item).end();
  }
};
