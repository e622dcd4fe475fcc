// Internals shared by the crash-reporting sources: the crash contexts, the
// hand-off queue and the per-thread crash flag.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "crash_reports/crash_reports.hpp"

namespace vorlan::crash_reports {

/// What a crashing thread hands over: its kernel thread id, a description
/// and a stack trace of raw return addresses. Described on the handler
/// thread while the owner sleeps.
class CrashContext {
 public:
  CrashContext() noexcept;
  CrashContext(const CrashContext&) = delete;
  CrashContext& operator=(const CrashContext&) = delete;
  virtual ~CrashContext() = default;

  /// Appends the description.
  virtual void write_message(fmt::memory_buffer& out) = 0;
  /// The raw frames, innermost first.
  [[nodiscard]] virtual std::span<void* const> frames() const noexcept = 0;

  std::uint64_t thread_id;
};

/// A fatal signal. Built inside the signal handler: no allocation.
class SignalContext final : public CrashContext {
 public:
  explicit SignalContext(int signal) noexcept;
  void write_message(fmt::memory_buffer& out) override;
  [[nodiscard]] std::span<void* const> frames() const noexcept override { return {buffer_.data(), count_}; }

 private:
  int signal_;
  std::array<void*, 100> buffer_{};
  std::size_t count_ = 0;
};

/// A context that may carry the exception in flight: `first` is written
/// without one, `second` with one (followed by a blank and the exception's
/// type and message, or "<unknown>"); `callback` (when set) writes first.
class MaybeExceptionContext final : public CrashContext {
 public:
  using Callback = void (*)(void* user, fmt::memory_buffer& out);
  MaybeExceptionContext(std::string_view without_exception, std::string_view with_exception,
                        Callback callback = nullptr, void* user = nullptr);
  void write_message(fmt::memory_buffer& out) override;
  [[nodiscard]] std::span<void* const> frames() const noexcept override { return frames_; }

 private:
  Callback callback_;
  void* user_;
  fmt::basic_memory_buffer<char, 500> message_;
  std::vector<void*> frames_;
};

/// A context with given text and frames (tests, reports of other threads).
class FixedContext final : public CrashContext {
 public:
  FixedContext(std::string message, std::vector<void*> frames, std::uint64_t thread = 0)
      : message_(std::move(message)), frames_(std::move(frames)) {
    if (thread != 0) thread_id = thread;
  }
  void write_message(fmt::memory_buffer& out) override { out.append(message_); }
  [[nodiscard]] std::span<void* const> frames() const noexcept override { return frames_; }

 private:
  std::string message_;
  std::vector<void*> frames_;
};

/// The Linux name of a fatal signal: SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV.
[[nodiscard]] const char* signal_name(int signal) noexcept;

/// Bounded lock-free multi-producer queue of 64 context pointers. A push
/// into a full queue fails (the context is not reported); nothing blocks.
class ContextQueue {
 public:
  static constexpr std::uint32_t capacity = 64;
  bool push(CrashContext* context) noexcept;
  /// Oldest first; null when empty. One consumer at a time.
  CrashContext* pop() noexcept;

 private:
  std::array<std::atomic<CrashContext*>, capacity> slots_{};
  std::atomic<std::uint32_t> claimed_{0};
  std::atomic<std::uint32_t> taken_{0};
};

/// The process's queue of handed-over contexts.
ContextQueue& context_queue() noexcept;

/// Marks the calling thread as crashing; a second call on the same thread
/// writes the fixed message to descriptor 2 and ends the process.
void enter_crash() noexcept;
/// True when the calling thread is already in the crash path.
[[nodiscard]] bool thread_is_crashing() noexcept;

/// Hands `context` over and never returns: to the handler thread, or, when
/// this process has none (a forked child), writes the report here.
[[noreturn]] void raise_crash(CrashContext& context) noexcept;

/// Captures raw return addresses of the current stack (skipping `skip`
/// innermost frames of the capture itself). Async-signal-safe in practice
/// once warmed (the unwinder is loaded at install).
std::size_t capture_frames(std::size_t skip, void** out, std::size_t max) noexcept;

/// Appends the trace text: a header line and "#{n} 0x{object address} in
/// {function} at {file}:{line}" per frame. Returns the object addresses.
std::vector<std::uintptr_t> format_trace(fmt::memory_buffer& out, std::span<void* const> frames, bool colour);

/// A function name as the trace prints it: a symbol of the form "name+
/// offset" (a blank preceded by "+") tells nothing and becomes empty.
[[nodiscard]] std::string clean_function_name(std::string name);

/// Module-relative address of a code address (dladdr); the address itself
/// when no module is found.
[[nodiscard]] std::uintptr_t object_address(void* address) noexcept;

/// The machine-facts block (Linux readers over the real root).
void format_system_information(fmt::memory_buffer& out, ReportFlags flags);

/// Report of the calling thread (own context first), then queued contexts.
std::uint64_t format_report_with_own(fmt::memory_buffer& out, CrashContext& own, ReportFlags flags);

/// Lets the default contract handler write full reports (at install).
namespace detail_install {
void register_contract_reporter() noexcept;
}

/// Report text, copy, upload, flush, exit 1: the handler thread's work.
[[noreturn]] void write_report(ContextSource source, ReportFlags flags);

}  // namespace vorlan::crash_reports
