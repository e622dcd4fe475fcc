// Values that native threads share, seen from Python: `SharedMutex` holds a
// Python object and the reader/writer lock that guards it (the lock of the
// native value the object wraps); `lock()` gives a `WriteLocked`, a context
// manager that holds the lock exclusively inside its `with` block.
//
// GIL rule: the exclusive lock is tried with the GIL held; when it is taken
// (a worker reads the document and may need the GIL to finish: console
// output, the collector hook) the GIL is released for the wait. Waiting
// with it held would deadlock against that worker.
#pragma once

#include <memory>
#include <optional>

#include <nanobind/nanobind.h>

#include "core/shared_mutex.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// Hooks of the protected object for Python's cyclic collector; either may
/// be null.
struct SharedDataOps {
  int (*traverse)(PyObject* data, visitproc visit, void* arg) = nullptr;
  int (*clear)(PyObject* data) = nullptr;
};

/// `SharedMutex`: the protected object, its lock, and what keeps the lock's
/// owner alive when the object alone does not.
class SharedMutexPtr {
 public:
  SharedMutexPtr(std::shared_ptr<void> owner, nanobind::object data, SharedMutexRef mutex,
                 const SharedDataOps* ops = nullptr) noexcept
      : owner_(std::move(owner)), data_(std::move(data)), mutex_(mutex), ops_(ops) {}

  [[nodiscard]] const nanobind::object& data() const noexcept { return data_; }
  [[nodiscard]] const SharedMutexRef& mutex() const noexcept { return mutex_; }
  [[nodiscard]] const SharedDataOps* ops() const noexcept { return ops_; }

  /// Cyclic-collector slots of the Python class.
  int traverse(visitproc visit, void* arg);
  int clear();

 private:
  std::shared_ptr<void> owner_;
  nanobind::object data_;
  SharedMutexRef mutex_;
  const SharedDataOps* ops_;
};

/// `WriteLocked`: idle (no lock) or entered (the lock held exclusively).
class WriteLocked {
 public:
  WriteLocked(nanobind::object data, SharedMutexRef mutex) noexcept : data_(std::move(data)), mutex_(mutex) {}
  WriteLocked(WriteLocked&& other) noexcept;
  WriteLocked& operator=(WriteLocked&&) = delete;
  WriteLocked(const WriteLocked&) = delete;
  WriteLocked& operator=(const WriteLocked&) = delete;
  ~WriteLocked();

  /// Takes the lock unless already entered (without waiting under the
  /// GIL); returns the protected object.
  nanobind::object enter();
  /// Releases the lock if entered; never waits.
  void exit() noexcept;

  [[nodiscard]] bool entered() const noexcept { return guard_.has_value(); }

 private:
  struct Guard {
    nanobind::object data;
    bool held = false;
  };

  nanobind::object data_;
  SharedMutexRef mutex_;
  std::optional<Guard> guard_;
};

/// Whether the calling thread holds `mutex` exclusively through an entered
/// `WriteLocked`. Bindings that lock a document or text document for a call
/// skip the lock then: waiting for it would wait for the caller itself.
[[nodiscard]] bool held_exclusively_here(const SharedMutexRef& mutex) noexcept;

/// Registers on `module`: the type variable `U` (covariant), `WriteLocked`
/// and `SharedMutex`.
void bind_shared_mutex(nanobind::module_& module);

}  // namespace vorlan::py
