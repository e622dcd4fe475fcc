// Coroutine results.
//
// result<T> is the return type of an eager coroutine: calling the coroutine
// runs its body at once on the caller's thread up to its first suspension.
// The result is the consumer's end of a one-shot channel:
// - awaiting a ready result does not suspend; awaiting one that is not ready
//   suspends, and the awaiting coroutine resumes on the thread that completes
//   the producer (no executor hop);
// - get()/wait() block a plain thread until the value is there;
// - a stored exception is rethrown to whoever consumes the result;
// - dropping a result never cancels its producer: the coroutine runs to
//   completion and its frame is freed by whichever side finishes last;
// - consuming (get, co_await) leaves the result empty; awaiting, waiting on
//   or reading an empty result throws errors::empty_result.
//
// lazy_result<T> is the return type of a lazy coroutine: it starts when
// awaited and resumes its awaiter by symmetric transfer when done.
//
// result_promise<T> is a producer end not tied to a coroutine.
//
// A coroutine returning result<T> whose parameter list holds executor_tag
// followed by an executor (std::shared_ptr<E>, E* or E&) does not start on
// the caller's thread: its body is enqueued on that executor.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/coro/errors.hpp"
#include "core/coro/executor.hpp"
#include "core/coro/task.hpp"

namespace vorlan::coro {

enum class result_status : std::uint8_t { idle, value, exception };

/// Marks a coroutine parameter list: the next parameter is the executor the
/// coroutine starts on.
struct executor_tag {};

template <typename T>
class result;
template <typename T>
class lazy_result;
template <typename T>
class result_promise;

namespace detail {
struct result_access;

// ---------------------------------------------------------------------------
// Value storage shared by eager and lazy results.

template <typename T>
struct stored_type {
  using type = T;
};
template <>
struct stored_type<void> {
  using type = std::monostate;
};
template <typename T>
struct stored_type<T&> {
  using type = T*;
};

template <typename T>
class value_store {
 public:
  template <typename... Args>
  void set_value(Args&&... args) {
    if constexpr (std::is_void_v<T>) {
      static_assert(sizeof...(Args) == 0);
      value_.template emplace<1>();
    } else if constexpr (std::is_reference_v<T>) {
      static_assert(sizeof...(Args) == 1);
      value_.template emplace<1>(std::addressof(args)...);
    } else {
      value_.template emplace<1>(std::forward<Args>(args)...);
    }
  }
  void set_exception(std::exception_ptr error) noexcept { value_.template emplace<2>(std::move(error)); }

  [[nodiscard]] result_status stored_status() const noexcept {
    switch (value_.index()) {
      case 1: return result_status::value;
      case 2: return result_status::exception;
      default: return result_status::idle;
    }
  }

  /// Moves the value out, or rethrows the stored exception.
  T take() {
    if (value_.index() == 2) std::rethrow_exception(std::get<2>(value_));
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_reference_v<T>) {
      return *std::get<1>(value_);
    } else {
      return std::move(std::get<1>(value_));
    }
  }

 private:
  std::variant<std::monostate, typename stored_type<T>::type, std::exception_ptr> value_;
};

template <typename Derived, typename T>
struct return_value_mixin {
  template <typename U = T>
    requires std::is_convertible_v<U&&, T>
  void return_value(U&& value) {
    static_cast<Derived*>(this)->set_value(std::forward<U>(value));
  }
};
template <typename Derived>
struct return_value_mixin<Derived, void> {
  void return_void() { static_cast<Derived*>(this)->set_value(); }
};

// ---------------------------------------------------------------------------
// The producer/consumer hand-shake of an eager result.

/// Whoever waits for a result: an awaiting coroutine, a blocked thread, or a
/// when_any. on_ready runs on the producer's thread once the value is
/// stored and returns the coroutine to resume next (or a no-op handle).
class consumer_context {
 public:
  virtual std::coroutine_handle<> on_ready() noexcept = 0;

 protected:
  ~consumer_context() = default;
};

/// The state both ends of an eager result share. It is destroyed by the side
/// that finishes last: the producer on completion when the consumer already
/// left, or the consumer on release when the producer already completed.
///
/// One atomic word holds the hand-shake: idle, consumer_done, producer_done,
/// or the address of the waiting consumer. The producer learns the consumer
/// from the same exchange that publishes its completion, so it never reads
/// the state again after the consumer may have freed it.
class result_state_base {
 public:
  [[nodiscard]] bool ready() const noexcept { return word_.load(std::memory_order_acquire) == producer_done; }

