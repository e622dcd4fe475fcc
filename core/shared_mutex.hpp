// Values shared between threads together with a reader/writer lock that the
// value's owner supplies. Documents travel as
// SharedMutex<Ref<BasicDocument>, SharedMutexRef>: a counted document handle
// plus a type-erased reference to the document's own lock (a real
// std::shared_mutex for multi-threaded documents, a no-op lock for
// single-threaded ones). Readers take the shared lock, writers the exclusive
// one; nothing here locks on its own.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vorlan {

/// A lock whose lock and unlock operations do nothing and whose try
/// operations always succeed: the lock of single-threaded objects.
struct noop_mutex {
  void lock() noexcept {}
  void unlock() noexcept {}
  [[nodiscard]] bool try_lock() noexcept { return true; }
  void lock_shared() noexcept {}
  void unlock_shared() noexcept {}
  [[nodiscard]] bool try_lock_shared() noexcept { return true; }
};

/// The operation table of one lock type. The order of the six operations is
/// fixed; the table ends with the identity of the lock type, by which other
/// code tells lock types apart.
struct SharedMutexOps {
  void (*lock)(void*);
  void (*unlock)(void*);
  bool (*try_lock)(void*);
  void (*lock_shared)(void*);
  void (*unlock_shared)(void*);
  bool (*try_lock_shared)(void*);
  const std::type_info* type;
};

template <typename M>
concept SharedLockable = requires(M& m) {
  m.lock();
  m.unlock();
  { m.try_lock() } -> std::convertible_to<bool>;
  m.lock_shared();
  m.unlock_shared();
  { m.try_lock_shared() } -> std::convertible_to<bool>;
};

namespace detail {
/// One constant table per lock type; every lock reference of that type
/// points to it.
template <SharedLockable M>
inline constexpr SharedMutexOps shared_mutex_ops{
    [](void* m) { static_cast<M*>(m)->lock(); },
    [](void* m) { static_cast<M*>(m)->unlock(); },
    [](void* m) -> bool { return static_cast<M*>(m)->try_lock(); },
    [](void* m) { static_cast<M*>(m)->lock_shared(); },
    [](void* m) { static_cast<M*>(m)->unlock_shared(); },
    [](void* m) -> bool { return static_cast<M*>(m)->try_lock_shared(); },
    &typeid(M),
};
}  // namespace detail

/// A type-erased reference to a reader/writer lock: two words, the lock
/// object and its operation table. It does not own the lock; the object that
/// hands it out keeps the lock alive. Meets the standard Lockable and
/// SharedLockable requirements, so std::unique_lock and std::shared_lock work.
class SharedMutexRef {
 public:
  template <SharedLockable M>
    requires(!std::same_as<std::remove_cv_t<M>, SharedMutexRef>)
  explicit SharedMutexRef(M& mutex) noexcept : object_(std::addressof(mutex)), ops_(&detail::shared_mutex_ops<M>) {}

  /// A lock with a table of the caller's own (the table must live for the
  /// whole run).
  SharedMutexRef(void* object, const SharedMutexOps& ops) noexcept : object_(object), ops_(&ops) {}

  /// The process-wide no-op lock, made on first use.
  [[nodiscard]] static SharedMutexRef noop() noexcept;

  void lock() const { ops_->lock(object_); }
  void unlock() const { ops_->unlock(object_); }
  [[nodiscard]] bool try_lock() const { return ops_->try_lock(object_); }
  void lock_shared() const { ops_->lock_shared(object_); }
  void unlock_shared() const { ops_->unlock_shared(object_); }
  [[nodiscard]] bool try_lock_shared() const { return ops_->try_lock_shared(object_); }

  /// The type of the referenced lock (noop_mutex, std::shared_mutex, ...).
  [[nodiscard]] const std::type_info& mutex_type() const noexcept { return *ops_->type; }
  [[nodiscard]] void* object() const noexcept { return object_; }
  [[nodiscard]] const SharedMutexOps& ops() const noexcept { return *ops_; }

  /// Two references are equal when they name the same lock object.
  friend bool operator==(const SharedMutexRef& a, const SharedMutexRef& b) noexcept {
    return a.object_ == b.object_ && a.ops_ == b.ops_;
  }

 private:
  void* object_;
  const SharedMutexOps* ops_;
};

namespace detail {
/// Handles (Ref, shared_ptr, raw pointers) are cheap to copy; a guard keeps a
/// copy of them, so the guarded object stays alive while the guard lives even
/// when the SharedMutex it came from is gone. Other values (std::optional
/// included: it has no element_type) are reached through a pointer into the
/// SharedMutex, which must then outlive the guard.
template <typename T>
concept GuardCopiesValue = std::is_pointer_v<T> || (std::copy_constructible<T> && requires(const T& t) {
                                                      typename T::element_type;
                                                      t.operator->();
                                                    });

template <typename T>
class GuardValue {
 public:
  explicit GuardValue(T& value) noexcept(std::is_nothrow_copy_constructible_v<T>)
    requires GuardCopiesValue<T>
      : value_(value) {}
  explicit GuardValue(T& value) noexcept
    requires(!GuardCopiesValue<T>)
      : value_(std::addressof(value)) {}

