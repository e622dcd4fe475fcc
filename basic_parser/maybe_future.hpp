// A result that is either at hand or still on its way through a
// std::future: operations that finish small inputs on the calling thread and
// hand larger ones to the executor return one, so that the caller waits only
// when there is something to wait for.
#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>
#include <variant>

namespace vorlan {

template <typename T>
class MaybeFuture {
  using Ready = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  /// At hand (for `void`: nothing to wait for).
  MaybeFuture()
    requires std::is_void_v<T>
      : state_(std::in_place_index<0>) {}
  explicit MaybeFuture(Ready value) : state_(std::in_place_index<0>, std::move(value)) {}
  explicit MaybeFuture(std::future<T> future) : state_(std::in_place_index<1>, std::move(future)) {}

  /// Whether the result comes through a future.
  [[nodiscard]] bool is_future() const noexcept { return state_.index() == 1; }
  /// Whether `get` would return without waiting.
  [[nodiscard]] bool is_ready() const {
    if (!is_future()) return true;
    const auto& future = std::get<1>(state_);
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  /// Waits for the future, if any.
  void wait() const {
    if (is_future()) std::get<1>(state_).wait();
  }
  /// The value (waiting for the future, whose exception is rethrown). Once
  /// only when it comes through a future.
  T get() {
    if (is_future()) return std::get<1>(state_).get();
    if constexpr (!std::is_void_v<T>) return std::get<0>(state_);
  }

 private:
  std::variant<Ready, std::future<T>> state_;
};

}  // namespace vorlan