  /// Registers the consumer. False when the producer has already completed
  /// (the value can be read at once).
  bool try_attach(consumer_context* consumer) noexcept {
    std::uintptr_t expected = idle;
    return word_.compare_exchange_strong(expected, reinterpret_cast<std::uintptr_t>(consumer),
                                         std::memory_order_acq_rel, std::memory_order_acquire);
  }

  /// Withdraws a registered consumer. False when the producer completed in
  /// the meantime (its on_ready call is under way or done).
  bool try_detach(consumer_context* consumer) noexcept {
    std::uintptr_t expected = reinterpret_cast<std::uintptr_t>(consumer);
    return word_.compare_exchange_strong(expected, idle, std::memory_order_acq_rel, std::memory_order_acquire);
  }

  /// The consumer leaves for good (result dropped or consumed).
  void release_consumer() noexcept {
    if (word_.exchange(consumer_done, std::memory_order_acq_rel) == producer_done) destroy();
  }

  /// The producer stored its value or exception. Returns the consumer's
  /// continuation, if any. Nothing of this object may be touched afterwards.
  std::coroutine_handle<> complete_producer() noexcept {
    const std::uintptr_t previous = word_.exchange(producer_done, std::memory_order_acq_rel);
    if (previous == idle) return std::noop_coroutine();
    if (previous == consumer_done) {
      destroy();
      return std::noop_coroutine();
    }
    return reinterpret_cast<consumer_context*>(previous)->on_ready();
  }

 protected:
  result_state_base() = default;
  ~result_state_base() = default;
  virtual void destroy() noexcept = 0;

 private:
  // Consumers are objects with a vtable: their addresses are never 0, 1 or 2.
  static constexpr std::uintptr_t idle = 0;
  static constexpr std::uintptr_t consumer_done = 1;
  static constexpr std::uintptr_t producer_done = 2;
  std::atomic<std::uintptr_t> word_{idle};
};

/// Blocks a plain thread until the producer completes.
class thread_waiter final : public consumer_context {
 public:
  std::coroutine_handle<> on_ready() noexcept override {
    // Notify under the lock: the waiter may destroy this object as soon as
    // it sees `done_`, which it can only do after we unlock.
    std::lock_guard lock(mutex_);
    done_ = true;
    cv_.notify_one();
    return std::noop_coroutine();
  }

