// Exceptions of the coroutine runtime. The texts are part of what clients of
// the language server see (they travel in JSON-RPC error responses), so they
// are fixed here once and never built from parts elsewhere.
#pragma once

#include <stdexcept>
#include <string>

namespace vorlan::coro::errors {

/// Awaiting, waiting on or reading a result object that holds no state
/// (default-made, moved from, or already consumed).
class empty_result : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Fulfilling a result_promise twice, or using one that was moved from.
class empty_result_promise : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Taking the result of a result_promise a second time.
class result_already_retrieved : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The producer of a result went away without fulfilling it: a dropped
/// result_promise, or a coroutine whose executor dropped its continuation.
class broken_task : public std::runtime_error {
 public:
  broken_task() : std::runtime_error(message) {}
  static constexpr const char* message = "concurrencpp::result - associated task was interrupted abnormally";
};

/// A coroutine waiting to be resumed on an executor was interrupted because
/// the executor shut down before it ran. A kind of broken task.
class interrupted_task : public broken_task {
 public:
  interrupted_task() = default;
};

/// Enqueueing on an executor (or making a timer on a timer queue) that was
/// shut down.
class runtime_shutdown : public std::runtime_error {
 public:
  explicit runtime_shutdown(const std::string& who) : std::runtime_error(who + " - shutdown has been called on this executor.") {}
};

/// Using a timer handle that holds no timer.
class empty_timer : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vorlan::coro::errors
