// Handles to model elements beyond the plain `NodeRef`/`OptionalNodeRef` of
// the node layer (basic_parser/ast/node_ref.hpp): the kind sets of handle
// types, `TypedRef` (a handle that carries its element's kind, so filters
// and visitors test kinds without reading the element) and `ResultTyping`
// (a handle with a 3-bit tag in the low address bits, for cached result
// types). Checked casts of elements are `Element::cast` and `cast_any`.
//
// Every handle is a small value that owns nothing; the element belongs to
// its document's pools. The class set of a handle is checked once, when it
// is made from a less specific one, and never when it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "basic_parser/ast/node_ref.hpp"
#include "core/contract.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

/// The union of the classes' kind sets: the kinds a handle over Ts may hold.
template <TreeClass... Ts>
inline constexpr KindSet kind_set_of_v = (kind_set_v<Ts> | ...);

namespace detail {

// The element viewed as the common class of Us (keeping const).
template <typename... Us, typename E>
[[nodiscard]] auto* handle_cast(E* element) noexcept {
  using Target = typename vorlan::detail::NodeRefValue<Us...>::type;
  using Plain = std::remove_cv_t<Target>;
  if constexpr (std::is_const_v<E>) {
    return static_cast<const Plain*>(element);
  } else {
    return static_cast<Target*>(element);
  }
}

}  // namespace detail

/// A cached result type: a handle whose three low address bits hold a tag
/// (element storage is 8-aligned). Empty when the address part is null, so
/// a word holding only a tag is empty. The tag's meaning is the owner's (0 a
/// plain reference, 1 the other value stored so far).
template <typename T>
class ResultTyping : public vorlan::detail::OptionalAstNodeIFace<ResultTyping<T>, T> {
 public:
  using value_type = typename vorlan::detail::NodeRefValue<T>::type;
  static constexpr std::uintptr_t tag_mask = 7;

  constexpr ResultTyping() noexcept = default;
  /// The address with a tag; the tag must be below 8 and the address
  /// 8-aligned.
  [[nodiscard]] static ResultTyping make(value_type* node, unsigned tag = 0) noexcept {
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    VORLAN_PRECONDITION(tag <= tag_mask && (address & tag_mask) == 0);
    return from_raw(address | tag);
  }
  [[nodiscard]] static constexpr ResultTyping from_raw(std::uintptr_t word) noexcept {
    ResultTyping r;
    r.word_ = word;
    return r;
  }

  [[nodiscard]] constexpr std::uintptr_t raw() const noexcept { return word_; }
  /// The handle without its tag.
  [[nodiscard]] OptionalNodeRef<T> get() const noexcept {
    return OptionalNodeRef<T>(reinterpret_cast<value_type*>(word_ & ~tag_mask));
  }
  [[nodiscard]] constexpr bool has_value() const noexcept { return (word_ & ~tag_mask) != 0; }
  [[nodiscard]] constexpr unsigned tag() const noexcept { return static_cast<unsigned>(word_ & tag_mask); }
  /// {handle without tag, tag}.
  [[nodiscard]] std::pair<OptionalNodeRef<T>, unsigned> split() const noexcept { return {get(), tag()}; }

  friend constexpr bool operator==(ResultTyping, ResultTyping) noexcept = default;

 private:
  std::uintptr_t word_ = 0;
};

/// The node as the first of `Ts` whose kind set holds its kind, the
/// alternative of that index. An empty handle, or a node of none of the
/// classes, is a contract failure.
template <TreeClass... Ts>
[[nodiscard]] std::variant<NodeRef<Ts>...> to_alternative(OptionalNodeRef<Ts...> node) noexcept {
  VORLAN_POSTCONDITION(node.has_value());
  const Types kind = node->type_id();
  std::optional<std::variant<NodeRef<Ts>...>> result;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (void)((kind_set_v<std::remove_cv_t<Ts>>.contains(kind)
                ? (result.emplace(std::in_place_index<I>, detail::class_cast<Ts>(*node)), true)
                : false) ||
           ...);
  }(std::index_sequence_for<Ts...>{});
  VORLAN_POSTCONDITION_MSG(result.has_value(), "The node is of none of the handle's classes");
  return *std::move(result);
}

}  // namespace vorlan::sysml

namespace vorlan {

/// A handle that remembers its element's kind: the kind byte, then the
/// pointer. The kind equals the element's and is in `valid_subtypes`.
template <typename... Ts>
class TypedRef {
 public:
  using value_type = detail::node_ref_value_t<Ts...>;
  using as_const = TypedRef<const Ts...>;
  static constexpr sysml::KindSet valid_subtypes = sysml::kind_set_of_v<Ts...>;

  /// From a handle (the kind is read from the element).
  TypedRef(NodeRef<Ts...> node) noexcept  // NOLINT(google-explicit-constructor)
      : kind_(node->type_id()), node_(node.get()) {}
  /// From a kind read beforehand (a kind column beside a reference column).
  /// The kind must be the element's and in the set.
  TypedRef(sysml::Types kind, value_type& node) noexcept : kind_(kind), node_(&node) {
    VORLAN_PRECONDITION(valid_subtypes.has(kind) && node.type_id() == kind);
  }

  /// From a kind the caller knows to be the element's (the kind of the pool
  /// it was read from): nothing is checked and the element is not read.
  [[nodiscard]] static TypedRef unchecked(sysml::Types kind, value_type& node) noexcept {
    return TypedRef(UncheckedTag{}, kind, node);
  }

  [[nodiscard]] sysml::Types type_id() const noexcept { return kind_; }
  [[nodiscard]] value_type* get() const noexcept { return node_; }
  value_type& operator*() const noexcept { return *node_; }
  value_type* operator->() const noexcept { return node_; }
  [[nodiscard]] NodeRef<Ts...> node() const noexcept { return NodeRef<Ts...>(*node_); }

  /// The same element as a handle over Us, tested by the stored kind; a
  /// kind outside the set is a contract failure ("Invalid cast from {}!").
  template <typename... Us>
  [[nodiscard]] TypedRef<Us...> cast() const noexcept {
    VORLAN_POSTCONDITION_FMT(TypedRef<Us...>::valid_subtypes.has(kind_), "Invalid cast from {}!", kind_);
    return TypedRef<Us...>(kind_, *sysml::detail::handle_cast<Us...>(static_cast<std::conditional_t<
                                      std::is_const_v<value_type>, const sysml::Element, sysml::Element>*>(node_)));
  }

  friend bool operator==(const TypedRef& a, const TypedRef& b) noexcept { return a.node_ == b.node_; }

 private:
  struct UncheckedTag {};
  TypedRef(UncheckedTag, sysml::Types kind, value_type& node) noexcept : kind_(kind), node_(&node) {}

  sysml::Types kind_;
  value_type* node_;
};

}  // namespace vorlan
