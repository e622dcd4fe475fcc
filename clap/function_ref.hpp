// A non-owning reference to a callable: a context pointer and a function.
// Cheap to copy; the callable must outlive every call.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vorlan::clap {

template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
 public:
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
  FunctionRef(F&& f) noexcept  // NOLINT(google-explicit-constructor): used like a function parameter
      : context_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* context, Args... args) -> R {
          return std::invoke(*static_cast<std::remove_reference_t<F>*>(context), std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return call_(context_, std::forward<Args>(args)...); }

 private:
  void* context_;
  R (*call_)(void*, Args...);
};

}  // namespace vorlan::clap
