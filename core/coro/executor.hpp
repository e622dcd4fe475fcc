// Executors: where tasks and resumed coroutines run. Every executor is held
// by std::shared_ptr and accepts work through enqueue(task) and
// enqueue(span of tasks).
//
// Contract shared by every executor of this folder:
// - enqueue on an executor that was shut down throws errors::runtime_shutdown
//   and neither runs nor interrupts the task (the caller still owns what the
//   task refers to);
// - when enqueue throws, the task has not run and never will;
// - tasks accepted but not run when the executor shuts down are interrupted
//   (task::interrupt), outside every lock of the executor;
// - an exception that escapes a task is dropped by the executor (use
//   submit() to get it back through a result).
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/coro/errors.hpp"
#include "core/coro/task.hpp"

namespace vorlan::coro {

template <typename T>
class result;
template <typename T>
class result_promise;

/// Callbacks run on every thread an executor starts, with the executor's
/// name for the thread: `started` first thing on the new thread,
/// `terminated` last thing before it ends. Either may be empty.
struct thread_callbacks {
  std::function<void(std::string_view thread_name)> started;
  std::function<void(std::string_view thread_name)> terminated;
};

class executor {
 public:
  explicit executor(std::string name) : name(std::move(name)) {}
  executor(const executor&) = delete;
  executor& operator=(const executor&) = delete;
  virtual ~executor() = default;

  /// The executor's name; threads it starts carry it.
  const std::string name;

  virtual void enqueue(task t) = 0;
  /// Takes every task of the span (they are left empty) or, when it throws,
  /// none of them.
  virtual void enqueue(std::span<task> tasks) = 0;
  /// How many tasks may run at the same time (INT_MAX: unbounded).
  [[nodiscard]] virtual int max_concurrency_level() const noexcept = 0;
  [[nodiscard]] virtual bool shutdown_requested() const noexcept = 0;
  /// Stops accepting work, interrupts queued work and waits for running work
  /// to finish (except when called from one of the executor's own threads).
  /// Idempotent.
  virtual void shutdown() = 0;

  /// True for executors that run a task inside enqueue; awaiting a switch to
  /// such an executor continues on the current thread without queueing.
  [[nodiscard]] bool runs_inline() const noexcept { return runs_inline_; }

  /// Runs `callable(args...)` on this executor, fire and forget.
  template <typename F, typename... Args>
  void post(F&& callable, Args&&... args) {
    enqueue(task(bind(std::forward<F>(callable), std::forward<Args>(args)...)));
  }

  /// Runs `callable(args...)` on this executor; the result holds its value or
  /// exception. When the executor interrupts the task, the result holds
  /// errors::broken_task.
  template <typename F, typename... Args>
  auto submit(F&& callable, Args&&... args);

 protected:
  explicit executor(std::string name, bool runs_inline) : name(std::move(name)), runs_inline_(runs_inline) {}

 private:
  template <typename F, typename... Args>
  static auto bind(F&& callable, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::forward<F>(callable);
    } else {
      return [c = std::forward<F>(callable), ... a = std::forward<Args>(args)]() mutable -> decltype(auto) { return std::invoke(c, a...); };
    }
  }

  bool runs_inline_ = false;
};

/// Runs every task at once on the enqueuing thread.
class inline_executor final : public executor {
 public:
  inline_executor() : executor("inline_executor", true) {}

  void enqueue(task t) override;
  void enqueue(std::span<task> tasks) override;
  [[nodiscard]] int max_concurrency_level() const noexcept override { return INT_MAX; }
  [[nodiscard]] bool shutdown_requested() const noexcept override;
  void shutdown() override;

 private:
  std::atomic<bool> shut_down_{false};
};

}  // namespace vorlan::coro

#include "core/coro/result.hpp"

namespace vorlan::coro {

template <typename F, typename... Args>
auto executor::submit(F&& callable, Args&&... args) {
  auto bound = bind(std::forward<F>(callable), std::forward<Args>(args)...);
  using R = std::invoke_result_t<decltype(bound)&>;
  result_promise<R> promise;
  result<R> out = promise.get_result();
  // A dropped (interrupted) task destroys the promise unfulfilled, which
  // breaks the result.
  enqueue(task([p = std::make_unique<result_promise<R>>(std::move(promise)), f = std::move(bound)]() mutable {
    p->set_from_function(f);
  }));
  return out;
}

}  // namespace vorlan::coro
