// Handles to AST nodes: `NodeRef<T...>` (never null) and `OptionalNodeRef<T...>`
// (may be empty). Both are one pointer wide, own nothing and are passed by
// value; the node belongs to its document's storage.
//
// The type list names the classes the node may be. This layer does not know
// the model's kind sets: a handle over one class T points to a T; a handle
// over several classes points to their common base, which defaults to
// `BasicAstNode` (const when any class is const) and which the model layer
// refines by specialising `detail::NodeRefValue`. Kind-checked casts are the
// model's (`is<T>()`, `cast<T>()`); here conversions are by C++ type only.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <source_location>
#include <type_traits>

#include "core/contract.hpp"
#include "core/exceptions.hpp"
#include "core/hash.hpp"

namespace vorlan {

class BasicAstNode;

namespace detail {
/// The class a handle over `Ts...` dereferences to.
template <typename... Ts>
struct NodeRefValue {
  using type = std::conditional_t<(std::is_const_v<Ts> || ...), const BasicAstNode, BasicAstNode>;
};
template <typename T>
struct NodeRefValue<T> {
  using type = T;
};
template <typename... Ts>
using node_ref_value_t = typename NodeRefValue<Ts...>::type;
}  // namespace detail

template <typename... Ts>
class OptionalNodeRef;

/// A non-null pointer to a node of one of the classes `Ts...`.
template <typename... Ts>
class NodeRef {
  static_assert(sizeof...(Ts) > 0, "a node handle names at least one class");

 public:
  using value_type = detail::node_ref_value_t<Ts...>;
  /// The handle that gives only const access.
  using as_const = NodeRef<const Ts...>;

  constexpr explicit NodeRef(value_type& node) noexcept : node_(&node) {}
  /// A null pointer is a contract failure.
  static NodeRef from_ptr(value_type* node) noexcept {
    VORLAN_PRECONDITION(node != nullptr);
    return NodeRef(*node);
  }
  /// A handle to a more derived class, or to the mutable form, converts.
  template <typename... Us>
    requires(!std::is_same_v<NodeRef<Us...>, NodeRef> &&
             std::is_convertible_v<detail::node_ref_value_t<Us...>*, value_type*>)
  constexpr NodeRef(NodeRef<Us...> other) noexcept  // NOLINT(google-explicit-constructor)
      : node_(other.get()) {}
  /// Takes the node of a non-empty optional handle without any check of its
  /// class: callers use it right after a kind test of their own. An empty
  /// handle is a contract failure.
  template <typename... Us>
  [[nodiscard]] static NodeRef unchecked_from(OptionalNodeRef<Us...> node) noexcept {
    VORLAN_PRECONDITION(node.has_value());
    return NodeRef(*static_cast<value_type*>(node.get_ptr()));
  }

  [[nodiscard]] constexpr value_type* get() const noexcept { return node_; }
  constexpr value_type& operator*() const noexcept { return *node_; }
  constexpr value_type* operator->() const noexcept { return node_; }

  friend constexpr bool operator==(NodeRef a, NodeRef b) noexcept { return a.node_ == b.node_; }
  friend constexpr std::strong_ordering operator<=>(NodeRef a, NodeRef b) noexcept {
    return std::compare_three_way{}(a.node_, b.node_);
  }
  /// Identity hash (mx3 of the address), for Boost.Unordered.
  friend std::size_t hash_value(NodeRef ref) noexcept {
    return static_cast<std::size_t>(detail::mx3_mix_pointer(ref.node_));
  }

 private:
  value_type* node_;
};

namespace detail {

/// The shared access of every nullable node handle. `Derived` supplies
/// `has_value()` and `get()`, which yields the plain optional reference (an
/// object with `has_value()` and `get_ptr()`); this interface derives the
/// dereferencing operations from them. Dereferencing an empty handle is a
/// contract failure, except `value_or_throw`, which throws.
template <typename Derived, typename... Subtypes>
class OptionalAstNodeIFace {
 public:
  using value_type = node_ref_value_t<Subtypes...>;

