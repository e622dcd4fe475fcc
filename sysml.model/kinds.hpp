// Element kinds: the `Types` enumeration, kind names, kind sets and what the
// metaclass table says about each kind. Everything per kind is generated from
// sysml.model/metaclasses.toml (see sysml.model/generated/); this header adds
// the lookups over the generated tables.
//
// Kind sets come in three families (sysml.model/generated/kind_sets.hpp):
// - `class_kinds::C`: the kinds whose class is C or derives from C (primary
//   bases and mixins). This is what a type test `is<C>()` asks.
// - `metamodel_kinds::M`: the kinds whose metaclass specialises M in the OMG
//   metamodel, through any generalisation. Wider than the class sets:
//   `ConstraintUsage` is a metamodel `Expression`, not a class one.
// - `kind_sets::name`: named sets that are no single closure (the Expose
//   kinds, the owning relationship kinds, ...), stored as the table lists them.
//
// All functions here are constant-time, noexcept and safe from any thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/kind_traits.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

/// The name of a kind, exactly its metaclass name ("Feature"); "unknown" for
/// a value that is no kind.
[[nodiscard]] constexpr std::string_view type_name(Types kind) noexcept {
  if (!is_valid_kind(kind)) return "unknown";
  return detail::kind_names[std::to_underlying(kind)];
}

/// The kind named `name` (exact, case-sensitive match of the metaclass name);
/// empty when no kind has that name.
[[nodiscard]] constexpr std::optional<Types> type_from_name(std::string_view name) noexcept {
  const auto& index = detail::kinds_by_name;
  const auto it = std::lower_bound(index.begin(), index.end(), name,
                                   [](const auto& entry, std::string_view key) { return entry.first < key; });
  if (it == index.end() || it->first != name) return std::nullopt;
  return it->second;
}

/// The row of the metaclass table of `kind`. Precondition: a valid kind.
[[nodiscard]] constexpr const KindTraits& kind_traits(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return detail::kind_traits_table[std::to_underlying(kind)];
}

/// Whether no element ever has this kind; false for a value that is no kind.
[[nodiscard]] constexpr bool is_abstract_kind(Types kind) noexcept { return kind_sets::abstract.contains(kind); }

/// Whether elements of this kind exist (it has a pool); false for a value
/// that is no kind.
[[nodiscard]] constexpr bool is_concrete_kind(Types kind) noexcept { return kind_sets::concrete.contains(kind); }

/// The kinds of the class of `kind` and of every class derived from it.
/// Precondition: a valid kind.
[[nodiscard]] constexpr const KindSet& class_kind_set(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return detail::class_kind_sets[std::to_underlying(kind)];
}

/// The kinds whose metaclass specialises the metaclass of `kind` (itself
/// included). Precondition: a valid kind.
[[nodiscard]] constexpr const KindSet& metamodel_kind_set(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return detail::metamodel_kind_sets[std::to_underlying(kind)];
}

/// Whether the class of `kind` has the mixin (directly, from a base class or
/// through a derived mixin); false for a value that is no kind.
[[nodiscard]] constexpr bool has_mixin(Types kind, Mixin mixin) noexcept {
  if (!is_valid_kind(kind)) return false;
  return (detail::kind_traits_table[std::to_underlying(kind)].mixins >> std::to_underlying(mixin)) & 1u;
}

/// The kinds whose class has the mixin.
[[nodiscard]] constexpr const KindSet& mixin_kind_set(Mixin mixin) noexcept {
  return detail::mixin_kind_sets[std::to_underlying(mixin)];
}

[[nodiscard]] constexpr std::string_view mixin_name(Mixin mixin) noexcept {
  return detail::mixin_names[std::to_underlying(mixin)];
}

/// The mixin that `mixin` derives from, if any.
[[nodiscard]] constexpr std::optional<Mixin> mixin_base(Mixin mixin) noexcept {
  const Mixin base = detail::mixin_bases[std::to_underlying(mixin)];
  if (base == mixin) return std::nullopt;
  return base;
}

/// "KerML::Core", "SysML::Systems", ...
[[nodiscard]] constexpr std::string_view package_name(LibraryPackageId package) noexcept {
  return detail::package_names[std::to_underlying(package)];
}

/// The kind of the placeholder element that serves `role`.
[[nodiscard]] constexpr Types placeholder_kind(PlaceholderRole role) noexcept {
  return detail::placeholder_kinds[std::to_underlying(role)];
}

/// The declared name of the placeholder element that serves `role`, e.g.
/// "<placeholder Feature>".
[[nodiscard]] constexpr std::string_view placeholder_element_name(PlaceholderRole role) noexcept {
  return detail::placeholder_element_names[std::to_underlying(role)];
}

}  // namespace vorlan::sysml