  void wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return done_; });
  }
  template <typename Clock, typename Duration>
  bool wait_until(const std::chrono::time_point<Clock, Duration>& deadline) {
    std::unique_lock lock(mutex_);
    return cv_.wait_until(lock, deadline, [this] { return done_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
};

template <typename T>
class result_state : public result_state_base, public value_store<T> {
 public:
  [[nodiscard]] result_status status() const noexcept {
    return ready() ? this->stored_status() : result_status::idle;
  }

  void wait() {
    if (ready()) return;
    thread_waiter waiter;
    if (!try_attach(&waiter)) return;
    waiter.wait();
  }

  template <typename Clock, typename Duration>
  result_status wait_until(const std::chrono::time_point<Clock, Duration>& deadline) {
    if (ready()) return this->stored_status();
    thread_waiter waiter;
    if (!try_attach(&waiter)) return this->stored_status();
    if (!waiter.wait_until(deadline)) {
      if (try_detach(&waiter)) return result_status::idle;
      // The producer won the race and is notifying the waiter: let it finish
      // before the waiter goes out of scope.
      waiter.wait();
    }
    return this->stored_status();
  }

 protected:
  result_state() = default;
  ~result_state() = default;
};

/// The state of a result_promise: on the heap, freed by the last side.
template <typename T>
class heap_result_state final : public result_state<T> {
 protected:
  void destroy() noexcept override { delete this; }
};

// ---------------------------------------------------------------------------
// Awaiters.

/// Awaits a result and yields its value (consuming the result).
template <typename T>
class result_awaiter final : public consumer_context {
 public:
  explicit result_awaiter(result_state<T>* state) noexcept : state_(state) {}
  result_awaiter(const result_awaiter&) = delete;
  result_awaiter& operator=(const result_awaiter&) = delete;
  ~result_awaiter() {
    if (state_ != nullptr) state_->release_consumer();
  }

  [[nodiscard]] bool await_ready() const noexcept { return state_->ready(); }
  bool await_suspend(std::coroutine_handle<> caller) noexcept {
    caller_ = caller;
    return state_->try_attach(this);
  }
  T await_resume() { return state_->take(); }

  std::coroutine_handle<> on_ready() noexcept override { return caller_; }

 private:
  result_state<T>* state_;
  std::coroutine_handle<> caller_;
};

/// Awaits a result and yields it back, ready, without consuming it.
template <typename T>
class resolve_awaiter final : public consumer_context {
 public:
  explicit resolve_awaiter(result_state<T>* state) noexcept : state_(state) {}
  resolve_awaiter(const resolve_awaiter&) = delete;
  resolve_awaiter& operator=(const resolve_awaiter&) = delete;
  ~resolve_awaiter() {
    if (state_ != nullptr) state_->release_consumer();
  }

  [[nodiscard]] bool await_ready() const noexcept { return state_->ready(); }
  bool await_suspend(std::coroutine_handle<> caller) noexcept {
    caller_ = caller;
    return state_->try_attach(this);
  }
  result<T> await_resume() noexcept { return result<T>(std::exchange(state_, nullptr)); }

  std::coroutine_handle<> on_ready() noexcept override { return caller_; }

 private:
  result_state<T>* state_;
  std::coroutine_handle<> caller_;
};

/// Waits until a result is ready; the result keeps its state (used by
/// when_all, which hands the ready results back).
template <typename T>
class ready_awaiter final : public consumer_context {
 public:
  explicit ready_awaiter(result_state<T>* state) noexcept : state_(state) {}
  [[nodiscard]] bool await_ready() const noexcept { return state_->ready(); }
  bool await_suspend(std::coroutine_handle<> caller) noexcept {
    caller_ = caller;
    return state_->try_attach(this);
  }
  void await_resume() const noexcept {}
  std::coroutine_handle<> on_ready() noexcept override { return caller_; }

 private:
  result_state<T>* state_;
  std::coroutine_handle<> caller_;
};

/// Enqueues the awaiting coroutine on an executor. Executors that run tasks
/// inline (and are not shut down) continue without suspending.
class executor_awaiter {
 public:
  explicit executor_awaiter(executor* target) noexcept : executor_(target) {}

  [[nodiscard]] bool await_ready() const noexcept {
    return executor_ == nullptr || (executor_->runs_inline() && !executor_->shutdown_requested());
  }
  bool await_suspend(std::coroutine_handle<> caller) {
    try {
      executor_->enqueue(task(resume_task(caller, &interrupted_)));
      return true;  // the coroutine may already run elsewhere: touch nothing
    } catch (const errors::runtime_shutdown&) {
      interrupted_ = true;
    } catch (...) {
      error_ = std::current_exception();
    }
    return false;
  }
  void await_resume() const {
    if (error_) std::rethrow_exception(error_);
    if (interrupted_) throw errors::interrupted_task();
  }

 private:
  executor* executor_;
  bool interrupted_ = false;
  std::exception_ptr error_;
};

template <typename T>
executor* to_executor(T& value) {
  using V = std::remove_cv_t<T>;
  auto check = [](auto* pointer) {
    if (pointer == nullptr) throw std::invalid_argument("executor_tag - given executor is null.");
    return static_cast<executor*>(pointer);
  };
  if constexpr (std::is_pointer_v<V>) {
    static_assert(std::is_convertible_v<V, executor*>, "executor_tag must be followed by an executor");
    return check(value);
  } else if constexpr (requires { value.get(); }) {
    static_assert(std::is_convertible_v<decltype(value.get()), executor*>,
                  "executor_tag must be followed by an executor");
    return check(value.get());
  } else {
    static_assert(std::is_convertible_v<V*, executor*>, "executor_tag must be followed by an executor");
    return static_cast<executor*>(&value);
  }
}

inline executor* find_tagged_executor() { return nullptr; }
template <typename A>
executor* find_tagged_executor(A&) {
  static_assert(!std::is_same_v<std::remove_cv_t<A>, executor_tag>, "executor_tag must be followed by an executor");
  return nullptr;
}
template <typename A, typename B, typename... Rest>
executor* find_tagged_executor(A&, B& next, Rest&... rest) {
  if constexpr (std::is_same_v<std::remove_cv_t<A>, executor_tag>) {
    return to_executor(next);
  } else {
    return find_tagged_executor(next, rest...);
  }
}

// ---------------------------------------------------------------------------
// Promise types.

template <typename T>
class result_coro_promise final : public result_state<T>,
                                  public return_value_mixin<result_coro_promise<T>, T> {
 public:
  result_coro_promise() noexcept = default;
  template <typename... Args>
  explicit result_coro_promise(Args&... args) : start_executor_(find_tagged_executor(args...)) {}

  result<T> get_return_object() noexcept { return result<T>(static_cast<result_state<T>*>(this)); }

  executor_awaiter initial_suspend() noexcept { return executor_awaiter(start_executor_); }

  struct final_awaiter {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<result_coro_promise> self) noexcept {
      return self.promise().complete_producer();
    }
    void await_resume() const noexcept {}
  };
  final_awaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { this->set_exception(std::current_exception()); }

 protected:
  void destroy() noexcept override { std::coroutine_handle<result_coro_promise>::from_promise(*this).destroy(); }

 private:
  executor* start_executor_ = nullptr;
};

template <typename T>
class lazy_coro_promise final : public value_store<T>, public return_value_mixin<lazy_coro_promise<T>, T> {
 public:
  lazy_result<T> get_return_object() noexcept {
    return lazy_result<T>(std::coroutine_handle<lazy_coro_promise>::from_promise(*this));
  }
  std::suspend_always initial_suspend() const noexcept { return {}; }

  struct final_awaiter {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<lazy_coro_promise> self) noexcept {
      auto continuation = self.promise().continuation_;
      return continuation ? continuation : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };
  final_awaiter final_suspend() noexcept { return {}; }

  void unhandled_exception() noexcept { this->set_exception(std::current_exception()); }

  void set_continuation(std::coroutine_handle<> continuation) noexcept { continuation_ = continuation; }

 private:
  std::coroutine_handle<> continuation_;
};

}  // namespace detail

