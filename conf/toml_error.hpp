// The one error record of configuration input (namespace `vorlan::toml`).
//
// Every failure while reading a TOML file, from a missing file to a value of
// the wrong type, is an `Error`: what went wrong (`kind`) and where
// (`source`, toml++'s region with a shared pointer to the file's path text).
// Errors never own message text: fixed messages and the name lists of value
// errors are views of static storage, so making one copies no string.
//
// Text form: "[error] " + the kind's text + "\n --> {path}:{line}:{column}"
// when the region names a path or has an end position. A `FileError` adds
// the file's path: "{path}: {error}".
//
// Inside `namespace vorlan`, `toml::` names this namespace; toml++ is
// `::toml::`.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include <fmt/format.h>
#include <toml++/toml.h>

namespace vorlan::toml {

/// A value of another TOML type than the reader needs.
struct UnexpectedType {
  ::toml::node_type expected = ::toml::node_type::none;
  ::toml::node_type actual = ::toml::node_type::none;

  friend bool operator==(const UnexpectedType&, const UnexpectedType&) = default;
};

/// A string that is none of the accepted names; `names` is the whole name
/// table of the enumeration (static storage), in its order.
struct UnexpectedValue {
  std::span<const std::string_view> names;

  /// Same length and the same names in the same order.
  friend bool operator==(const UnexpectedValue& a, const UnexpectedValue& b) noexcept;
};

/// What went wrong, in this order: a fixed message (static text), a type
/// mismatch, a name outside an enumeration, a system error (open, read,
/// search), an exception thrown while parsing or decoding.
using ErrorKind = std::variant<std::string_view, UnexpectedType, UnexpectedValue, std::error_code, std::exception_ptr>;

inline constexpr std::size_t message_kind = 0;
inline constexpr std::size_t unexpected_type_kind = 1;
inline constexpr std::size_t unexpected_value_kind = 2;
inline constexpr std::size_t system_error_kind = 3;
inline constexpr std::size_t exception_kind = 4;

struct Error {
  ErrorKind kind;
  ::toml::source_region source{};

  /// True when the error carries a location worth printing: a source path
  /// or a non-zero end position.
  [[nodiscard]] bool has_location() const noexcept;
};

/// An error together with the file it belongs to.
struct FileError : Error {
  std::filesystem::path path;
};

/// Where an error is made: a region used unchanged, or a node (its own
/// region, sharing its source path); a null node gives an empty region.
class Location {
 public:
  Location(::toml::source_region region) noexcept : region_(std::move(region)) {}  // NOLINT
  Location(const ::toml::node* node) noexcept {                                   // NOLINT
    if (node != nullptr) region_ = node->source();
  }
  Location(const ::toml::node& node) noexcept : region_(node.source()) {}  // NOLINT

  [[nodiscard]] const ::toml::source_region& region() const noexcept { return region_; }
  [[nodiscard]] ::toml::source_region take() noexcept { return std::move(region_); }

 private:
  ::toml::source_region region_{};
};

/// An error of `kind` at `location`. An exception kind without a path and
/// without an end position takes the region of a toml++ parse error.
[[nodiscard]] Error make_error(ErrorKind kind, Location location);
[[nodiscard]] Error type_error(::toml::node_type expected, ::toml::node_type actual, Location location);

/// Only a system error can equal a condition ("not found" is equality with
/// std::errc::no_such_file_or_directory).
[[nodiscard]] bool operator==(const Error& error, const std::error_condition& condition) noexcept;
[[nodiscard]] inline bool operator==(const Error& error, std::errc condition) noexcept {
  return error == std::make_error_condition(condition);
}
[[nodiscard]] bool is_not_found(const Error& error) noexcept;

/// "none", "table", "array", "string", "integer", "floating-point",
/// "boolean", "date", "time", "date-time".
[[nodiscard]] std::string_view node_type_name(::toml::node_type type) noexcept;

/// The error's text, as its formatter writes it.
[[nodiscard]] std::string to_string(const Error& error);
[[nodiscard]] std::string to_string(const FileError& error);

namespace detail {
void format_error_to(fmt::memory_buffer& out, const Error& error);
}

}  // namespace vorlan::toml

template <>
struct fmt::formatter<vorlan::toml::Error> : fmt::formatter<std::string_view> {
  auto format(const vorlan::toml::Error& error, fmt::format_context& ctx) const -> decltype(ctx.out()) {
    fmt::memory_buffer text;
    vorlan::toml::detail::format_error_to(text, error);
    return fmt::formatter<std::string_view>::format(std::string_view(text.data(), text.size()), ctx);
  }
};

template <>
struct fmt::formatter<vorlan::toml::FileError> : fmt::formatter<std::string_view> {
  auto format(const vorlan::toml::FileError& error, fmt::format_context& ctx) const -> decltype(ctx.out()) {
    fmt::memory_buffer text;
    const std::string& path = error.path.native();
    text.append(path.data(), path.data() + path.size());
    constexpr std::string_view separator = ": ";
    text.append(separator.data(), separator.data() + separator.size());
    vorlan::toml::detail::format_error_to(text, error);
    return fmt::formatter<std::string_view>::format(std::string_view(text.data(), text.size()), ctx);
  }
};
