#include "basic_parser/pipeline/executor.hpp"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task.h>
#include <oneapi/tbb/task_group.h>
#include <spdlog/spdlog.h>

#include "basic_parser/pipeline/executor_data.hpp"
#include "core/contract.hpp"
#include "core/process.hpp"

namespace vorlan {

namespace {

thread_local ExecutorData* current_executor = nullptr;

/// The process-wide ceiling of TBB worker threads. Each executor of n
/// workers needs n + 1 (the pool holds one thread fewer than the ceiling),
/// and the smallest live `global_control` wins, so exactly one control
/// stands, at the largest count in use. It only ever raises the ceiling
/// above TBB's default: a smaller one would starve every other arena of the
/// process.
class ParallelismRegistry {
 public:
  static ParallelismRegistry& instance() {
    // Never destroyed: executors may outlive static destruction.
    static auto* registry = new ParallelismRegistry();
    return *registry;
  }

  void acquire(std::size_t workers) {
    const std::lock_guard lock(mutex_);
    counts_.insert(workers);
    update();
  }

  void release(std::size_t workers) noexcept {
    const std::lock_guard lock(mutex_);
    if (auto it = counts_.find(workers); it != counts_.end()) counts_.erase(it);
    try {
      update();
    } catch (...) {
      // Keeping the higher ceiling is harmless.
    }
  }

 private:
  ParallelismRegistry()
      : baseline_(tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism)) {}

  void update() {
    std::size_t wanted = counts_.empty() ? 0 : *counts_.rbegin() + 1;
    if (wanted <= baseline_) wanted = 0;
    if (wanted == current_) return;
    std::unique_ptr<tbb::global_control> next;
    if (wanted != 0) next = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, wanted);
    // The new control is live before the old one goes.
    control_ = std::move(next);
    current_ = wanted;
  }

  std::mutex mutex_;
  std::multiset<std::size_t> counts_;
  std::unique_ptr<tbb::global_control> control_;
  std::size_t current_ = 0;
  std::size_t baseline_;
};

}  // namespace

namespace detail {

void WorkerNamingObserver::on_scheduler_entry(bool is_worker) {
  if (!is_worker) return;
  const int index = tbb::this_task_arena::current_thread_index();
  set_thread_name(fmt::format("vorlan-w{}", index < 0 ? 0 : index));
}

void log_escaped_exception(std::string_view where, const std::exception_ptr& error) noexcept {
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      spdlog::default_logger_raw()->error("Unhandled exception in {}: {}", where, e.what());
    } catch (...) {
      spdlog::default_logger_raw()->error("Unhandled exception in {}: unknown exception", where);
    }
  } catch (...) {
    // Nothing is left to report through.
  }
}

/// The children of one `run_isolated` call: a task group with a context of
/// its own (isolated: no outer cancellation reaches it, and it cancels
/// nothing outside), whose children keep their exceptions to themselves so
/// that the group never cancels: a failed child stops no sibling.
class RuntimeState {
 public:
  explicit RuntimeState(ExecutorData& data)
      : data_(data), context_(tbb::task_group_context::isolated), group_(context_) {}
  RuntimeState(const RuntimeState&) = delete;
  RuntimeState& operator=(const RuntimeState&) = delete;
  ~RuntimeState() {
    // Reached with children still running only when the body threw.
    try {
      group_.wait();
    } catch (...) {
    }
  }

  Runtime handle() noexcept { return Runtime(*this); }
  ExecutorData& data() const noexcept { return data_; }

  void spawn(TaskFunction task) {
    VORLAN_PRECONDITION_MSG(ExecutorData::current() == &data_, "Runtime children are spawned from its executor's tasks");
    VORLAN_PRECONDITION(static_cast<bool>(task));
    // `run`, never `enqueue`: a worker inside a nested wait takes no
    // enqueued task, so the join could wait for a child nobody runs.
    group_.run(Child{this, std::move(task)});
  }

  void join() {
    group_.wait();
    if (has_error_.load(std::memory_order_acquire)) {
      std::exception_ptr error = std::exchange(error_, nullptr);
      has_error_.store(false, std::memory_order_release);
      std::rethrow_exception(error);
    }
  }

 private:
  struct Child {
    RuntimeState* state;
    mutable TaskFunction task;

