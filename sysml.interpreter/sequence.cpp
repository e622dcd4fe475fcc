#include "sysml.interpreter/sequence.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>

#include <boost/container/static_vector.hpp>

namespace vorlan::sysml::vm {

static_assert(sizeof(std::size_t) == sizeof(std::uint64_t), "range sizes are counted in size_t");

namespace {

using ElementBuffer = boost::container::static_vector<ElementRef, 3>;

[[nodiscard]] bool is_unbounded_range(const Value& value) noexcept {
  return value.is_range() && !value.get_range().is_bounded();
}

[[nodiscard]] bool holds_elements(const Value& value) noexcept {
  return value.is_element() || value.is_element_list();
}

[[nodiscard]] std::unexpected<std::string_view> failure(std::string_view message) noexcept {
  return std::unexpected(message);
}

[[nodiscard]] const ElementRef* element_of(const Scalar& item) noexcept { return std::get_if<5>(&item.storage()); }
[[nodiscard]] const ElementRef* element_of(const ScalarView& item) noexcept {
  return std::get_if<5>(&item.storage());
}

// The scalar of a scalar value, its string moved out.
[[nodiscard]] Scalar take_scalar(Value& value) noexcept {
  auto& s = value.storage();
  if (auto* text = std::get_if<4>(&s)) return Scalar(std::move(*text));
  return Scalar(*value.as_scalar());  // no string: nothing is copied but a few words
}

// move_items_to, except that a scalar's string is moved too: for operands
// that are consumed.
SequenceResult consume_items_into(Value& value, std::vector<Scalar>& out) {
  if (value.is_scalar()) {
    out.push_back(take_scalar(value));
    return {};
  }
  return move_items_to(value, out);
}

template <typename Item>
SequenceResult concat_items(Value& target, std::span<const Item> items) {
  if (items.empty()) return {};
  if (is_unbounded_range(target)) return failure(sequence_messages::infinite_target);
  if (target.is_null()) {
    target = Value::sequence(items);
    return {};
  }
  if (holds_elements(target) && saturating_add(target.size(), items.size()) <= 3 &&
      std::all_of(items.begin(), items.end(), [](const Item& item) { return element_of(item) != nullptr; })) {
    const std::span<const ElementRef> own = *target.as_elements();
    ElementBuffer refs(own.begin(), own.end());
    for (const auto& item : items) refs.push_back(*element_of(item));
    target = Value::sequence(std::span<const ElementRef>(refs.data(), refs.size()));
    return {};
  }
  const auto array = make_array(target, saturating_add(target.size(), items.size()));
  if (!array) return failure(array.error());
  for (const auto& item : items) (*array)->emplace_back(Scalar(item));
  return {};
}

}  // namespace

SequenceResult append_items_to(const Value& value, std::vector<Scalar>& out) {
  const auto& s = value.storage();
  switch (s.index()) {
    case Value::null_index:
    case std::variant_npos: return {};
    case Value::range_index: {
      const auto& range = *std::get_if<Value::range_index>(&s);
      const auto count = range.size();
      if (!count) return failure(sequence_messages::unbounded_range);
      if (!may_grow(out.size(), *count)) return failure(sequence_messages::too_large);
      // first + k stays below the range's end; unsigned, so no step overflows.
      const auto first = static_cast<std::uint64_t>(range.first());
      for (std::uint64_t k = 0; k < *count; ++k) out.emplace_back(static_cast<Integer>(first + k));
      return {};
    }
    case Value::array_index: {
      const auto& items = *std::get_if<Value::array_index>(&s);
      out.insert(out.end(), items.begin(), items.end());
      return {};
    }
    case Value::pair_index:
    case Value::triple_index: {
      const std::span<const ElementRef> elements = *value.as_elements();
      for (const ElementRef& e : elements) out.emplace_back(e);
      return {};
    }
    default:
      out.emplace_back(*value.as_scalar());
      return {};
  }
}

SequenceResult move_items_to(Value& value, std::vector<Scalar>& out) {
  if (!value.is_array()) return append_items_to(value, out);
  auto& items = *std::get_if<Value::array_index>(&value.storage());
  out.insert(out.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  value = Value();
  return {};
}

std::expected<std::vector<Scalar>*, std::string_view> make_array(Value& value, std::size_t capacity) {
  // Both limits come before any reservation: the power of two is taken only
  // of a capacity known to be small.
  if (is_unbounded_range(value)) return failure(sequence_messages::unbounded_range);
  if (capacity >= max_sequence_items) return failure(sequence_messages::too_large);
  const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(capacity, 1));
  if (!value.is_array()) {
    std::vector<Scalar> items;
    items.reserve(wanted);
    if (const auto appended = append_items_to(value, items); !appended) return failure(appended.error());
    value.storage().emplace<Value::array_index>(std::move(items));
  }
  auto& items = *std::get_if<Value::array_index>(&value.storage());
  if (items.capacity() < wanted) items.reserve(wanted);
  return &items;
}

bool append_elements_inline(Value& value, std::span<const ElementRef> elements) {
  if (!value.is_null() && !holds_elements(value)) return false;
  if (saturating_add(value.size(), elements.size()) > 3) return false;
  const std::span<const ElementRef> own = *value.as_elements();
  ElementBuffer refs(own.begin(), own.end());
  refs.insert(refs.end(), elements.begin(), elements.end());
  value = Value::sequence(std::span<const ElementRef>(refs.data(), refs.size()));
  return true;
}

SequenceResult concat(Value& target, Value&& other) {
  if (target.is_null()) {
    target = std::move(other);
    return {};
  }
  if (other.size() == 0) return {};  // null, or a bounded empty range
  if (holds_elements(other) && append_elements_inline(target, *other.as_elements())) return {};
  if (is_unbounded_range(other)) return failure(sequence_messages::unbounded_range);
  const auto array = make_array(target, saturating_add(target.size(), other.size()));
  if (!array) return failure(array.error());
  return consume_items_into(other, **array);
}

SequenceResult concat(Value& target, std::span<const ScalarView> items) { return concat_items(target, items); }

SequenceResult concat(Value& target, std::span<const Scalar> items) { return concat_items(target, items); }

SequenceResult concat(Value& target, std::span<const ElementRef> elements) {
  if (elements.empty()) return {};
  if (target.is_null()) {
    target = Value::sequence(elements);
    return {};
  }
  if (append_elements_inline(target, elements)) return {};
  const auto array = make_array(target, saturating_add(target.size(), elements.size()));
  if (!array) return failure(array.error());
  for (const ElementRef& e : elements) (*array)->emplace_back(e);
  return {};
}

SequenceResult concat(Value& target, const ScalarView& item) { return concat(target, Value(item)); }

SequenceResult concat(Value& target, const Scalar& item) { return concat(target, Value(item)); }

SequenceResult concat(Value& target, Scalar&& item) { return concat(target, Value(std::move(item))); }

}  // namespace vorlan::sysml::vm
