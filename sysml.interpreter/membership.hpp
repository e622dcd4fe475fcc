// Membership of a scalar in a sequence value, behind the sequence built-ins
// (includes, excludes, intersection, excluding).
#pragma once

#include <optional>

#include <boost/container/small_vector.hpp>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml::vm {

/// The integer an item stands for against a range: an integer itself, an
/// infinity INT64_MAX or INT64_MIN, a real only when integral with a
/// magnitude below 2^63. Other items have none.
[[nodiscard]] std::optional<Integer> item_integer(const ScalarView& item) noexcept;

/// Whether `item` is one of the items of `sequence`: for a range, whether
/// the item's integer lies in it; otherwise whether some item, taken as a
/// scalar view, equals `item` (the sequence's item on the left).
[[nodiscard]] bool contains(const Value& sequence, const ScalarView& item) noexcept;

/// Appends each visited item that lies in a range to a destination, keeping
/// the item's own kind (a real 2.0 stays real) and the visiting order.
class RangeVisitor {
 public:
  RangeVisitor(const IntegerRange& range, boost::container::small_vector_base<Scalar>& out) noexcept
      : range_(range), out_(&out) {}
  void operator()(const ScalarView& item) const;

 private:
  IntegerRange range_;
  boost::container::small_vector_base<Scalar>* out_;
};

[[nodiscard]] inline RangeVisitor make_visitor(const IntegerRange& range,
                                               boost::container::small_vector_base<Scalar>& out) noexcept {
  return RangeVisitor(range, out);
}

}  // namespace vorlan::sysml::vm
