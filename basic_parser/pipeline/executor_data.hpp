// What an `Executor` shares: the oneTBB arena and the bookkeeping of the
// tasks in flight. Included only by the executor's own sources (the task
// graph runner, schedule runs); other layers use basic_parser/pipeline/executor.hpp.
//
// oneTBB facts this rests on
// - `task_arena(n, 0)`: n slots, none reserved for an outside thread (the
//   default reserves one, and enqueued work would then run on n - 1 threads).
// - TBB's worker threads form one process-wide pool that moves between
//   arenas; it holds `max_allowed_parallelism - 1` threads. n workers need a
//   `global_control` of at least n + 1, and the smallest live control wins,
//   so one process-wide control stands at the largest count in use.
// - A functor handed to `enqueue` must be const-callable and must not throw
//   (an escaping exception ends in TBB's release assertion).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_scheduler_observer.h>

#include "basic_parser/pipeline/executor.hpp"

namespace vorlan {

namespace detail {

/// Names the workers of one arena as they enter it ("vorlan-w3").
class WorkerNamingObserver final : public tbb::task_scheduler_observer {
 public:
  explicit WorkerNamingObserver(tbb::task_arena& arena) : tbb::task_scheduler_observer(arena) {}
  void on_scheduler_entry(bool is_worker) override;
};

/// Logs an exception that reached the executor's edge (a detached task).
void log_escaped_exception(std::string_view where, const std::exception_ptr& error) noexcept;

}  // namespace detail

class ExecutorData {
 public:
  explicit ExecutorData(std::size_t num_workers);
  ExecutorData(const ExecutorData&) = delete;
  ExecutorData& operator=(const ExecutorData&) = delete;
  /// Waits until every submitted task has finished, then leaves the arena.
  ~ExecutorData();

  [[nodiscard]] std::size_t num_workers() const noexcept { return num_workers_; }

  /// Enqueues `f` (callable as `f()`, must not throw) as one task of this
  /// executor: counted in flight until it returns, run with the calling
  /// thread marked as this executor's. `f` is destroyed before the task
  /// stops counting, so what it owns goes while the executor still lives.
  template <typename F>
  void submit(F&& f) {
    in_flight_.fetch_add(1, std::memory_order_relaxed);
    arena_.enqueue(Job<std::decay_t<F>>{this, std::forward<F>(f)});
  }

  /// Whether the calling thread is running one of this executor's tasks.
  [[nodiscard]] bool runs_current_task() const noexcept { return current() == this; }
  /// The calling thread's slot in the arena when it runs one of this
  /// executor's tasks, else 0.
  [[nodiscard]] std::size_t worker_index() const noexcept;

  /// The executor whose task the calling thread runs, or null.
  [[nodiscard]] static ExecutorData* current() noexcept;

  /// Marks the calling thread as running a task of `data` for its lifetime.
  class TaskScope {
   public:
    explicit TaskScope(ExecutorData* data) noexcept;
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

   private:
    ExecutorData* previous_;
  };

  /// Deletes `data` here, or on a thread of its own when the calling thread
  /// runs one of its tasks (the destructor waits for those tasks).
  static void destroy(ExecutorData* data) noexcept;

 private:
  template <typename F>
  struct Job {
    ExecutorData* data;
    mutable std::optional<F> function;

    void operator()() const noexcept {
      {
        TaskScope scope(data);
        try {
          (*function)();
        } catch (...) {
          detail::log_escaped_exception("executor task", std::current_exception());
        }
        function.reset();
      }
      data->finish_task();
    }
  };

  // The last call a task makes on this object.
  void finish_task() noexcept;

  std::size_t num_workers_;
  tbb::task_arena arena_;
  std::optional<detail::WorkerNamingObserver> observer_;
  // Tasks submitted and not yet finished, plus one held by the owner until
  // the destructor runs: the count reaches zero only during destruction, and
  // the task that brings it there signals `drained_` under `drain_mutex_`.
  std::atomic<std::uint64_t> in_flight_{1};
  std::mutex drain_mutex_;
  std::condition_variable drain_done_;
  bool drained_ = false;
};

}  // namespace vorlan
