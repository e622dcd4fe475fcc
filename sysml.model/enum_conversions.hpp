// Checked conversions into the model's enumerations (enums.hpp) for the
// boundaries that take them from users: Python and the JSON reader hand in
// integers and texts, and a value out of range is an error, never stored.
// Texts are the enumerations' own names ("in", "inout", "out", ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sysml.model/enums.hpp"

namespace vorlan::sysml {

[[nodiscard]] std::optional<VisibilityKind> visibility_kind_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<VisibilityKind> visibility_kind_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(VisibilityKind kind) noexcept;

[[nodiscard]] std::optional<FeatureDirectionKind> feature_direction_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<FeatureDirectionKind> feature_direction_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(FeatureDirectionKind kind) noexcept;

[[nodiscard]] std::optional<PortionKind> portion_kind_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<PortionKind> portion_kind_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(PortionKind kind) noexcept;

[[nodiscard]] std::optional<RequirementConstraintKind> requirement_constraint_kind_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<RequirementConstraintKind> requirement_constraint_kind_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(RequirementConstraintKind kind) noexcept;

[[nodiscard]] std::optional<StateSubactionKind> state_subaction_kind_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<StateSubactionKind> state_subaction_kind_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(StateSubactionKind kind) noexcept;

[[nodiscard]] std::optional<TransitionFeatureKind> transition_feature_kind_from(std::int64_t value) noexcept;
[[nodiscard]] std::optional<TransitionFeatureKind> transition_feature_kind_from(std::string_view text) noexcept;
[[nodiscard]] std::string_view to_string(TransitionFeatureKind kind) noexcept;

}  // namespace vorlan::sysml