// ---------------------------------------------------------------------------

template <typename T>
class result {
 public:
  using value_type = T;
  using promise_type = detail::result_coro_promise<T>;

  result() noexcept = default;
  result(result&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  result& operator=(result&& other) noexcept {
    if (this != &other) {
      reset();
      state_ = std::exchange(other.state_, nullptr);
    }
    return *this;
  }
  result(const result&) = delete;
  result& operator=(const result&) = delete;
  /// Dropping a result does not cancel its producer.
  ~result() { reset(); }

  /// True while the result holds a state (not default-made, moved from or
  /// consumed).
  [[nodiscard]] explicit operator bool() const noexcept { return state_ != nullptr; }
  [[nodiscard]] bool valid() const noexcept { return state_ != nullptr; }

  /// idle while the producer runs, then value or exception. Does not block.
  [[nodiscard]] result_status status() const {
    throw_if_empty("concurrencpp::result::status() - result is empty.");
    return state_->status();
  }

  /// Blocks until the producer completes.
  void wait() {
    throw_if_empty("concurrencpp::result::wait() - result is empty.");
    state_->wait();
  }
  template <typename Rep, typename Period>
  result_status wait_for(std::chrono::duration<Rep, Period> timeout) {
    throw_if_empty("concurrencpp::result::wait_for() - result is empty.");
    return state_->wait_until(std::chrono::steady_clock::now() + timeout);
  }
  template <typename Clock, typename Duration>
  result_status wait_until(const std::chrono::time_point<Clock, Duration>& deadline) {
    throw_if_empty("concurrencpp::result::wait_until() - result is empty.");
    return state_->wait_until(deadline);
  }

  /// Blocks until the producer completes, then returns its value or rethrows
  /// its exception. The result is empty afterwards.
  T get() {
    throw_if_empty("concurrencpp::result::get() - result is empty.");
    state_->wait();
    detail::result_awaiter<T> consume(std::exchange(state_, nullptr));
    return consume.await_resume();
  }

  /// `co_await r` yields the value (or rethrows); the result is empty
  /// afterwards. Suspends only when the producer has not completed.
  detail::result_awaiter<T> operator co_await() {
    throw_if_empty("concurrencpp::result::operator co_await() - result is empty.");
    return detail::result_awaiter<T>(std::exchange(state_, nullptr));
  }

  /// `co_await r.resolve()` waits until ready and yields the result itself,
  /// without throwing its exception.
  detail::resolve_awaiter<T> resolve() {
    throw_if_empty("concurrencpp::result::resolve() - result is empty.");
    return detail::resolve_awaiter<T>(std::exchange(state_, nullptr));
  }

 private:
  template <typename>
  friend class detail::result_coro_promise;
  template <typename>
  friend class detail::resolve_awaiter;
  template <typename>
  friend class result_promise;
  friend struct detail::result_access;

  explicit result(detail::result_state<T>* state) noexcept : state_(state) {}

  void throw_if_empty(const char* message) const {
    if (state_ == nullptr) throw errors::empty_result(message);
  }
  void reset() noexcept {
    if (state_ != nullptr) std::exchange(state_, nullptr)->release_consumer();
  }

  detail::result_state<T>* state_ = nullptr;
};

namespace detail {
/// For combinators that wait on a result without consuming it.
struct result_access {
  template <typename T>
  static result_state<T>* state(result<T>& r) noexcept {
    return r.state_;
  }
};
}  // namespace detail

/// `co_await wait_ready(r)` waits until `r` is ready without consuming it.
template <typename T>
detail::ready_awaiter<T> wait_ready(result<T>& r) {
  if (!r) throw errors::empty_result("concurrencpp::result - result is empty.");
  return detail::ready_awaiter<T>(detail::result_access::state(r));
}

template <typename T>
class lazy_result {
 public:
  using value_type = T;
  using promise_type = detail::lazy_coro_promise<T>;
  using handle_type = std::coroutine_handle<promise_type>;

