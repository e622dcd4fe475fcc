#include "sysml.interpreter/static_type.hpp"

#include <array>
#include <cstddef>

#include "core/contract.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"

namespace vorlan::sysml::vm {

namespace {

constexpr std::array<std::string_view, type_kind_count> type_kind_names{
    "null", "integer", "real", "bool", "infinity", "string", "element", "complex", "rational"};

// Row: expected category; column: actual category.
constexpr std::array<std::array<ConformanceGrade, multiplicity_count>, multiplicity_count> multiplicity_grades{{
    {2, 2, 1, 1, 0},
    {1, 2, 1, 1, 0},
    {2, 2, 2, 2, 2},
    {1, 2, 1, 2, 2},
    {0, 0, 1, 1, 2},
}};

constexpr std::uint16_t bit(TypeKind kind) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(kind)); }

// The actual kinds each expected kind accepts when no type element decides.
constexpr std::array<std::uint16_t, type_kind_count> accepted_kinds{
    bit(TypeKind::Null),
    bit(TypeKind::Integer) | bit(TypeKind::Real) | bit(TypeKind::Infinity),
    bit(TypeKind::Integer) | bit(TypeKind::Real) | bit(TypeKind::Infinity) | bit(TypeKind::Rational),
    0x1ff,
    bit(TypeKind::Infinity),
    bit(TypeKind::String),
    bit(TypeKind::Element),
    bit(TypeKind::Integer) | bit(TypeKind::Real) | bit(TypeKind::Infinity) | bit(TypeKind::Complex) |
        bit(TypeKind::Rational),
    bit(TypeKind::Integer) | bit(TypeKind::Infinity) | bit(TypeKind::Rational),
};

bool kind_accepts(TypeKind expected, TypeKind actual) noexcept {
  const auto e = static_cast<std::size_t>(expected);
  const auto a = static_cast<unsigned>(actual);
  return e < type_kind_count && a < type_kind_count && (accepted_kinds[e] & (1u << a)) != 0;
}

struct Bounds {
  std::size_t lower;
  std::size_t upper;
};
constexpr std::array<Bounds, multiplicity_count> category_bounds{
    {{0, 1}, {1, 1}, {0, SIZE_MAX}, {1, SIZE_MAX}, {2, SIZE_MAX}}};

OperandType scalar_descriptor(const ScalarView& scalar) noexcept {
  // ScalarView has already narrowed complex and rational payloads.
  switch (scalar.kind()) {
    case ValueKind::Integer: return {{TypeKind::Integer, Multiplicity::One}};
    case ValueKind::Real: return {{TypeKind::Real, Multiplicity::One}};
    case ValueKind::Bool: return {{TypeKind::Bool, Multiplicity::One}};
    case ValueKind::Infinity: return {{TypeKind::Infinity, Multiplicity::One}};
    case ValueKind::String: return {{TypeKind::String, Multiplicity::One}};
    case ValueKind::Complex: return {{TypeKind::Complex, Multiplicity::One}};
    case ValueKind::Rational: return {{TypeKind::Rational, Multiplicity::One}};
    case ValueKind::Element:
      return {{TypeKind::Element, Multiplicity::Any}, type_element_of(*scalar.get_element())};
    case ValueKind::Metaclass: {
      const BoundMetaclass bound = scalar.get_metaclass();
      return {{TypeKind::Element, Multiplicity::Any}, bound.metaclass ? bound.metaclass.get_ptr() : nullptr};
    }
    default: return {};
  }
}

// Whether the type's qualified name ends with the segments.
bool name_ends_with(const Type& type, std::span<const std::string_view> segments) {
  return type.matches_qualified_name(segments);
}

}  // namespace

std::string_view type_kind_name(TypeKind kind) noexcept {
  const auto index = static_cast<std::size_t>(kind);
  return index < type_kind_count ? type_kind_names[index] : std::string_view("unknown");
}

const Type* type_element_of(const Element& element) noexcept {
  if (class_kinds::Feature.contains(element.type_id())) {
    auto stream = Type::HeritageStream(static_cast<const Type&>(element), Type::HeritageStream::resolve_chains |
                                                                              Type::HeritageStream::skip_visited);
    const auto first = stream.next_supertype();
    return first ? first->second : nullptr;
  }
  if (class_kinds::Type.contains(element.type_id())) return static_cast<const Type*>(&element);
  return nullptr;
}

OperandType descriptor_of(const Value& value) noexcept {
  if (const auto scalar = value.as_scalar()) return scalar_descriptor(*scalar);
  if (value.is_null()) return {};
  if (value.is_range()) return {{TypeKind::Integer, Multiplicity::One}};
  if (const auto items = value.as_array()) {
    if (items->empty()) return {};
    return scalar_descriptor(items->front().view());
  }
  if (const auto elements = value.as_elements(); elements && !elements->empty()) {
    return {{TypeKind::Element, Multiplicity::Any}, type_element_of(*elements->front())};
  }
  return {};
}

