// Per-kind facts that need the class definitions (generated into
// generated/class_checks.cpp and generated/mixin_casts.cpp) behind functions
// that need none: the most derived class of a kind, its object size, and the
// conversions between an element and its mixin parts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

namespace detail {
extern const std::array<const std::type_info*, kind_count> kind_type_infos;
extern const std::array<std::uint32_t, kind_count> kind_object_sizes;
/// Byte offset of each mixin part in each kind's class; -1 where the class
/// has no such mixin.
using MixinOffsetTable = std::array<std::array<std::int16_t, mixin_count>, kind_count>;
[[nodiscard]] const MixinOffsetTable& mixin_offset_table() noexcept;
}  // namespace detail

/// The class of a kind's elements: `typeid(*element) == kind_type_info(kind)`
/// for every element. Precondition: a valid kind.
[[nodiscard]] inline const std::type_info& kind_type_info(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return *detail::kind_type_infos[std::to_underlying(kind)];
}

/// The size of an object of a kind's class (a pool's item size).
/// Precondition: a valid kind.
[[nodiscard]] inline std::size_t kind_object_size(Types kind) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  return detail::kind_object_sizes[std::to_underlying(kind)];
}

/// Where the mixin part lies in an object of the kind's class (bytes from
/// the start of the element); none when the class has no such mixin. The
/// offsets differ from class to class; code that holds an element converts
/// with `mixin_cast`, which needs no table. Precondition: a valid kind.
[[nodiscard]] inline std::optional<std::ptrdiff_t> mixin_offset(Types kind, Mixin mixin) noexcept {
  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), "Kind value out of range");
  const std::int16_t offset = detail::mixin_offset_table()[std::to_underlying(kind)][std::to_underlying(mixin)];
  if (offset < 0) return std::nullopt;
  return offset;
}

/// The mixin part M of an element; null when the element's class has no M.
template <MixinType M>
[[nodiscard]] M* mixin_cast(Element& element) noexcept {
  return detail::to_mixin(element, std::type_identity<std::remove_cv_t<M>>{});
}
template <MixinType M>
[[nodiscard]] const M* mixin_cast(const Element& element) noexcept {
  return detail::to_mixin(const_cast<Element&>(element), std::type_identity<std::remove_cv_t<M>>{});
}

/// The mixin part M of an element whose class has it; an element of
/// another class is a contract failure ("Cannot cast {} to {}": its kind, M).
/// The mixins' own operations reach their data through it.
template <MixinType M>
[[nodiscard]] M& mixin_part(Element& element) noexcept {
  M* part = mixin_cast<M>(element);
  VORLAN_POSTCONDITION_FMT(part != nullptr, "Cannot cast {} to {}", element.type_id(), class_name_v<M>);
  return *part;
}
template <MixinType M>
[[nodiscard]] const M& mixin_part(const Element& element) noexcept {
  return mixin_part<M>(const_cast<Element&>(element));
}

/// The element whose mixin part `part` is; `kind` is that element's kind
/// (a kind whose class has no M is a contract failure).
template <MixinType M>
[[nodiscard]] Element& element_of(M& part, Types kind) noexcept {
  return detail::from_mixin(part, kind);
}
template <MixinType M>
[[nodiscard]] const Element& element_of(const M& part, Types kind) noexcept {
  return detail::from_mixin(const_cast<M&>(part), kind);
}

}  // namespace vorlan::sysml
