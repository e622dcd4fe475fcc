// The typed front end of one element pool: N objects of class T per block
// over a detail::GenericArenaStorage that the document keeps in its pool
// table. The storage does not know T or N; every operation here passes them,
// so one kind's pool is always used with the same pair.
//
// Lifetime rule (the same as core's Arena): every slot ever handed out holds
// one constructed T, live or released. Releasing a slot keeps its object;
// constructing into a released slot destroys the old object first; clearing
// the pool destroys every object ever built, released ones included. So each
// object is destroyed exactly once.
//
// Threads: none. A pool belongs to its document and is changed only by the
// thread that holds the document exclusively.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/arena.hpp"
#include "core/contract.hpp"

namespace vorlan::sysml::detail {

using ::vorlan::detail::GenericArenaStorage;

/// Every element class fits the pools' alignment: blocks are allocated with
/// it, and handles that tag the low address bits rely on it.
inline constexpr std::size_t element_alignment = 8;

/// Tag of the constructor that rebuilds an object in a slot whose new
/// object's constructor threw: it must not throw, and it leaves the object
/// released (see ElementPool::emplace).
struct ReleasedSlotTag {
  explicit ReleasedSlotTag() = default;
};
inline constexpr ReleasedSlotTag released_slot{};

template <typename T, std::uint32_t N>
class ElementPool {
  static_assert(N > 0);
  static_assert(alignof(T) <= element_alignment, "element classes are placed at 8-byte alignment");

 public:
  static constexpr std::uint32_t items_per_block = N;
  static constexpr std::size_t item_size = sizeof(T);
  static constexpr std::size_t block_bytes = sizeof(T) * N;

  explicit ElementPool(GenericArenaStorage& storage) noexcept : storage_(&storage) {}

  [[nodiscard]] GenericArenaStorage& storage() const noexcept { return *storage_; }

  /// Makes a new T from `args` in the lowest free slot, destroying the
  /// released object that stands there first, or in a new slot at the end.
  ///
  /// When the constructor throws, the slot must still hold an object (it is
  /// destroyed again on reuse or when the pool is cleared): the slot gets a
  /// T built with `T(args..., released_slot)`, which must not throw, and goes
  /// back to the free set. The exception then leaves; the pool holds one
  /// more free slot at worst (a new block stays, as blocks always do).
  template <typename... Args>
  T* emplace(Args&&... args) {
    std::uint32_t idx;
    if (const auto free = storage_->pop_free(N)) {
      idx = *free;
      std::destroy_at(slot_address(idx));
    } else {
      const BlockPosition pos = storage_->allocate_slot(N, sizeof(T), element_alignment);
      idx = pos.block * N + pos.item;
    }
    T* p = slot_address(idx);
    if constexpr (std::is_nothrow_constructible_v<T, Args&&...>) {
      return ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
    } else {
      static_assert(std::is_nothrow_constructible_v<T, Args&..., ReleasedSlotTag>,
                    "a class whose constructor may throw needs a non-throwing released-slot constructor");
      try {
        return ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
      } catch (...) {
        ::new (static_cast<void*>(p)) T(args..., released_slot);
        storage_->vrelease(idx);
        throw;
      }
    }
  }

  /// The flat slot index of an object of this pool; none when no block
  /// holds the address (an object of another pool or document).
  [[nodiscard]] std::optional<std::uint32_t> slot_of(const void* p) const noexcept {
    return storage_->index_of(p, N, sizeof(T));
  }

  /// Block and item of an object of this pool; none as for slot_of.
  [[nodiscard]] std::optional<BlockPosition> position_of(const void* p) const noexcept {
    const auto idx = slot_of(p);
    if (!idx) return std::nullopt;
    return BlockPosition{*idx / N, *idx % N};
  }

  /// The object at a position handed out so far (live or released); null
  /// for an item at or past N, a block past the last, or an item past the
  /// used part of the last block.
  [[nodiscard]] T* at(BlockPosition pos) const noexcept {
    if (!storage_->is_valid_index(pos, N)) return nullptr;
    if (pos.block + 1 == storage_->blocks().size() && pos.item >= storage_->used_in_last_block(N)) return nullptr;
    return static_cast<T*>(storage_->blocks()[pos.block]) + pos.item;
  }

  /// Marks the object's slot free; the object stays. An object of another
  /// pool ("Cannot release item not from this arena") and a second release
  /// ("Double release") are contract failures.
  void release(const void* p) { storage_->vrelease(GenericArenaStorage::assert_idx(slot_of(p))); }

  /// Takes the object's slot out of the free set; a slot in use stays so. An
  /// object of another pool is a contract failure.
  void claim(const void* p) { storage_->claim(GenericArenaStorage::assert_idx(slot_of(p)), N); }

  /// Marks every slot handed out free.
  void release_all() { storage_->release_all(N); }

  /// Calls f(T&) for every live object, in slot order.
  template <typename F>
  void for_each_live(F&& f) const {
    for (auto it = storage_->begin(N); !it.at_end(); ++it) f(static_cast<T*>(it.block().get())[it.item()]);
  }

  /// Slots handed out so far, live and released.
  [[nodiscard]] std::uint32_t slot_count() const noexcept { return storage_->slot_count(N); }

  /// Destroys every object the pool ever built, live or released, and
  /// returns each block to the memory resource right after its objects.
  /// The storage's own bookkeeping goes with its destructor.
  void destroy_all() noexcept { storage_->destroy_all<T>(N, element_alignment); }

 private:
  [[nodiscard]] T* slot_address(std::uint32_t idx) const noexcept {
    return static_cast<T*>(storage_->blocks()[idx / N]) + idx % N;
  }

  GenericArenaStorage* storage_;
};

}  // namespace vorlan::sysml::detail
