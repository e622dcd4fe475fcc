// Implicit specialisations: which library type or feature an element of a
// kind implicitly specialises in a role (its ImplicitSpecializationKind),
// and the fixed specialisation relation among those library elements, by
// which a caller keeps only the most specific of the supertypes it
// gathered.
//
// The (kind, role) table is generated from sysml.model/metaclasses.toml
// (sysml.stdlib/generated/); the relation is what analysis computes over
// the standard library, written by vorlan-supertype-relation
// (supertype_relation.inc).
// Everything here is a pure function over static data: no allocation, no
// locking. The fatal forms are for internal callers with values of their
// own; integers from outside (Python, JSON) go through the `_checked`
// twins, which answer empty instead.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "sysml.model/generated/types.hpp"
#include "sysml.stdlib/generated/implicit_specializations.hpp"

namespace vorlan::sysml::stdlib {

/// The implicit supertype of (kind, role); empty when the kind has none in
/// that role. A kind above 174 or a role of 74 or more is a contract
/// failure.
[[nodiscard]] std::optional<ImplicitSupertype> implicit_supertype_for(Types type,
                                                                      ImplicitSpecializationKind kind) noexcept;
/// The same for integers from outside: empty when either is out of range;
/// otherwise the answer of `implicit_supertype_for`.
[[nodiscard]] std::optional<std::optional<ImplicitSupertype>> implicit_supertype_for_checked(
    std::uint64_t type, std::uint64_t kind) noexcept;

/// The qualified-name segments of the supertype of (kind, role); empty when
/// there is none. Fatal on out-of-range arguments like
/// `implicit_supertype_for`.
[[nodiscard]] std::optional<std::span<const std::string_view>> implicit_supertype_name_for(
    Types type, ImplicitSpecializationKind kind) noexcept;

/// The qualified-name segments of a supertype ("Links", "BinaryLink");
/// empty for a value above 182.
[[nodiscard]] std::span<const std::string_view> implicit_supertype_qualified_name(ImplicitSupertype value) noexcept;
/// The segments of every supertype, in value order.
[[nodiscard]] std::span<const std::span<const std::string_view>> implicit_supertype_qualified_names() noexcept;

/// Whether library element `specific` is a proper specialisation of
/// `general` (directly or through subclassification, typing, subsetting
/// or redefinition). Irreflexive, antisymmetric and transitive; false when
/// either value is above 182.
[[nodiscard]] bool implicit_supertype_specializes(ImplicitSupertype specific, ImplicitSupertype general) noexcept;

/// The role's text name ("base", "subaction"); "unknown" for 74 or more.
[[nodiscard]] std::string_view enum_text(ImplicitSpecializationKind kind) noexcept;
/// The role of a text name, or empty.
[[nodiscard]] std::optional<ImplicitSpecializationKind> implicit_specialization_kind_from(std::string_view text) noexcept;

}  // namespace vorlan::sysml::stdlib

template <>
struct fmt::formatter<vorlan::sysml::stdlib::ImplicitSpecializationKind> : fmt::formatter<fmt::string_view> {
  auto format(vorlan::sysml::stdlib::ImplicitSpecializationKind kind, fmt::format_context& ctx) const {
    return fmt::formatter<fmt::string_view>::format(vorlan::sysml::stdlib::enum_text(kind), ctx);
  }
};

/// The qualified name ("Links::BinaryLink"); "unknown" above 182.
template <>
struct fmt::formatter<vorlan::sysml::stdlib::ImplicitSupertype> : fmt::formatter<fmt::string_view> {
  auto format(vorlan::sysml::stdlib::ImplicitSupertype value, fmt::format_context& ctx) const {
    const auto segments = vorlan::sysml::stdlib::implicit_supertype_qualified_name(value);
    if (segments.empty()) return fmt::format_to(ctx.out(), "unknown");
    return fmt::format_to(ctx.out(), "{}", fmt::join(segments, "::"));
  }
};
