// Internal to the class and mixin sources: the first-entry lookups they
// share (the first row of a list with given kinds, the own result parameter,
// the first supertype of some kinds, the referenced target of a reference
// subsetting). Each reads in place: no allocation, no recursion; the walks
// borrow their stream state from the per-thread cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "sysml.model/containers.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

class Element;
class Feature;
class Namespace;
class Type;

namespace detail {

/// The first row whose relationship kind is in `relationships` and whose
/// element is present and of a kind in `elements`.
[[nodiscard]] std::optional<std::size_t> first_row(const GenericRelatedElements& rows, const KindSet& relationships,
                                                   const KindSet& elements) noexcept;
/// The element of that row, or null.
[[nodiscard]] Element* first_row_element(const GenericRelatedElements& rows, const KindSet& relationships,
                                         const KindSet& elements) noexcept;

/// The own result parameter: the member of the first ReturnParameterMembership
/// of the body whose member is a feature.
[[nodiscard]] const Feature* own_result_parameter(const Namespace& owner) noexcept;

/// The first supertype the heritage stream reaches (with `options`, the
/// stream's option bits) whose kind is in `kinds`, or null.
[[nodiscard]] const Type* first_supertype(const Type& type, const KindSet& kinds, std::uint32_t options);

/// The target of the element's first reference subsetting (its last chaining
/// feature when chained) when its kind is in `kinds`, else null; the element
/// itself when it has no reference subsetting.
[[nodiscard]] const Feature* referenced_target(const Feature& element, const KindSet& kinds) noexcept;

}  // namespace detail
}  // namespace vorlan::sysml
