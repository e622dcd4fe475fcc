// Crash reporting: a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT),
// `std::terminate` or an unhandled exception on any thread ends in one crash
// report, written by the pre-started "crash-handler" thread:
//   1. the report text (banner, VORLAN_TELEMETRY_CONTEXT, machine facts, one
//      section per crashed thread with its description and stack trace) on
//      standard error and the crash logger;
//   2. a zstd copy of it (plus the sink's recent log lines) in
//      ${XDG_STATE_HOME:-~/.local/state}/vorlan, directory 0700, file 0600,
//      written atomically; the four newest older copies are kept;
//   3. an upload of that copy by HTTPS PUT, only when uploads were chosen
//      (`set_upload_enabled`) AND the build has an endpoint
//      (VORLAN_CRASH_REPORT_ENDPOINT, or `set_report_endpoint` in tests);
//   4. `_Exit(1)`.
//
// Entry point: `install_once()` as the first thing of `main` (or of the
// Python module's load). Static libraries drop unreferenced initialisers,
// so nothing installs itself.
//
// Invariants
//   - A crashing thread allocates nothing and takes no lock: it records its
//     context on its own stack, pushes a pointer into a fixed 64-place
//     lock-free queue, posts a semaphore and sleeps (600 s at most).
//   - A second crash on a thread already in the crash path (the handler
//     thread included) writes a fixed 74-byte message to descriptor 2 and
//     ends the process at once.
//   - Every section of a report is guarded: a part that throws prints
//     "<{part} unavailable: {what}>" and the report goes on.
//   - After `fork` the child has no handler thread: a crash there is
//     written on the crashing thread itself.
//   - The report never holds file contents, other environment variables,
//     the command line, host or user names, or serial numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "core/function_ref.hpp"

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
}  // namespace spdlog

