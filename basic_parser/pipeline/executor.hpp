// The executor: one pool of worker threads on which everything the build does
// in parallel runs (schedules, loading, the collector, asynchronous graph
// updates). An `Executor` is a shared handle to an `ExecutorData`, which owns
// a oneTBB task arena of exactly `num_workers` worker slots.
//
// Services
// - `run(Schedule)`: runs a schedule's task graph (basic_parser/pipeline/pipeline.hpp
//   has the types; the result arrives through a future).
// - `run(IOSchedule)`: loads an IO schedule's files and sources into text
//   documents (basic_parser/io/io_schedule.hpp).
// - `post`: a detached task. An exception escaping it is caught and logged.
// - `async`: a task whose result or exception arrives through a std::future.
// - `for_each_index`: a parallel loop over [0, n) with a completion step;
//   with one worker the indices run in order.
// - `run_isolated`: a body that spawns children through a `Runtime` and joins
//   them; while it joins, its worker runs only those children.
// - `TaskLatch::wait`: a wait that suspends a worker's task instead of
//   blocking the worker.
//
// Threads and lifetime
// - Tasks hold no owning handle to the executor. Destroying the last
//   `Executor` waits until every submitted task has finished; when that last
//   handle goes on one of the executor's own workers, the teardown moves to a
//   thread of its own (a worker cannot wait for itself).
// - Work that a waiter depends on is spawned as a `Runtime` child, never
//   posted: a worker inside a nested wait takes no posted task, and a worker
//   that waits while holding a document lock must not pick up another
//   schedule's task for that document (it would deadlock on its own lock).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basic_parser/ast/text_document_fwd.hpp"
#include "core/function_ref.hpp"

namespace vorlan {

class ExecutorData;
class Schedule;
struct ExecutionResult;
class IOSchedule;

/// What a run of an `IOSchedule` gives back: the schedule, emptied for
/// reuse, and one text document per entry, in entry order.
using IOScheduleResult = std::pair<IOSchedule, std::vector<shared_text_document_t>>;

/// One unit of work handed to the executor: move-only, called once.
using TaskFunction = std::move_only_function<void()>;

namespace detail {
class RuntimeState;
}

/// The children of a runtime task (`Executor::run_isolated`). Children are
/// spawned into the running worker's own task pool, from which idle workers of
/// the same executor steal; the join runs children on the joining worker
/// until all have ended.
class Runtime {
 public:
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Starts `task` as a child. An exception it throws is kept (the first one
  /// wins) and rethrown by `join`; it never stops the other children.
  void spawn(TaskFunction task);
  /// Waits for every child spawned so far, then rethrows the first exception
  /// a child threw (once; later joins do not throw it again).
  void join();
  /// The executor the children run on.
  [[nodiscard]] ExecutorData& executor_data() const noexcept;

 private:
  friend class detail::RuntimeState;
  explicit Runtime(detail::RuntimeState& state) noexcept : state_(&state) {}
  detail::RuntimeState* state_;
};

/// A counter that tasks wait on until it reaches zero. The waiting scheme
/// suits workers: a task of a vorlan executor that waits is suspended, its
/// worker runs other tasks meanwhile, and the task is resumed (possibly on
/// another worker of the same executor) when the count reaches zero. Any other
/// thread blocks. Never wait while holding a lock: the worker runs unrelated
/// tasks in the meantime. A task's worker index may differ after a wait.
class TaskLatch {
 public:
  explicit TaskLatch(std::ptrdiff_t count = 0) noexcept : count_(count) {}
  TaskLatch(const TaskLatch&) = delete;
  TaskLatch& operator=(const TaskLatch&) = delete;
  /// Waiters must be gone: destroying a latch that a task still waits on is
  /// a contract failure.
  ~TaskLatch();

  /// Raises the count.
  void add(std::ptrdiff_t n = 1);
  /// Lowers the count; at zero every waiter is released. Lowering below zero
  /// is a contract failure.
  void count_down(std::ptrdiff_t n = 1);
  [[nodiscard]] bool ready() const;
  /// The current count.
  [[nodiscard]] std::ptrdiff_t count() const;
  /// Returns once the count is zero (at once when it already is).
  void wait();

 private:
  mutable std::mutex mutex_;
  std::condition_variable blocked_;
  std::ptrdiff_t count_;
  /// Suspended tasks (oneTBB suspend points, opaque here).
  std::vector<void*> suspended_;
};

/// A result at hand or a future to wait on: operations that finish small
/// inputs on the calling thread and hand larger ones to the executor return
/// one, so that the caller waits only when there is something to wait for.
/// For `void`, the empty form is "nothing to wait for".
template <typename T>
class MaybeFuture {
  using Ready = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  /// Nothing to wait for (for a value type: a value-initialised value).
  MaybeFuture() = default;
  /// A value at hand.
  explicit MaybeFuture(Ready value)
    requires(!std::is_void_v<T>)
      : value_(std::move(value)) {}
  explicit MaybeFuture(std::future<T> future) noexcept : future_(std::move(future)) {}

