// A set of element kinds as a bit mask: the run-time type test of the model.
// Whether an element is of class C is `class_kinds::C.contains(kind)`, one
// bit test with no virtual call and no walk of the class tree.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {

/// True when `kind` is one of the kinds (its value is below `kind_count`).
[[nodiscard]] constexpr bool is_valid_kind(Types kind) noexcept {
  return std::to_underlying(kind) < kind_count;
}

/// A constant-size set of kinds, bit k standing for kind k. A value type of
/// 32 bytes, usable in constant expressions and shared by all threads.
///
/// The set holds 256 bits although there are fewer kinds, so that every byte
/// value indexes a bit: `contains` needs no bounds check. The bits at and
/// above `kind_count` are always clear (every constructor and operation
/// keeps them so), therefore a value that is no kind is in no set.
class KindSet {
 public:
  using Word = std::uint64_t;
  static constexpr std::size_t word_bits = 64;
  static constexpr std::size_t word_count = 4;
  using Words = std::array<Word, word_count>;
  static_assert(word_count * word_bits >= 256, "every byte value must index a bit");
  static_assert(kind_count <= 256, "a kind is one byte");

  /// The empty set.
  constexpr KindSet() noexcept = default;

  /// The set of the given kinds. Precondition: each is a valid kind.
  constexpr KindSet(std::initializer_list<Types> kinds) noexcept {
    for (const Types kind : kinds) insert(kind);
  }

  /// The set with these words (bit k of the set is bit k % 64 of word k / 64).
  /// Used by the generated tables. Precondition: no bit at or above
  /// `kind_count` is set.
  [[nodiscard]] static constexpr KindSet from_words(const Words& words) noexcept {
    KindSet set;
    set.words_ = words;
    VORLAN_PRECONDITION_MSG(set.is_subset_of(all()), "Kind set with bits beyond the last kind");
    return set;
  }

  /// Every kind.
  [[nodiscard]] static constexpr KindSet all() noexcept {
    KindSet set;
    set.words_ = all_kind_bits();
    return set;
  }

  [[nodiscard]] constexpr const Words& words() const noexcept { return words_; }

  /// Whether `kind` is a member. A value that is no kind is never a member.
  [[nodiscard]] constexpr bool contains(Types kind) const noexcept {
    const unsigned value = std::to_underlying(kind);
    return ((words_[value / word_bits] >> (value % word_bits)) & 1u) != 0;
  }

  /// `contains` under the name the node handles use (`valid_subtypes.has`).
  [[nodiscard]] constexpr bool has(Types kind) const noexcept { return contains(kind); }

  /// Adds `kind`. Precondition: it is a valid kind.
  constexpr void insert(Types kind) noexcept {
    VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
    const unsigned value = std::to_underlying(kind);
    words_[value / word_bits] |= Word{1} << (value % word_bits);
  }

  constexpr void erase(Types kind) noexcept {
    const unsigned value = std::to_underlying(kind);
    words_[value / word_bits] &= ~(Word{1} << (value % word_bits));
  }

  [[nodiscard]] constexpr std::size_t count() const noexcept {
    std::size_t n = 0;
    for (const Word w : words_) n += static_cast<std::size_t>(std::popcount(w));
    return n;
  }

  [[nodiscard]] constexpr bool empty() const noexcept { return *this == KindSet{}; }

  /// Whether every member of this set is a member of `other`.
  [[nodiscard]] constexpr bool is_subset_of(const KindSet& other) const noexcept {
    return (*this & other) == *this;
  }

  /// Whether the two sets have a member in common.
  [[nodiscard]] constexpr bool intersects(const KindSet& other) const noexcept { return !(*this & other).empty(); }

  /// The kinds that are not in this set.
  [[nodiscard]] constexpr KindSet complement() const noexcept { return all() - *this; }

  [[nodiscard]] friend constexpr KindSet operator|(const KindSet& a, const KindSet& b) noexcept {
    return combine(a, b, [](Word x, Word y) { return x | y; });
  }
  [[nodiscard]] friend constexpr KindSet operator&(const KindSet& a, const KindSet& b) noexcept {
    return combine(a, b, [](Word x, Word y) { return x & y; });
  }
  /// Difference: the members of `a` that are not members of `b`.
  [[nodiscard]] friend constexpr KindSet operator-(const KindSet& a, const KindSet& b) noexcept {
    return combine(a, b, [](Word x, Word y) { return x & ~y; });
  }
  constexpr KindSet& operator|=(const KindSet& other) noexcept { return *this = *this | other; }
  constexpr KindSet& operator&=(const KindSet& other) noexcept { return *this = *this & other; }
  constexpr KindSet& operator-=(const KindSet& other) noexcept { return *this = *this - other; }

  [[nodiscard]] friend constexpr bool operator==(const KindSet&, const KindSet&) noexcept = default;

  /// Iterates the members in kind order.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Types;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Types;

    constexpr const_iterator() noexcept = default;

    [[nodiscard]] constexpr Types operator*() const noexcept { return static_cast<Types>(position_); }
    constexpr const_iterator& operator++() noexcept {
      position_ = set_->next_member(position_ + 1);
      return *this;
    }
    constexpr const_iterator operator++(int) noexcept {
      const_iterator old = *this;
      ++*this;
      return old;
    }
    [[nodiscard]] friend constexpr bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
      return a.position_ == b.position_;
    }

   private:
    friend class KindSet;
    constexpr const_iterator(const KindSet* set, std::size_t position) noexcept : set_(set), position_(position) {}

    const KindSet* set_ = nullptr;
    std::size_t position_ = end_position;
  };

  /// The first member whose value is `from` or above; none when there is
  /// none (also for `from` at or beyond 256).
  [[nodiscard]] constexpr std::optional<Types> first_from(std::size_t from) const noexcept {
    const std::size_t member = next_member(from);
    if (member >= end_position) return std::nullopt;
    return static_cast<Types>(member);
  }

  [[nodiscard]] constexpr const_iterator begin() const noexcept { return {this, next_member(0)}; }
  [[nodiscard]] constexpr const_iterator end() const noexcept { return {this, end_position}; }

 private:
  static constexpr std::size_t end_position = word_count * word_bits;

  [[nodiscard]] static constexpr Words all_kind_bits() noexcept {
    Words words{};
    for (std::size_t k = 0; k < kind_count; ++k) words[k / word_bits] |= Word{1} << (k % word_bits);
    return words;
  }

  template <typename Op>
  [[nodiscard]] static constexpr KindSet combine(const KindSet& a, const KindSet& b, Op op) noexcept {
    KindSet set;
    for (std::size_t i = 0; i < word_count; ++i) set.words_[i] = op(a.words_[i], b.words_[i]);
    return set;
  }

  /// The first member at or after bit `from`, or `end_position`.
  [[nodiscard]] constexpr std::size_t next_member(std::size_t from) const noexcept {
    for (std::size_t i = from / word_bits; i < word_count; ++i) {
      Word w = words_[i];
      if (i == from / word_bits) w &= ~Word{0} << (from % word_bits);
      if (w != 0) return i * word_bits + static_cast<std::size_t>(std::countr_zero(w));
    }
    return end_position;
  }

  Words words_{};
};

}  // namespace vorlan::sysml
