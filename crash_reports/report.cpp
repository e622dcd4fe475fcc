// The report text, the crash logger, and the report paths that end the
// process (or, for the Python module, return).
#include <algorithm>
#include <atomic>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>

#include <unistd.h>

#include <fmt/color.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include "core/crash_hooks.hpp"
#include "core/fd_write.hpp"
#include "core/process.hpp"
#include "crash_reports/detail.hpp"

#ifndef VORLAN_CRASH_REPORT_ENDPOINT
#define VORLAN_CRASH_REPORT_ENDPOINT ""
#endif
#ifndef VORLAN_CRASH_REPORT_FORUM
#define VORLAN_CRASH_REPORT_FORUM ""
#endif
#ifndef VORLAN_CRASH_REPORT_EMAIL
#define VORLAN_CRASH_REPORT_EMAIL ""
#endif

namespace vorlan::crash_reports {
namespace {

std::atomic<std::shared_ptr<spdlog::logger>>& logger_slot() {
  static std::atomic<std::shared_ptr<spdlog::logger>> slot;
  return slot;
}

std::mutex endpoint_mutex;
std::optional<std::string> endpoint_override;

void write_fd(std::string_view text) noexcept { write_all_to_fd(STDERR_FILENO, text); }

/// The core layer's sink of critical text: the crash logger.
void log_to_crash_logger(std::string_view text) {
  if (const auto l = logger()) {
    l->log(spdlog::source_loc{}, spdlog::level::critical, spdlog::string_view_t(text.data(), text.size()));
  }
}

std::string_view or_unset(std::string_view setting) {
  return setting.empty() ? std::string_view("(not configured in this build)") : setting;
}

/// Runs one part of the report; a part that throws is replaced by a line
/// that says so, and the report goes on.
template <typename Part>
void guarded(fmt::memory_buffer& out, std::string_view name, Part&& part) {
  const auto mark = out.size();
  try {
    part();
    return;
  } catch (const std::exception& e) {
    out.resize(mark);
    fmt::format_to(std::back_inserter(out), "<{} unavailable: {}>\n", name, e.what());
  } catch (...) {
    out.resize(mark);
    fmt::format_to(std::back_inserter(out), "<{} unavailable: unknown exception>\n", name);
  }
}

constexpr std::uint64_t mix(std::uint64_t x) noexcept {
  constexpr std::uint64_t m = 0xE9846AF9B1A615D;
  x ^= x >> 32;
  x *= m;
  x ^= x >> 32;
  x *= m;
  x ^= x >> 28;
  return x;
}

void contract_report(std::string_view description, bool colour) noexcept {
  try {
    struct Text {
      std::string_view value;
    } text{description};
    MaybeExceptionContext own(
        "", "", [](void* user, fmt::memory_buffer& out) { out.append(static_cast<Text*>(user)->value); }, &text);
    fmt::memory_buffer out;
    ReportFlags flags;
    flags.colour = colour;
    format_report_with_own(out, own, flags);
    print_to_stderr(std::string_view(out.data(), out.size()));
  } catch (...) {
    write_fd(description);
    write_fd("\n");
  }
}

void write_logged(const std::shared_ptr<spdlog::logger>& l, spdlog::level::level_enum level, std::string_view text) {
  if (l) {
    l->log(spdlog::source_loc{}, level, spdlog::string_view_t(text.data(), text.size()));
  } else {
    write_fd(text);
    write_fd("\n");
  }
}

}  // namespace

std::string_view version() noexcept { return VORLAN_VERSION_STRING; }

void set_logger(std::shared_ptr<spdlog::logger> l) {
  const bool present = l != nullptr;
  logger_slot().store(std::move(l));
  crash_hooks::set_critical_sink(present ? &log_to_crash_logger : nullptr);
}

std::shared_ptr<spdlog::logger> logger() { return logger_slot().load(); }

void set_upload_enabled(bool enabled) noexcept { crash_hooks::set_upload_enabled(enabled); }
bool upload_enabled() noexcept { return crash_hooks::upload_enabled(); }

std::string report_endpoint() {
  const std::lock_guard lock(endpoint_mutex);
  return endpoint_override ? *endpoint_override : std::string(VORLAN_CRASH_REPORT_ENDPOINT);
}

void set_report_endpoint(std::string endpoint) {
  const std::lock_guard lock(endpoint_mutex);
  endpoint_override = std::move(endpoint);
}

void apply_crash_report_action(bool upload, spdlog::logger* l) {
  if (l != nullptr) {
    auto& sinks = l->sinks();
    const auto sink = backtrace_sink();
    const auto found = std::find(sinks.begin(), sinks.end(), sink);
    if (upload && found == sinks.end()) sinks.push_back(sink);
    if (!upload && found != sinks.end()) sinks.erase(found);
  }
  set_upload_enabled(upload);
}

bool use_colour() { return ::isatty(STDERR_FILENO) == 1 && !logger(); }

std::uint64_t trace_signature(std::span<const std::uintptr_t> object_addresses) noexcept {
  std::uint64_t h = 42;
  for (const auto address : object_addresses) h = mix(h + 0x9E3779B9 + address);
  return h;
}

std::uint64_t format_report(fmt::memory_buffer& out, ContextSource source, ReportFlags flags) {
  auto it = std::back_inserter(out);
  fmt::format_to(it,
                 "Vorlan {}-{} {} has crashed. Please report this crash by either:\n\n"
                 "- creating a bug report at {}\n"
                 "- or sending us an email to {}\n\n"
                 "Please include as much information as possible, including:\n\n"
                 "- the version and platform tag above,\n"
                 "- the crash trace below,\n"
                 "- steps to reproduce the crash.\n\n"
                 "If possible, please also include the model or preferably a minimal snippet that\n"
                 "triggers the crash in case the crash trace turns out to be insufficient to\n"
                 "resolve the crash. Last few log messages may also include relevant information\n"
                 "that should be included in the report.\n",
                 "x86_64", "linux", vorlan::detail::version_text(), or_unset(VORLAN_CRASH_REPORT_FORUM),
                 or_unset(VORLAN_CRASH_REPORT_EMAIL));
  if (const char* context = std::getenv("VORLAN_TELEMETRY_CONTEXT")) {
    fmt::format_to(it, "\nCrash report context: {}\n", context);
  }
  if (flags.system_information) {
    out.push_back('\n');
    guarded(out, "system information", [&] { format_system_information(out, flags); });
  }
  std::optional<std::uint64_t> signature;
  std::size_t sections = 0;
  while (CrashContext* context = source()) {
    ++sections;
    fmt::format_to(std::back_inserter(out), "\n---\n\nThread {}: ", context->thread_id);
    guarded(out, "description", [&] { context->write_message(out); });
    out.append(std::string_view("\n\n"));
    guarded(out, "stack trace", [&] {
      const auto objects = format_trace(out, context->frames(), flags.colour);
      if (!signature && !objects.empty()) signature = trace_signature(objects);
    });
  }
  out.push_back('\n');
  if (signature) return *signature;
  std::random_device random;
  return random();
}

std::uint64_t format_report_with_own(fmt::memory_buffer& out, CrashContext& own, ReportFlags flags) {
  bool first = true;
  auto source = [&]() -> CrashContext* {
    if (first) {
      first = false;
      return &own;
    }
    return context_queue().pop();
  };
  return format_report(out, source, flags);
}

std::uint64_t format_message_report(fmt::memory_buffer& out, std::string_view text, ReportFlags flags) {
  MaybeExceptionContext own(text, text);
  return format_report_with_own(out, own, flags);
}

void print_to_stderr(std::string_view text) {
  write_fd(text);
  const auto l = logger();
  if (!l) return;
  try {
    if (l->should_log(spdlog::level::critical) || l->should_backtrace()) {
      l->log(spdlog::source_loc{}, spdlog::level::critical, spdlog::string_view_t(text.data(), text.size()));
    }
  } catch (const std::exception& e) {
    write_fd(fmt::format("Failed to write crash message to logger: {}", e.what()));
  }
}

void flush_and_exit(const std::shared_ptr<spdlog::logger>& l) {
  std::fflush(stderr);
  if (l) {
    try {
      l->flush();
    } catch (...) {
      // Nothing more can be said: the report is already out.
    }
  }
  std::_Exit(1);
}

void write_saved_report(std::string_view report, std::uint64_t signature) {
  const auto l = logger();
  print_to_stderr(report);
  ReportOptions options;
  options.report = report;
  options.time = static_cast<std::int64_t>(std::time(nullptr));
  options.signature = signature;
  options.logger = l;
  std::string endpoint;
  if (upload_enabled()) {
    endpoint = report_endpoint();
    if (endpoint.empty()) {
      write_logged(l, spdlog::level::warn, "Crash report not uploaded: this build has no crash-report endpoint");
    } else {
      options.upload_url = endpoint;
    }
  }
  try {
    const auto error = save_and_upload_report(options);
    if (error && error != std::errc::file_exists) {
      print_to_stderr(fmt::format("Crash report upload failed: {}\n", error.message()));
    }
  } catch (const std::exception& e) {
    print_to_stderr(fmt::format("Crash report upload threw: {}\n", e.what()));
  }
}

void write_report(ContextSource source, ReportFlags flags) {
  const auto l = logger();
  try {
    fmt::memory_buffer out;
    const auto signature = format_report(out, source, flags);
    write_saved_report(std::string_view(out.data(), out.size()), signature);
  } catch (const std::exception& e) {
    write_fd(fmt::format("Crash report could not be written: {}\n", e.what()));
  }
  flush_and_exit(l);
}

void write_report_with_message(std::string_view text, ReportFlags flags) {
  MaybeExceptionContext own(text, text);
  bool first = true;
  write_report(
      [&]() -> CrashContext* {
        if (first) {
          first = false;
          return &own;
        }
        return context_queue().pop();
      },
      flags);
}

void report_unhandled_exception() {
  ReportFlags flags;
  flags.colour = use_colour();
  write_report_with_message("An unhandled exception", flags);
}

void report_unhandled() {
  ReportFlags flags;
  flags.colour = use_colour();
  try {
    fmt::memory_buffer out;
    const auto signature = format_message_report(out, "An unhandled exception", flags);
    write_saved_report(std::string_view(out.data(), out.size()), signature);
  } catch (const std::exception& e) {
    write_fd(fmt::format("Crash report could not be written: {}\n", e.what()));
  }
  std::fflush(stderr);
}

namespace detail_install {
// Registers the contract reporter at install (called from state.cpp).
void register_contract_reporter() noexcept { crash_hooks::set_contract_reporter(&contract_report); }
}  // namespace detail_install

}  // namespace vorlan::crash_reports
