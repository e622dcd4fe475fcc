// The interpreter's values: what the compiler folds, scripts hold as
// constants, the machine keeps in temporaries and built-ins take and return.
//
// `Scalar` is one item (nine alternatives), `ScalarView` its non-owning
// twin (a string is a view), `Value` a scalar or a sequence (fourteen
// alternatives: the nine scalars, null, an integer range, an array of
// scalars, two or three elements held inline). The alternative index of a
// scalar is its `ValueKind`; both element-list alternatives are `Elements`.
//
// Invariants every constructor establishes and every reader relies on:
// - a complex value never has an imaginary part equal to zero (it is a real);
// - a rational value never has denominator 1 (it is an integer);
// - an array holds at least two items and never two or three items that
//   are all elements (those are the inline element lists); no items is null,
//   one item is that item;
// - a bounded range of exactly one integer is that integer.
// Code that writes an alternative through `storage()` keeps them itself.
//
// Only strings and arrays own memory: copying any other value copies a few
// words. Values carry no synchronisation; views and spans taken from a value
// are invalid once it changes.
#pragma once

#include <array>
#include <complex>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "basic_parser/ast/node_ref.hpp"
#include "core/rational.hpp"
#include "sysml.model/integer_range.hpp"

namespace vorlan::sysml {
class Element;
class Type;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

using Integer = std::int64_t;
using Complex = std::complex<double>;
using vorlan::Rational;
using vorlan::detail::IntegerRange;
using ElementRef = NodeRef<const Element>;

/// The kind of a value. The numbering is the alternative index of `Scalar`
/// and `Value` (both element lists are `Elements`); it is not the numbering
/// of static types.
enum class ValueKind : std::uint8_t {
  Integer = 0,
  Real = 1,
  Bool = 2,
  Infinity = 3,
  String = 4,
  Element = 5,
  Metaclass = 6,
  Complex = 7,
  Rational = 8,
  Null = 9,
  Range = 10,
  Array = 11,
  Elements = 12,
};
inline constexpr std::size_t value_kind_count = 13;
inline constexpr std::size_t scalar_kind_count = 9;

inline constexpr std::array<std::string_view, value_kind_count> value_kind_names{
    "integer", "real", "bool",  "infinity", "string", "element",  "metaclass",
    "complex", "rational", "null", "range", "array", "[element]"};

/// The text name used in every message that names a kind; "unknown" for a
/// byte of 13 or more.
[[nodiscard]] constexpr std::string_view kind_name(ValueKind kind) noexcept {
  const auto index = static_cast<std::size_t>(kind);
  return index < value_kind_count ? value_kind_names[index] : std::string_view("unknown");
}

/// `*` (positive) or its negation.
struct Infinity {
  bool positive = true;
  friend constexpr bool operator==(Infinity, Infinity) noexcept = default;
};

/// A metadata feature's stand-in: the element the metadata applies to and,
/// when the standard-library cache knew it, the metaclass typing it.
struct BoundMetaclass {
  ElementRef element;
  OptionalNodeRef<const Type> metaclass;
};

/// The target of a cast that asked for any scalar.
struct AnyScalar {
  friend constexpr bool operator==(AnyScalar, AnyScalar) noexcept = default;
};

/// A failed cast: the kind that was cast and the kind (or any scalar) that
/// was asked for. Message: "Cannot cast {from} to {to}".
struct CastError {
  ValueKind from;
  std::variant<ValueKind, AnyScalar> to;
  friend bool operator==(const CastError&, const CastError&) = default;
};
[[nodiscard]] std::string to_string(const CastError& error);

/// The failure of an operation that runs in the compiler as well as in the
/// machine. Both texts are static.
struct ConstError {
  std::string_view code;
  std::string_view message;
};

template <typename T>
using CastResult = std::expected<T, CastError>;

/// The integer a real stands for: only when it equals its floor and its
/// magnitude is below 2^63 (so NaN, the infinities and -2^63 have none).
[[nodiscard]] std::optional<Integer> integral_value(double x) noexcept;

/// A signed integer of any width (not bool, not unsigned: a 64-bit unsigned
/// value above INT64_MAX has no integer value and must be converted by its
/// caller on purpose).
template <typename T>
concept SignedInteger = std::signed_integral<T> && !std::same_as<T, bool>;

namespace detail {

/// The payload of the scalar alternative K.
template <ValueKind K>
using ScalarPayload = std::variant_alternative_t<static_cast<std::size_t>(K),
                                                 std::variant<Integer, double, bool, Infinity, std::string, ElementRef,
                                                              BoundMetaclass, Complex, Rational>>;

/// The accessors shared by `Scalar`, `ScalarView` and `Value`: one predicate,
/// one throwing getter and one strict cast per scalar kind. `Derived`
/// supplies `storage()` (a variant whose first nine alternatives are the
/// scalars) and `kind()`.
template <typename Derived>
class ScalarAccess {
 public:
  [[nodiscard]] bool is_integer() const noexcept { return index() == 0; }
  [[nodiscard]] bool is_real() const noexcept { return index() == 1; }
  [[nodiscard]] bool is_bool() const noexcept { return index() == 2; }
  [[nodiscard]] bool is_infinity() const noexcept { return index() == 3; }
  [[nodiscard]] bool is_string() const noexcept { return index() == 4; }
  [[nodiscard]] bool is_element() const noexcept { return index() == 5; }
  [[nodiscard]] bool is_metaclass() const noexcept { return index() == 6; }
  [[nodiscard]] bool is_complex() const noexcept { return index() == 7; }
  [[nodiscard]] bool is_rational() const noexcept { return index() == 8; }

