// Contract checks: every precondition and postcondition is tested at run time
// in every build (NDEBUG does not switch them off). A failed check is a bug,
// not an error: it is reported once through the process-wide handler and the
// process ends with exit code 1. Nothing resumes after a failed check, so
// callers need no error path after one.
#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

#include <fmt/format.h>

namespace vorlan::detail {

/// Where a check failed. Field order is part of the handler's interface.
struct ContractLocation {
  const char* function = "";
  const char* file = "";
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

/// The handler receives the condition text ("Precondition failed: x != 0"),
/// the location, and a message as fmt format string plus arguments (an empty
/// format string means "no message"). It is not expected to return; if it
/// does, the caller ends the process with std::terminate.
using ContractHandler = void (*)(std::string_view condition, const ContractLocation& location,
                                 fmt::string_view format, fmt::format_args args);

[[noreturn]] void default_contract_handler(std::string_view condition, const ContractLocation& location,
                                           fmt::string_view format, fmt::format_args args);

[[nodiscard]] ContractHandler get_contract_handler() noexcept;
void set_contract_handler(ContractHandler handler) noexcept;

[[noreturn, gnu::cold]] void call_contract_handler(std::string_view condition, const ContractLocation& location,
                                                   fmt::string_view format, fmt::format_args args) noexcept;

[[noreturn, gnu::cold, gnu::noinline]] void contract_failed(std::string_view condition,
                                                            const std::source_location& where) noexcept;
[[noreturn, gnu::cold, gnu::noinline]] void contract_failed_msg(std::string_view condition,
                                                                const std::source_location& where,
                                                                std::string_view message) noexcept;
[[noreturn, gnu::cold, gnu::noinline]] void contract_failed_fmt(std::string_view condition,
                                                                const std::source_location& where,
                                                                fmt::string_view format,
                                                                fmt::format_args args) noexcept;

/// Typed front end over contract_failed_fmt: packs the arguments on the
/// failing path only.
template <typename... Args>
[[noreturn, gnu::cold, gnu::noinline]] void contract_failed_with_format_args(
    std::string_view condition, const std::source_location& where, fmt::format_string<Args...> format,
    const Args&... args) noexcept {
  contract_failed_fmt(condition, where, format, fmt::make_format_args(args...));
}

[[noreturn, gnu::cold, gnu::noinline]] void contract_failed_index_out_of_bounds(
    std::string_view condition, const std::source_location& where, std::uint64_t index,
    std::uint64_t size) noexcept;

/// Drops the build-tree prefix (and one following '/') from a source file
/// name. Names that do not start with the prefix are returned unchanged.
[[nodiscard]] std::string_view shorten_source_file_name(std::string_view file, std::string_view prefix) noexcept;

/// The build-tree prefix this binary was compiled with.
[[nodiscard]] std::string_view build_tree_prefix() noexcept;

/// The first lines of a contract report: "{file}:{line}:{column}: {function}:\n  {condition}"
/// followed by ": {message}" when a message is given.
[[nodiscard]] std::string format_contract_message(std::string_view condition, const ContractLocation& location,
                                                  fmt::string_view format, fmt::format_args args, bool colour);

}  // namespace vorlan::detail

#define VORLAN_DETAIL_CHECK(kind, cond)                                                                 \
  do {                                                                                                  \
    if (!(cond)) [[unlikely]]                                                                           \
      ::vorlan::detail::contract_failed(kind #cond, std::source_location::current());                   \
  } while (false)

#define VORLAN_DETAIL_CHECK_MSG(kind, cond, msg)                                                        \
  do {                                                                                                  \
    if (!(cond)) [[unlikely]]                                                                           \
      ::vorlan::detail::contract_failed_msg(kind #cond, std::source_location::current(), (msg));        \
  } while (false)

#define VORLAN_DETAIL_CHECK_FMT(kind, cond, ...)                                                        \
  do {                                                                                                  \
    if (!(cond)) [[unlikely]]                                                                           \
      ::vorlan::detail::contract_failed_with_format_args(kind #cond, std::source_location::current(),   \
                                                         __VA_ARGS__);                                  \
  } while (false)

/// Precondition without message: VORLAN_PRECONDITION(count != 0);
#define VORLAN_PRECONDITION(cond) VORLAN_DETAIL_CHECK("Precondition failed: ", cond)
/// Precondition with a fixed message (written without braces).
#define VORLAN_PRECONDITION_MSG(cond, msg) VORLAN_DETAIL_CHECK_MSG("Precondition failed: ", cond, msg)
/// Precondition with a formatted message: VORLAN_PRECONDITION_FMT(ok, "Cannot cast {} to {}", a, b);
#define VORLAN_PRECONDITION_FMT(cond, ...) VORLAN_DETAIL_CHECK_FMT("Precondition failed: ", cond, __VA_ARGS__)
#define VORLAN_POSTCONDITION(cond) VORLAN_DETAIL_CHECK("Postcondition failed: ", cond)
#define VORLAN_POSTCONDITION_MSG(cond, msg) VORLAN_DETAIL_CHECK_MSG("Postcondition failed: ", cond, msg)
#define VORLAN_POSTCONDITION_FMT(cond, ...) VORLAN_DETAIL_CHECK_FMT("Postcondition failed: ", cond, __VA_ARGS__)

/// Index check with the standard message "Index {} is out of bounds for size {}".
#define VORLAN_CHECK_INDEX(index, size)                                                                 \
  do {                                                                                                  \
    if (!(static_cast<std::uint64_t>(index) < static_cast<std::uint64_t>(size))) [[unlikely]]           \
      ::vorlan::detail::contract_failed_index_out_of_bounds("Precondition failed: " #index " < " #size, \
                                                            std::source_location::current(),            \
                                                            static_cast<std::uint64_t>(index),          \
                                                            static_cast<std::uint64_t>(size));          \
  } while (false)

/// Marks code that must never be reached.
#define VORLAN_UNREACHABLE() ::vorlan::detail::contract_failed("Precondition failed: unreachable", std::source_location::current())
