// Exceptions that remember where they were raised. They signal misuse and
// failed operations that a caller can catch (the Python bindings, the
// printer, the interpreter, the language server); broken invariants are
// contract failures instead (core/contract.hpp).
#pragma once

#include <concepts>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace vorlan {

/// Mixin that records the source location at which an exception was raised.
class WithSource {
 public:
  explicit WithSource(const std::source_location& location) noexcept : location_(location) {}

  /// A copy of the recorded location.
  [[nodiscard]] std::source_location source_location() const noexcept { return location_; }

 private:
  std::source_location location_;
};

/// An exception of the standard type `E` that also carries the location of
/// its throw site. `what()` is that of `E`. Constructed from anything `E` is
/// constructed from (its message), then the location, which defaults to the
/// caller's.
template <typename E>
  requires std::derived_from<E, std::exception>
class ExceptionWithSource : public E, public WithSource {
 public:
  template <typename Message>
    requires std::constructible_from<E, Message&&>
  explicit ExceptionWithSource(Message&& message,
                               const std::source_location& location = std::source_location::current())
      : E(std::forward<Message>(message)), WithSource(location) {}
};

/// A required optional value (an element's part, a reference) was absent.
class BadOptionalAccess : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Throws ExceptionWithSource<BadOptionalAccess> with `message` (used as plain
/// text, never as a format string) and `location`.
[[noreturn, gnu::cold]] void throw_bad_optional_access_with_source(std::string_view message,
                                                                   const std::source_location& location);

namespace detail {
/// A format string together with the location of the call that passed it:
/// lets a variadic function take the caller's location implicitly.
template <typename... Args>
struct FormatWithSource {
  fmt::format_string<Args...> format;
  std::source_location location;

  template <typename S>
    requires std::convertible_to<const S&, std::string_view>
  consteval FormatWithSource(const S& text,  // NOLINT: implicit by design
                             std::source_location where = std::source_location::current())
      : format(text), location(where) {}
};

template <typename T>
inline constexpr bool is_source_location_v = std::is_same_v<std::remove_cvref_t<T>, std::source_location>;
}  // namespace detail

/// Formats the message and throws ExceptionWithSource<BadOptionalAccess> with
/// the location of the caller:
///   throw_bad_optional_access_with_source("Missing {} argument", "while");
template <typename... Args>
  requires(!(detail::is_source_location_v<Args> || ...))
[[noreturn]] void throw_bad_optional_access_with_source(
    detail::FormatWithSource<std::type_identity_t<Args>...> format, Args&&... args) {
  fmt::memory_buffer text;  // 500 characters in place before it grows
  fmt::format_to(fmt::appender(text), format.format, std::forward<Args>(args)...);
  throw_bad_optional_access_with_source(std::string_view(text.data(), text.size()), format.location);
}

}  // namespace vorlan