  /// The payload; another alternative throws std::bad_variant_access.
  [[nodiscard]] Integer get_integer() const { return std::get<0>(data()); }
  [[nodiscard]] double get_real() const { return std::get<1>(data()); }
  [[nodiscard]] bool get_bool() const { return std::get<2>(data()); }
  [[nodiscard]] Infinity get_infinity() const { return std::get<3>(data()); }
  [[nodiscard]] std::string_view get_string() const { return std::string_view(std::get<4>(data())); }
  [[nodiscard]] ElementRef get_element() const { return std::get<5>(data()); }
  [[nodiscard]] BoundMetaclass get_metaclass() const { return std::get<6>(data()); }
  [[nodiscard]] Complex get_complex() const { return std::get<7>(data()); }
  [[nodiscard]] Rational get_rational() const { return std::get<8>(data()); }

  /// Strict casts: only the cast's own alternative succeeds; otherwise the
  /// error names this value's kind and the asked-for kind.
  [[nodiscard]] CastResult<Integer> as_integer() const noexcept { return strict<0>(); }
  [[nodiscard]] CastResult<double> as_real() const noexcept { return strict<1>(); }
  [[nodiscard]] CastResult<bool> as_bool() const noexcept { return strict<2>(); }
  [[nodiscard]] CastResult<Infinity> as_infinity() const noexcept { return strict<3>(); }
  [[nodiscard]] CastResult<std::string_view> as_string() const noexcept {
    if (const auto* p = std::get_if<4>(&data())) return std::string_view(*p);
    return fail(ValueKind::String);
  }
  [[nodiscard]] CastResult<ElementRef> as_element() const noexcept { return strict<5>(); }
  [[nodiscard]] CastResult<BoundMetaclass> as_metaclass() const noexcept { return strict<6>(); }
  [[nodiscard]] CastResult<Complex> as_complex() const noexcept { return strict<7>(); }
  [[nodiscard]] CastResult<Rational> as_rational() const noexcept { return strict<8>(); }

 protected:
  [[nodiscard]] std::unexpected<CastError> fail(ValueKind to) const noexcept {
    return std::unexpected(CastError{self().kind(), to});
  }

 private:
  [[nodiscard]] const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }
  [[nodiscard]] const auto& data() const noexcept { return self().storage(); }
  [[nodiscard]] std::size_t index() const noexcept { return data().index(); }
  template <std::size_t I>
  [[nodiscard]] CastResult<ScalarPayload<static_cast<ValueKind>(I)>> strict() const noexcept {
    if (const auto* p = std::get_if<I>(&data())) return *p;
    return fail(static_cast<ValueKind>(I));
  }
};

}  // namespace detail