OperandType constant_type_of(const Value& value) noexcept {
  OperandType type = descriptor_of(value);
  const std::size_t size = value.size();
  type.descriptor.multiplicity = size == 0 ? Multiplicity::Optional : size == 1 ? Multiplicity::One : Multiplicity::Many;
  return type;
}

ConformanceGrade multiplicity_grade(Multiplicity expected, Multiplicity actual) {
  const auto e = static_cast<std::size_t>(expected);
  const auto a = static_cast<std::size_t>(actual);
  VORLAN_PRECONDITION(e < multiplicity_count && a < multiplicity_count);
  return multiplicity_grades[e][a];
}

ConformanceGrade conforms_to(const OperandType& expected, const OperandType& actual) {
  const ConformanceGrade grade = multiplicity_grade(expected.descriptor.multiplicity, actual.descriptor.multiplicity);
  if (grade == 0) return 0;
  if (expected.type != nullptr) {
    if (actual.type != nullptr) return actual.type->specializes(*expected.type) ? grade : 0;
    if (expected.descriptor.kind == TypeKind::Element) return 0;
  }
  return kind_accepts(expected.descriptor.kind, actual.descriptor.kind) ? grade : 0;
}

ConformanceGrade conforms_to_parameter(const OperandType& actual, const StaticType& parameter) {
  const ConformanceGrade grade =
      multiplicity_grade(parameter.descriptor.multiplicity, actual.descriptor.multiplicity);
  if (grade == 0) return 0;
  if (!parameter.qualified_name.empty() && actual.type != nullptr) {
    return actual.type->specializes(parameter.qualified_name) ? grade : 0;
  }
  return kind_accepts(parameter.descriptor.kind, actual.descriptor.kind) ? grade : 0;
}

ConformanceGrade satisfies_parameter(const OperandType& expected, const StaticType& result) {
  const ConformanceGrade grade = multiplicity_grade(expected.descriptor.multiplicity, result.descriptor.multiplicity);
  if (grade == 0) return 0;
  if (!result.qualified_name.empty() && expected.type != nullptr) {
    if (name_ends_with(*expected.type, result.qualified_name)) return grade;
    if (class_kinds::Feature.contains(expected.type->type_id())) {
      auto stream = Type::HeritageStream(*expected.type, Type::HeritageStream::resolve_chains |
                                                             Type::HeritageStream::skip_visited);
      bool any = false;
      while (const auto next = stream.next_supertype()) {
        if (next->second == nullptr || !name_ends_with(*next->second, result.qualified_name)) return 0;
        any = true;
      }
      return any ? grade : 0;
    }
    return 0;
  }
  if (result.qualified_name.empty() && expected.type != nullptr && expected.descriptor.kind == TypeKind::Element) {
    return 0;
  }
  return kind_accepts(expected.descriptor.kind, result.descriptor.kind) ? grade : 0;
}

bool count_within(const Value& value, Multiplicity category) {
  const auto index = static_cast<std::size_t>(category);
  VORLAN_PRECONDITION(index < multiplicity_count);
  const std::size_t size = value.size();
  return category_bounds[index].lower <= size && size <= category_bounds[index].upper;
}

bool value_conforms(const Value& value, const OperandType& expected) {
  if (!count_within(value, expected.descriptor.multiplicity)) return false;
  const OperandType actual = descriptor_of(value);
  if (expected.type != nullptr) {
    if (actual.type != nullptr) return actual.type->specializes(*expected.type);
    if (expected.descriptor.kind == TypeKind::Element) return false;
  }
  return kind_accepts(expected.descriptor.kind, actual.descriptor.kind);
}

}  // namespace vorlan::sysml::vm

fmt::format_context::iterator fmt::formatter<vorlan::sysml::vm::TypeDescriptor>::format(
    vorlan::sysml::vm::TypeDescriptor descriptor, fmt::format_context& ctx) const {
  using vorlan::sysml::vm::Multiplicity;
  using vorlan::sysml::vm::TypeKind;
  const std::string_view name = vorlan::sysml::vm::type_kind_name(descriptor.kind);
  std::string text;
  switch (descriptor.multiplicity) {
    case Multiplicity::Optional:
      text = descriptor.kind == TypeKind::Null ? std::string(name) : fmt::format("{}?", name);
      break;
    case Multiplicity::One: text = std::string(name); break;
    case Multiplicity::Any: text = fmt::format("[{}...]", name); break;
    case Multiplicity::Some: text = fmt::format("[{}, ...]", name); break;
    case Multiplicity::Many: text = fmt::format("{}[]", name); break;
    default: text = "unknown"; break;
  }
  return fmt::formatter<fmt::string_view>::format(fmt::string_view(text), ctx);
}
