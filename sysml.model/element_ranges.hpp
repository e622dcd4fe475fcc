// The live elements of a generated document by kind, straight from the
// pools: `PoolRange` yields the elements of exactly one kind in slot order;
// `AllNodesView` yields those of every kind of a kind set, kind by kind in
// ascending kind order, each as a `TypedRef` (kind and element). Each comes
// in a mutable and a const form. Documents hand them out
// (`GeneratedDocument::pool_range`, `all_nodes`).
//
// Invariants:
// - Iteration touches pool memory only: no allocation, no virtual call and
//   no kind test per element; the view tests its kind set once per kind
//   and passes over empty pools without entering them.
// - An abstract kind, a value that is no kind and a released element yield
//   nothing; an element built into a freed slot is yielded at that slot.
// - A view and each of its iterators hold one count on the document; a
//   view without document (default-made or moved from) yields nothing.
//
// Threads: the ranges read the pools without a lock; the caller holds the
// document's lock for as long as it iterates (exclusive if elements of the
// kinds walked are created or released meanwhile). A pool range borrows its
// pool and is valid until an element of its kind is created or released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "core/arena.hpp"
#include "core/intrusive_refcount.hpp"
#include "sysml.model/class_info.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/node_ref.hpp"

namespace vorlan::sysml {

class GeneratedDocument;

/// The live elements of one pool, in slot order (block by block). `E` is
/// `Element` or `const Element`.
template <typename E>
class BasicPoolRange {
 public:
  class iterator {
   public:
    using value_type = E*;
    using difference_type = std::ptrdiff_t;

    iterator() noexcept = default;

    /// The element of the current slot.
    [[nodiscard]] E& operator*() const noexcept { return *address(); }
    [[nodiscard]] E* operator->() const noexcept { return address(); }
    iterator& operator++() {
      ++slots_;
      return *this;
    }
    iterator operator++(int) {
      iterator copy = *this;
      ++slots_;
      return copy;
    }
    /// The current slot: its block, its item in the block, its flat index.
    [[nodiscard]] std::uint32_t block_index() const noexcept { return slots_.block_index(); }
    [[nodiscard]] std::uint32_t item() const noexcept { return slots_.item(); }
    [[nodiscard]] std::uint32_t slot() const noexcept { return slots_.slot(); }

    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return it.slots_.at_end(); }
    friend bool operator==(const iterator& a, const iterator& b) noexcept { return a.slots_ == b.slots_; }

   private:
    friend class BasicPoolRange;
    iterator(generic_blocked_iterator slots, std::size_t stride) noexcept : slots_(slots), stride_(stride) {}

    [[nodiscard]] E* address() const noexcept {
      using Byte = std::conditional_t<std::is_const_v<E>, const std::byte, std::byte>;
      // Element sits at offset 0 of every element class.
      return reinterpret_cast<E*>(static_cast<Byte*>(slots_.block().get()) + slots_.item() * stride_);
    }

    generic_blocked_iterator slots_;
    std::size_t stride_ = 0;
  };

  /// The empty range.
  BasicPoolRange() noexcept = default;
  /// Over the live slots `begin` walks, elements `stride` bytes apart.
  BasicPoolRange(generic_blocked_iterator begin, std::size_t stride) noexcept : begin_(begin), stride_(stride) {}

  [[nodiscard]] iterator begin() const noexcept { return {begin_, stride_}; }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
  [[nodiscard]] bool empty() const noexcept { return begin_.at_end(); }
  /// The size of one element of the kind: the distance between slots.
  [[nodiscard]] std::size_t stride() const noexcept { return stride_; }
  /// The slot walk at the first live slot.
  [[nodiscard]] const generic_blocked_iterator& slots() const noexcept { return begin_; }

 private:
  generic_blocked_iterator begin_;
  std::size_t stride_ = 0;
};

using PoolRange = BasicPoolRange<Element>;
using ConstPoolRange = BasicPoolRange<const Element>;