  lazy_result() noexcept = default;
  lazy_result(lazy_result&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  lazy_result& operator=(lazy_result&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  lazy_result(const lazy_result&) = delete;
  lazy_result& operator=(const lazy_result&) = delete;
  /// A lazy coroutine that never started is destroyed without running.
  ~lazy_result() {
    if (handle_) handle_.destroy();
  }

  [[nodiscard]] explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

  class awaiter {
   public:
    explicit awaiter(handle_type handle) noexcept : handle_(handle) {}
    awaiter(const awaiter&) = delete;
    awaiter& operator=(const awaiter&) = delete;
    ~awaiter() { handle_.destroy(); }

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
      handle_.promise().set_continuation(caller);
      return handle_;
    }
    T await_resume() { return handle_.promise().take(); }

   private:
    handle_type handle_;
  };

  /// Starts the coroutine; the awaiter resumes when it completes, on the
  /// thread that completes it.
  awaiter operator co_await() {
    if (!handle_) throw errors::empty_result("concurrencpp::lazy_result::operator co_await - result is empty.");
    return awaiter(std::exchange(handle_, nullptr));
  }

  /// Starts the coroutine now and hands back an eager result of it.
  result<T> run() {
    if (!handle_) throw errors::empty_result("concurrencpp::lazy_result::run - result is empty.");
    return run_impl(std::move(*this));
  }

 private:
  friend class detail::lazy_coro_promise<T>;
  explicit lazy_result(handle_type handle) noexcept : handle_(handle) {}

  static result<T> run_impl(lazy_result self) {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(self);
    } else {
      co_return co_await std::move(self);
    }
  }

  handle_type handle_;
};

/// The producer end of a result that no coroutine produces. Fulfil it once
/// with set_result, set_exception or set_from_function; a promise dropped
/// unfulfilled breaks its result (errors::broken_task). Fulfilling it resumes
/// an awaiting coroutine on the fulfilling thread, before set_* returns.
template <typename T>
class result_promise {
 public:
  result_promise() : state_(new detail::heap_result_state<T>()) {}
  result_promise(result_promise&& other) noexcept
      : state_(std::exchange(other.state_, nullptr)),
        producer_(std::exchange(other.producer_, false)),
        consumer_(std::exchange(other.consumer_, false)) {}
  result_promise& operator=(result_promise&& other) noexcept {
    if (this != &other) {
      abandon();
      state_ = std::exchange(other.state_, nullptr);
      producer_ = std::exchange(other.producer_, false);
      consumer_ = std::exchange(other.consumer_, false);
    }
    return *this;
  }
  result_promise(const result_promise&) = delete;
  result_promise& operator=(const result_promise&) = delete;
  ~result_promise() { abandon(); }

