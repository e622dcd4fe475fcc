// Static types of compiler operands: what kind of scalar an operand holds,
// how many values it may hold and, for model elements, which model type
// they have; and the three-valued conformance tests that the built-in
// argument checks use.
//
// A `TypeDescriptor` is two bytes, kind first, so that read as one
// little-endian word an integer of exactly one value is 0x0101. Type kinds
// are not value kinds: ranges are integers, every element-like value
// (elements, metaclasses, element lists) is `Element`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Type;
class Element;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

enum class TypeKind : std::uint8_t {
  Null = 0,
  Integer = 1,
  Real = 2,
  Bool = 3,
  Infinity = 4,
  String = 5,
  Element = 6,
  Complex = 7,
  Rational = 8,
};
inline constexpr std::size_t type_kind_count = 9;

/// The bounds on an operand's number of values.
enum class Multiplicity : std::uint8_t {
  Optional = 0,  ///< 0..1
  One = 1,       ///< 1..1
  Any = 2,       ///< 0..*
  Some = 3,      ///< 1..*
  Many = 4,      ///< 2..*
};
inline constexpr std::size_t multiplicity_count = 5;

/// "null", "integer", ..., "rational"; "unknown" for 9 or more.
[[nodiscard]] std::string_view type_kind_name(TypeKind kind) noexcept;

struct TypeDescriptor {
  TypeKind kind = TypeKind::Null;
  Multiplicity multiplicity = Multiplicity::Optional;

  /// The two bytes as one little-endian word (kind in the low byte).
  [[nodiscard]] constexpr std::uint16_t word() const noexcept {
    return static_cast<std::uint16_t>(static_cast<unsigned>(kind) | (static_cast<unsigned>(multiplicity) << 8u));
  }
  friend constexpr bool operator==(TypeDescriptor, TypeDescriptor) noexcept = default;
};
static_assert(sizeof(TypeDescriptor) == 2);

/// The static type of an operand: its descriptor and, for model elements,
/// the model type (null when unknown).
struct OperandType {
  TypeDescriptor descriptor;
  const Type* type = nullptr;
};

/// The expected type of a built-in's parameter or result: a descriptor, a
/// required flag and a qualified name the operand's type must specialise
/// (empty in the built-in table).
struct StaticType {
  TypeDescriptor descriptor;
  bool required = true;
  std::span<const std::string_view> qualified_name{};
};

/// 0 never conforms, 1 may conform (depends on the run-time count), 2
/// always conforms.
using ConformanceGrade = std::uint8_t;

/// The descriptor and type element of a value: complex with a zero
/// imaginary part counts as real, rational with denominator 1 as integer;
/// elements and element lists are (element, Any) with their first
/// element's type; null (null, Optional); a range (integer, One); an array
/// its first item's descriptor. An empty array (which normalised values
/// never hold) is null's.
[[nodiscard]] OperandType descriptor_of(const Value& value) noexcept;
/// `descriptor_of` with the category of the value's size: none Optional,
/// one One, more Many. The static type a constant gets.
[[nodiscard]] OperandType constant_type_of(const Value& value) noexcept;
/// A feature's first type, a type itself, null for anything else.
[[nodiscard]] const Type* type_element_of(const Element& element) noexcept;

/// The grade of the actual category against the expected one; a category
/// above 4 is a contract failure.
[[nodiscard]] ConformanceGrade multiplicity_grade(Multiplicity expected, Multiplicity actual);
[[nodiscard]] ConformanceGrade conforms_to(const OperandType& expected, const OperandType& actual);
[[nodiscard]] ConformanceGrade conforms_to_parameter(const OperandType& actual, const StaticType& parameter);
[[nodiscard]] ConformanceGrade satisfies_parameter(const OperandType& expected, const StaticType& result);
/// The value's size lies within the category and its kind (or type) fits.
[[nodiscard]] bool value_conforms(const Value& value, const OperandType& expected);
[[nodiscard]] bool count_within(const Value& value, Multiplicity category);

}  // namespace vorlan::sysml::vm

/// integer, integer?, null, [element...], [real, ...], real[].
template <>
struct fmt::formatter<vorlan::sysml::vm::TypeDescriptor> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(vorlan::sysml::vm::TypeDescriptor descriptor, fmt::format_context& ctx) const;
};
