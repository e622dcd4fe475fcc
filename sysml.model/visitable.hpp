// What a related-element selector hands out: an element and the visit mode
// of the walk the visit driver (sysml.model/visit.hpp) makes over it. The
// selectors themselves are generated member functions (the table's
// [[selector]] rows); this header only needs declared classes, so the class
// headers can include it.
//
// The visit mode is one 32-bit word, byte 0 lowest:
//   byte 0  traversal: 0 `visit_children`, 1 `visit_owned`, 2
//           `visit_body_relationships`, 3 `visit_body`, 4 the heritage list,
//           5 the type relationship list; above 5 nothing is visited.
//   byte 1  inherited: 0 the element only, 1 the element then its supertypes,
//           2 the supertypes only.
//   byte 2  imports: 0 none, 1 the element then what its imports reach, 2
//           what the imports reach only.
//   byte 3  import kinds: 0 every import and expose, 1 exposes only.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "sysml.model/enums.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

class Element;

namespace detail {
/// Whether the element's kind is in the set (kind tests need the class).
[[nodiscard]] bool kind_in(const Element& element, const KindSet& kinds) noexcept;
}  // namespace detail

namespace visit_mode {
inline constexpr std::uint32_t traversal(std::uint32_t mode) noexcept { return mode & 0xffu; }
inline constexpr std::uint32_t inherited(std::uint32_t mode) noexcept { return (mode >> 8) & 0xffu; }
inline constexpr std::uint32_t imports(std::uint32_t mode) noexcept { return (mode >> 16) & 0xffu; }
inline constexpr std::uint32_t import_kinds(std::uint32_t mode) noexcept { return (mode >> 24) & 0xffu; }
/// The mode of the four bytes.
inline constexpr std::uint32_t make(std::uint32_t traversal, std::uint32_t inherited = 0, std::uint32_t imports = 0,
                                    std::uint32_t import_kinds = 0) noexcept {
  return traversal | (inherited << 8) | (imports << 16) | (import_kinds << 24);
}
}  // namespace visit_mode

/// Predicates over (relationship, related element) pairs that the driver
/// applies after the kind tests. Each is a small value: a selector's filter
/// is default-constructed, a view's carries its state.
namespace filters {
/// Passes everything.
struct Always {
  [[nodiscard]] bool operator()(const Element&, const Element&) const noexcept { return true; }
};
/// The element is a feature with the end flag (declared or implied).
struct IsEnd {
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
/// The element is a feature with a direction.
struct IsDirected {
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
/// The element is a metadata feature or usage.
struct IsMetadata {
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
/// The element is a feature whose direction (the imposed one, else the
/// declared one) is `direction` or inout. A feature without a direction
/// fails.
struct WithDirection {
  FeatureDirectionKind direction = FeatureDirectionKind::In;
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
/// The element is of one of the kinds (a mixin's kinds, say, where the
/// related class alone cannot say it).
template <const KindSet& Kinds>
struct InKinds {
  [[nodiscard]] bool operator()(const Element& /*relationship*/, const Element& element) const noexcept {
    return detail::kind_in(element, Kinds);
  }
};
/// The relationship is a requirement constraint membership of the
/// assumption kind, or of the requirement kind.
struct IsAssumption {
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
struct IsRequirement {
  [[nodiscard]] bool operator()(const Element& relationship, const Element& element) const noexcept;
};
}  // namespace filters

/// An element and the walk over its related elements that a selector names.
/// `R` is the relationship class kept, `E` the related element class (both
/// const for a read-only walk); `Filter` tests each kept pair.
template <typename R, typename E, typename Filter = filters::Always>
struct Visitable {
  using relationship_type = R;
  using element_type = E;
  using filter_type = Filter;
  using owner_type = std::conditional_t<std::is_const_v<E>, const Element, Element>;

  owner_type* element = nullptr;
  std::uint32_t mode = 0;
  /// Whether implied relationships are walked (copied into the visitor).
  bool include_implied = true;
  Filter filter{};
  /// How many of the first pairs the walk keeps are left out (1 leaves out
  /// the source end of an association or connector).
  std::uint32_t skip = 0;
};

}  // namespace vorlan::sysml
