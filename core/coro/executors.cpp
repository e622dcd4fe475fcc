#include "core/coro/executors.hpp"

#include <atomic>
#include <climits>
#include <thread>
#include <list>
#include <utility>
#include <vector>

#include "core/process.hpp"

namespace vorlan::coro {

// ---------------------------------------------------------------------------
// inline_executor

void inline_executor::enqueue(task t) {
  if (shut_down_.load(std::memory_order_acquire)) throw errors::runtime_shutdown(name);
  try {
    t();
  } catch (...) {
    // Dropped, as on every executor; submit() returns it through a result.
  }
}

void inline_executor::enqueue(std::span<task> tasks) {
  if (shut_down_.load(std::memory_order_acquire)) throw errors::runtime_shutdown(name);
  for (task& t : tasks) {
    try {
      t();
    } catch (...) {
    }
  }
}

bool inline_executor::shutdown_requested() const noexcept { return shut_down_.load(std::memory_order_acquire); }

void inline_executor::shutdown() { shut_down_.store(true, std::memory_order_release); }

namespace detail {

// ---------------------------------------------------------------------------
// worker_pool: the queue and threads behind the thread pool and the worker
// thread. Threads hold the pool through a shared_ptr, so a thread that drops
// the last reference to its executor (and so shuts it down from inside one
// of its own tasks) keeps the pool alive until it has left its loop.

class worker_pool : public std::enable_shared_from_this<worker_pool> {
 public:
  worker_pool(std::string name, std::size_t max_threads, std::optional<std::chrono::milliseconds> max_idle_time,
              thread_callbacks callbacks)
      : name_(std::move(name)),
        max_threads_(max_threads == 0 ? 1 : max_threads),
        max_idle_time_(max_idle_time),
        callbacks_(std::move(callbacks)) {}

  ~worker_pool() {
    // Only reached after shutdown (which joined every thread but the caller)
    // or from the last thread itself; never join here.
    for (auto& t : finished_) {
      if (t.joinable()) t.detach();
    }
    for (auto& t : live_) {
      if (t.joinable()) t.detach();
    }
  }

  void enqueue(task t) {
    std::vector<std::thread> to_join;
    {
      std::lock_guard lock(mutex_);
      if (stop_) throw errors::runtime_shutdown(name_);
      queue_.push_back(std::move(t));
      try {
        wake_or_spawn_locked();
      } catch (...) {
        queue_.back().clear();
        queue_.pop_back();
        throw;
      }
      to_join.swap(finished_);
    }
    join_all(to_join);
  }

  void enqueue(std::span<task> tasks) {
    if (tasks.empty()) return;
    std::vector<std::thread> to_join;
    {
      std::lock_guard lock(mutex_);
      if (stop_) throw errors::runtime_shutdown(name_);
      for (task& t : tasks) queue_.push_back(std::move(t));
      try {
        wake_or_spawn_locked();
      } catch (...) {
        // Hand every task back, as the contract promises.
        for (std::size_t i = tasks.size(); i-- > 0;) {
          tasks[i] = std::move(queue_.back());
          queue_.pop_back();
        }
        throw;
      }
      to_join.swap(finished_);
    }
    join_all(to_join);
  }

  [[nodiscard]] bool shutdown_requested() const noexcept { return stop_flag_.load(std::memory_order_acquire); }

  void shutdown() {
    std::deque<task> pending;
    std::vector<std::thread> to_join;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      stop_flag_.store(true, std::memory_order_release);
      pending.swap(queue_);
      for (auto& t : live_) to_join.push_back(std::move(t));
      live_.clear();
      for (auto& t : finished_) to_join.push_back(std::move(t));
      finished_.clear();
    }
    cv_.notify_all();
    for (task& t : pending) t.interrupt();
    pending.clear();
    join_all(to_join);
  }

  [[nodiscard]] std::size_t thread_count() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

  [[nodiscard]] std::size_t max_threads() const noexcept { return max_threads_; }

 private:
  static void join_all(std::vector<std::thread>& threads) {
    for (auto& t : threads) {
      if (!t.joinable()) continue;
      if (t.get_id() == std::this_thread::get_id()) {
        t.detach();  // shut down from one of our own tasks
      } else {
        t.join();
      }
    }
  }

  // Wakes an idle thread, and starts one more when the queue outgrows the
  // idle threads. Throws only when no thread at all can run the work.
  void wake_or_spawn_locked() {
    if (waiting_ > 0) cv_.notify_one();
    if (queue_.size() <= waiting_ || threads_ >= max_threads_) return;
    try {
      // Make room first: a joinable std::thread must never be destroyed.
      live_.emplace_back();
      try {
        live_.back() = std::thread([self = shared_from_this()] { self->run(); });
      } catch (...) {
        live_.pop_back();
        throw;
      }
      ++threads_;
    } catch (...) {
      if (threads_ == 0) throw;
      // Running threads will get to the work; go on with fewer threads.
    }
  }

