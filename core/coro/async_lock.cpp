#include "core/coro/async_lock.hpp"

#include <stdexcept>
#include <vector>

#include "core/contract.hpp"

namespace vorlan::coro {

scoped_async_lock& scoped_async_lock::operator=(scoped_async_lock&& other) noexcept {
  if (this != &other) {
    if (owns_) lock_->unlock();
    lock_ = std::exchange(other.lock_, nullptr);
    owns_ = std::exchange(other.owns_, false);
  }
  return *this;
}

scoped_async_lock::~scoped_async_lock() {
  if (owns_) lock_->unlock();
}

void scoped_async_lock::unlock() {
  VORLAN_PRECONDITION_MSG(owns_, "scoped_async_lock does not own its lock");
  owns_ = false;
  lock_->unlock();
}

async_lock* scoped_async_lock::release() noexcept {
  owns_ = false;
  return std::exchange(lock_, nullptr);
}

async_lock::~async_lock() {
  VORLAN_PRECONDITION_MSG(!locked_ && head_ == nullptr, "async_lock destroyed while held or awaited");
}

bool async_lock::try_lock() {
  std::lock_guard guard(mutex_);
  if (locked_) return false;
  locked_ = true;
  return true;
}

lazy_result<scoped_async_lock> async_lock::lock(std::shared_ptr<executor> resume_executor) {
  if (!resume_executor) throw std::invalid_argument("concurrencpp::async_lock::lock() - given resume executor is null.");
  return lock_impl(std::move(resume_executor));
}

lazy_result<scoped_async_lock> async_lock::lock_impl(std::shared_ptr<executor> resume_executor) {
  co_await lock_awaiter(*this, resume_executor.get());
  co_return scoped_async_lock(*this, std::adopt_lock);
}

bool async_lock::lock_awaiter::await_suspend(std::coroutine_handle<> caller) {
  std::lock_guard guard(lock_.mutex_);
  if (!lock_.locked_) {
    lock_.locked_ = true;
    return false;
  }
  waiter_.handle = caller;
  if (lock_.tail_ != nullptr) {
    lock_.tail_->next = &waiter_;
  } else {
    lock_.head_ = &waiter_;
  }
  lock_.tail_ = &waiter_;
  return true;
}

void async_lock::lock_awaiter::await_resume() {
  if (waiter_.rejected) throw errors::interrupted_task();
  if (waiter_.interrupted) {
    // The lock was handed to us but we never ran: pass it on.
    lock_.unlock();
    throw errors::interrupted_task();
  }
}

void async_lock::unlock() {
  std::vector<waiter*> rejected;
  for (;;) {
    waiter* next = nullptr;
    {
      std::lock_guard guard(mutex_);
      VORLAN_PRECONDITION_MSG(locked_, "async_lock unlocked while not held");
      next = head_;
      if (next == nullptr) {
        locked_ = false;
        break;
      }
      head_ = next->next;
      if (head_ == nullptr) tail_ = nullptr;
    }
    // The lock now belongs to `next`; it stays locked while it travels.
    try {
      next->resume_executor->enqueue(task(detail::resume_task(next->handle, &next->interrupted)));
      break;
    } catch (...) {
      next->rejected = true;
      rejected.push_back(next);
    }
  }
  // Waiters whose executor refused them learn it outside the hand-over loop,
  // so a chain of refusals does not nest.
  for (waiter* w : rejected) w->handle.resume();
}

}  // namespace vorlan::coro
