// Values as sequences, and concatenation in place.
//
// A value stands for a sequence: null for none, a scalar for itself, a range
// for its integers, an array for its items, an element list for its two or
// three elements. `concat` appends to a target value; short results stay
// compact (null, one scalar, up to three elements inline, a run of integers
// as a range), and only when something has to be appended to them do they
// become an array, whose capacity grows in powers of two.
//
// Failures are results with one of three static messages; no operation
// throws except for lack of memory. Every limit is checked before memory is
// reserved: a concatenation that would expand an unbounded range, or reach
// `max_sequence_items`, fails without allocating and leaves its target as it
// was.
#pragma once

#include <cstddef>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm {

/// No array built by expansion or concatenation reaches this many items
/// (2^24: 640 MiB of scalars). Far below what memory allows, it keeps a
/// model such as `(1..100000000, 0)` from making one evaluation allocate
/// gigabytes.
inline constexpr std::size_t max_sequence_items = std::size_t{1} << 24;

namespace sequence_messages {
inline constexpr std::string_view infinite_target = "Cannot concatenate to an infinite range";
inline constexpr std::string_view unbounded_range = "Trying to concat unbounded range";
inline constexpr std::string_view too_large = "Not enough memory for the array - too large";
}  // namespace sequence_messages

using SequenceResult = std::expected<void, std::string_view>;

/// a + b, saturated at SIZE_MAX.
[[nodiscard]] constexpr std::size_t saturating_add(std::size_t a, std::size_t b) noexcept {
  return b > SIZE_MAX - a ? SIZE_MAX : a + b;
}

/// Whether a sequence of `current` items may grow by `added`: false when it
/// would reach `max_sequence_items`.
[[nodiscard]] constexpr bool may_grow(std::size_t current, std::size_t added) noexcept {
  return saturating_add(current, added) < max_sequence_items;
}

/// Appends copies of the value's items to `out`: a scalar as its view's
/// scalar, the integers of a bounded range in order, an array's items, an
/// element list's elements. An unbounded range fails with "Trying to concat
/// unbounded range"; a range that would make `out` reach
/// `max_sequence_items` fails with "Not enough memory for the array - too
/// large". Nothing is appended on failure.
SequenceResult append_items_to(const Value& value, std::vector<Scalar>& out);

/// As `append_items_to`; an array's items are moved and the value becomes
/// null.
SequenceResult move_items_to(Value& value, std::vector<Scalar>& out);

/// Turns the value into an array (its items expanded) with room for at
/// least `capacity` items, rounded up to a power of two, and returns the
/// array. Fails, leaving the value unchanged and reserving nothing, when the
/// value is an unbounded range or `capacity` reaches `max_sequence_items`.
std::expected<std::vector<Scalar>*, std::string_view> make_array(Value& value, std::size_t capacity);

/// Keeps a short element sequence inline: when the value is null, an element
/// or an element list and at most three references result, the value
/// becomes them (its own first) and the result is true; otherwise nothing
/// changes.
bool append_elements_inline(Value& value, std::span<const ElementRef> elements);

/// Appends the items of `other` to `target` (`other` is consumed: an array
/// operand is left null). A null target takes `other` over unchanged, also
/// an unbounded range. An unbounded range to be expanded fails with "Trying
/// to concat unbounded range".
SequenceResult concat(Value& target, Value&& other);
/// Appends the items (which must not point into `target`); an unbounded
/// target fails with "Cannot concatenate to
/// an infinite range".
SequenceResult concat(Value& target, std::span<const ScalarView> items);
SequenceResult concat(Value& target, std::span<const Scalar> items);
SequenceResult concat(Value& target, std::span<const ElementRef> elements);
/// One item, as a value.
SequenceResult concat(Value& target, const ScalarView& item);
SequenceResult concat(Value& target, const Scalar& item);
SequenceResult concat(Value& target, Scalar&& item);

}  // namespace vorlan::sysml::vm