class Scalar;
class Value;

/// A scalar that owns nothing: a string is a view into storage owned
/// elsewhere. Trivially copyable; never outlives what it views.
class ScalarView : public detail::ScalarAccess<ScalarView> {
 public:
  using Storage = std::variant<Integer, double, bool, Infinity, std::string_view, ElementRef, BoundMetaclass,
                               Complex, Rational>;

  template <SignedInteger I>
  constexpr ScalarView(I value) noexcept : data_(std::in_place_index<0>, static_cast<Integer>(value)) {}  // NOLINT
  constexpr ScalarView(double value) noexcept : data_(std::in_place_index<1>, value) {}                     // NOLINT
  constexpr ScalarView(bool value) noexcept : data_(std::in_place_index<2>, value) {}                       // NOLINT
  constexpr ScalarView(Infinity value) noexcept : data_(std::in_place_index<3>, value) {}                   // NOLINT
  constexpr ScalarView(const char* text) noexcept : data_(std::in_place_index<4>, std::string_view(text)) {}  // NOLINT
  constexpr ScalarView(std::string_view text) noexcept : data_(std::in_place_index<4>, text) {}             // NOLINT
  constexpr ScalarView(ElementRef element) noexcept : data_(std::in_place_index<5>, element) {}             // NOLINT
  constexpr ScalarView(BoundMetaclass metaclass) noexcept : data_(std::in_place_index<6>, metaclass) {}     // NOLINT
  /// A zero imaginary part (+0 or -0, not NaN) gives the real part.
  ScalarView(Complex value) noexcept;  // NOLINT
  /// Denominator 1 gives the numerator as an integer.
  ScalarView(Rational value) noexcept;  // NOLINT
  /// Views the scalar's string; normalises complex and rational payloads.
  ScalarView(const Scalar& scalar) noexcept;  // NOLINT
  /// The view of a scalar value; a value of another kind is a contract
  /// failure (use `Value::as_scalar` to test).
  explicit ScalarView(const Value& value) noexcept;

  [[nodiscard]] ValueKind kind() const noexcept { return static_cast<ValueKind>(data_.index()); }
  [[nodiscard]] const Storage& storage() const noexcept { return data_; }

  /// Widening casts (integer, real, infinity and rational widen into one
  /// another as far as exact; complex only into complex).
  [[nodiscard]] CastResult<Integer> to_integer() const noexcept;
  [[nodiscard]] CastResult<double> to_real() const noexcept;
  [[nodiscard]] CastResult<Complex> to_complex() const noexcept;
  [[nodiscard]] CastResult<Rational> to_rational() const noexcept;

  [[nodiscard]] bool is_truthy() const noexcept;

  /// Decided by the left operand's kind: the right operand is widened to
  /// it, and operands that cannot be are unequal. Not symmetric across
  /// kinds (0.5 == 1/2, but 1/2 != 0.5).
  friend bool operator==(const ScalarView& a, const ScalarView& b) noexcept;

 private:
  Storage data_;
};

/// One item of a sequence. Owns its string.
class Scalar : public detail::ScalarAccess<Scalar> {
 public:
  using Storage = std::variant<Integer, double, bool, Infinity, std::string, ElementRef, BoundMetaclass, Complex,
                               Rational>;

  template <SignedInteger I>
  constexpr Scalar(I value) noexcept : data_(std::in_place_index<0>, static_cast<Integer>(value)) {}  // NOLINT
  constexpr Scalar(double value) noexcept : data_(std::in_place_index<1>, value) {}                     // NOLINT
  constexpr Scalar(bool value) noexcept : data_(std::in_place_index<2>, value) {}                       // NOLINT
  constexpr Scalar(Infinity value) noexcept : data_(std::in_place_index<3>, value) {}                   // NOLINT
  Scalar(const char* text) : data_(std::in_place_index<4>, text) {}                                    // NOLINT
  Scalar(std::string&& text) noexcept : data_(std::in_place_index<4>, std::move(text)) {}              // NOLINT
  constexpr Scalar(ElementRef element) noexcept : data_(std::in_place_index<5>, element) {}             // NOLINT
  constexpr Scalar(BoundMetaclass metaclass) noexcept : data_(std::in_place_index<6>, metaclass) {}     // NOLINT
  Scalar(Complex value) noexcept;                                                                      // NOLINT
  Scalar(Rational value) noexcept;                                                                     // NOLINT
  /// Copies the viewed string.
  explicit Scalar(const ScalarView& view);

