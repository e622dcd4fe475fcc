// A non-owning reference to a callable, for callbacks that run only during
// the call that receives them (directory walks, upward searches, visits of
// documents and pools). It may be empty; calling an empty reference is a
// contract failure.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/contract.hpp"

namespace vorlan {

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  constexpr FunctionRef() noexcept = default;
  constexpr FunctionRef(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f) noexcept  // NOLINT(google-explicit-constructor)
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, Args... args) -> R {
          return std::invoke(*static_cast<std::add_pointer_t<std::remove_reference_t<F>>>(o),
                             std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const {
    VORLAN_PRECONDITION_MSG(call_ != nullptr, "called an empty FunctionRef");
    return call_(object_, std::forward<Args>(args)...);
  }
  [[nodiscard]] explicit operator bool() const noexcept { return call_ != nullptr; }

 private:
  void* object_ = nullptr;
  R (*call_)(void*, Args...) = nullptr;
};

}  // namespace vorlan
