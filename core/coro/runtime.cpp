#include "core/coro/runtime.hpp"

#include <algorithm>
#include <thread>

namespace vorlan::coro {

namespace {
std::size_t hardware_threads() { return std::max(1u, std::thread::hardware_concurrency()); }
}  // namespace

runtime_options::runtime_options()
    : max_cpu_threads(hardware_threads()), max_background_threads(4 * hardware_threads()) {}

runtime::runtime() : runtime(runtime_options()) {}

runtime::runtime(const runtime_options& options)
    : callbacks_{options.thread_started_callback, options.thread_terminated_callback},
      inline_(std::make_shared<coro::inline_executor>()),
      pool_(std::make_shared<coro::thread_pool_executor>("thread_pool_executor", options.max_cpu_threads,
                                                         options.max_thread_pool_executor_waiting_time, callbacks_)),
      background_(std::make_shared<coro::background_executor>(
          options.max_background_threads, options.max_background_executor_waiting_time, callbacks_)),
      timers_(std::make_shared<coro::timer_queue>(options.max_timer_queue_waiting_time, callbacks_)) {}

runtime::~runtime() {
  // Timers first: they feed the executors.
  timers_->shutdown();
  std::vector<std::weak_ptr<executor>> made;
  {
    std::lock_guard lock(made_mutex_);
    made.swap(made_);
  }
  for (auto& weak : made) {
    if (auto ex = weak.lock()) ex->shutdown();
  }
  background_->shutdown();
  pool_->shutdown();
  inline_->shutdown();
}

std::shared_ptr<coro::worker_thread_executor> runtime::make_worker_thread_executor() {
  auto ex = std::make_shared<coro::worker_thread_executor>(callbacks_);
  std::lock_guard lock(made_mutex_);
  std::erase_if(made_, [](const auto& weak) { return weak.expired(); });
  made_.push_back(ex);
  return ex;
}

std::shared_ptr<coro::manual_executor> runtime::make_manual_executor() {
  auto ex = std::make_shared<coro::manual_executor>();
  std::lock_guard lock(made_mutex_);
  std::erase_if(made_, [](const auto& weak) { return weak.expired(); });
  made_.push_back(ex);
  return ex;
}

}  // namespace vorlan::coro
