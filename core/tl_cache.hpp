// Per-thread stocks of reusable working objects. Code that makes many small
// iterators or builders in tight loops (the heritage and import streams, the
// reference cache, the path builder) borrows a T from its thread's stock and
// gets a counted handle, Borrowed<T>; when the last handle goes, the T is
// cleared (containers keep their capacity) and becomes available again to
// the next borrower on the thread that made it. A warm thread borrows
// without allocating.
//
// Threads. Each thread's list is touched only by that thread (borrow, trim,
// thread exit). Handles may be copied and dropped on any thread: the handle
// count is atomic, and an entry's availability is a separate atomic state
// that the owner claims with a compare-and-swap 0 -> 1 and that a releasing
// thread publishes as free only after the T is cleared. So the owner never
// hands out, and never trims, an entry that another thread is still
// clearing.
//
// Thread exit. A thread's list is destroyed when the thread ends. Entries
// still borrowed at that moment (a handle that escaped to another thread)
// are orphaned, not freed: the last handle to let go frees them. Blocks of
// entries live until their last orphan is gone.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "core/contract.hpp"

namespace vorlan {

/// How a borrowed T is cleared when its last handle goes. The default calls
/// `clear()` when T has one and does nothing otherwise; specialise it for
/// types that need more (keep container capacity: clear, do not shrink).
template <typename T>
struct TLCacheTraits {
  static void reset(T& value) noexcept {
    if constexpr (requires { value.clear(); }) value.clear();
  }
};

template <typename T>
class TLCache;
template <typename T>
class Borrowed;

namespace detail {

/// A block of entries of one thread's list. Orphans keep their block alive.
struct TLCacheBlockHeader {
  TLCacheBlockHeader* next_block = nullptr;
  std::uint32_t capacity = 0;
  std::uint32_t used = 0;  // slots ever handed out from this block
  // Orphans still counted in this block, plus one for the owning list while
  // the thread lives; the block is freed when this reaches 0.
  std::atomic<std::uint32_t> holds{1};
};

enum class TLCacheState : std::uint32_t {
  free = 0,      // idle and cleared; only the owner thread may claim it
  borrowed = 1,  // handed out, or being cleared by its last releaser
  orphaned = 2,  // borrowed when the owner thread ended: freed on final release
};

}  // namespace detail

/// One entry of a thread's stock: the T, the count of live handles, and
/// whether it is available.
template <typename T>
struct Borrowable {
  T value{};
  std::atomic<std::int64_t> ref_count{0};
  std::atomic<detail::TLCacheState> state{detail::TLCacheState::borrowed};
  // The owning thread's list (null for an entry made after the thread's list
  // was destroyed, which is orphaned from the start); compared, never
  // dereferenced, off the owner thread.
  const void* owner = nullptr;
  detail::TLCacheBlockHeader* block = nullptr;  // null: allocated on its own
  Borrowable* prev = nullptr;                   // list links, owner thread only
  Borrowable* next = nullptr;
};

/// A counted handle to a borrowed T.
template <typename T>
class Borrowed {
 public:
  Borrowed() noexcept = default;
  Borrowed(const Borrowed& other) noexcept : ptr_(other.ptr_) {
    if (ptr_ != nullptr) ptr_->ref_count.fetch_add(1, std::memory_order_relaxed);
  }
  Borrowed(Borrowed&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  // Both assignments take the new entry before dropping the old one: the
  // right-hand handle may live inside the old entry's T, which the drop
  // clears.
  Borrowed& operator=(const Borrowed& other) noexcept {
    if (ptr_ == other.ptr_) return *this;
    Borrowable<T>* const taken = other.ptr_;
    if (taken != nullptr) taken->ref_count.fetch_add(1, std::memory_order_relaxed);
    drop();
    ptr_ = taken;
    return *this;
  }
  Borrowed& operator=(Borrowed&& other) noexcept {
    if (this != &other) {
      Borrowable<T>* const taken = std::exchange(other.ptr_, nullptr);
      drop();
      ptr_ = taken;
    }
    return *this;
  }
  ~Borrowed() { drop(); }

  T* operator->() const noexcept {
    VORLAN_POSTCONDITION(ptr_ != nullptr);
    return &ptr_->value;
  }
  T& operator*() const noexcept {
    VORLAN_POSTCONDITION(ptr_ != nullptr);
    return ptr_->value;
  }
  [[nodiscard]] T* get() const noexcept { return ptr_ != nullptr ? &ptr_->value : nullptr; }
  [[nodiscard]] bool empty() const noexcept { return ptr_ == nullptr; }
  explicit operator bool() const noexcept { return ptr_ != nullptr; }
  /// The entry, for tests and diagnostics.
  [[nodiscard]] const Borrowable<T>* entry() const noexcept { return ptr_; }

 private:
  friend class TLCache<T>;
  explicit Borrowed(Borrowable<T>* entry) noexcept : ptr_(entry) {}

  void drop() noexcept {
    if (ptr_ == nullptr) return;
    Borrowable<T>* e = std::exchange(ptr_, nullptr);
    if (e->ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) TLCache<T>::release(*e);
  }

  Borrowable<T>* ptr_ = nullptr;
};

template <typename T>
class TLCache {
 public:
  using Entry = Borrowable<T>;
  /// Entries kept in a list after a trim, busy or idle.
  static constexpr std::size_t kept_entries = 5;
  static constexpr std::uint32_t first_block_entries = 8;
  static constexpr std::uint32_t max_block_entries = 2048;

