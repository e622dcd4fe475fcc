// A type-erased reference to data whose type is known only at run time (the
// data that validation rules keep in their context). Reading it as another
// type than the one stored is a contract failure naming both types, never a
// silent reinterpretation.
#pragma once

#include <concepts>
#include <memory>
#include <source_location>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vorlan {

namespace detail {

/// The readable (demangled) name of a type, for messages.
[[nodiscard]] std::string readable_type_name(const std::type_info& type);

/// Reports the contract failure "Precondition failed: holds<T>()" with the
/// message "Invalid cast attempted from {held} to {requested}" at `location`.
[[noreturn, gnu::cold, gnu::noinline]] void fail_invalid_cast(const std::type_info& held,
                                                              const std::type_info& requested,
                                                              const std::source_location& location) noexcept;

}  // namespace detail

/// A pointer to data and the std::type_info of its type. Does not own the
/// data. An empty reference holds typeid(void) and a null pointer.
class ErasedRef {
 public:
  ErasedRef() noexcept = default;

  /// Refers to `data`. Const data is not accepted: the typed accessor hands
  /// out a mutable reference, and typeid does not see const.
  template <typename T>
    requires(!std::is_const_v<T> && !std::same_as<T, ErasedRef>)
  explicit ErasedRef(T& data) noexcept : data_(std::addressof(data)), type_(&typeid(T)) {}

  [[nodiscard]] bool empty() const noexcept { return data_ == nullptr; }
  [[nodiscard]] const std::type_info& type() const noexcept { return *type_; }
  [[nodiscard]] void* data() const noexcept { return data_; }

  /// True when the referenced data is of type T (exactly, not a base).
  template <typename T>
  [[nodiscard]] bool holds() const noexcept {
    return *type_ == typeid(T);
  }

  /// The data as T; any other type is a contract failure.
  template <typename T>
  [[nodiscard]] T& get() const noexcept {
    if (!holds<T>()) [[unlikely]]
      detail::fail_invalid_cast(*type_, typeid(T), std::source_location::current());
    return *static_cast<T*>(data_);
  }

  /// The data as T, or null when it is of another type.
  template <typename T>
  [[nodiscard]] T* get_if() const noexcept {
    return holds<T>() ? static_cast<T*>(data_) : nullptr;
  }

 private:
  void* data_ = nullptr;
  const std::type_info* type_ = &typeid(void);
};

}  // namespace vorlan
