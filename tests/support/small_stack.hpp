// Runs a test body on a thread with a small stack, so that code recursing
// once per level of deep user data overflows it instead of passing.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

namespace vorlan::test_support {

/// Runs `body` on a thread whose stack is 256 KiB (or `stack_bytes`), so
/// that anything that recursed per level of a deep document would overflow
/// it; rethrows what the body threw.
inline void run_on_small_stack(const std::function<void()>& body, std::size_t stack_bytes = 256 * 1024) {
  struct Call {
    const std::function<void()>* body;
    std::exception_ptr error;
  } call{&body, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stack_bytes);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* raw) -> void* {
        auto* c = static_cast<Call*>(raw);
        try {
          (*c->body)();
        } catch (...) {
          c->error = std::current_exception();
        }
        return nullptr;
      },
      &call);
  pthread_attr_destroy(&attributes);
  if (created != 0) throw std::runtime_error("cannot start a thread with a small stack");
  pthread_join(thread, nullptr);
  if (call.error) std::rethrow_exception(call.error);
}

}  // namespace vorlan::test_support
