#include "core/coro/timer_queue.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/process.hpp"

namespace vorlan::coro {
namespace detail {

using clock = std::chrono::steady_clock;

class timer_state {
 public:
  timer_state(std::chrono::milliseconds due_time, std::shared_ptr<executor> target,
              std::move_only_function<void()> callable)
      : due_time(due_time), target(std::move(target)), callable(std::move(callable)) {}

  enum phase : std::uint8_t { pending, started, cancelled };

  /// pending -> started; false when cancelled first.
  bool try_start() noexcept {
    std::uint8_t expected = pending;
    return phase_.compare_exchange_strong(expected, started, std::memory_order_acq_rel);
  }
  /// pending -> cancelled; false when already started.
  bool try_cancel() noexcept {
    std::uint8_t expected = pending;
    return phase_.compare_exchange_strong(expected, cancelled, std::memory_order_acq_rel);
  }

  const std::chrono::milliseconds due_time;
  const std::shared_ptr<executor> target;
  std::move_only_function<void()> callable;  // touched only by the one run
  std::move_only_function<void()> on_drop;   // run when shutdown drops the timer unfired
  std::weak_ptr<timer_queue_core> queue;

  // Guarded by the queue's mutex.
  std::multimap<clock::time_point, std::shared_ptr<timer_state>>::iterator position;
  bool queued = false;

 private:
  std::atomic<std::uint8_t> phase_{pending};
};

class timer_queue_core : public std::enable_shared_from_this<timer_queue_core> {
 public:
  timer_queue_core(std::chrono::milliseconds max_waiting_time, thread_callbacks callbacks, std::string name)
      : max_waiting_time_(max_waiting_time), callbacks_(std::move(callbacks)), name_(std::move(name)) {}

  ~timer_queue_core() {
    if (thread_.joinable()) thread_.detach();  // only when the last thread itself ends up here
  }

  void add(const std::shared_ptr<timer_state>& state) {
    std::thread previous;
    {
      std::lock_guard lock(mutex_);
      if (stop_) throw errors::runtime_shutdown(name_);
      state->position = timers_.emplace(clock::now() + state->due_time, state);
      state->queued = true;
      if (!running_) {
        try {
          previous = std::move(thread_);
          thread_ = std::thread([self = shared_from_this()] { self->run(); });
          running_ = true;
        } catch (...) {
          timers_.erase(state->position);
          state->queued = false;
          throw;
        }
      }
    }
    cv_.notify_one();
    join(previous);
  }

  void remove(timer_state& state) {
    std::shared_ptr<timer_state> keep;  // released after unlocking
    std::lock_guard lock(mutex_);
    if (!state.queued) return;
    keep = std::move(state.position->second);
    timers_.erase(state.position);
    state.queued = false;
  }

  void shutdown() {
    std::multimap<clock::time_point, std::shared_ptr<timer_state>> dropped;
    std::thread worker;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      stop_flag_.store(true, std::memory_order_release);
      for (auto& [due, state] : timers_) state->queued = false;
      dropped.swap(timers_);
      worker = std::move(thread_);
    }
    cv_.notify_all();
    join(worker);
    // Outside the lock: drop hooks resume waiting coroutines, and dropped
    // callables are destroyed.
    for (auto& [due, state] : dropped) {
      if (state->on_drop) std::exchange(state->on_drop, nullptr)();
    }
  }

  [[nodiscard]] bool shutdown_requested() const noexcept { return stop_flag_.load(std::memory_order_acquire); }
  [[nodiscard]] std::chrono::milliseconds max_waiting_time() const noexcept { return max_waiting_time_; }

 private:
  static void join(std::thread& t) {
    if (!t.joinable()) return;
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();
    } else {
      t.join();
    }
  }

  static void fire(const std::shared_ptr<timer_state>& state) noexcept {
    try {
      state->target->enqueue(task([state] {
        if (!state->try_start()) return;
        auto callable = std::move(state->callable);
        callable();
      }));
    } catch (...) {
      // The executor refused (shut down): the timer is dropped.
    }
  }

  void run() {
    vorlan::detail::set_thread_name(name_);
    if (callbacks_.started) callbacks_.started(name_);
    std::unique_lock lock(mutex_);
    for (;;) {
      if (stop_) break;
      if (timers_.empty()) {
        if (!cv_.wait_for(lock, max_waiting_time_, [this] { return stop_ || !timers_.empty(); })) break;
        continue;
      }
      const auto next = timers_.begin()->first;
      if (next > clock::now()) {
        cv_.wait_until(lock, next);  // woken early by an earlier timer or shutdown
        continue;
      }
      std::vector<std::shared_ptr<timer_state>> due;
      const auto now = clock::now();
      while (!timers_.empty() && timers_.begin()->first <= now) {
        auto node = timers_.begin();
        node->second->queued = false;
        due.push_back(std::move(node->second));
        timers_.erase(node);
      }
      lock.unlock();
      for (const auto& state : due) fire(state);
      due.clear();
      lock.lock();
    }
    running_ = false;
    lock.unlock();
    if (callbacks_.terminated) callbacks_.terminated(name_);
  }

