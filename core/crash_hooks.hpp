// The few crash-reporting services that the core layer needs before the crash
// reporting layer exists. That layer plugs in through these hooks; until it
// does, reports carry a plain banner and go to standard error only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlan::crash_hooks {

/// A sink for critical report text (the crash-report logger).
using CriticalSink = void (*)(std::string_view text);

/// Installs or clears (nullptr) the crash-report logger sink.
void set_critical_sink(CriticalSink sink) noexcept;
[[nodiscard]] bool logger_installed() noexcept;
/// Writes the report to the installed sink, if any. Never throws: a failing
/// sink is reported as "Failed to write crash message to logger: {what}".
void log_critical(std::string_view text) noexcept;

/// "vorlan {version} ({platform})" followed by the telemetry context from
/// VORLAN_TELEMETRY_CONTEXT when set.
[[nodiscard]] std::string report_banner();

/// True while a crash report is being produced (the crash handler sets it):
/// sinks that would forward log records to another process stop, so the
/// report is not held up by a client. Lock-free; false until set.
[[nodiscard]] bool crash_in_progress() noexcept;
void set_crash_in_progress(bool value) noexcept;

/// Kernel thread id of the calling thread.
[[nodiscard]] std::uint64_t current_thread_id() noexcept;

/// The one process-wide crash-report upload flag: false at load; the
/// command line's crash-report action and the Python module's switch set it.
/// It only decides whether a report is uploaded; the local copy is kept
/// either way.
void set_upload_enabled(bool enabled) noexcept;
[[nodiscard]] bool upload_enabled() noexcept;

/// Writes the full report of a failed contract check (banner, machine
/// facts, this thread's section with `description`, sections of threads
/// that crashed meanwhile) to standard error and the crash logger. Installed
/// by the crash-reporting layer; the default contract handler falls back to
/// its plain report while none is installed. Must not throw.
using ContractReporter = void (*)(std::string_view description, bool colour) noexcept;
void set_contract_reporter(ContractReporter reporter) noexcept;
[[nodiscard]] ContractReporter contract_reporter() noexcept;

/// Run by every project thread as it starts (through `set_thread_name`):
/// the crash-reporting layer gives the thread its alternate signal stack.
using ThreadStartHook = void (*)() noexcept;
void set_thread_start_hook(ThreadStartHook hook) noexcept;
void thread_started() noexcept;

}  // namespace vorlan::crash_hooks