  /// The node; an empty handle is a contract failure.
  value_type& operator*() const noexcept {
    VORLAN_POSTCONDITION(self().get().has_value());
    return *static_cast<value_type*>(self().get().get_ptr());
  }
  value_type* operator->() const noexcept { return std::addressof(**this); }
  /// The node as a non-null handle; an empty handle is a contract failure.
  [[nodiscard]] NodeRef<Subtypes...> value() const noexcept {
    VORLAN_POSTCONDITION(self().has_value());
    return NodeRef<Subtypes...>(*static_cast<value_type*>(self().get().get_ptr()));
  }
  /// The node as a non-null handle; an empty handle throws
  /// ExceptionWithSource<BadOptionalAccess> (empty message) located here.
  [[nodiscard]] NodeRef<Subtypes...> value_or_throw(
      const std::source_location& location = std::source_location::current()) const {
    if (!self().has_value()) throw_bad_optional_access_with_source(std::string_view(), location);
    return NodeRef<Subtypes...>(*static_cast<value_type*>(self().get().get_ptr()));
  }

 private:
  [[nodiscard]] const Derived& self() const noexcept { return static_cast<const Derived&>(*this); }
};

}  // namespace detail

/// A pointer to a node of one of the classes `Ts...`, or empty.
template <typename... Ts>
class OptionalNodeRef : public detail::OptionalAstNodeIFace<OptionalNodeRef<Ts...>, Ts...> {
  static_assert(sizeof...(Ts) > 0, "a node handle names at least one class");

 public:
  using value_type = detail::node_ref_value_t<Ts...>;
  using as_const = OptionalNodeRef<const Ts...>;

  constexpr OptionalNodeRef() noexcept = default;
  constexpr OptionalNodeRef(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  /// Null gives the empty handle.
  constexpr explicit OptionalNodeRef(value_type* node) noexcept : node_(node) {}
  template <typename... Us>
    requires std::is_convertible_v<detail::node_ref_value_t<Us...>*, value_type*>
  constexpr OptionalNodeRef(NodeRef<Us...> node) noexcept  // NOLINT(google-explicit-constructor)
      : node_(node.get()) {}
  template <typename... Us>
    requires(!std::is_same_v<OptionalNodeRef<Us...>, OptionalNodeRef> &&
             std::is_convertible_v<detail::node_ref_value_t<Us...>*, value_type*>)
  constexpr OptionalNodeRef(OptionalNodeRef<Us...> other) noexcept  // NOLINT(google-explicit-constructor)
      : node_(other.get_ptr()) {}

  [[nodiscard]] constexpr bool has_value() const noexcept { return node_ != nullptr; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  [[nodiscard]] constexpr bool is_none() const noexcept { return node_ == nullptr; }
  /// The plain optional reference (this handle itself).
  [[nodiscard]] constexpr const OptionalNodeRef& get() const noexcept { return *this; }
  /// The pointer, null when empty.
  [[nodiscard]] constexpr value_type* get_ptr() const noexcept { return node_; }
  /// The node; an empty handle is a contract failure.
  [[nodiscard]] value_type& unwrap() const noexcept {
    VORLAN_POSTCONDITION(this->has_value());
    return *node_;
  }

  friend constexpr bool operator==(OptionalNodeRef a, OptionalNodeRef b) noexcept { return a.node_ == b.node_; }
  friend constexpr bool operator==(OptionalNodeRef a, const value_type* b) noexcept { return a.node_ == b; }
  friend std::size_t hash_value(OptionalNodeRef ref) noexcept {
    return static_cast<std::size_t>(detail::mx3_mix_pointer(ref.node_));
  }

 private:
  value_type* node_ = nullptr;
};

}  // namespace vorlan

template <typename... Ts>
struct std::hash<vorlan::NodeRef<Ts...>> {
  using is_avalanching = std::true_type;
  std::size_t operator()(vorlan::NodeRef<Ts...> ref) const noexcept { return hash_value(ref); }
};
