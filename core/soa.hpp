// Structure of arrays: rows of several small values kept as one column per
// value type, all columns in a single block from a polymorphic memory
// resource. The model keeps related-element rows (relationship kind, element
// kind, relationship, element), relationship children and dependency ends in
// it: scanning one column touches only that column's cache lines.
//
// The container is one pointer. An empty container that never held a row has
// no block; a block starts with a header (its memory resource, size,
// capacity, one pointer per column) followed by the columns, each aligned for
// its type. Capacity grows by doubling, one allocation for all columns.
//
// Threads: none; the owner synchronises.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/contract.hpp"

namespace vorlan {

template <typename... Ts>
class SOA {
  static_assert(sizeof...(Ts) > 0, "an SOA needs at least one column");
  static_assert((std::is_nothrow_move_constructible_v<Ts> && ...),
                "columns are relocated by move construction, which must not throw");

 public:
  using size_type = std::uint64_t;
  static constexpr std::size_t column_count = sizeof...(Ts);
  template <std::size_t I>
  using column_type = std::tuple_element_t<I, std::tuple<Ts...>>;
  using value_tuple = std::tuple<Ts...>;
  using reference = std::tuple<Ts&...>;
  using const_reference = std::tuple<const Ts&...>;

  struct Header {
    std::pmr::memory_resource* resource;
    size_type size;
    size_type capacity;
    std::tuple<Ts*...> columns;
  };

  SOA() noexcept = default;
  /// An empty container whose block (of `capacity` rows) comes from `resource`.
  explicit SOA(std::pmr::memory_resource* resource, size_type capacity = 1) { realloc(capacity, resource); }
  /// Copies the rows into a block from the default memory resource.
  SOA(const SOA& other) {
    if (other.header_ == nullptr) return;
    realloc(std::max<size_type>(other.size(), 1));
    copy_rows_from(other);
  }
  SOA(SOA&& other) noexcept : header_(std::exchange(other.header_, nullptr)) {}
  SOA& operator=(const SOA& other) {
    if (this != &other) {
      SOA copy(other);
      swap(copy);
    }
    return *this;
  }
  SOA& operator=(SOA&& other) noexcept {
    if (this != &other) {
      SOA gone(std::move(*this));
      header_ = std::exchange(other.header_, nullptr);
    }
    return *this;
  }
  ~SOA() { free_block(); }

  void swap(SOA& other) noexcept { std::swap(header_, other.header_); }
  friend void swap(SOA& a, SOA& b) noexcept { a.swap(b); }

  [[nodiscard]] size_type size() const noexcept { return header_ ? header_->size : 0; }
  [[nodiscard]] size_type capacity() const noexcept { return header_ ? header_->capacity : 0; }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  /// The resource of the current block, or null without a block.
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return header_ ? header_->resource : nullptr; }
  [[nodiscard]] const Header* header() const noexcept { return header_; }

  /// Column I over the rows in use.
  template <std::size_t I>
  [[nodiscard]] std::span<column_type<I>> column() noexcept {
    if (header_ == nullptr) return {};
    return {std::get<I>(header_->columns), static_cast<std::size_t>(header_->size)};
  }
  template <std::size_t I>
  [[nodiscard]] std::span<const column_type<I>> column() const noexcept {
    if (header_ == nullptr) return {};
    return {std::get<I>(header_->columns), static_cast<std::size_t>(header_->size)};
  }

  /// One value of row i.
  template <std::size_t I>
  [[nodiscard]] column_type<I>& get(size_type i) {
    VORLAN_CHECK_INDEX(i, size());
    return std::get<I>(header_->columns)[i];
  }
  template <std::size_t I>
  [[nodiscard]] const column_type<I>& get(size_type i) const {
    VORLAN_CHECK_INDEX(i, size());
    return std::get<I>(header_->columns)[i];
  }
  /// Row i as a tuple of references.
  [[nodiscard]] reference operator[](size_type i) {
    VORLAN_CHECK_INDEX(i, size());
    return row_refs(i, std::index_sequence_for<Ts...>{});
  }
  [[nodiscard]] const_reference operator[](size_type i) const {
    VORLAN_CHECK_INDEX(i, size());
    return std::apply([i](Ts*... cols) { return const_reference(cols[i]...); }, header_->columns);
  }