  [[nodiscard]] T& get() noexcept {
    if constexpr (GuardCopiesValue<T>) {
      return value_;
    } else {
      return *value_;
    }
  }

 private:
  std::conditional_t<GuardCopiesValue<T>, T, T*> value_;
};

enum class LockMode { exclusive, shared };

/// Holds the value and the lock; unlocks when destroyed. Movable, not copyable.
template <typename T, typename M, LockMode Mode>
class SharedMutexGuard {
  using Access = std::conditional_t<Mode == LockMode::shared, const T, T>;

 public:
  struct AdoptLock {};
  SharedMutexGuard(AdoptLock, T& value, const M& mutex) : value_(value), mutex_(mutex), owns_(true) {}

  SharedMutexGuard(SharedMutexGuard&& other) noexcept
      : value_(std::move(other.value_)), mutex_(other.mutex_), owns_(std::exchange(other.owns_, false)) {}
  SharedMutexGuard& operator=(SharedMutexGuard&& other) noexcept {
    if (this != &other) {
      unlock();
      value_ = std::move(other.value_);
      mutex_ = other.mutex_;
      owns_ = std::exchange(other.owns_, false);
    }
    return *this;
  }
  SharedMutexGuard(const SharedMutexGuard&) = delete;
  SharedMutexGuard& operator=(const SharedMutexGuard&) = delete;
  ~SharedMutexGuard() { unlock(); }

  /// The guarded value (the handle itself when the value is a handle).
  [[nodiscard]] Access& get() noexcept { return value_.get(); }
  /// The guarded object: through the handle when the value is a handle;
  /// const under the shared lock.
  [[nodiscard]] decltype(auto) operator*() noexcept {
    if constexpr (GuardCopiesValue<T> && Mode == LockMode::shared) {
      return std::as_const(*get());
    } else if constexpr (GuardCopiesValue<T>) {
      return *get();
    } else {
      return get();
    }
  }
  [[nodiscard]] auto* operator->() noexcept { return std::addressof(**this); }

  [[nodiscard]] bool owns_lock() const noexcept { return owns_; }
  [[nodiscard]] const M& mutex() const noexcept { return mutex_; }

  /// Releases the lock before the guard goes away; idempotent.
  void unlock() noexcept {
    if (!std::exchange(owns_, false)) return;
    if constexpr (Mode == LockMode::shared) {
      mutex_.unlock_shared();
    } else {
      mutex_.unlock();
    }
  }

 private:
  GuardValue<T> value_;
  M mutex_;
  bool owns_;
};
}  // namespace detail

/// A value of type T followed by the reference M to the lock that guards it.
/// Copying copies the value (a handle adds a reference) and the lock
/// reference; moving leaves the source's value moved-from (an empty handle).
template <typename T, typename M = SharedMutexRef>
class SharedMutex {
 public:
  using value_type = T;
  using mutex_type = M;
  using WriteGuard = detail::SharedMutexGuard<T, M, detail::LockMode::exclusive>;
  using ReadGuard = detail::SharedMutexGuard<T, M, detail::LockMode::shared>;

  SharedMutex(T value, M mutex) noexcept(std::is_nothrow_move_constructible_v<T>)
      : value_(std::move(value)), mutex_(std::move(mutex)) {}
  /// Constructs the value in place from `args`.
  template <typename... Args>
  SharedMutex(std::in_place_t, M mutex, Args&&... args)
      : value_(std::forward<Args>(args)...), mutex_(std::move(mutex)) {}

  [[nodiscard]] const M& mutex() const noexcept { return mutex_; }

  /// Takes the exclusive lock (blocking) and returns the writer's guard.
  [[nodiscard]] WriteGuard lock() {
    mutex_.lock();
    return WriteGuard(typename WriteGuard::AdoptLock{}, value_, mutex_);
  }
  /// Takes the shared lock (blocking) and returns the reader's guard.
  [[nodiscard]] ReadGuard lock_shared() const {
    mutex_.lock_shared();
    return ReadGuard(typename ReadGuard::AdoptLock{}, const_cast<T&>(value_), mutex_);
  }
  /// The writer's guard, or nothing when the lock is held elsewhere.
  [[nodiscard]] std::optional<WriteGuard> try_lock() {
    if (!mutex_.try_lock()) return std::nullopt;
    return std::optional<WriteGuard>(std::in_place, typename WriteGuard::AdoptLock{}, value_, mutex_);
  }
  /// The reader's guard, or nothing when a writer holds the lock.
  [[nodiscard]] std::optional<ReadGuard> try_lock_shared() const {
    if (!mutex_.try_lock_shared()) return std::nullopt;
    return std::optional<ReadGuard>(std::in_place, typename ReadGuard::AdoptLock{}, const_cast<T&>(value_), mutex_);
  }

  /// The value without taking the lock: for taking its address, reading
  /// identity, or code that already holds the lock through mutex().
  [[nodiscard]] T& unsafe_get() noexcept { return value_; }
  [[nodiscard]] const T& unsafe_get() const noexcept { return value_; }

 private:
  T value_;
  M mutex_;
};

}  // namespace vorlan
