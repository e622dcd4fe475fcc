// Checked conversions into the model's enumerations (enums.hpp) for the
// boundaries that take them from users: Python and the JSON reader hand in
// integers and texts, and a value out of range is an error (an empty
// answer), never stored. Texts are the enumerations' own names ("in",
// "inout", "out", ...), in value order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sysml.model/enums.hpp"

namespace vorlan::sysml {

/// The texts of an enumeration's values, indexed by value.
template <typename E>
struct EnumTexts;
template <>
struct EnumTexts<VisibilityKind> {
  static constexpr std::array<std::string_view, 3> names{"private", "protected", "public"};
};
template <>
struct EnumTexts<FeatureDirectionKind> {
  static constexpr std::array<std::string_view, 3> names{"in", "inout", "out"};
};
template <>
struct EnumTexts<PortionKind> {
  static constexpr std::array<std::string_view, 2> names{"timeslice", "snapshot"};
};
template <>
struct EnumTexts<RequirementConstraintKind> {
  static constexpr std::array<std::string_view, 2> names{"assumption", "requirement"};
};
template <>
struct EnumTexts<StateSubactionKind> {
  static constexpr std::array<std::string_view, 3> names{"entry", "do", "exit"};
};
template <>
struct EnumTexts<TransitionFeatureKind> {
  static constexpr std::array<std::string_view, 3> names{"trigger", "guard", "effect"};
};
template <>
struct EnumTexts<TriggerKind> {
  static constexpr std::array<std::string_view, 3> names{"when", "at", "after"};
};

/// The value of an integer, or empty when it names none.
template <typename E>
[[nodiscard]] constexpr std::optional<E> enum_from(std::int64_t value) noexcept {
  if (value < 0 || value >= static_cast<std::int64_t>(EnumTexts<E>::names.size())) return std::nullopt;
  return static_cast<E>(value);
}

/// The value of a text, or empty when it names none.
template <typename E>
[[nodiscard]] constexpr std::optional<E> enum_from(std::string_view text) noexcept {
  for (std::size_t i = 0; i < EnumTexts<E>::names.size(); ++i) {
    if (EnumTexts<E>::names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

/// The text of a value.
template <typename E>
[[nodiscard]] constexpr std::string_view enum_text(E value) noexcept {
  const auto i = static_cast<std::size_t>(value);
  return i < EnumTexts<E>::names.size() ? EnumTexts<E>::names[i] : std::string_view();
}

}  // namespace vorlan::sysml