  /// Appends one row; returns its index. Grows to capacity 1 without a
  /// block, else to the next power of two above the size when full.
  template <typename... Us>
    requires(sizeof...(Us) == sizeof...(Ts))
  size_type push_back(Us&&... values) {
    const size_type sz = size();
    if (header_ == nullptr || sz == header_->capacity) {
      // The new row is built in the new block before the old rows move, so
      // values that refer into this container are read while still valid.
      SOA fresh;
      fresh.header_ = allocate_block(std::bit_ceil(sz + 1), header_ ? header_->resource : std::pmr::get_default_resource());
      fresh.construct_row(sz, std::index_sequence_for<Ts...>{}, std::forward<Us>(values)...);
      fresh.uninitialized_move_from(*this);
      fresh.header_->size = sz + 1;
      swap(fresh);
      return sz;
    }
    construct_row(sz, std::index_sequence_for<Ts...>{}, std::forward<Us>(values)...);
    header_->size = sz + 1;
    return sz;
  }

  /// Makes room for n rows: reallocates to exactly n rows when the capacity
  /// is below n (or there is no block and n > 0).
  void reserve(size_type n) {
    if (n > capacity()) realloc(n);
  }

  /// Grows with copies of `fill` or shrinks to n rows.
  void resize(size_type n, const Ts&... fill) {
    const size_type sz = size();
    if (n < sz) {
      destroy_rows(n, sz);
      header_->size = n;
      return;
    }
    reserve(n);
    for (size_type i = sz; i < n; ++i) {
      construct_row(i, std::index_sequence_for<Ts...>{}, fill...);
      header_->size = i + 1;
    }
  }

  /// Grows with default values or shrinks to n rows.
  void resize(size_type n)
    requires(std::is_default_constructible_v<Ts> && ...)
  {
    resize(n, Ts{}...);
  }

  /// Destroys every row; the block stays.
  void clear() noexcept {
    if (header_ == nullptr) return;
    destroy_rows(0, header_->size);
    header_->size = 0;
  }

  /// Moves the rows into a new block of `cap` rows from `resource`, else
  /// the current block's resource, else the default resource. Rows beyond
  /// `cap` are dropped.
  void realloc(size_type cap, std::pmr::memory_resource* resource = nullptr) {
    VORLAN_PRECONDITION(cap > 0);
    if (resource == nullptr) resource = header_ ? header_->resource : std::pmr::get_default_resource();
    SOA fresh;
    fresh.header_ = allocate_block(cap, resource);
    fresh.uninitialized_move_from(*this);
    swap(fresh);  // `fresh` now owns the old block and frees it
  }

  /// Moves the rows of `other` into this container's fresh, empty block, as
  /// many as fit; `other` is left with no rows (its block stays).
  void uninitialized_move_from(SOA& other) noexcept {
    VORLAN_PRECONDITION(header_ != nullptr);
    VORLAN_PRECONDITION(header_->size == 0);
    if (other.header_ == nullptr) return;
    const size_type count = std::min(other.header_->size, header_->capacity);
    relocate_columns(other, count, std::index_sequence_for<Ts...>{});
    other.destroy_rows(0, other.header_->size);  // moved-from rows and rows that did not fit
    other.header_->size = 0;
    header_->size = count;
  }

  /// Takes row i out and closes the gap (later rows move up by one).
  value_tuple extract_at(size_type i) {
    const size_type sz = size();
    VORLAN_PRECONDITION_FMT(i < sz, "Index {} is out of bounds for size {}", i, sz);
    value_tuple row = std::apply([i](Ts*... cols) { return value_tuple(std::move(cols[i])...); }, header_->columns);
    std::apply(
        [i, sz](Ts*... cols) {
          (std::move(cols + i + 1, cols + sz, cols + i), ...);
          (std::destroy_at(cols + sz - 1), ...);
        },
        header_->columns);
    header_->size = sz - 1;
    return row;
  }

  /// Removes the first row whose column I equals `value`; false when none.
  template <std::size_t I, typename V>
  bool erase_first(const V& value) {
    auto col = column<I>();
    auto it = std::find(col.begin(), col.end(), value);
    if (it == col.end()) return false;
    extract_at(static_cast<size_type>(it - col.begin()));
    return true;
  }