  /// A cleared (or new) T, counted once, from the calling thread's stock.
  [[nodiscard]] static Borrowed<T> borrow() {
    List* list = List::current();
    if (list == nullptr) return Borrowed<T>(make_orphan());  // thread is ending
    return Borrowed<T>(list->borrow());
  }
  [[nodiscard]] static Borrowed<T> acquire() { return borrow(); }

  /// Called by the handle whose drop brought an entry's count to 0.
  static void release(Entry& item) noexcept {
    VORLAN_PRECONDITION(item.ref_count == 0);
    // Read before publishing: once free, the entry belongs to its owner.
    const void* owner = item.owner;
    TLCacheTraits<T>::reset(item.value);
    auto expected = detail::TLCacheState::borrowed;
    if (!item.state.compare_exchange_strong(expected, detail::TLCacheState::free, std::memory_order_acq_rel)) {
      // Orphaned: the owner thread has ended and left the entry to us.
      free_orphan(&item);
      return;
    }
    List* mine = List::current_if_exists();
    if (mine != nullptr && owner == mine) mine->trim();
  }

  /// Entries in the calling thread's list (0 when it has none).
  [[nodiscard]] static std::size_t thread_entry_count() noexcept {
    List* list = List::current_if_exists();
    return list == nullptr ? 0 : list->count;
  }

 private:
  class List {
   public:
    // The calling thread's list, made on first use; null once the thread's
    // list has been destroyed (thread exit in progress).
    static List* current() {
      State& s = state();
      if (s.list == nullptr && !s.ended) {
        // Touching the holder registers its destruction at thread exit.
        holder().touch();
      }
      return s.list;
    }
    static List* current_if_exists() noexcept { return state().list; }

    Entry* borrow() {
      for (Entry* e = head; e != nullptr; e = e->next) {
        auto expected = detail::TLCacheState::free;
        if (e->state.load(std::memory_order_relaxed) == expected &&
            e->state.compare_exchange_strong(expected, detail::TLCacheState::borrowed, std::memory_order_acquire)) {
          e->ref_count.store(1, std::memory_order_relaxed);
          return e;
        }
      }
      Entry* e = new_entry();
      e->ref_count.store(1, std::memory_order_relaxed);
      return e;
    }

    // Keeps the first entries in list order, busy or idle, and frees every
    // idle entry after them. Busy entries (including those being cleared on
    // another thread) stay.
    void trim() noexcept {
      if (count <= kept_entries) return;
      std::size_t seen = 0;
      for (Entry* e = head; e != nullptr;) {
        Entry* next = e->next;
        if (++seen > kept_entries && e->state.load(std::memory_order_acquire) == detail::TLCacheState::free) {
          unlink(e);
          destroy_slot(e);
        }
        e = next;
      }
    }

    ~List() {
      // Idle entries die with the thread; borrowed ones become orphans.
      for (Entry* e = head; e != nullptr;) {
        Entry* next = e->next;
        // The orphan's hold on its block is taken before the entry is
        // orphaned: its last handle may free it the moment it is.
        e->block->holds.fetch_add(1, std::memory_order_relaxed);
        auto expected = detail::TLCacheState::borrowed;
        if (!e->state.compare_exchange_strong(expected, detail::TLCacheState::orphaned, std::memory_order_acq_rel)) {
          e->block->holds.fetch_sub(1, std::memory_order_relaxed);  // idle: the list still holds the block
          std::destroy_at(e);
        }
        e = next;
      }
      head = tail = nullptr;
      count = 0;
      for (auto* b = blocks; b != nullptr;) {
        auto* next = b->next_block;
        if (b->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) free_block(b);
        b = next;
      }
    }

