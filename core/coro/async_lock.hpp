// A mutex for coroutines: waiting for it suspends the coroutine instead of
// blocking the thread, so it may be held across co_await (a std::mutex must
// never be). Waiters get the lock in the order they asked for it.
#pragma once

#include <coroutine>
#include <memory>
#include <mutex>

#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"

namespace vorlan::coro {

class async_lock;

/// Owns a locked async_lock and unlocks it when destroyed.
class scoped_async_lock {
 public:
  scoped_async_lock() noexcept = default;
  scoped_async_lock(async_lock& lock, std::adopt_lock_t) noexcept : lock_(&lock), owns_(true) {}
  scoped_async_lock(scoped_async_lock&& other) noexcept
      : lock_(std::exchange(other.lock_, nullptr)), owns_(std::exchange(other.owns_, false)) {}
  scoped_async_lock& operator=(scoped_async_lock&& other) noexcept;
  scoped_async_lock(const scoped_async_lock&) = delete;
  scoped_async_lock& operator=(const scoped_async_lock&) = delete;
  ~scoped_async_lock();

  [[nodiscard]] bool owns_lock() const noexcept { return owns_; }
  [[nodiscard]] explicit operator bool() const noexcept { return owns_; }
  [[nodiscard]] async_lock* mutex() const noexcept { return lock_; }

  /// Unlocks now. Unlocking a lock it does not own is a contract failure.
  void unlock();
  /// Gives up ownership without unlocking; returns the lock.
  async_lock* release() noexcept;

 private:
  async_lock* lock_ = nullptr;
  bool owns_ = false;
};

class async_lock {
 public:
  async_lock() = default;
  async_lock(const async_lock&) = delete;
  async_lock& operator=(const async_lock&) = delete;
  /// Destroying a lock that is held or waited for is a contract failure.
  ~async_lock();

  /// `co_await lock.lock(executor)` yields a scoped_async_lock. When the lock
  /// is free the coroutine continues at once on its thread; otherwise it is
  /// resumed on `resume_executor` when the lock is handed to it. When that
  /// executor is shut down before the coroutine runs, the await throws
  /// errors::interrupted_task and the lock passes on. A null executor throws
  /// std::invalid_argument at once.
  lazy_result<scoped_async_lock> lock(std::shared_ptr<executor> resume_executor);

  /// Takes the lock when it is free; never waits.
  bool try_lock();

  /// Releases the lock, handing it to the first waiter if there is one.
  void unlock();

 private:
  struct waiter {
    std::coroutine_handle<> handle;
    executor* resume_executor = nullptr;
    bool interrupted = false;  // handed the lock, then interrupted by its executor
    bool rejected = false;     // its executor refused the continuation; never owned the lock
    waiter* next = nullptr;
  };

  class lock_awaiter {
   public:
    lock_awaiter(async_lock& lock, executor* resume_executor) noexcept : lock_(lock) {
      waiter_.resume_executor = resume_executor;
    }
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> caller);
    void await_resume();

   private:
    async_lock& lock_;
    waiter waiter_;
  };

  lazy_result<scoped_async_lock> lock_impl(std::shared_ptr<executor> resume_executor);

  std::mutex mutex_;
  bool locked_ = false;
  waiter* head_ = nullptr;
  waiter* tail_ = nullptr;
};

}  // namespace vorlan::coro
