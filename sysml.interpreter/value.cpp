#include "sysml.interpreter/value.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "core/contract.hpp"

namespace vorlan::sysml::vm {

namespace {

constexpr Integer max_integer = std::numeric_limits<Integer>::max();
constexpr Integer min_integer = std::numeric_limits<Integer>::min();

// The payload of alternative I of a variant known to hold it.
template <std::size_t I, typename Variant>
[[nodiscard]] const auto& alt(const Variant& storage) noexcept {
  return *std::get_if<I>(&storage);
}

// The normalised payload of a complex number (a zero imaginary part, +0 or
// -0 but not NaN, gives the real part) and of a rational (denominator 1
// gives the integer), in any of the three storages.
template <typename Storage>
[[nodiscard]] Storage normalised(const Complex& c) noexcept {
  if (c.imag() == 0.0) return Storage(std::in_place_index<1>, c.real());
  return Storage(std::in_place_index<7>, c);
}
template <typename Storage>
[[nodiscard]] Storage normalised(const Rational& r) noexcept {
  if (r.denominator() == 1) return Storage(std::in_place_index<0>, static_cast<Integer>(r.numerator()));
  return Storage(std::in_place_index<8>, r);
}

// The view of the scalar held in the first nine alternatives of `storage`,
// normalised as the constructors normalise.
template <typename Variant>
[[nodiscard]] ScalarView view_of(const Variant& storage) noexcept {
  switch (storage.index()) {
    case 0: return alt<0>(storage);
    case 1: return alt<1>(storage);
    case 2: return alt<2>(storage);
    case 3: return alt<3>(storage);
    case 4: return std::string_view(alt<4>(storage));
    case 5: return alt<5>(storage);
    case 6: return alt<6>(storage);
    case 7: return alt<7>(storage);
    default: return alt<8>(storage);
  }
}

// A variant whose first nine alternatives are the owning scalars, filled
// from a view (the string copied).
template <typename Variant>
[[nodiscard]] Variant owning_from(const ScalarView& view) {
  const auto& s = view.storage();
  switch (s.index()) {
    case 0: return Variant(std::in_place_index<0>, alt<0>(s));
    case 1: return Variant(std::in_place_index<1>, alt<1>(s));
    case 2: return Variant(std::in_place_index<2>, alt<2>(s));
    case 3: return Variant(std::in_place_index<3>, alt<3>(s));
    case 4: return Variant(std::in_place_index<4>, std::string(alt<4>(s)));
    case 5: return Variant(std::in_place_index<5>, alt<5>(s));
    case 6: return Variant(std::in_place_index<6>, alt<6>(s));
    case 7: return Variant(std::in_place_index<7>, alt<7>(s));
    default: return Variant(std::in_place_index<8>, alt<8>(s));
  }
}

[[nodiscard]] double rational_to_real(const Rational& r) noexcept {
  return static_cast<double>(r.numerator()) / static_cast<double>(r.denominator());
}

[[nodiscard]] Integer infinity_integer(Infinity inf) noexcept { return inf.positive ? max_integer : min_integer; }

[[nodiscard]] bool range_equals_array(const IntegerRange& range, std::span<const Scalar> items) noexcept {
  const auto size = range.size();
  if (!size || *size != items.size()) return false;
  // Item k stands for first + k; the sum stays below the range's end, and
  // is computed unsigned so that no intermediate can overflow.
  auto expected = static_cast<std::uint64_t>(range.first());
  for (const Scalar& item : items) {
    const auto n = item.to_integer();
    if (!n || *n != static_cast<Integer>(expected)) return false;
    ++expected;
  }
  return true;
}

// A sequence of items normalised into one value. `element_of` gives an
// item's element or null, `make` the scalar an item becomes.
template <typename Items, typename ElementOf, typename Make>
[[nodiscard]] Value normalise(Items items, ElementOf element_of, Make make) {
  const std::size_t n = items.size();
  if (n == 0) return Value();
  if (n == 1) return Value(make(items[0]));
  if (n <= 3) {
    std::array<const ElementRef*, 3> elements{};
    std::size_t found = 0;
    for (std::size_t i = 0; i < n; ++i) {
      elements[i] = element_of(items[i]);
      if (elements[i] != nullptr) ++found;
    }
    if (found == n) return n == 2 ? Value(*elements[0], *elements[1]) : Value(*elements[0], *elements[1], *elements[2]);
  }
  std::vector<Scalar> array;
  array.reserve(n);
  for (auto& item : items) array.push_back(make(item));
  Value value;
  value.storage().emplace<Value::array_index>(std::move(array));
  return value;
}

template <typename S>
[[nodiscard]] const ElementRef* scalar_element(const S& item) noexcept {
  return std::get_if<5>(&item.storage());
}

// A widening cast of a value's scalar view; a non-scalar value fails as
// `as_scalar` does.
template <auto cast>
[[nodiscard]] auto widened(const Value& value) noexcept -> decltype((std::declval<const ScalarView&>().*cast)()) {
  const auto view = value.as_scalar();
  if (!view) return std::unexpected(view.error());
  return ((*view).*cast)();
}

[[nodiscard]] ScalarView checked_view(const Value& value) noexcept {
  VORLAN_PRECONDITION_MSG(value.is_scalar(), "only a scalar value has a scalar view");
  return view_of(value.storage());
}

}  // namespace

std::optional<Integer> integral_value(double x) noexcept {
  // The comparison is false for NaN; -2^63 is refused with +2^63.
  if (!(std::fabs(x) < 0x1p63)) return std::nullopt;
  if (x != std::floor(x)) return std::nullopt;
  return static_cast<Integer>(x);
}

// ---------------------------------------------------------------------------
// ScalarView

ScalarView::ScalarView(Complex value) noexcept : data_(normalised<Storage>(value)) {}

ScalarView::ScalarView(Rational value) noexcept : data_(normalised<Storage>(value)) {}

ScalarView::ScalarView(const Scalar& scalar) noexcept : ScalarView(view_of(scalar.storage())) {}

ScalarView::ScalarView(const Value& value) noexcept : ScalarView(checked_view(value)) {}

CastResult<Integer> ScalarView::to_integer() const noexcept {
  switch (kind()) {
    case ValueKind::Integer: return alt<0>(data_);
    case ValueKind::Real:
      if (const auto n = integral_value(alt<1>(data_))) return *n;
      break;
    case ValueKind::Infinity: return infinity_integer(alt<3>(data_));
    default: break;
  }
  return fail(ValueKind::Integer);
}

CastResult<double> ScalarView::to_real() const noexcept {
  switch (kind()) {
    case ValueKind::Integer: return static_cast<double>(alt<0>(data_));
    case ValueKind::Real: return alt<1>(data_);
    case ValueKind::Infinity:
      return alt<3>(data_).positive ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity();
    case ValueKind::Rational: return rational_to_real(alt<8>(data_));
    default: return fail(ValueKind::Real);
  }
}

CastResult<Complex> ScalarView::to_complex() const noexcept {
  if (kind() == ValueKind::Complex) return alt<7>(data_);
  if (const auto real = to_real()) return Complex(*real, 0.0);
  return fail(ValueKind::Complex);
}

CastResult<Rational> ScalarView::to_rational() const noexcept {
  switch (kind()) {
    case ValueKind::Integer: return Rational(alt<0>(data_));
    case ValueKind::Real:
      if (const auto n = integral_value(alt<1>(data_))) return Rational(*n);
      break;
    case ValueKind::Infinity: return Rational(infinity_integer(alt<3>(data_)));
    case ValueKind::Rational: return alt<8>(data_);
    default: break;
  }
  return fail(ValueKind::Rational);
}

bool ScalarView::is_truthy() const noexcept {
  switch (kind()) {
    case ValueKind::Integer: return alt<0>(data_) != 0;
    case ValueKind::Real: return alt<1>(data_) != 0.0;  // -0 is false, NaN true
    case ValueKind::Bool: return alt<2>(data_);
    case ValueKind::String: return !alt<4>(data_).empty();
    default: return true;
  }
}

bool operator==(const ScalarView& a, const ScalarView& b) noexcept {
  const auto& x = a.data_;
  switch (a.kind()) {
    case ValueKind::Integer: {
      const Integer i = alt<0>(x);
      switch (b.kind()) {
        case ValueKind::Integer: return alt<0>(b.data_) == i;
        case ValueKind::Real: return alt<1>(b.data_) == static_cast<double>(i);
        case ValueKind::Infinity: return infinity_integer(alt<3>(b.data_)) == i;
        default: return false;
      }
    }
    case ValueKind::Real:
    case ValueKind::Infinity: {
      const auto right = b.to_real();
      return right && *right == *a.to_real();
    }
    case ValueKind::Bool: return b.is_bool() && alt<2>(b.data_) == alt<2>(x);
    case ValueKind::String: return b.is_string() && alt<4>(b.data_) == alt<4>(x);
    case ValueKind::Element: return b.is_element() && alt<5>(b.data_) == alt<5>(x);
    case ValueKind::Metaclass: return b.is_metaclass() && alt<6>(b.data_).element == alt<6>(x).element;
    case ValueKind::Complex: return b.is_complex() && alt<7>(b.data_) == alt<7>(x);
    case ValueKind::Rational: {
      const auto right = b.to_rational();
      return right && *right == alt<8>(x);
    }
    default: return false;
  }
}

// ---------------------------------------------------------------------------
// Scalar

Scalar::Scalar(Complex value) noexcept : data_(normalised<Storage>(value)) {}

Scalar::Scalar(Rational value) noexcept : data_(normalised<Storage>(value)) {}

Scalar::Scalar(const ScalarView& view) : data_(owning_from<Storage>(view)) {}

// ---------------------------------------------------------------------------
// Value

Value::Value(Complex value) noexcept : data_(normalised<Storage>(value)) {}

Value::Value(Rational value) noexcept : data_(normalised<Storage>(value)) {}

Value::Value(Scalar&& scalar) noexcept {
  auto& s = scalar.storage();
  switch (s.index()) {
    case 0: data_.emplace<0>(alt<0>(s)); break;
    case 1: data_.emplace<1>(alt<1>(s)); break;
    case 2: data_.emplace<2>(alt<2>(s)); break;
    case 3: data_.emplace<3>(alt<3>(s)); break;
    case 4: data_.emplace<4>(std::move(*std::get_if<4>(&s))); break;
    case 5: data_.emplace<5>(alt<5>(s)); break;
    case 6: data_.emplace<6>(alt<6>(s)); break;
    case 7: data_.emplace<7>(alt<7>(s)); break;
    default: data_.emplace<8>(alt<8>(s)); break;
  }
}

Value::Value(const Scalar& scalar) : Value(Scalar(scalar)) {}

Value::Value(const ScalarView& view) : data_(owning_from<Storage>(view)) {}

Value::Value(const IntegerRange& range) noexcept {
  if (range.size() == 1u) {
    data_.emplace<0>(range.first());
  } else {
    data_.emplace<range_index>(range);
  }
}

Value::Value(std::vector<Scalar>&& items) {
  const std::size_t n = items.size();
  if (n == 0) return;
  if (n == 1) {
    *this = Value(std::move(items.front()));
    return;
  }
  if (n <= 3) {
    bool all_elements = true;
    for (const Scalar& item : items) all_elements = all_elements && item.is_element();
    if (all_elements) {
      *this = Value::sequence(std::span<const Scalar>(items));
      return;
    }
  }
  data_.emplace<array_index>(std::move(items));
}

Value Value::take_sequence(std::span<Scalar> items) {
  return normalise(items, scalar_element<Scalar>, [](Scalar& item) { return std::move(item); });
}

Value Value::sequence(std::span<const Scalar> items) {
  return normalise(items, scalar_element<Scalar>, [](const Scalar& item) { return item; });
}

Value Value::sequence(std::span<const ScalarView> items) {
  return normalise(items, scalar_element<ScalarView>, [](const ScalarView& item) { return Scalar(item); });
}

Value Value::sequence(std::span<const ElementRef> elements) {
  return normalise(
      elements, [](const ElementRef& e) { return &e; }, [](const ElementRef& e) { return Scalar(e); });
}

std::size_t Value::size() const noexcept {
  switch (data_.index()) {
    case null_index:
    case std::variant_npos: return 0;  // left valueless by a failed assignment: no items
    case range_index: {
      const auto n = alt<range_index>(data_).size();
      return n ? static_cast<std::size_t>(*n) : SIZE_MAX;
    }
    case array_index: return alt<array_index>(data_).size();
    case pair_index: return 2;
    case triple_index: return 3;
    default: return 1;
  }
}

bool Value::is_truthy() const noexcept {
  switch (data_.index()) {
    case null_index:
    case std::variant_npos: return false;
    case range_index: return !alt<range_index>(data_).empty();
    case array_index:
    case pair_index:
    case triple_index: return true;
    default: return view_of(data_).is_truthy();
  }
}

CastResult<ScalarView> Value::as_scalar() const noexcept {
  if (is_scalar()) return view_of(data_);
  return std::unexpected(CastError{kind(), AnyScalar{}});
}

CastResult<std::monostate> Value::as_null() const noexcept {
  if (is_null()) return std::monostate{};
  return fail(ValueKind::Null);
}

CastResult<std::span<const Scalar>> Value::as_array() const noexcept {
  if (is_array()) return std::span<const Scalar>(alt<array_index>(data_));
  return fail(ValueKind::Array);
}

CastResult<std::span<const ElementRef>> Value::as_elements() const noexcept {
  switch (data_.index()) {
    case 5: return std::span<const ElementRef>(&alt<5>(data_), 1);
    case null_index: return std::span<const ElementRef>();
    case pair_index: return std::span<const ElementRef>(alt<pair_index>(data_));
    case triple_index: return std::span<const ElementRef>(alt<triple_index>(data_));
    default: return fail(ValueKind::Elements);
  }
}

CastResult<Integer> Value::to_integer() const noexcept { return widened<&ScalarView::to_integer>(*this); }
CastResult<double> Value::to_real() const noexcept { return widened<&ScalarView::to_real>(*this); }
CastResult<Complex> Value::to_complex() const noexcept { return widened<&ScalarView::to_complex>(*this); }
CastResult<Rational> Value::to_rational() const noexcept { return widened<&ScalarView::to_rational>(*this); }

bool operator==(const Value& a, const Value& b) noexcept {
  const auto& x = a.data_;
  const auto& y = b.data_;
  switch (x.index()) {
    case Value::null_index: return b.is_null();
    case Value::range_index:
      if (b.is_range()) return alt<Value::range_index>(x) == alt<Value::range_index>(y);
      if (b.is_array()) return range_equals_array(alt<Value::range_index>(x), alt<Value::array_index>(y));
      return false;
    case Value::array_index: {
      const auto& items = alt<Value::array_index>(x);
      if (b.is_range()) return range_equals_array(alt<Value::range_index>(y), items);
      if (!b.is_array()) return false;
      const auto& others = alt<Value::array_index>(y);
      if (items.size() != others.size()) return false;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (!(items[i] == others[i])) return false;
      }
      return true;
    }
    case Value::pair_index:
      return y.index() == Value::pair_index && alt<Value::pair_index>(x) == alt<Value::pair_index>(y);
    case Value::triple_index:
      return y.index() == Value::triple_index && alt<Value::triple_index>(x) == alt<Value::triple_index>(y);
    case std::variant_npos: return false;
    default: return b.is_scalar() && view_of(x) == view_of(y);
  }
}

bool operator==(const Value& a, const ScalarView& b) noexcept { return a.is_scalar() && view_of(a.data_) == b; }

bool operator==(const ScalarView& a, const Value& b) noexcept { return b.is_scalar() && a == view_of(b.data_); }

std::vector<Scalar> take_array(Value& value) noexcept {
  if (!value.is_array()) return {};
  std::vector<Scalar> items = std::move(*std::get_if<Value::array_index>(&value.storage()));
  value = Value();
  return items;
}

}  // namespace vorlan::sysml::vm
