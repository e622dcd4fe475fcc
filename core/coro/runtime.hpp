// The coroutine runtime: the executors a program shares, made once and shut
// down together.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/coro/executor.hpp"
#include "core/coro/executors.hpp"
#include "core/coro/timer_queue.hpp"

namespace vorlan::coro {

struct runtime_options {
  runtime_options();

  std::size_t max_cpu_threads;         // default: hardware threads
  std::chrono::milliseconds max_thread_pool_executor_waiting_time{120000};
  std::size_t max_background_threads;  // default: 4 x hardware threads (blocking work)
  std::chrono::milliseconds max_background_executor_waiting_time{120000};
  std::chrono::milliseconds max_timer_queue_waiting_time{120000};
  /// Called on every thread the runtime starts, with the runtime's name for
  /// it (the thread is already named after it; the callback may rename it).
  std::function<void(std::string_view thread_name)> thread_started_callback;
  std::function<void(std::string_view thread_name)> thread_terminated_callback;
};

class runtime {
 public:
  runtime();
  explicit runtime(const runtime_options& options);
  runtime(const runtime&) = delete;
  runtime& operator=(const runtime&) = delete;
  /// Shuts down every executor the runtime made (their queued work is
  /// interrupted) and waits for their threads.
  ~runtime();

  [[nodiscard]] std::shared_ptr<coro::inline_executor> inline_executor() const noexcept { return inline_; }
  [[nodiscard]] std::shared_ptr<coro::thread_pool_executor> thread_pool_executor() const noexcept { return pool_; }
  [[nodiscard]] std::shared_ptr<coro::background_executor> background_executor() const noexcept {
    return background_;
  }
  [[nodiscard]] std::shared_ptr<coro::timer_queue> timer_queue() const noexcept { return timers_; }

  /// A new executor with one dedicated thread, shut down with the runtime.
  std::shared_ptr<coro::worker_thread_executor> make_worker_thread_executor();
  /// A new manual executor, shut down with the runtime.
  std::shared_ptr<coro::manual_executor> make_manual_executor();

 private:
  thread_callbacks callbacks_;
  std::shared_ptr<coro::inline_executor> inline_;
  std::shared_ptr<coro::thread_pool_executor> pool_;
  std::shared_ptr<coro::background_executor> background_;
  std::shared_ptr<coro::timer_queue> timers_;
  std::mutex made_mutex_;
  std::vector<std::weak_ptr<executor>> made_;
};

}  // namespace vorlan::coro