  [[nodiscard]] ValueKind kind() const noexcept { return static_cast<ValueKind>(data_.index()); }
  [[nodiscard]] const Storage& storage() const& noexcept { return data_; }
  [[nodiscard]] Storage& storage() & noexcept { return data_; }
  [[nodiscard]] ScalarView view() const noexcept { return ScalarView(*this); }

  [[nodiscard]] CastResult<Integer> to_integer() const noexcept { return view().to_integer(); }
  [[nodiscard]] CastResult<double> to_real() const noexcept { return view().to_real(); }
  [[nodiscard]] CastResult<Complex> to_complex() const noexcept { return view().to_complex(); }
  [[nodiscard]] CastResult<Rational> to_rational() const noexcept { return view().to_rational(); }
  [[nodiscard]] bool is_truthy() const noexcept { return view().is_truthy(); }

  friend bool operator==(const Scalar& a, const Scalar& b) noexcept { return a.view() == b.view(); }

 private:
  Storage data_;
};

/// A scalar or a sequence. See the file comment for the invariants.
class Value : public detail::ScalarAccess<Value> {
 public:
  using ElementPair = std::array<ElementRef, 2>;
  using ElementTriple = std::array<ElementRef, 3>;
  using Storage = std::variant<Integer, double, bool, Infinity, std::string, ElementRef, BoundMetaclass, Complex,
                               Rational, std::monostate, IntegerRange, std::vector<Scalar>, ElementPair, ElementTriple>;
  static constexpr std::size_t null_index = 9;
  static constexpr std::size_t range_index = 10;
  static constexpr std::size_t array_index = 11;
  static constexpr std::size_t pair_index = 12;
  static constexpr std::size_t triple_index = 13;

  /// Null.
  constexpr Value() noexcept = default;

  template <SignedInteger I>
  constexpr Value(I value) noexcept : data_(std::in_place_index<0>, static_cast<Integer>(value)) {}  // NOLINT
  constexpr Value(double value) noexcept : data_(std::in_place_index<1>, value) {}                     // NOLINT
  constexpr Value(bool value) noexcept : data_(std::in_place_index<2>, value) {}                       // NOLINT
  constexpr Value(Infinity value) noexcept : data_(std::in_place_index<3>, value) {}                   // NOLINT
  Value(const char* text) : data_(std::in_place_index<4>, text) {}                                    // NOLINT
  Value(std::string&& text) noexcept : data_(std::in_place_index<4>, std::move(text)) {}              // NOLINT
  constexpr Value(ElementRef element) noexcept : data_(std::in_place_index<5>, element) {}             // NOLINT
  constexpr Value(BoundMetaclass metaclass) noexcept : data_(std::in_place_index<6>, metaclass) {}     // NOLINT
  Value(Complex value) noexcept;                                                                      // NOLINT
  Value(Rational value) noexcept;                                                                     // NOLINT
  /// Takes the scalar's alternative over unchanged.
  Value(Scalar&& scalar) noexcept;  // NOLINT
  Value(const Scalar& scalar);      // NOLINT
  /// Copies the viewed string; normalises as the view does.
  Value(const ScalarView& view);  // NOLINT
  /// Two or three elements, held inline, in order.
  Value(ElementRef first, ElementRef second) noexcept : data_(std::in_place_index<pair_index>, ElementPair{first, second}) {}
  Value(ElementRef first, ElementRef second, ElementRef third) noexcept
      : data_(std::in_place_index<triple_index>, ElementTriple{first, second, third}) {}
  /// A run of integers: a bounded run of exactly one integer is that
  /// integer; every other run (an empty one too) stays a range.
  explicit Value(const IntegerRange& range) noexcept;
  /// The sequence of the items, normalised: null for none, the item for
  /// one, an inline element list for two or three elements, else an array
  /// holding exactly the items.
  explicit Value(std::vector<Scalar>&& items);