namespace detail {

/// The range of a kind's pool in a document's pool table (165 pools, in
/// kind order); empty for an abstract kind or a value that is no kind.
[[nodiscard]] inline generic_blocked_iterator pool_slots(const GenericArenaStorage* pools, Types kind) {
  if (!is_concrete_kind(kind)) return {};
  const KindTraits& traits = kind_traits(kind);
  return pools[*traits.pool_index].begin(traits.block_items);
}

template <typename E>
using DocumentFor = std::conditional_t<std::is_const_v<E>, const GeneratedDocument, GeneratedDocument>;

}  // namespace detail

/// Steps through the live elements of the kinds of a set, kind by kind in
/// ascending order, slot by slot within a kind. Holds a count on the
/// document; at its end its current kind is `end_kind`.
template <typename E>
class BasicAllNodesIterator {
  using Document = detail::DocumentFor<E>;

 public:
  using value_type = TypedRef<E>;
  using difference_type = std::ptrdiff_t;
  static constexpr std::uint8_t end_kind = 0xFF;

  /// An iterator at its end.
  BasicAllNodesIterator() noexcept = default;
  /// At the first live element of the first kind of `kinds` that has one.
  BasicAllNodesIterator(OptionalRef<Document> document, const KindSet& kinds)
      : document_(std::move(document)), kinds_(kinds & kind_sets::concrete) {
    if (document_) settle_from(0);
  }

  [[nodiscard]] TypedRef<E> operator*() const noexcept {
    using Byte = std::conditional_t<std::is_const_v<E>, const std::byte, std::byte>;
    auto* element = reinterpret_cast<E*>(static_cast<Byte*>(slots_.block().get()) + slots_.item() * stride_);
    return TypedRef<E>::unchecked(static_cast<Types>(kind_), *element);
  }
  BasicAllNodesIterator& operator++() {
    ++slots_;
    if (slots_.at_end()) settle_from(std::size_t{kind_} + 1);
    return *this;
  }
  /// A copy taken before the step (it holds a count of its own).
  BasicAllNodesIterator operator++(int) {
    BasicAllNodesIterator copy = *this;
    ++*this;
    return copy;
  }

  /// The kind of the current element; `end_kind` at the end.
  [[nodiscard]] std::uint8_t current_kind() const noexcept { return kind_; }

  friend bool operator==(const BasicAllNodesIterator& it, std::default_sentinel_t) noexcept {
    return it.kind_ == end_kind;
  }

 private:
  // The first kind of the set at or above `from` whose pool holds a live
  // element becomes current; none left is the end.
  void settle_from(std::size_t from) {
    while (const auto kind = kinds_.first_from(from)) {
      const auto range = document_->pool_range(*kind);
      if (!range.empty()) {
        slots_ = range.slots();
        stride_ = range.stride();
        kind_ = std::to_underlying(*kind);
        return;
      }
      from = std::size_t{std::to_underlying(*kind)} + 1;
    }
    kind_ = end_kind;
  }

  generic_blocked_iterator slots_;
  std::size_t stride_ = 0;
  OptionalRef<Document> document_;
  KindSet kinds_;
  std::uint8_t kind_ = end_kind;
};

/// The live elements of the kinds of a set: a counted reference to the
/// document and the set. Without document it is empty.
template <typename E>
class BasicAllNodesView {
  using Document = detail::DocumentFor<E>;

 public:
  using iterator = BasicAllNodesIterator<E>;

  BasicAllNodesView() noexcept = default;
  /// Takes over the reference.
  BasicAllNodesView(OptionalRef<Document> document, const KindSet& kinds) noexcept
      : document_(std::move(document)), kinds_(kinds) {}

  [[nodiscard]] iterator begin() const { return iterator(document_, kinds_); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
  [[nodiscard]] Document* document() const noexcept { return document_.get_ptr(); }
  [[nodiscard]] const KindSet& kinds() const noexcept { return kinds_; }

 private:
  OptionalRef<Document> document_;
  KindSet kinds_;
};

using AllNodesIterator = BasicAllNodesIterator<Element>;
using ConstAllNodesIterator = BasicAllNodesIterator<const Element>;
using AllNodesView = BasicAllNodesView<Element>;
using ConstAllNodesView = BasicAllNodesView<const Element>;

}  // namespace vorlan::sysml
