// Helpers shared by the print-engine tests.
#pragma once

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory_resource>
#include <new>
#include <stdexcept>
#include <vector>

#include "pprinter/doc.hpp"

namespace vorlan::pprinter_test {

using namespace vorlan::pprinter;

/// The handles of a span, as a vector for comparisons.
inline std::vector<CommandHandle> handles_of(const CommandRef<CommandSpan>& span) {
  const auto handles = span.handles();
  return {handles.begin(), handles.end()};
}

inline std::vector<CommandHandle> handles_of(std::initializer_list<CommandRef<>> refs) {
  std::vector<CommandHandle> handles;
  for (const auto& ref : refs) handles.push_back(ref.handle());
  return handles;
}

/// Leaves `command` without a value, as an allocation failure in the middle
/// of replacing it would: the one state the builders never produce, which
/// every walk must answer with std::bad_variant_access.
inline void make_valueless(Command& command) {
  struct FailsAfterFirst : std::pmr::memory_resource {
    int left = 1;
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
      if (left-- <= 0) throw std::bad_alloc();
      return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
      std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  } resource;
  const Text source(std::pmr::string(64, 'x', &resource));
  try {
    command.emplace<Text>(source);  // the copy allocates from `resource`, which refuses
  } catch (const std::bad_alloc&) {
  }
}

/// Runs `body` on a thread whose stack is 256 KiB, so that anything that
/// recursed per level of a deep document would overflow it; rethrows what
/// the body threw.
inline void run_on_small_stack(const std::function<void()>& body) {
  struct Call {
    const std::function<void()>* body;
    std::exception_ptr error;
  } call{&body, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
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

}  // namespace vorlan::pprinter_test