  /// True until the promise is fulfilled (or moved from).
  [[nodiscard]] explicit operator bool() const noexcept { return producer_; }

  /// The result side, once.
  result<T> get_result() {
    if (state_ == nullptr) throw errors::empty_result_promise("concurrencpp::result_promise::get_result() - empty result_promise.");
    if (!consumer_) throw errors::result_already_retrieved("concurrencpp::result_promise::get_result() - result was already retrieved.");
    consumer_ = false;
    result<T> out(state_);
    if (!producer_) state_ = nullptr;
    return out;
  }

  template <typename... Args>
  void set_result(Args&&... args) {
    check_producer("concurrencpp::result_promise::set_result() - empty result_promise.");
    state_->set_value(std::forward<Args>(args)...);
    complete();
  }

  void set_exception(std::exception_ptr error) {
    check_producer("concurrencpp::result_promise::set_exception() - empty result_promise.");
    if (!error) throw std::invalid_argument("concurrencpp::result_promise::set_exception() - exception pointer is null.");
    state_->set_exception(std::move(error));
    complete();
  }

  /// Fulfils the promise with `callable(args...)`, or with what it throws.
  template <typename F, typename... Args>
  void set_from_function(F&& callable, Args&&... args) {
    check_producer("concurrencpp::result_promise::set_from_function() - empty result_promise.");
    try {
      if constexpr (std::is_void_v<T>) {
        std::invoke(std::forward<F>(callable), std::forward<Args>(args)...);
        state_->set_value();
      } else {
        state_->set_value(std::invoke(std::forward<F>(callable), std::forward<Args>(args)...));
      }
    } catch (...) {
      state_->set_exception(std::current_exception());
    }
    complete();
  }

 private:
  void check_producer(const char* message) const {
    if (!producer_) throw errors::empty_result_promise(message);
  }

  void complete() noexcept {
    producer_ = false;
    auto* state = state_;
    if (!consumer_) state_ = nullptr;
    // The promise holds no role that keeps the state alive once it resumes
    // the consumer, which may free it.
    state->complete_producer().resume();
  }

  void abandon() noexcept {
    if (state_ == nullptr) return;
    if (producer_) {
      state_->set_exception(std::make_exception_ptr(errors::broken_task()));
      producer_ = false;
      auto* state = state_;
      const bool consumer = consumer_;
      if (!consumer) state_ = nullptr;
      state->complete_producer().resume();
      if (!consumer) return;
    }
    if (consumer_) {
      consumer_ = false;
      std::exchange(state_, nullptr)->release_consumer();
    }
  }

  detail::heap_result_state<T>* state_ = nullptr;
  bool producer_ = true;  // may still fulfil
  bool consumer_ = true;  // still holds the result side
};

/// A result that is already fulfilled with a value.
template <typename T, typename... Args>
result<T> make_ready_result(Args&&... args) {
  result_promise<T> promise;
  promise.set_result(std::forward<Args>(args)...);
  return promise.get_result();
}

/// A result that already holds an exception.
template <typename T>
result<T> make_exceptional_result(std::exception_ptr error) {
  result_promise<T> promise;
  promise.set_exception(std::move(error));
  return promise.get_result();
}

/// `co_await resume_on(executor)` continues the coroutine on that executor.
/// When the executor is shut down before the continuation runs, the await
/// throws errors::interrupted_task.
inline detail::executor_awaiter resume_on(executor& target) noexcept { return detail::executor_awaiter(&target); }
inline detail::executor_awaiter resume_on(const std::shared_ptr<executor>& target) {
  if (!target) throw std::invalid_argument("concurrencpp::resume_on - given executor is null.");
  return detail::executor_awaiter(target.get());
}

}  // namespace vorlan::coro