  void run() {
    vorlan::detail::set_thread_name(name_);
    if (callbacks_.started) callbacks_.started(name_);
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!queue_.empty()) {
        task t = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        try {
          t();
        } catch (...) {
          // Dropped: see executor.hpp.
        }
        lock.lock();
        continue;
      }
      if (stop_) break;
      ++waiting_;
      bool has_work = true;
      auto ready = [this] { return stop_ || !queue_.empty(); };
      if (max_idle_time_) {
        has_work = cv_.wait_for(lock, *max_idle_time_, ready);
      } else {
        cv_.wait(lock, ready);
      }
      --waiting_;
      if (!has_work) break;  // idle for too long
    }
    --threads_;
    const auto self_id = std::this_thread::get_id();
    for (auto it = live_.begin(); it != live_.end(); ++it) {
      if (it->get_id() == self_id) {
        finished_.push_back(std::move(*it));
        live_.erase(it);
        break;
      }
    }
    lock.unlock();
    if (callbacks_.terminated) callbacks_.terminated(name_);
  }

  const std::string name_;
  const std::size_t max_threads_;
  const std::optional<std::chrono::milliseconds> max_idle_time_;
  const thread_callbacks callbacks_;

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<task> queue_;
  std::size_t threads_ = 0;  // threads inside run()
  std::size_t waiting_ = 0;  // threads blocked waiting for work
  bool stop_ = false;
  std::atomic<bool> stop_flag_{false};
  std::list<std::thread> live_;
  std::vector<std::thread> finished_;  // ended for idleness; joined lazily
};

}  // namespace detail

// ---------------------------------------------------------------------------
// thread_pool_executor

thread_pool_executor::thread_pool_executor(std::string name, std::size_t max_threads,
                                           std::chrono::milliseconds max_idle_time, thread_callbacks callbacks)
    : executor(name),
      max_idle_time_(max_idle_time),
      pool_(std::make_shared<detail::worker_pool>(std::move(name), max_threads, max_idle_time,
                                                  std::move(callbacks))) {}

thread_pool_executor::~thread_pool_executor() { pool_->shutdown(); }

void thread_pool_executor::enqueue(task t) { pool_->enqueue(std::move(t)); }
void thread_pool_executor::enqueue(std::span<task> tasks) { pool_->enqueue(tasks); }
int thread_pool_executor::max_concurrency_level() const noexcept {
  return static_cast<int>(std::min<std::size_t>(pool_->max_threads(), INT_MAX));
}
bool thread_pool_executor::shutdown_requested() const noexcept { return pool_->shutdown_requested(); }
void thread_pool_executor::shutdown() { pool_->shutdown(); }
std::size_t thread_pool_executor::thread_count() const { return pool_->thread_count(); }

// ---------------------------------------------------------------------------
// worker_thread_executor

worker_thread_executor::worker_thread_executor(thread_callbacks callbacks, std::string name)
    : executor(name), pool_(std::make_shared<detail::worker_pool>(std::move(name), 1, std::nullopt, std::move(callbacks))) {}

worker_thread_executor::~worker_thread_executor() { pool_->shutdown(); }

void worker_thread_executor::enqueue(task t) { pool_->enqueue(std::move(t)); }
void worker_thread_executor::enqueue(std::span<task> tasks) { pool_->enqueue(tasks); }
bool worker_thread_executor::shutdown_requested() const noexcept { return pool_->shutdown_requested(); }
void worker_thread_executor::shutdown() { pool_->shutdown(); }

// ---------------------------------------------------------------------------
// manual_executor

manual_executor::~manual_executor() { shutdown(); }

// Notifications happen under the lock: a looping thread may run the task and
// destroy the executor as soon as it can take the lock.
void manual_executor::enqueue(task t) {
  std::lock_guard lock(mutex_);
  if (stop_) throw errors::runtime_shutdown(name);
  queue_.push_back(std::move(t));
  cv_.notify_all();
}

void manual_executor::enqueue(std::span<task> tasks) {
  std::lock_guard lock(mutex_);
  if (stop_) throw errors::runtime_shutdown(name);
  for (task& t : tasks) queue_.push_back(std::move(t));
  cv_.notify_all();
}

int manual_executor::max_concurrency_level() const noexcept { return INT_MAX; }

bool manual_executor::shutdown_requested() const noexcept {
  std::lock_guard lock(mutex_);
  return stop_;
}

void manual_executor::shutdown() {
  std::deque<task> pending;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    pending.swap(queue_);
    cv_.notify_all();
  }
  for (task& t : pending) t.interrupt();
}

std::size_t manual_executor::size() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

bool manual_executor::empty() const { return size() == 0; }

bool manual_executor::pop(std::unique_lock<std::mutex>& lock,
                          std::optional<std::chrono::steady_clock::time_point> deadline, task& out) {
  auto ready = [this] { return stop_ || !queue_.empty(); };
  if (deadline) {
    cv_.wait_until(lock, *deadline, ready);
  }
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

bool manual_executor::loop_once() {
  task t;
  {
    std::unique_lock lock(mutex_);
    if (!pop(lock, std::nullopt, t)) return false;
  }
  t();
  return true;
}

bool manual_executor::loop_once_for(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  task t;
  {
    std::unique_lock lock(mutex_);
    if (!pop(lock, deadline, t)) return false;
  }
  t();
  return true;
}

std::size_t manual_executor::loop(std::size_t max_count) {
  std::size_t ran = 0;
  while (ran < max_count && loop_once()) ++ran;
  return ran;
}

std::size_t manual_executor::loop_for(std::size_t max_count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::size_t ran = 0;
  while (ran < max_count) {
    task t;
    {
      std::unique_lock lock(mutex_);
      if (!pop(lock, deadline, t)) break;
    }
    t();
    ++ran;
  }
  return ran;
}

std::size_t manual_executor::clear() {
  std::deque<task> pending;
  {
    std::lock_guard lock(mutex_);
    pending.swap(queue_);
  }
  for (task& t : pending) t.interrupt();
  return pending.size();
}

void manual_executor::wait_for_task() {
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
}

bool manual_executor::wait_for_task_for(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return cv_.wait_for(lock, timeout, [this] { return !queue_.empty() || stop_; }) && !queue_.empty();
}

std::size_t manual_executor::wait_for_tasks_for(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  cv_.wait_for(lock, timeout, [&] { return stop_ || queue_.size() >= count; });
  return queue_.size();
}

}  // namespace vorlan::coro
