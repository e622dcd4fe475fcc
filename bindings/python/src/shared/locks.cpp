#include "shared/locks.hpp"

#include <algorithm>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <utility>

#include <nanobind/stl/optional.h>

namespace nb = nanobind;
using namespace nb::literals;

namespace vorlan::py {

int SharedMutexPtr::traverse(visitproc visit, void* arg) {
  if (ops_ == nullptr || ops_->traverse == nullptr) {
    if (data_.is_valid()) Py_VISIT(data_.ptr());
    return 0;
  }
  mutex_.lock();
  if (data_.is_valid()) {
    if (const int result = visit(data_.ptr(), arg); result != 0) {
      mutex_.unlock();
      return result;
    }
  }
  const int result = ops_->traverse(data_.ptr(), visit, arg);
  mutex_.unlock();
  return result;
}

int SharedMutexPtr::clear() {
  if (ops_ != nullptr && ops_->clear != nullptr) {
    mutex_.lock();
    int result = 0;
    try {
      result = ops_->clear(data_.ptr());
    } catch (...) {
      mutex_.unlock();
      throw;
    }
    mutex_.unlock();
    return result;
  }
  std::shared_ptr<void> owner = std::move(owner_);
  owner.reset();
  data_.reset();
  return 0;
}

WriteLocked::WriteLocked(WriteLocked&& other) noexcept
    : data_(std::move(other.data_)), mutex_(other.mutex_), guard_(std::move(other.guard_)) {
  other.guard_.reset();
}

WriteLocked::~WriteLocked() { exit(); }

namespace {

/// The locks entered through `WriteLocked`, with the thread holding each.
struct HeldLocks {
  std::mutex mutex;
  std::vector<std::pair<void*, std::thread::id>> held;
};

HeldLocks& held_locks() {
  static auto* locks = new HeldLocks();
  return *locks;
}

}  // namespace

bool held_exclusively_here(const SharedMutexRef& mutex) noexcept {
  HeldLocks& locks = held_locks();
  const std::lock_guard guard(locks.mutex);
  const std::pair<void*, std::thread::id> key{mutex.object(), std::this_thread::get_id()};
  return std::find(locks.held.begin(), locks.held.end(), key) != locks.held.end();
}

nb::object WriteLocked::enter() {
  if (!guard_) {
    guard_.emplace(Guard{data_, false});
    if (!mutex_.try_lock()) {
      // The holder may be a worker that needs the GIL before it lets go.
      nb::gil_scoped_release release;
      mutex_.lock();
    }
    guard_->held = true;
    HeldLocks& locks = held_locks();
    const std::lock_guard held(locks.mutex);
    locks.held.emplace_back(mutex_.object(), std::this_thread::get_id());
  }
  return guard_->data;
}

void WriteLocked::exit() noexcept {
  if (!guard_) return;
  if (guard_->held) {
    HeldLocks& locks = held_locks();
    {
      const std::lock_guard held(locks.mutex);
      const std::pair<void*, std::thread::id> key{mutex_.object(), std::this_thread::get_id()};
      if (auto it = std::find(locks.held.begin(), locks.held.end(), key); it != locks.held.end()) locks.held.erase(it);
    }
    mutex_.unlock();
  }
  guard_.reset();
}

namespace {

SharedMutexPtr& shared_mutex_of(PyObject* self) { return *nb::inst_ptr<SharedMutexPtr>(nb::handle(self)); }

int shared_mutex_traverse(PyObject* self, visitproc visit, void* arg) {
  // The type itself is heap-allocated and must be visited too.
  Py_VISIT(Py_TYPE(self));
  if (!nb::inst_ready(nb::handle(self))) return 0;
  return shared_mutex_of(self).traverse(visit, arg);
}

int shared_mutex_clear(PyObject* self) {
  if (!nb::inst_ready(nb::handle(self))) return 0;
  try {
    return shared_mutex_of(self).clear();
  } catch (...) {
    return -1;
  }
}

PyType_Slot shared_mutex_slots[] = {
    {Py_tp_traverse, reinterpret_cast<void*>(&shared_mutex_traverse)},
    {Py_tp_clear, reinterpret_cast<void*>(&shared_mutex_clear)},
    {0, nullptr},
};

}  // namespace

void bind_shared_mutex(nb::module_& module) {
  nb::object typing = nb::module_::import_("typing");
  module.attr("U") = typing.attr("TypeVar")("U", "covariant"_a = true);

  nb::class_<WriteLocked>(module, "WriteLocked", nb::sig("class WriteLocked(typing.Generic[U])"),
                          "A context manager for managing lock acquiry and release.\n\n"
                          "Typically used as a ``with`` statement over ``lock()``, which ensures that\n"
                          "the lock is released at the end of the scope.")
      .def("__enter__", &WriteLocked::enter, nb::sig("def __enter__(self) -> U"))
      .def(
          "__exit__",
          [](WriteLocked& self, std::optional<nb::type_object>, nb::handle, nb::handle) { self.exit(); },
          "exc_type"_a.none(), "exc"_a.none(), "traceback"_a.none(),
          nb::sig("def __exit__(self, exc_type: type[BaseException] | None, exc: BaseException | None, "
                  "traceback: types.TracebackType | None) -> None"));

  nb::class_<SharedMutexPtr>(module, "SharedMutex", nb::type_slots(shared_mutex_slots),
                             nb::sig("class SharedMutex(typing.Generic[U])"), "A mutex-protected data")
      .def(
          "lock", [](const SharedMutexPtr& self) { return WriteLocked(self.data(), self.mutex()); },
          nb::keep_alive<0, 1>(), nb::sig("def lock(self) -> WriteLocked[U]"),
          "Acquire access to the protected data.\n\n"
          "Returns a context manager that ensures the lock is released at the end\n"
          "of the scope:\n\n"
          ".. code-block:: python\n\n"
          "    with mutex.lock() as data:\n"
          "        ...\n");
}

}  // namespace vorlan::py
