#include "sysml.model/enum_conversions.hpp"

#include <array>
#include <cstddef>

namespace vorlan::sysml {

namespace {

template <typename E, std::size_t N>
std::optional<E> from_int(std::int64_t value, const std::array<std::string_view, N>&) noexcept {
  if (value < 0 || value >= static_cast<std::int64_t>(N)) return std::nullopt;
  return static_cast<E>(value);
}

template <typename E, std::size_t N>
std::optional<E> from_text(std::string_view text, const std::array<std::string_view, N>& names) noexcept {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <typename E, std::size_t N>
std::string_view name_of(E value, const std::array<std::string_view, N>& names) noexcept {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view();
}

constexpr std::array<std::string_view, 3> visibility_names{"private", "protected", "public"};
constexpr std::array<std::string_view, 3> direction_names{"in", "inout", "out"};
constexpr std::array<std::string_view, 2> portion_names{"timeslice", "snapshot"};
constexpr std::array<std::string_view, 2> requirement_constraint_names{"assumption", "requirement"};
constexpr std::array<std::string_view, 3> state_subaction_names{"entry", "do", "exit"};
constexpr std::array<std::string_view, 3> transition_feature_names{"trigger", "guard", "effect"};

}  // namespace

#define VORLAN_ENUM_CONVERSIONS(E, fn, names)                                                             \
  std::optional<E> fn(std::int64_t value) noexcept { return from_int<E>(value, names); }                \
  std::optional<E> fn(std::string_view text) noexcept { return from_text<E>(text, names); }             \
  std::string_view to_string(E value) noexcept { return name_of(value, names); }

VORLAN_ENUM_CONVERSIONS(VisibilityKind, visibility_kind_from, visibility_names)
VORLAN_ENUM_CONVERSIONS(FeatureDirectionKind, feature_direction_from, direction_names)
VORLAN_ENUM_CONVERSIONS(PortionKind, portion_kind_from, portion_names)
VORLAN_ENUM_CONVERSIONS(RequirementConstraintKind, requirement_constraint_kind_from, requirement_constraint_names)
VORLAN_ENUM_CONVERSIONS(StateSubactionKind, state_subaction_kind_from, state_subaction_names)
VORLAN_ENUM_CONVERSIONS(TransitionFeatureKind, transition_feature_kind_from, transition_feature_names)
#undef VORLAN_ENUM_CONVERSIONS

}  // namespace vorlan::sysml