  /// Whether there is a future to wait on (no longer after `get`).
  [[nodiscard]] bool has_future() const noexcept { return future_.valid(); }
  explicit operator bool() const noexcept { return has_future(); }
  /// Whether `get` would return without waiting.
  [[nodiscard]] bool is_ready() const {
    return !future_.valid() || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  /// Waits for the future; returns at once when there is none.
  void wait() const {
    if (future_.valid()) future_.wait();
  }
  /// The result: the future's (waiting for it, rethrowing its exception),
  /// else the value at hand.
  T get() {
    if (future_.valid()) return future_.get();
    if constexpr (!std::is_void_v<T>) return value_;
  }
  /// The future (invalid when there is none).
  [[nodiscard]] std::future<T>& future() noexcept { return future_; }

 private:
  std::future<T> future_;
  [[no_unique_address]] Ready value_{};
};

/// A shared handle to a pool of worker threads.
class Executor {
 public:
  /// As many workers as the machine has hardware threads (one when unknown).
  Executor();
  /// `num_workers` workers; 0 gives one, and more than `max_workers` give
  /// `max_workers` (TBB counts threads in an int, and more threads than
  /// that would only take turns on the cores).
  explicit Executor(std::size_t num_workers);
  static constexpr std::size_t max_workers = 1024;

  struct Helper {
    /// The failed loads of an IO schedule run, one "{location}: {message}"
    /// line each after "IOSchedule failed:".
    struct IOError : std::runtime_error {
      explicit IOError(const std::string& message) : std::runtime_error(message) {}
    };
  };

  [[nodiscard]] std::size_t num_workers() const noexcept;
  [[nodiscard]] ExecutorData& data() const noexcept { return *data_; }

  /// Runs a schedule (basic_parser/pipeline/pipeline.hpp). Returns at once; the result,
  /// with the schedule handed back, arrives through the future, which is
  /// always satisfied (never a broken promise).
  std::future<ExecutionResult> run(Schedule schedule, std::stop_token stop = {}) const;

  /// Loads every entry of `schedule` on the workers (in entry order with one
  /// worker), each URL once, into documents opened in the schedule's store or
  /// made standalone. Returns at once. The future gives the schedule back,
  /// emptied for reuse, with one document per entry; when loads failed it
  /// raises `Helper::IOError` listing all of them (the schedule is then
  /// dropped), after the other loads have reached the completion callback. A
  /// stop request makes the run start no further load; it still delivers the
  /// schedule, with the documents not loaded left empty.
  std::future<IOScheduleResult> run(IOSchedule schedule, std::stop_token stop = {}) const;

  /// Runs `task` on a worker, detached. An exception escaping it is caught and
  /// logged to spdlog's default logger.
  void post(TaskFunction task) const;

  /// Runs `f` on a worker; its value or exception arrives through the future.
  template <typename F>
  [[nodiscard]] auto async(F&& f) const -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
    using R = std::invoke_result_t<std::decay_t<F>&>;
    std::promise<R> promise;
    auto future = promise.get_future();
    post([promise = std::move(promise), fn = std::forward<F>(f)]() mutable {
      try {
        if constexpr (std::is_void_v<R>) {
          fn();
          promise.set_value();
        } else {
          promise.set_value(fn());
        }
      } catch (...) {
        promise.set_exception(std::current_exception());
      }
    });
    return future;
  }

  /// Calls `body(i)` once for every i in [0, count) on the workers, in chunks
  /// taken from a shared counter by up to min(count, workers) loops; with one
  /// worker in index order. A stop requested on `stop` makes the loops take
  /// no further index. `on_done` runs once, on a worker, after the last loop
  /// ended (also for count 0 and after a stop). An exception escaping `body`
  /// ends its loop (logged); the other loops go on.
  void for_each_index(std::size_t count, std::move_only_function<void(std::size_t)> body, TaskFunction on_done,
                      std::stop_token stop = {}) const;

  /// Runs `body` with a `Runtime` for spawning children, inside one isolated
  /// region: while the body or the implicit final join waits, its worker runs
  /// only those children. Every child has ended when this returns; the first
  /// exception of the body or of a child is rethrown. On a thread that is not
  /// running one of this executor's tasks, the body runs as a task and the
  /// caller blocks until it ends.
  void run_isolated(FunctionRef<void(Runtime&)> body) const;

  /// Whether the calling thread is running one of this executor's tasks.
  [[nodiscard]] bool runs_current_task() const noexcept;
  /// The calling thread's worker slot (below `num_workers`) when it runs one
  /// of this executor's tasks, else 0.
  [[nodiscard]] std::size_t worker_index() const noexcept;
  /// `worker_index` as a function that holds no owning handle: valid while
  /// the executor lives (a schedule drops it at the end of its run).
  [[nodiscard]] std::function<std::size_t()> worker_index_function() const;

  friend bool operator==(const Executor& a, const Executor& b) noexcept { return a.data_ == b.data_; }

 private:
  std::shared_ptr<ExecutorData> data_;
};

/// `Executor::run_isolated` on the executor whose task the calling thread
/// runs; a thread that runs none is a contract failure.
void run_isolated_on_current(FunctionRef<void(Runtime&)> body);

}  // namespace vorlan
