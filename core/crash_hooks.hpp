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

}  // namespace vorlan::crash_hooks
