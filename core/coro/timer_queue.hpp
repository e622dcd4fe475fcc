// One-shot timers. A timer_queue owns one thread that sleeps until the
// earliest due time and then hands the due callables to their executors.
// The thread starts with the first timer and ends after `max_waiting_time`
// without timers.
//
// A timer handle cancels its timer when cancelled or destroyed: afterwards
// the callable has either already started or never will.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"

namespace vorlan::coro {

namespace detail {
class timer_state;
class timer_queue_core;
}  // namespace detail

class timer {
 public:
  timer() noexcept = default;
  timer(timer&& other) noexcept = default;
  timer& operator=(timer&& other) noexcept;
  timer(const timer&) = delete;
  timer& operator=(const timer&) = delete;
  ~timer();

  /// Stops the timer if it has not fired; the handle is empty afterwards.
  void cancel();

  [[nodiscard]] explicit operator bool() const noexcept { return static_cast<bool>(state_); }
  [[nodiscard]] std::chrono::milliseconds get_due_time() const;
  [[nodiscard]] std::shared_ptr<executor> get_executor() const;

 private:
  friend class timer_queue;
  explicit timer(std::shared_ptr<detail::timer_state> state) noexcept : state_(std::move(state)) {}
  std::shared_ptr<detail::timer_state> state_;
};

class timer_queue {
 public:
  explicit timer_queue(std::chrono::milliseconds max_waiting_time, thread_callbacks callbacks = {},
                       std::string name = "timer_queue");
  timer_queue(const timer_queue&) = delete;
  timer_queue& operator=(const timer_queue&) = delete;
  /// Shuts down: pending timers never fire.
  ~timer_queue();

  /// Runs `callable(args...)` on `target` once, `due_time` from now. A null
  /// executor throws std::invalid_argument; a queue that was shut down throws
  /// errors::runtime_shutdown. If the executor refuses the work when the
  /// timer fires, the callable is dropped.
  template <typename F, typename... Args>
  timer make_one_shot_timer(std::chrono::milliseconds due_time, std::shared_ptr<executor> target, F&& callable,
                            Args&&... args) {
    std::move_only_function<void()> bound;
    if constexpr (sizeof...(Args) == 0) {
      bound = std::forward<F>(callable);
    } else {
      bound = [c = std::forward<F>(callable), ... a = std::forward<Args>(args)]() mutable -> decltype(auto) { return std::invoke(c, a...); };
    }
    return make_timer_impl(due_time, std::move(target), std::move(bound));
  }

  /// `co_await queue.make_delay_object(d, executor)` resumes the coroutine on
  /// `executor` once `d` has passed (errors::interrupted_task when that
  /// executor is shut down first).
  lazy_result<void> make_delay_object(std::chrono::milliseconds due_time, std::shared_ptr<executor> target);

  void shutdown();
  [[nodiscard]] bool shutdown_requested() const noexcept;
  [[nodiscard]] std::chrono::milliseconds max_worker_idle_time() const noexcept;

 private:
  timer make_timer_impl(std::chrono::milliseconds due_time, std::shared_ptr<executor> target,
                        std::move_only_function<void()> callable);
  lazy_result<void> delay_impl(std::chrono::milliseconds due_time, std::shared_ptr<executor> target);

  std::shared_ptr<detail::timer_queue_core> core_;
};

}  // namespace vorlan::coro