  const std::chrono::milliseconds max_waiting_time_;
  const thread_callbacks callbacks_;
  const std::string name_;

  std::mutex mutex_;
  std::condition_variable cv_;
  std::multimap<clock::time_point, std::shared_ptr<timer_state>> timers_;
  std::thread thread_;
  bool running_ = false;
  bool stop_ = false;
  std::atomic<bool> stop_flag_{false};
};

namespace {
/// Runs the delay objects' wake-ups on the timer thread, which only hands
/// the coroutine on to its own executor.
std::shared_ptr<executor> timer_thread_executor() {
  static const auto instance = std::make_shared<inline_executor>();
  return instance;
}
}  // namespace

}  // namespace detail

// ---------------------------------------------------------------------------
// timer

timer& timer::operator=(timer&& other) noexcept {
  if (this != &other) {
    cancel();
    state_ = std::move(other.state_);
  }
  return *this;
}

timer::~timer() { cancel(); }

void timer::cancel() {
  auto state = std::move(state_);
  if (!state) return;
  if (!state->try_cancel()) return;  // already started (or cancelled)
  if (auto queue = state->queue.lock()) queue->remove(*state);
}

std::chrono::milliseconds timer::get_due_time() const {
  if (!state_) throw errors::empty_timer("concurrencpp::timer::get_due_time() - timer is empty.");
  return state_->due_time;
}

std::shared_ptr<executor> timer::get_executor() const {
  if (!state_) throw errors::empty_timer("concurrencpp::timer::get_executor() - timer is empty.");
  return state_->target;
}

// ---------------------------------------------------------------------------
// timer_queue

timer_queue::timer_queue(std::chrono::milliseconds max_waiting_time, thread_callbacks callbacks, std::string name)
    : core_(std::make_shared<detail::timer_queue_core>(max_waiting_time, std::move(callbacks), std::move(name))) {}

timer_queue::~timer_queue() { core_->shutdown(); }

void timer_queue::shutdown() { core_->shutdown(); }
bool timer_queue::shutdown_requested() const noexcept { return core_->shutdown_requested(); }
std::chrono::milliseconds timer_queue::max_worker_idle_time() const noexcept { return core_->max_waiting_time(); }

timer timer_queue::make_timer_impl(std::chrono::milliseconds due_time, std::shared_ptr<executor> target,
                                   std::move_only_function<void()> callable) {
  if (!target) throw std::invalid_argument("concurrencpp::timer_queue::make_one_shot_timer() - executor is null.");
  if (due_time.count() < 0) due_time = std::chrono::milliseconds(0);
  auto state = std::make_shared<detail::timer_state>(due_time, std::move(target), std::move(callable));
  state->queue = core_;
  core_->add(state);
  return timer(std::move(state));
}

namespace {
class delay_awaiter {
 public:
  delay_awaiter(detail::timer_queue_core& queue, std::chrono::milliseconds due_time, executor& target) noexcept
      : queue_(queue), due_time_(due_time), target_(target) {}

  [[nodiscard]] bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> caller) {
    // No timer handle: the queue owns the timer until it fires (on the timer
    // thread, handing the coroutine on to its executor) or is dropped by
    // shutdown; either way the coroutine is resumed exactly once.
    auto state = std::make_shared<detail::timer_state>(due_time_, detail::timer_thread_executor(), [this, caller] {
      try {
        target_.enqueue(task(detail::resume_task(caller, &interrupted_)));
      } catch (...) {
        interrupted_ = true;
        caller.resume();
      }
    });
    state->on_drop = [this, caller] {
      interrupted_ = true;
      caller.resume();
    };
    try {
      queue_.add(state);
    } catch (...) {
      interrupted_ = true;
      return false;
    }
    return true;  // may already run elsewhere: touch nothing
  }
  void await_resume() const {
    if (interrupted_) throw errors::interrupted_task();
  }

 private:
  detail::timer_queue_core& queue_;
  std::chrono::milliseconds due_time_;
  executor& target_;
  bool interrupted_ = false;
};
}  // namespace

lazy_result<void> timer_queue::make_delay_object(std::chrono::milliseconds due_time, std::shared_ptr<executor> target) {
  if (!target) throw std::invalid_argument("concurrencpp::timer_queue::make_delay_object() - executor is null.");
  return delay_impl(due_time, std::move(target));
}

lazy_result<void> timer_queue::delay_impl(std::chrono::milliseconds due_time, std::shared_ptr<executor> target) {
  const auto core = core_;  // the queue may go away while we wait
  co_await delay_awaiter(*core, due_time, *target);
}

}  // namespace vorlan::coro