    void operator()() const noexcept {
      const ExecutorData::TaskScope scope(&state->data_);
      try {
        task();
      } catch (...) {
        state->record(std::current_exception());
      }
      task = nullptr;
    }
  };

  void record(std::exception_ptr error) noexcept {
    const std::lock_guard lock(error_mutex_);
    if (has_error_.load(std::memory_order_relaxed)) return;
    error_ = std::move(error);
    has_error_.store(true, std::memory_order_release);
  }

  ExecutorData& data_;
  tbb::task_group_context context_;
  tbb::task_group group_;
  std::mutex error_mutex_;
  std::atomic<bool> has_error_{false};
  std::exception_ptr error_;
};

}  // namespace detail

// ---------------------------------------------------------------------------
// ExecutorData

ExecutorData::ExecutorData(std::size_t num_workers)
    : num_workers_(std::max<std::size_t>(num_workers, 1)), arena_(static_cast<int>(num_workers_), 0) {
  ParallelismRegistry::instance().acquire(num_workers_);
  try {
    arena_.initialize();
    observer_.emplace(arena_);
    observer_->observe(true);
  } catch (...) {
    ParallelismRegistry::instance().release(num_workers_);
    throw;
  }
}

ExecutorData::~ExecutorData() {
  VORLAN_PRECONDITION_MSG(current() != this, "an executor cannot be torn down by its own task");
  if (in_flight_.fetch_sub(1, std::memory_order_acq_rel) != 1) {
    std::unique_lock lock(drain_mutex_);
    drain_done_.wait(lock, [this] { return drained_; });
  }
  observer_.reset();
  arena_.terminate();
  ParallelismRegistry::instance().release(num_workers_);
}

