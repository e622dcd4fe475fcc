#include "core/contract.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <unistd.h>

#include <boost/stacktrace.hpp>
#include <fmt/color.h>

#include "core/crash_hooks.hpp"
#include "core/fd_write.hpp"

#ifndef VORLAN_BUILD_TREE_PREFIX
#define VORLAN_BUILD_TREE_PREFIX ""
#endif

namespace vorlan::detail {
namespace {

std::atomic<ContractHandler> installed_handler{&default_contract_handler};


std::string describe_exception_in_flight() {
  const auto eptr = std::current_exception();
  if (!eptr) return {};
  try {
    std::rethrow_exception(eptr);
  } catch (const std::exception& e) {
    return fmt::format("\nException in flight: {}", e.what());
  } catch (...) {
    return "\nException in flight: unknown exception";
  }
}

}  // namespace

ContractHandler get_contract_handler() noexcept { return installed_handler.load(); }

void set_contract_handler(ContractHandler handler) noexcept { installed_handler.exchange(handler); }

std::string_view build_tree_prefix() noexcept { return VORLAN_BUILD_TREE_PREFIX; }

std::string_view shorten_source_file_name(std::string_view file, std::string_view prefix) noexcept {
  if (prefix.empty() || file.size() < prefix.size() || !file.starts_with(prefix)) return file;
  file.remove_prefix(prefix.size());
  if (!file.empty() && file.front() == '/') file.remove_prefix(1);
  return file;
}

std::string format_contract_message(std::string_view condition, const ContractLocation& location,
                                    fmt::string_view format, fmt::format_args args, bool colour) {
  std::string out;
  auto it = std::back_inserter(out);
  const auto file = shorten_source_file_name(location.file ? location.file : "", build_tree_prefix());
  fmt::format_to(it, "{}:{}:{}: {}:\n  ", file, location.line, location.column,
                 location.function ? location.function : "");
  if (colour) {
    fmt::format_to(it, "{}", fmt::styled(condition, fmt::fg(fmt::rgb(0xFF0000))));
  } else {
    out.append(condition);
  }
  if (format.size() != 0) {
    out.append(": ");
    try {
      fmt::vformat_to(it, format, args);
    } catch (const std::exception& e) {
      // A broken message must not hide the failure itself.
      fmt::format_to(it, "<message could not be formatted: {}>", e.what());
    }
  }
  return out;
}

void default_contract_handler(std::string_view condition, const ContractLocation& location,
                              fmt::string_view format, fmt::format_args args) {
  try {
    const bool colour = ::isatty(STDERR_FILENO) == 1 && !crash_hooks::logger_installed();
    if (const auto reporter = crash_hooks::contract_reporter()) {
      // Crash reporting is installed: it writes the full report.
      const auto description = format_contract_message(condition, location, format, args, colour);
      reporter(description, colour);
      std::_Exit(1);
    }
    fmt::memory_buffer report;
    auto it = std::back_inserter(report);
    fmt::format_to(it, "{}", crash_hooks::report_banner());
    fmt::format_to(it, "\n---\n\nThread {}: ", crash_hooks::current_thread_id());
    fmt::format_to(it, "{}", format_contract_message(condition, location, format, args, colour));
    fmt::format_to(it, "{}", describe_exception_in_flight());
    fmt::format_to(it, "\n\nStack trace:\n{}\n", boost::stacktrace::to_string(boost::stacktrace::stacktrace()));
    const std::string_view text(report.data(), report.size());
    write_all_to_fd(STDERR_FILENO, text);
    crash_hooks::log_critical(text);
  } catch (...) {
    // Even formatting failed (out of memory): say at least what failed.
    write_all_to_fd(STDERR_FILENO, "\n");
    write_all_to_fd(STDERR_FILENO, condition);
    write_all_to_fd(STDERR_FILENO, "\n");
  }
  std::_Exit(1);
}

void call_contract_handler(std::string_view condition, const ContractLocation& location, fmt::string_view format,
                           fmt::format_args args) noexcept {
  const auto handler = get_contract_handler();
  handler(condition, location, format, args);
  std::terminate();
}

namespace {
ContractLocation to_location(const std::source_location& where) noexcept {
  return {where.function_name(), where.file_name(), where.line(), where.column()};
}
}  // namespace

void contract_failed(std::string_view condition, const std::source_location& where) noexcept {
  call_contract_handler(condition, to_location(where), {}, {});
}

void contract_failed_msg(std::string_view condition, const std::source_location& where,
                         std::string_view message) noexcept {
  // A fixed message is used as a format string without arguments, so it must
  // not contain braces; escape none here to keep the behaviour documented.
  call_contract_handler(condition, to_location(where), fmt::string_view(message.data(), message.size()), {});
}

void contract_failed_fmt(std::string_view condition, const std::source_location& where, fmt::string_view format,
                         fmt::format_args args) noexcept {
  call_contract_handler(condition, to_location(where), format, args);
}

void contract_failed_index_out_of_bounds(std::string_view condition, const std::source_location& where,
                                         std::uint64_t index, std::uint64_t size) noexcept {
  contract_failed_with_format_args(condition, where, "Index {} is out of bounds for size {}", index, size);
}

}  // namespace vorlan::detail

// Boost's assertion hooks (BOOST_ENABLE_ASSERT_HANDLER) report through the
// same handler: the bare expression as condition, column 0.
namespace boost {
void assertion_failed(char const* expr, char const* function, char const* file, long line) {
  const vorlan::detail::ContractLocation loc{function, file, static_cast<std::uint32_t>(line), 0};
  vorlan::detail::call_contract_handler(expr, loc, {}, {});
}
void assertion_failed_msg(char const* expr, char const* msg, char const* function, char const* file, long line) {
  const vorlan::detail::ContractLocation loc{function, file, static_cast<std::uint32_t>(line), 0};
  vorlan::detail::call_contract_handler(expr, loc, "{}", fmt::make_format_args(msg));
}
}  // namespace boost