  /// The same normalisation over spans: `take_sequence` moves the items
  /// out, `sequence` copies them (a view's string is copied); element
  /// references become element scalars past three.
  [[nodiscard]] static Value take_sequence(std::span<Scalar> items);
  [[nodiscard]] static Value sequence(std::span<const Scalar> items);
  [[nodiscard]] static Value sequence(std::span<const ScalarView> items);
  [[nodiscard]] static Value sequence(std::span<const ElementRef> elements);

  /// The alternative index as a kind; both element lists (and a value left
  /// valueless by a failed assignment) are `Elements`.
  [[nodiscard]] ValueKind kind() const noexcept {
    const auto index = data_.index();
    return index < pair_index ? static_cast<ValueKind>(index) : ValueKind::Elements;
  }
  [[nodiscard]] const Storage& storage() const& noexcept { return data_; }
  [[nodiscard]] Storage& storage() & noexcept { return data_; }

  [[nodiscard]] bool is_null() const noexcept { return data_.index() == null_index; }
  [[nodiscard]] bool is_range() const noexcept { return data_.index() == range_index; }
  [[nodiscard]] bool is_array() const noexcept { return data_.index() == array_index; }
  /// One of the nine scalar alternatives (a single element included).
  [[nodiscard]] bool is_scalar() const noexcept { return data_.index() < null_index; }
  /// Two or three inline elements (a single element is not a list).
  [[nodiscard]] bool is_element_list() const noexcept {
    return data_.index() == pair_index || data_.index() == triple_index;
  }
  /// The range; another alternative throws std::bad_variant_access.
  [[nodiscard]] const IntegerRange& get_range() const { return std::get<range_index>(data_); }

  /// The number of items: 1 for a scalar, 0 for null, a range's integer
  /// count (SIZE_MAX when unbounded), an array's length, 2 or 3 for the
  /// element lists.
  [[nodiscard]] std::size_t size() const noexcept;
  [[nodiscard]] bool is_truthy() const noexcept;

  /// The scalar view of a scalar; "Cannot cast {kind} to scalar value"
  /// otherwise.
  [[nodiscard]] CastResult<ScalarView> as_scalar() const noexcept;
  [[nodiscard]] CastResult<std::monostate> as_null() const noexcept;
  [[nodiscard]] CastResult<std::span<const Scalar>> as_array() const noexcept;
  /// One reference for an element, none for null, two or three for the
  /// element lists, pointing into this value; other kinds fail.
  [[nodiscard]] CastResult<std::span<const ElementRef>> as_elements() const noexcept;

  /// The widening casts of the scalar view; a non-scalar value fails as
  /// `as_scalar` does.
  [[nodiscard]] CastResult<Integer> to_integer() const noexcept;
  [[nodiscard]] CastResult<double> to_real() const noexcept;
  [[nodiscard]] CastResult<Complex> to_complex() const noexcept;
  [[nodiscard]] CastResult<Rational> to_rational() const noexcept;

  /// Decided by the left operand (see ScalarView); a range equals an array
  /// holding exactly its integers; element lists equal only the same list.
  friend bool operator==(const Value& a, const Value& b) noexcept;
  friend bool operator==(const Value& a, const ScalarView& b) noexcept;
  friend bool operator==(const ScalarView& a, const Value& b) noexcept;
  friend bool operator==(const Value& a, const Scalar& b) noexcept { return a == b.view(); }
  friend bool operator==(const Scalar& a, const Value& b) noexcept { return a.view() == b; }

 private:
  Storage data_{std::in_place_index<null_index>};
};

// Copying a value that is not a string or an array copies a few words; the
// string payload is the widest alternative.
static_assert(sizeof(Value) <= 40, "a value must stay five words");
static_assert(sizeof(Scalar) <= 40);
static_assert(std::is_trivially_copyable_v<ScalarView>);

/// The array's items, moved out (the value becomes null); for any other
/// value nothing, and the value is left as it was.
[[nodiscard]] std::vector<Scalar> take_array(Value& value) noexcept;

}  // namespace vorlan::sysml::vm