void ExecutorData::finish_task() noexcept {
  if (in_flight_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // Only during destruction: the destructor waits for this signal, and may
  // free the object as soon as the lock is released.
  const std::lock_guard lock(drain_mutex_);
  drained_ = true;
  drain_done_.notify_all();
}

ExecutorData* ExecutorData::current() noexcept { return current_executor; }

std::size_t ExecutorData::worker_index() const noexcept {
  if (current_executor != this) return 0;
  const int index = tbb::this_task_arena::current_thread_index();
  if (index < 0 || static_cast<std::size_t>(index) >= num_workers_) return 0;
  return static_cast<std::size_t>(index);
}

ExecutorData::TaskScope::TaskScope(ExecutorData* data) noexcept : previous_(current_executor) {
  current_executor = data;
}
ExecutorData::TaskScope::~TaskScope() { current_executor = previous_; }

void ExecutorData::destroy(ExecutorData* data) noexcept {
  if (current_executor != data) {
    delete data;
    return;
  }
  // The last handle went on one of the executor's own workers: that worker
  // cannot wait for its own task to end.
  try {
    std::thread([data] { delete data; }).detach();
  } catch (...) {
    detail::log_escaped_exception("executor teardown (the executor is leaked)", std::current_exception());
  }
}

// ---------------------------------------------------------------------------
// Runtime

void Runtime::spawn(TaskFunction task) { state_->spawn(std::move(task)); }
void Runtime::join() { state_->join(); }
ExecutorData& Runtime::executor_data() const noexcept { return state_->data(); }

// ---------------------------------------------------------------------------
// TaskLatch

TaskLatch::~TaskLatch() { VORLAN_PRECONDITION_MSG(suspended_.empty(), "a latch was destroyed while tasks wait on it"); }

void TaskLatch::add(std::ptrdiff_t n) {
  VORLAN_PRECONDITION(n >= 0);
  const std::lock_guard lock(mutex_);
  count_ += n;
}

void TaskLatch::count_down(std::ptrdiff_t n) {
  VORLAN_PRECONDITION(n >= 0);
  std::vector<void*> to_resume;
  {
    const std::lock_guard lock(mutex_);
    VORLAN_PRECONDITION(count_ >= n);
    count_ -= n;
    if (count_ != 0) return;
    to_resume.swap(suspended_);
    blocked_.notify_all();
  }
  // The latch may be gone from here on: only the copies are used.
  for (void* point : to_resume) tbb::task::resume(static_cast<tbb::task::suspend_point>(point));
}

bool TaskLatch::ready() const {
  const std::lock_guard lock(mutex_);
  return count_ == 0;
}

std::ptrdiff_t TaskLatch::count() const {
  const std::lock_guard lock(mutex_);
  return count_;
}

void TaskLatch::wait() {
  ExecutorData* data = ExecutorData::current();
  if (data == nullptr) {
    std::unique_lock lock(mutex_);
    blocked_.wait(lock, [this] { return count_ == 0; });
    return;
  }
  if (ready()) return;
  // The worker goes back to its dispatch loop while the task is suspended:
  // it runs no task of ours there until it picks one up.
  current_executor = nullptr;
  tbb::task::suspend([this](tbb::task::suspend_point point) {
    std::unique_lock lock(mutex_);
    if (count_ == 0) {
      lock.unlock();
      tbb::task::resume(point);
      return;
    }
    suspended_.push_back(point);
  });
  // Possibly on another worker now.
  current_executor = data;
}

// ---------------------------------------------------------------------------
// Executor

namespace {
std::size_t default_worker_count() noexcept { return std::max(1U, std::thread::hardware_concurrency()); }

struct IndexLoop {
  std::move_only_function<void(std::size_t)> body;
  TaskFunction on_done;
  std::size_t count = 0;
  std::size_t loops = 0;
  std::stop_token stop;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> loops_left{0};

  void run_one_loop() {
    try {
      for (;;) {
        if (stop.stop_requested()) return;
        // Guided chunks: large while much is left, single indices at the end.
        const std::size_t taken = next.load(std::memory_order_relaxed);
        if (taken >= count) return;
        const std::size_t chunk = std::max<std::size_t>(1, (count - taken) / (2 * loops));
        const std::size_t begin = next.fetch_add(chunk, std::memory_order_relaxed);
        if (begin >= count) return;
        const std::size_t end = std::min(count, begin + chunk);
        for (std::size_t i = begin; i < end; ++i) {
          if (stop.stop_requested()) return;
          body(i);
        }
      }
    } catch (...) {
      detail::log_escaped_exception("an index loop", std::current_exception());
    }
  }

  void finish() {
    if (loops_left.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (on_done) on_done();
  }
};
}  // namespace

Executor::Executor() : Executor(default_worker_count()) {}

Executor::Executor(std::size_t num_workers)
    : data_(new ExecutorData(std::clamp<std::size_t>(num_workers, 1, max_workers)), &ExecutorData::destroy) {}

std::size_t Executor::num_workers() const noexcept { return data_->num_workers(); }

void Executor::post(TaskFunction task) const {
  VORLAN_PRECONDITION(static_cast<bool>(task));
  data_->submit(std::move(task));
}

void Executor::for_each_index(std::size_t count, std::move_only_function<void(std::size_t)> body,
                              TaskFunction on_done, std::stop_token stop) const {
  VORLAN_PRECONDITION(static_cast<bool>(body));
  auto loop = std::make_shared<IndexLoop>();
  loop->body = std::move(body);
  loop->on_done = std::move(on_done);
  loop->count = count;
  loop->stop = std::move(stop);
  loop->loops = std::max<std::size_t>(1, std::min(count, num_workers()));
  loop->loops_left.store(loop->loops, std::memory_order_relaxed);
  for (std::size_t k = 0; k < loop->loops; ++k) {
    data_->submit([loop] {
      loop->run_one_loop();
      loop->finish();
    });
  }
}

void Executor::run_isolated(FunctionRef<void(Runtime&)> body) const {
  if (!data_->runs_current_task()) {
    // Children must be spawned from inside the arena: run the body as a task.
    async([this, body] { run_isolated(body); }).get();
    return;
  }
  run_isolated_on_current(body);
}

void run_isolated_on_current(FunctionRef<void(Runtime&)> body) {
  ExecutorData* data = ExecutorData::current();
  VORLAN_PRECONDITION_MSG(data != nullptr, "a runtime needs a thread that runs an executor's task");
  tbb::this_task_arena::isolate([&] {
    detail::RuntimeState state(*data);
    Runtime runtime = state.handle();
    body(runtime);
    state.join();
  });
}

bool Executor::runs_current_task() const noexcept { return data_->runs_current_task(); }

std::size_t Executor::worker_index() const noexcept { return data_->worker_index(); }

std::function<std::size_t()> Executor::worker_index_function() const {
  return [data = data_.get()]() noexcept { return data->worker_index(); };
}

}  // namespace vorlan
