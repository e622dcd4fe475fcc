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

std::uint64_t current_thread_id() noexcept { return static_cast<std::uint64_t>(::syscall(SYS_gettid)); }

}  // namespace vorlan::crash_hooks
