// The unit of work that executors queue: a move-only callable with one extra
// operation, interrupt(), for work that an executor accepted but will never
// run (it shut down). A task that resumes a coroutine uses interrupt() to
// resume it with an "interrupted" flag, so the coroutine ends with an
// exception instead of staying suspended for ever.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace vorlan::coro {

class task {
 public:
  task() noexcept = default;

  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, task> && std::is_invocable_v<std::decay_t<F>&>)
  task(F&& callable) {  // NOLINT: implicit by design, like std::function
    using D = std::decay_t<F>;
    if constexpr (fits_inline<D>) {
      ::new (static_cast<void*>(buffer_)) D(std::forward<F>(callable));
      vtable_ = &inline_vtable<D>;
    } else {
      D* heap = new D(std::forward<F>(callable));
      ::new (static_cast<void*>(buffer_)) D*(heap);
      vtable_ = &heap_vtable<D>;
    }
  }

  task(task&& other) noexcept { take(other); }
  task& operator=(task&& other) noexcept {
    if (this != &other) {
      clear();
      take(other);
    }
    return *this;
  }
  task(const task&) = delete;
  task& operator=(const task&) = delete;
  ~task() { clear(); }

  [[nodiscard]] explicit operator bool() const noexcept { return vtable_ != nullptr; }

  /// Runs the callable once; the task is empty afterwards, also when the
  /// callable throws (the exception propagates).
  void operator()() {
    const vtable* vt = std::exchange(vtable_, nullptr);
    if (vt == nullptr) return;
    struct Destroy {
      const vtable* vt;
      void* storage;
      ~Destroy() { vt->destroy(storage); }
    } destroy{vt, buffer_};
    vt->invoke(buffer_);
  }

  /// Tells the callable it will not run and drops it. A callable with a
  /// member interrupt() has it called first; others are simply destroyed.
  void interrupt() noexcept {
    const vtable* vt = std::exchange(vtable_, nullptr);
    if (vt == nullptr) return;
    vt->interrupt(buffer_);
    vt->destroy(buffer_);
  }

  /// Drops the callable without telling it. A coroutine inside is abandoned;
  /// executors use this only for work whose enqueue failed (the enqueuer
  /// still owns the coroutine then).
  void clear() noexcept {
    const vtable* vt = std::exchange(vtable_, nullptr);
    if (vt != nullptr) vt->destroy(buffer_);
  }

 private:
  // Three pointers: a coroutine handle plus a flag pointer, or a lambda with
  // two captures, fit without a heap allocation.
  static constexpr std::size_t buffer_size = 3 * sizeof(void*);

  template <typename D>
  static constexpr bool fits_inline = sizeof(D) <= buffer_size && alignof(D) <= alignof(std::max_align_t) &&
                                      std::is_nothrow_move_constructible_v<D>;

  struct vtable {
    void (*invoke)(void* storage);
    void (*interrupt)(void* storage) noexcept;
    void (*destroy)(void* storage) noexcept;
    void (*relocate)(void* from, void* to) noexcept;  // move-construct into `to`, destroy `from`
  };

  template <typename D>
  static void interrupt_callable(D& callable) noexcept {
    if constexpr (requires { callable.interrupt(); }) callable.interrupt();
  }

  template <typename D>
  static constexpr vtable inline_vtable{
      [](void* s) { std::invoke(*std::launder(static_cast<D*>(s))); },
      [](void* s) noexcept { interrupt_callable(*std::launder(static_cast<D*>(s))); },
      [](void* s) noexcept { std::launder(static_cast<D*>(s))->~D(); },
      [](void* from, void* to) noexcept {
        D* source = std::launder(static_cast<D*>(from));
        ::new (to) D(std::move(*source));
        source->~D();
      }};

  template <typename D>
  static D*& heap_pointer(void* s) noexcept {
    return *std::launder(static_cast<D**>(s));
  }

  template <typename D>
  static constexpr vtable heap_vtable{[](void* s) { std::invoke(*heap_pointer<D>(s)); },
                                      [](void* s) noexcept { interrupt_callable(*heap_pointer<D>(s)); },
                                      [](void* s) noexcept { delete heap_pointer<D>(s); },
                                      [](void* from, void* to) noexcept { ::new (to) D*(heap_pointer<D>(from)); }};

  void take(task& other) noexcept {
    if (other.vtable_ == nullptr) return;
    other.vtable_->relocate(other.buffer_, buffer_);
    vtable_ = std::exchange(other.vtable_, nullptr);
  }

  alignas(std::max_align_t) std::byte buffer_[buffer_size];
  const vtable* vtable_ = nullptr;
};

namespace detail {

/// Resumes a suspended coroutine. Interrupting it sets the awaiter's flag
/// first, so the awaiter's await_resume can throw errors::interrupted_task.
class resume_task {
 public:
  resume_task(std::coroutine_handle<> handle, bool* interrupted) noexcept
      : handle_(handle), interrupted_(interrupted) {}
  resume_task(resume_task&& other) noexcept
      : handle_(std::exchange(other.handle_, nullptr)), interrupted_(other.interrupted_) {}
  resume_task& operator=(resume_task&&) = delete;
  ~resume_task() = default;

  void operator()() {
    if (handle_) std::exchange(handle_, nullptr).resume();
  }
  void interrupt() noexcept {
    if (!handle_) return;
    *interrupted_ = true;
    std::exchange(handle_, nullptr).resume();
  }

 private:
  std::coroutine_handle<> handle_;
  bool* interrupted_;
};

}  // namespace detail
}  // namespace vorlan::coro
