// The model's enumerations, stored in the attribute bits of the elements
// (sysml.model/metaclasses.toml, [[attribute]]), with their value order.
//
// They live in `vorlan::sysml::api`, the namespace the Python enumerations
// and every message that names an enumeration type show
// ("Cannot interpret 'In' as vorlan::sysml::api::FeatureDirectionKind" is
// cut from the type's qualified name); `vorlan::sysml` takes them over by
// using-declarations, so model code writes them unqualified.
#pragma once

#include <cstdint>

namespace vorlan::sysml {

namespace api {
/// A relationship's visibility; 3 in the stored bits means not set.
enum class VisibilityKind : std::uint8_t { Private = 0, Protected = 1, Public = 2 };
/// A feature's direction; 3 in the stored bits means none.
enum class FeatureDirectionKind : std::uint8_t { In = 0, Inout = 1, Out = 2 };
enum class PortionKind : std::uint8_t { Timeslice = 0, Snapshot = 1 };
enum class RequirementConstraintKind : std::uint8_t { Assumption = 0, Requirement = 1 };
enum class StateSubactionKind : std::uint8_t { Entry = 0, Do = 1, Exit = 2 };
enum class TransitionFeatureKind : std::uint8_t { Trigger = 0, Guard = 1, Effect = 2 };
/// The kind of a trigger invocation ("when", "at", "after").
enum class TriggerKind : std::uint8_t { When = 0, At = 1, After = 2 };
}  // namespace api

using api::FeatureDirectionKind;
using api::PortionKind;
using api::RequirementConstraintKind;
using api::StateSubactionKind;
using api::TransitionFeatureKind;
using api::TriggerKind;
using api::VisibilityKind;

}  // namespace vorlan::sysml
