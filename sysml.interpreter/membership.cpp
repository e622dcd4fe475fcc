#include "sysml.interpreter/membership.hpp"

#include <algorithm>
#include <limits>
#include <span>

namespace vorlan::sysml::vm {

std::optional<Integer> item_integer(const ScalarView& item) noexcept {
  const auto& s = item.storage();
  switch (item.kind()) {
    case ValueKind::Integer: return *std::get_if<0>(&s);
    case ValueKind::Infinity:
      return std::get_if<3>(&s)->positive ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
    case ValueKind::Real: return integral_value(*std::get_if<1>(&s));
    default: return std::nullopt;
  }
}

bool contains(const Value& sequence, const ScalarView& item) noexcept {
  const auto& s = sequence.storage();
  switch (s.index()) {
    case Value::range_index: {
      const auto n = item_integer(item);
      return n && std::get_if<Value::range_index>(&s)->contains(*n);
    }
    case Value::null_index: return false;
    case Value::array_index: {
      const auto& items = *std::get_if<Value::array_index>(&s);
      return std::any_of(items.begin(), items.end(), [&](const Scalar& entry) { return entry.view() == item; });
    }
    case Value::pair_index:
    case Value::triple_index: {
      const std::span<const ElementRef> elements = *sequence.as_elements();
      return std::any_of(elements.begin(), elements.end(),
                         [&](const ElementRef& element) { return ScalarView(element) == item; });
    }
    case std::variant_npos: return false;
    default: return ScalarView(sequence) == item;
  }
}

void RangeVisitor::operator()(const ScalarView& item) const {
  const auto n = item_integer(item);
  if (n && range_.contains(*n)) out_->emplace_back(item);
}

}  // namespace vorlan::sysml::vm
