#include "core/crash_hooks.hpp"

#include <atomic>
#include <cstdlib>
#include <exception>

#include <sys/syscall.h>
#include <unistd.h>

#include <fmt/format.h>

namespace vorlan::crash_hooks {
namespace {
std::atomic<CriticalSink> sink{nullptr};
std::atomic<bool> crashing{false};
std::atomic<bool> uploads{false};
std::atomic<ContractReporter> contract_reporter_slot{nullptr};
std::atomic<ThreadStartHook> thread_start_hook{nullptr};
}  // namespace

bool crash_in_progress() noexcept { return crashing.load(std::memory_order_relaxed); }
void set_crash_in_progress(bool value) noexcept { crashing.store(value, std::memory_order_relaxed); }

void set_critical_sink(CriticalSink s) noexcept { sink.store(s); }

bool logger_installed() noexcept { return sink.load() != nullptr; }

void log_critical(std::string_view text) noexcept {
  const auto s = sink.load();
  if (!s) return;
  try {
    s(text);
  } catch (const std::exception& e) {
    const auto msg = fmt::format("Failed to write crash message to logger: {}\n", e.what());
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, msg.data(), msg.size());
  } catch (...) {
    constexpr std::string_view msg = "Failed to write crash message to logger: unknown exception\n";
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, msg.data(), msg.size());
  }
}

std::string report_banner() {
  std::string out = fmt::format("vorlan {} (linux-x86_64)\n", VORLAN_VERSION_STRING);
  if (const char* ctx = std::getenv("VORLAN_TELEMETRY_CONTEXT"); ctx && *ctx) {
    out += fmt::format("Context: {}\n", ctx);
  }
  return out;
}

void set_upload_enabled(bool enabled) noexcept { uploads.store(enabled); }
bool upload_enabled() noexcept { return uploads.load(); }

void set_contract_reporter(ContractReporter reporter) noexcept { contract_reporter_slot.store(reporter); }
ContractReporter contract_reporter() noexcept { return contract_reporter_slot.load(); }

void set_thread_start_hook(ThreadStartHook hook) noexcept { thread_start_hook.store(hook); }
void thread_started() noexcept {
  if (const auto hook = thread_start_hook.load()) hook();
}

std::uint64_t current_thread_id() noexcept { return static_cast<std::uint64_t>(::syscall(SYS_gettid)); }

}  // namespace vorlan::crash_hooks
