// A growable sequence whose elements never move: fixed chunks of N elements,
// each allocated from the container's memory resource. References and
// pointers to elements stay valid until the container is cleared, so print
// commands and serialiser records can point at each other freely.
//
// Every chunk but the last is full: size = (chunks - 1) * N + last count, and
// element i lives in chunk i / N at slot i % N.
//
// Threads: none; the owner synchronises.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/contract.hpp"

namespace vorlan {

template <typename T, std::size_t N>
class StableVector {
  static_assert(N > 0);

  // N elements followed by the chunk's element count.
  struct Chunk {
    alignas(T) std::byte storage[N * sizeof(T)];
    std::size_t count = 0;

    T* data() noexcept { return std::launder(reinterpret_cast<T*>(storage)); }
    const T* data() const noexcept { return std::launder(reinterpret_cast<const T*>(storage)); }
  };

  template <bool Const>
  class Iterator {
    using Owner = std::conditional_t<Const, const StableVector, StableVector>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;

    Iterator() noexcept = default;
    Iterator(Owner* owner, std::size_t index) noexcept : owner_(owner), index_(index) {}
    operator Iterator<true>() const noexcept
      requires(!Const)
    {
      return {owner_, index_};
    }

    reference operator*() const { return (*owner_)[index_]; }
    pointer operator->() const { return &(*owner_)[index_]; }
    reference operator[](difference_type n) const { return (*owner_)[index_ + n]; }
    Iterator& operator++() noexcept { return ++index_, *this; }
    Iterator operator++(int) noexcept { return {owner_, index_++}; }
    Iterator& operator--() noexcept { return --index_, *this; }
    Iterator operator--(int) noexcept { return {owner_, index_--}; }
    Iterator& operator+=(difference_type n) noexcept { return index_ += n, *this; }
    Iterator& operator-=(difference_type n) noexcept { return index_ -= n, *this; }
    friend Iterator operator+(Iterator it, difference_type n) noexcept { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) noexcept { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) noexcept { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) noexcept {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.index_ == b.index_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) noexcept { return a.index_ <=> b.index_; }

   private:
    Owner* owner_ = nullptr;
    std::size_t index_ = 0;
  };

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;
  static constexpr std::size_t chunk_size = N;

  explicit StableVector(std::pmr::memory_resource* resource = std::pmr::get_default_resource()) : chunks_(resource) {}
  StableVector(const StableVector&) = delete;
  StableVector& operator=(const StableVector&) = delete;
  StableVector(StableVector&& other) noexcept : chunks_(std::move(other.chunks_)) {}
  /// Steals the chunks when both use the same resource; otherwise moves the
  /// elements one by one into chunks of this container's resource.
  StableVector& operator=(StableVector&& other) {
    if (this == &other) return *this;
    clear();
    if (resource() == other.resource()) {
      chunks_.swap(other.chunks_);
    } else {
      for (auto& v : other) emplace_back(std::move(v));
      other.clear();
    }
    return *this;
  }
  ~StableVector() { clear(); }

  [[nodiscard]] size_type size() const noexcept {
    return chunks_.empty() ? 0 : (chunks_.size() - 1) * N + chunks_.back()->count;
  }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return chunks_.get_allocator().resource(); }
  [[nodiscard]] size_type chunk_count() const noexcept { return chunks_.size(); }

  [[nodiscard]] T& operator[](size_type index) {
    VORLAN_PRECONDITION(index < size());
    return chunks_[index / N]->data()[index % N];
  }
  [[nodiscard]] const T& operator[](size_type index) const {
    VORLAN_PRECONDITION(index < size());
    return chunks_[index / N]->data()[index % N];
  }
  [[nodiscard]] T& back() { return (*this)[size() - 1]; }
  [[nodiscard]] const T& back() const { return (*this)[size() - 1]; }

  /// Constructs an element at the end, in the last chunk while it has room,
  /// else in a new chunk. Existing elements never move.
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    Chunk* chunk = chunks_.empty() ? nullptr : chunks_.back();
    bool fresh = false;
    if (chunk == nullptr || chunk->count == N) {
      // Room for the pointer first (doubling), so nothing can fail between
      // taking the chunk and recording it.
      if (chunks_.size() == chunks_.capacity()) chunks_.reserve(std::max<std::size_t>(4, 2 * chunks_.capacity()));
      void* raw = resource()->allocate(sizeof(Chunk), alignof(Chunk));
      chunk = ::new (raw) Chunk;  // elements uninitialised, count 0
      chunks_.push_back(chunk);
      fresh = true;
    }
    try {
      T* p = ::new (static_cast<void*>(chunk->data() + chunk->count)) T(std::forward<Args>(args)...);
      ++chunk->count;
      return *p;
    } catch (...) {
      if (fresh) {  // an empty chunk would break "every chunk but the last is full" later
        chunks_.pop_back();
        free_chunk(chunk);
      }
      throw;
    }
  }
  T& push_back(const T& value) { return emplace_back(value); }
  T& push_back(T&& value) { return emplace_back(std::move(value)); }

  /// Destroys every element and returns every chunk to the resource; the
  /// chunk-pointer vector keeps its capacity.
  void clear() noexcept {
    for (Chunk* chunk : chunks_) {
      std::destroy(chunk->data(), chunk->data() + chunk->count);
      free_chunk(chunk);
    }
    chunks_.clear();
  }

  [[nodiscard]] iterator begin() noexcept { return {this, 0}; }
  [[nodiscard]] iterator end() noexcept { return {this, size()}; }
  [[nodiscard]] const_iterator begin() const noexcept { return {this, 0}; }
  [[nodiscard]] const_iterator end() const noexcept { return {this, size()}; }

 private:
  void free_chunk(Chunk* chunk) noexcept {
    std::destroy_at(chunk);
    resource()->deallocate(chunk, sizeof(Chunk), alignof(Chunk));
  }

  std::pmr::vector<Chunk*> chunks_;
};

}  // namespace vorlan