  /// The index of the first row whose column I equals `value`.
  template <std::size_t I, typename V>
  [[nodiscard]] std::optional<size_type> find(const V& value) const {
    auto col = column<I>();
    auto it = std::find(col.begin(), col.end(), value);
    if (it == col.end()) return std::nullopt;
    return static_cast<size_type>(it - col.begin());
  }

  /// Swaps every value of rows i and j.
  void swap_rows(size_type i, size_type j) {
    VORLAN_CHECK_INDEX(i, size());
    VORLAN_CHECK_INDEX(j, size());
    std::apply(
        [i, j](Ts*... cols) {
          using std::swap;
          (swap(cols[i], cols[j]), ...);
        },
        header_->columns);
  }

 private:
  static constexpr std::size_t block_alignment = std::max({alignof(Header), alignof(Ts)...});

  static constexpr std::size_t align_up(std::size_t n, std::size_t a) noexcept { return (n + a - 1) / a * a; }

  // Column offsets within a block of `cap` rows, and the block's size.
  static std::pair<std::array<std::size_t, sizeof...(Ts)>, std::size_t> layout(size_type cap) noexcept {
    std::array<std::size_t, sizeof...(Ts)> offsets{};
    std::size_t at = sizeof(Header);
    std::size_t k = 0;
    ((at = align_up(at, alignof(Ts)), offsets[k++] = at, at += static_cast<std::size_t>(cap) * sizeof(Ts)), ...);
    return {offsets, at};
  }

  static Header* allocate_block(size_type cap, std::pmr::memory_resource* resource) {
    const auto [offsets, bytes] = layout(cap);
    auto* raw = static_cast<std::byte*>(resource->allocate(bytes, block_alignment));
    auto* h = ::new (raw) Header{resource, 0, cap, {}};
    set_columns(h, raw, offsets, std::index_sequence_for<Ts...>{});
    return h;
  }

  template <std::size_t... I>
  static void set_columns(Header* h, std::byte* raw, const std::array<std::size_t, sizeof...(Ts)>& offsets,
                          std::index_sequence<I...>) noexcept {
    ((std::get<I>(h->columns) = reinterpret_cast<column_type<I>*>(raw + offsets[I])), ...);
  }

  void free_block() noexcept {
    if (header_ == nullptr) return;
    destroy_rows(0, header_->size);
    const auto bytes = layout(header_->capacity).second;
    std::pmr::memory_resource* resource = header_->resource;
    std::destroy_at(header_);
    resource->deallocate(header_, bytes, block_alignment);
    header_ = nullptr;
  }

  void destroy_rows(size_type from, size_type to) noexcept {
    if (from >= to) return;
    std::apply([from, to](Ts*... cols) { (std::destroy(cols + from, cols + to), ...); }, header_->columns);
  }

  template <std::size_t... I>
  reference row_refs(size_type i, std::index_sequence<I...>) {
    return reference(std::get<I>(header_->columns)[i]...);
  }

  // Builds row i column by column; if a value's constructor throws, the
  // values already built are destroyed and the row stays unused.
  template <std::size_t... I, typename... Us>
  void construct_row(size_type i, std::index_sequence<I...>, Us&&... values) {
    std::size_t built = 0;
    try {
      ((std::construct_at(std::get<I>(header_->columns) + i, std::forward<Us>(values)), ++built), ...);
    } catch (...) {
      ((I < built ? std::destroy_at(std::get<I>(header_->columns) + i) : void()), ...);
      throw;
    }
  }

  template <std::size_t... I>
  void relocate_columns(SOA& from, size_type count, std::index_sequence<I...>) noexcept {
    (relocate_column<I>(from, count), ...);
  }
  template <std::size_t I>
  void relocate_column(SOA& from, size_type count) noexcept {
    using C = column_type<I>;
    C* src = std::get<I>(from.header_->columns);
    C* dst = std::get<I>(header_->columns);
    if constexpr (std::is_trivially_copyable_v<C>) {
      if (count != 0) std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src), count * sizeof(C));
    } else {
      std::uninitialized_move(src, src + count, dst);
    }
  }

  void copy_rows_from(const SOA& other) {
    for (size_type i = 0; i < other.size(); ++i) {
      std::apply([this, i](const Ts&... values) { construct_row(i, std::index_sequence_for<Ts...>{}, values...); },
                 other[i]);
      header_->size = i + 1;
    }
  }

  Header* header_ = nullptr;
};

}  // namespace vorlan
