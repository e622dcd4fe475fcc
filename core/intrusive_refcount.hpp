// Intrusive reference counting for objects shared across threads (documents,
// print documents, pool stacks, signal state). The count lives in the object,
// so a raw pointer can be turned back into an owning handle at any time, and a
// handle costs one pointer.
#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "core/contract.hpp"

namespace vorlan {

/// Base of every intrusively counted object. A freshly constructed object
/// carries count 1: the reference of its creator, which a Ref adopts.
class AtomicIntrusiveBase {
 public:
  AtomicIntrusiveBase() noexcept = default;
  // Copies are new objects: they start with their own count of 1.
  AtomicIntrusiveBase(const AtomicIntrusiveBase&) noexcept {}
  AtomicIntrusiveBase& operator=(const AtomicIntrusiveBase&) noexcept { return *this; }
  virtual ~AtomicIntrusiveBase() = default;

  void add_ref() const noexcept { count_.fetch_add(1); }

  /// Returns true when this call released the last reference; the caller
  /// then deletes the object. An underflow is a contract failure (reported
  /// after the subtraction happened).
  bool dec_ref() const noexcept {
    const auto count = count_.fetch_sub(1);
    VORLAN_PRECONDITION_MSG(count != 0, "Reference counter underflow!");
    return count == 1;
  }

  /// A plain snapshot of the count.
  [[nodiscard]] std::int64_t use_count() const noexcept { return count_.load(); }

 private:
  mutable std::atomic<std::int64_t> count_{1};
};

namespace detail {
struct AdoptTag {};

template <typename T>
void release_ref(T* p) noexcept {
  if (p != nullptr && p->dec_ref()) delete p;
}

/// Shared implementation of Ref and OptionalRef.
template <typename T>
class RefBase {
 public:
  using element_type = T;

  RefBase() noexcept = default;
  RefBase(AdoptTag, T* p) noexcept : ptr_(p) {}
  explicit RefBase(T& object) noexcept : ptr_(&object) { object.add_ref(); }
  RefBase(const RefBase& other) noexcept : ptr_(other.ptr_) {
    if (ptr_) ptr_->add_ref();
  }
  RefBase(RefBase&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  RefBase(const RefBase<U>& other) noexcept : ptr_(other.get_ptr()) {
    if (ptr_) ptr_->add_ref();
  }
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  RefBase(RefBase<U>&& other) noexcept : ptr_(other.release()) {}

  // The new reference is taken before the old object is released: the new
  // handle may be owned by the old object, which releasing could destroy.
  RefBase& operator=(const RefBase& other) noexcept {
    if (ptr_ == other.ptr_) return *this;
    T* incoming = other.ptr_;
    if (incoming) incoming->add_ref();
    release_ref(std::exchange(ptr_, incoming));
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    if (ptr_ == other.ptr_) return *this;
    T* incoming = std::exchange(other.ptr_, nullptr);
    release_ref(std::exchange(ptr_, incoming));
    return *this;
  }
  ~RefBase() { release_ref(std::exchange(ptr_, nullptr)); }

  /// Returns the pointer and empties the handle without touching the count;
  /// the caller now owns that reference.
  [[nodiscard]] T* release() noexcept { return std::exchange(ptr_, nullptr); }
  /// Returns the pointer with one more reference, for code that adopts it.
  [[nodiscard]] T* share() const noexcept {
    if (ptr_) ptr_->add_ref();
    return ptr_;
  }
  [[nodiscard]] T* get_ptr() const noexcept { return ptr_; }
  T* operator->() const noexcept { return ptr_; }
  T& operator*() const noexcept { return *ptr_; }
  explicit operator bool() const noexcept { return ptr_ != nullptr; }

  friend bool operator==(const RefBase& a, const RefBase& b) noexcept { return a.ptr_ == b.ptr_; }

 protected:
  T* ptr_ = nullptr;
};
}  // namespace detail

/// Owning handle that always holds an object (empty only after a move).
template <typename T>
class Ref : public detail::RefBase<T> {
  using Base = detail::RefBase<T>;

 public:
  using Base::Base;
  Ref(const Ref&) noexcept = default;
  Ref(Ref&&) noexcept = default;
  Ref& operator=(const Ref&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) noexcept : Base(other) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(Ref<U>&& other) noexcept : Base(std::move(other)) {}

  /// Takes over the creator's reference of a freshly made object.
  [[nodiscard]] static Ref adopt(T* p) noexcept { return Ref(detail::AdoptTag{}, p); }

  [[nodiscard]] T* get() const noexcept { return this->ptr_; }
};

/// Owning handle that may be empty.
template <typename T>
class OptionalRef : public detail::RefBase<T> {
  using Base = detail::RefBase<T>;

 public:
  using Base::Base;
  OptionalRef() noexcept = default;
  OptionalRef(std::nullptr_t) noexcept {}
  OptionalRef(const OptionalRef&) noexcept = default;
  OptionalRef(OptionalRef&&) noexcept = default;
  OptionalRef& operator=(const OptionalRef&) noexcept = default;
  OptionalRef& operator=(OptionalRef&&) noexcept = default;
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  OptionalRef(const Ref<U>& other) noexcept : Base(other) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  OptionalRef(Ref<U>&& other) noexcept : Base(std::move(other)) {}

  [[nodiscard]] static OptionalRef adopt(T* p) noexcept { return OptionalRef(detail::AdoptTag{}, p); }

  [[nodiscard]] bool has_value() const noexcept { return this->ptr_ != nullptr; }
  /// The held object; an empty handle is a contract failure.
  [[nodiscard]] T& get() const noexcept {
    VORLAN_POSTCONDITION(has_value());
    return *this->ptr_;
  }
  void reset() noexcept { detail::release_ref(std::exchange(this->ptr_, nullptr)); }
};

/// Makes a new counted object and adopts its initial reference.
template <typename T, typename... Args>
[[nodiscard]] Ref<T> make_ref(Args&&... args) {
  return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

namespace detail {
/// Moves a handle into uninitialised storage and destroys the emptied source.
template <typename R>
void relocate_ref(R&& source, void* storage) noexcept {
  using H = std::remove_cvref_t<R>;
  ::new (storage) H(std::move(source));
  source.~H();
}
}  // namespace detail

}  // namespace vorlan
