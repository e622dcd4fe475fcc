// Thread-backed executors and the manual executor (see executor.hpp for the
// contract every executor keeps).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "core/coro/executor.hpp"

namespace vorlan::coro {

namespace detail {
class worker_pool;
}

/// Up to `max_threads` threads share one FIFO queue. Threads start when work
/// arrives and no thread is idle, and end after `max_idle_time` without
/// work. Each thread is named after the executor (cut to the kernel's limit)
/// and runs the callbacks with that name.
class thread_pool_executor : public executor {
 public:
  thread_pool_executor(std::string name, std::size_t max_threads, std::chrono::milliseconds max_idle_time,
                       thread_callbacks callbacks = {});
  ~thread_pool_executor() override;

  void enqueue(task t) override;
  void enqueue(std::span<task> tasks) override;
  [[nodiscard]] int max_concurrency_level() const noexcept override;
  [[nodiscard]] bool shutdown_requested() const noexcept override;
  void shutdown() override;

  [[nodiscard]] std::chrono::milliseconds max_worker_idle_time() const noexcept { return max_idle_time_; }
  /// Threads alive right now (they come and go with the load).
  [[nodiscard]] std::size_t thread_count() const;

 private:
  std::chrono::milliseconds max_idle_time_;
  std::shared_ptr<detail::worker_pool> pool_;
};

/// A thread pool meant for blocking work (file reads, waits on other
/// processes), kept apart from the pool that runs coroutines.
class background_executor final : public thread_pool_executor {
 public:
  background_executor(std::size_t max_threads, std::chrono::milliseconds max_idle_time,
                      thread_callbacks callbacks = {})
      : thread_pool_executor("background_executor", max_threads, max_idle_time, std::move(callbacks)) {}
};

/// One dedicated thread that runs tasks strictly one after another, in the
/// order they were enqueued. The thread starts with the first task and lives
/// until shutdown.
class worker_thread_executor final : public executor {
 public:
  explicit worker_thread_executor(thread_callbacks callbacks = {}, std::string name = "worker_thread_executor");
  ~worker_thread_executor() override;

  void enqueue(task t) override;
  void enqueue(std::span<task> tasks) override;
  [[nodiscard]] int max_concurrency_level() const noexcept override { return 1; }
  [[nodiscard]] bool shutdown_requested() const noexcept override;
  void shutdown() override;

 private:
  std::shared_ptr<detail::worker_pool> pool_;
};

/// Queues tasks until a thread asks to run them (loop_once, loop, ...): the
/// deterministic executor for tests and single-threaded event loops. Unlike
/// the thread-backed executors, an exception thrown by a task propagates out
/// of the loop call that ran it.
class manual_executor final : public executor {
 public:
  manual_executor() : executor("manual_executor") {}
  ~manual_executor() override;

  void enqueue(task t) override;
  void enqueue(std::span<task> tasks) override;
  [[nodiscard]] int max_concurrency_level() const noexcept override;
  [[nodiscard]] bool shutdown_requested() const noexcept override;
  /// Interrupts the queued tasks and wakes every thread waiting for tasks.
  void shutdown() override;

  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool empty() const;

  /// Runs the oldest queued task, if any. Returns whether one ran.
  bool loop_once();
  /// Like loop_once, but waits up to `timeout` for a task to arrive.
  bool loop_once_for(std::chrono::milliseconds timeout);
  /// Runs queued tasks, oldest first, until `max_count` ran or none is left
  /// (tasks enqueued by those tasks count too). Returns how many ran.
  std::size_t loop(std::size_t max_count);
  /// Like loop, but waits up to `timeout` in total for tasks to arrive.
  std::size_t loop_for(std::size_t max_count, std::chrono::milliseconds timeout);

  /// Interrupts and drops every queued task; returns how many there were.
  std::size_t clear();

  /// Blocks until at least one task is queued (or shutdown).
  void wait_for_task();
  /// Waits up to `timeout`; returns whether a task is queued.
  bool wait_for_task_for(std::chrono::milliseconds timeout);
  /// Waits up to `timeout` until `count` tasks are queued; returns how many are.
  std::size_t wait_for_tasks_for(std::size_t count, std::chrono::milliseconds timeout);

 private:
  bool pop(std::unique_lock<std::mutex>& lock, std::optional<std::chrono::steady_clock::time_point> deadline,
           task& out);

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<task> queue_;
  bool stop_ = false;
};

}  // namespace vorlan::coro