namespace vorlan::crash_reports {

// ---------------------------------------------------------------------------
// Installation

/// Installs the handlers and starts the handler thread once per process;
/// later calls do nothing. Returns 0. Call it first in `main`.
int install_once();

/// True once `install_once` has run in this process.
[[nodiscard]] bool installed() noexcept;

/// True while a crash report is being written (a context was handed over).
[[nodiscard]] bool is_crashing() noexcept;

/// Gives the calling thread a 64 KiB alternate signal stack, so that a
/// stack overflow still reaches the signal handler. Project threads get
/// one through `set_thread_name`; the installing thread gets one at once.
void prepare_thread() noexcept;

// ---------------------------------------------------------------------------
// Settings

/// The crash logger: receives every report at level critical. Read at
/// crash time; replacing it is safe at any time (atomic shared pointer).
void set_logger(std::shared_ptr<spdlog::logger> logger);
[[nodiscard]] std::shared_ptr<spdlog::logger> logger();

/// The one upload flag (core/crash_hooks.hpp's). False at load.
void set_upload_enabled(bool enabled) noexcept;
[[nodiscard]] bool upload_enabled() noexcept;

/// The endpoint: "https://host[:port]" without path, or empty (no upload).
/// The build's VORLAN_CRASH_REPORT_ENDPOINT unless set in process (tests).
[[nodiscard]] std::string report_endpoint();
void set_report_endpoint(std::string endpoint);

/// Upload: the sink joins `logger`'s sinks (once); otherwise it leaves them.
/// Sets the upload flag. `logger` may be null.
void apply_crash_report_action(bool upload, spdlog::logger* logger);

/// The product version, "0.9.0".
[[nodiscard]] std::string_view version() noexcept;

// ---------------------------------------------------------------------------
// Report text

struct ReportFlags {
  bool gpus = false;
  bool threads = false;
  bool system_information = true;
  bool colour = false;
};

/// A crash context, described on the handler thread. Opaque outside.
class CrashContext;
/// Hands out contexts one at a time; null when there are no more.
using ContextSource = FunctionRef<CrashContext*()>;

/// Appends the report to `out`; returns its signature (a hash of the
/// module-relative addresses of the first non-empty trace, else random).
std::uint64_t format_report(fmt::memory_buffer& out, ContextSource source, ReportFlags flags);

/// The report of the calling thread with the fixed description `text` (the
/// exception in flight, if any, is described after it and gives the trace),
/// followed by the sections of threads that crashed meanwhile.
std::uint64_t format_message_report(fmt::memory_buffer& out, std::string_view text, ReportFlags flags);

/// Writes `text` to standard error, then to the crash logger at critical.
/// A logger that throws: "Failed to write crash message to logger: {}".
void print_to_stderr(std::string_view text);

/// Flushes standard error and the logger, then `_Exit(1)`.
[[noreturn]] void flush_and_exit(const std::shared_ptr<spdlog::logger>& logger);

/// True when standard error is a terminal and no crash logger is set.
[[nodiscard]] bool use_colour();

/// Signature of a trace given as module-relative addresses.
[[nodiscard]] std::uint64_t trace_signature(std::span<const std::uintptr_t> object_addresses) noexcept;

// ---------------------------------------------------------------------------
// Exceptions that escape the program

/// Runs `body`; an exception escaping it goes to `on_error` (the address
/// of a std::exception, else null). The throw site is recorded for every
/// throw (see `current_exception_frames`), so a report written inside
/// `on_error` shows where the exception was thrown.
void guarded_call(FunctionRef<void()> body, FunctionRef<void(const std::exception*)> on_error);

/// Raw return addresses of the throw site of the exception in flight, when
/// it was thrown by our code; else the current stack. Empty without an
/// exception in flight.
[[nodiscard]] std::vector<void*> current_exception_frames();

/// "An unhandled exception" report (with the exception in flight), copy,
/// upload as chosen, then exit 1. For the command line's entry.
[[noreturn]] void report_unhandled_exception();

/// The same report, copy and upload, then returns: for the Python module,
/// which hands the error back to its caller.
void report_unhandled();

/// The report of `text` through the whole crash path (copy, upload), then
/// exit 1.
[[noreturn]] void write_report_with_message(std::string_view text, ReportFlags flags);

// ---------------------------------------------------------------------------
// Saving and uploading

struct ReportOptions {
  std::string_view report;
  /// Base URL ("https://host[:port]"); empty: no upload.
  std::optional<std::string_view> upload_url;
  std::uint64_t max_report_size = 0xA00000;
  /// Limit of each network step.
  std::chrono::milliseconds timeout{60000};
  /// Limit of the whole upload.
  std::chrono::milliseconds deadline{300000};
  std::chrono::milliseconds progress_interval{250};
  std::string_view application = "vorlan-crash";
  std::string_view version = "0.9.0";
  /// Seconds since 1970-01-01 UTC.
  std::int64_t time = 0;
  std::uint64_t signature = 0;
  /// Directory name under the user's state directory; empty: no copy.
  std::optional<std::string_view> local_directory = "vorlan";
  std::uint64_t keep_reports = 4;
  std::shared_ptr<spdlog::logger> logger;
  /// The user's state directory; empty: `fs::local_appdata_directory()`.
  std::filesystem::path state_directory;
  /// Process id in the local name (0: this process's).
  std::int64_t pid = 0;
};

struct FilenameParts {
  std::string_view application;
  std::string_view version;
  std::int64_t time = 0;
  std::uint64_t signature = 0;
  std::string_view extension = ".txt.zst";
  std::int64_t pid = 0;
};

/// Local: "{app}-{version}-YYYYMMDD-HHMMSS-{pid}{ext}"; upload:
/// "{app}-{version}-linux-x86_64-YYYYMMDD-HHMMSS-{signature:019}{ext}".
[[nodiscard]] std::string format_report_filename(const FilenameParts& parts, bool local);

/// The document of the copy and the upload: the report, the header of the
/// recent messages and the sink's lines, newest first; cut to `max_size`.
[[nodiscard]] std::string assemble_document(std::string_view report, std::uint64_t max_size);

/// zstd level 5 of `text`; an error of the "zstd" category on failure.
[[nodiscard]] std::error_code compress(std::string_view text, std::vector<std::byte>& out);
[[nodiscard]] std::error_code zstd_error_code(std::size_t code);
[[nodiscard]] const std::error_category& zstd_category() noexcept;

/// Removes the oldest `vorlan-crash-*.txt.zst` regular files of `directory`
/// beyond the `keep` newest; other files stay. Returns how many went.
/// Never throws: an unlistable directory gives an error.
[[nodiscard]] std::uint64_t prune_old_reports(const std::filesystem::path& directory, std::uint64_t keep,
                                              std::error_code& error);

/// Writes the copy, prunes, uploads. Problems with the copy are messages
/// (logger, or standard error without one) and never stop the upload.
/// Returns the upload's outcome, or success.
[[nodiscard]] std::error_code save_and_upload_report(const ReportOptions& options);

/// The whole crash path for a formatted report: print, copy, upload; does
/// not exit.
void write_saved_report(std::string_view report, std::uint64_t signature);

// ---------------------------------------------------------------------------
// Recent log messages

/// The one sink that remembers the last 128 log messages; never destroyed.
[[nodiscard]] std::shared_ptr<spdlog::sinks::sink> backtrace_sink();

/// Visits the remembered messages, newest first, each as its report line
/// ("[time] [logger] [level] file:line payload\n").
void for_each_recent_line(FunctionRef<void(std::string_view line)> visit);

}  // namespace vorlan::crash_reports
