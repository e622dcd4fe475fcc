// Facts about the classes of the tree by C++ type, from declarations only:
// kind sets (`kind_set_v<T>`), kinds (`type_enum_v<T>`), names, primary
// derivation, and the class a node handle over several classes points to.
// Kind tests need nothing more, so headers can test kinds of classes they
// never define.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include "basic_parser/ast/node_ref.hpp"
#include "sysml.model/generated/class_traits.hpp"
#include "sysml.model/kind_set.hpp"

namespace vorlan::sysml {

/// A class of the tree (metaclass, detail class or mixin), cv-qualified or not.
template <typename T>
concept TreeClass = requires { ClassTraits<std::remove_cv_t<T>>::role; };

template <TreeClass T>
inline constexpr ClassRole class_role_v = ClassTraits<std::remove_cv_t<T>>::role;

template <typename T>
concept MetaclassType = TreeClass<T> && class_role_v<T> == ClassRole::Metaclass;

template <typename T>
concept MixinType = TreeClass<T> && class_role_v<T> == ClassRole::Mixin;

/// The kinds whose class is T or derives from T (primary bases and mixins).
template <TreeClass T>
inline constexpr const KindSet& kind_set_v = ClassTraits<std::remove_cv_t<T>>::kinds;

/// The kind of a metaclass: `type_enum_v<Feature>` is `Types::Feature`.
template <MetaclassType T>
inline constexpr Types type_enum_v = ClassTraits<std::remove_cv_t<T>>::kind;

/// "Feature", "detail::TypeRelationship", "StepMixin".
template <TreeClass T>
inline constexpr std::string_view class_name_v = ClassTraits<std::remove_cv_t<T>>::name;

/// The class of a kind.
template <Types K>
using kind_class_t = typename KindClass<K>::type;

namespace detail {

template <typename T, typename B>
constexpr bool primary_derives() {
  if constexpr (std::is_same_v<T, B>) {
    return true;
  } else if constexpr (std::is_void_v<typename ClassTraits<T>::base>) {
    return false;
  } else {
    return primary_derives<typename ClassTraits<T>::base, B>();
  }
}

// The nearest class up the primary chain of T from which every U derives
// (Element at the latest).
template <typename T, typename... Us>
constexpr auto common_primary_base() {
  if constexpr ((primary_derives<Us, T>() && ...) || std::is_void_v<typename ClassTraits<T>::base>) {
    return std::type_identity<T>{};
  } else {
    return common_primary_base<typename ClassTraits<T>::base, Us...>();
  }
}

}  // namespace detail

/// Whether class T is B or derives from B through primary bases only (a
/// metaclass or detail class; mixins are never primary bases).
template <TreeClass T, TreeClass B>
inline constexpr bool primary_derives_v =
    !MixinType<T> && !MixinType<B> && detail::primary_derives<std::remove_cv_t<T>, std::remove_cv_t<B>>();

/// The class a handle over the classes Ts points to: the nearest common
/// class of their primary chains; `Element` as soon as one is a mixin (a
/// mixin part is reached from its element, `mixin_cast`). Const when any of
/// Ts is.
template <TreeClass... Ts>
struct CommonClass {
  using plain = typename decltype([] {
    if constexpr ((MixinType<Ts> || ...)) {
      return std::type_identity<Element>{};
    } else {
      return detail::common_primary_base<std::remove_cv_t<std::tuple_element_t<0, std::tuple<Ts...>>>,
                                         std::remove_cv_t<Ts>...>();
    }
  }())::type;
  using type = std::conditional_t<(std::is_const_v<Ts> || ...), const plain, plain>;
};
template <TreeClass... Ts>
using common_class_t = typename CommonClass<Ts...>::type;

namespace detail {

/// The element viewed as class T (Element for a mixin), after a kind test.
/// Element is the first part of every class, so this is an offset-free
/// static downcast.
template <typename T, typename E>
[[nodiscard]] constexpr auto& class_cast(E& element) noexcept {
  using Target = std::conditional_t<std::is_const_v<E>, const std::remove_cv_t<common_class_t<T>>,
                                    std::remove_cv_t<common_class_t<T>>>;
  return static_cast<Target&>(element);
}

}  // namespace detail
}  // namespace vorlan::sysml

// Node handles over model classes point to the classes' common class (doc:
// basic_parser/ast/node_ref.hpp leaves that refinement to the model).
namespace vorlan::detail {

template <sysml::MixinType M>
struct NodeRefValue<M> {
  using type = sysml::common_class_t<M>;
};
template <sysml::TreeClass T1, sysml::TreeClass T2, sysml::TreeClass... Ts>
struct NodeRefValue<T1, T2, Ts...> {
  using type = sysml::common_class_t<T1, T2, Ts...>;
};

}  // namespace vorlan::detail