    std::size_t count = 0;

   private:
    friend class TLCache;

    struct State {
      List* list = nullptr;
      bool ended = false;
    };
    // Trivially destructible, so readable at any point of thread exit.
    static State& state() noexcept {
      static thread_local State s;
      return s;
    }

    struct Holder {
      List list;
      Holder() { state().list = &list; }
      ~Holder() {
        state().list = nullptr;
        state().ended = true;
      }
      void touch() noexcept {}
    };
    static Holder& holder() {
      static thread_local Holder h;
      return h;
    }

    void unlink(Entry* e) noexcept {
      (e->prev ? e->prev->next : head) = e->next;
      (e->next ? e->next->prev : tail) = e->prev;
      e->prev = e->next = nullptr;
      --count;
    }

    Entry* new_entry() {
      auto [slot, block] = take_slot();
      Entry* e;
      try {
        e = ::new (static_cast<void*>(slot)) Entry();
      } catch (...) {
        give_slot_back(slot, block);
        throw;
      }
      e->block = block;
      e->owner = this;
      e->prev = tail;
      (tail ? tail->next : head) = e;
      tail = e;
      ++count;
      return e;
    }

    // Slot storage. A block is its header followed by `capacity` slots. A
    // slot without an entry holds a FreeSlot and sits on the list's chain of
    // free slots, which is used before a new block is taken.
    struct FreeSlot {
      detail::TLCacheBlockHeader* block;
      FreeSlot* next;
    };
    static_assert(sizeof(Entry) >= sizeof(FreeSlot) && alignof(Entry) >= alignof(FreeSlot));

    static constexpr std::size_t header_bytes =
        (sizeof(detail::TLCacheBlockHeader) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
    static constexpr std::size_t block_alignment =
        std::max(alignof(Entry), alignof(detail::TLCacheBlockHeader));

    std::pair<void*, detail::TLCacheBlockHeader*> take_slot() {
      if (free_slots != nullptr) {
        FreeSlot* slot = free_slots;
        free_slots = slot->next;
        detail::TLCacheBlockHeader* block = slot->block;
        std::destroy_at(slot);
        return {slot, block};
      }
      if (blocks == nullptr || blocks->used == blocks->capacity) {
        const auto size =
            static_cast<std::uint32_t>(std::clamp<std::size_t>(count, first_block_entries, max_block_entries));
        void* raw = ::operator new(header_bytes + std::size_t{size} * sizeof(Entry), std::align_val_t{block_alignment});
        auto* b = ::new (raw) detail::TLCacheBlockHeader();
        b->capacity = size;
        b->next_block = blocks;
        blocks = b;
      }
      auto* first = reinterpret_cast<std::byte*>(blocks) + header_bytes;
      return {first + std::size_t{blocks->used++} * sizeof(Entry), blocks};
    }

    void give_slot_back(void* slot, detail::TLCacheBlockHeader* block) noexcept {
      free_slots = ::new (slot) FreeSlot{block, free_slots};
    }

    void destroy_slot(Entry* e) noexcept {
      detail::TLCacheBlockHeader* block = e->block;
      std::destroy_at(e);
      give_slot_back(e, block);
    }

    Entry* head = nullptr;
    Entry* tail = nullptr;
    detail::TLCacheBlockHeader* blocks = nullptr;  // newest first
    FreeSlot* free_slots = nullptr;
  };

  static void free_block(detail::TLCacheBlockHeader* b) noexcept {
    std::destroy_at(b);
    ::operator delete(static_cast<void*>(b), std::align_val_t{List::block_alignment});
  }

  static Entry* make_orphan() {
    auto* e = new Entry();
    e->state.store(detail::TLCacheState::orphaned, std::memory_order_relaxed);
    e->ref_count.store(1, std::memory_order_relaxed);
    return e;
  }

  static void free_orphan(Entry* e) noexcept {
    detail::TLCacheBlockHeader* block = e->block;
    if (block == nullptr) {
      delete e;
      return;
    }
    std::destroy_at(e);
    if (block->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) free_block(block);
  }
};

}  // namespace vorlan
