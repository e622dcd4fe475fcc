// What the task bodies of a schedule share: the clocks of their times and
// the progress log. Included only by the task sources (schedule_*.cpp).
//
// Times are microseconds. Per-document times are thread CPU times (user plus
// kernel time of the calling thread), so waiting for a lock or being
// preempted is not counted; phase times are steady-clock (wall) times. A
// timer whose clock could not be read at its start yields 0.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <source_location>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <spdlog/logger.h>

#include "basic_parser/pipeline/pipeline.hpp"
#include "core/exceptions.hpp"

namespace vorlan::schedule_tasks {

/// Thread CPU nanoseconds of the calling thread; 0 when unavailable.
[[nodiscard]] inline std::uint64_t thread_cpu_now() noexcept {
  timespec now{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(now.tv_nsec);
}

/// Laps of the calling thread's CPU time.
class ThreadTimer {
 public:
  ThreadTimer() noexcept : start_(thread_cpu_now()) {}
  /// Microseconds since the start or the last lap; 0 (and the timer stays
  /// unavailable) when the clock could not be read at the start.
  [[nodiscard]] std::chrono::microseconds lap() noexcept {
    if (start_ == 0) return std::chrono::microseconds{0};
    const std::uint64_t now = thread_cpu_now();
    const std::uint64_t elapsed = now > start_ ? now - start_ : 0;
    start_ = now;
    return std::chrono::microseconds{static_cast<std::int64_t>(elapsed / 1000)};
  }

 private:
  std::uint64_t start_;
};

/// Steady-clock nanoseconds since the clock's epoch (never 0 in practice).
[[nodiscard]] inline std::int64_t steady_now() noexcept {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// Microseconds from `start` (steady nanoseconds) to now; 0 for no start.
[[nodiscard]] inline std::chrono::microseconds since(std::int64_t start) noexcept {
  if (start == 0) return std::chrono::microseconds{0};
  return std::chrono::microseconds{(steady_now() - start) / 1000};
}

/// A progress message of the schedule, at trace level, with the source
/// location; nothing without a logger.
template <typename... Args>
void trace(const ScheduleData& data, detail::FormatWithSource<std::type_identity_t<Args>...> format, Args&&... args) {
  spdlog::logger* logger = data.options.logger.get();
  if (logger == nullptr || !logger->should_log(spdlog::level::trace)) return;
  const spdlog::source_loc where{format.location.file_name(), static_cast<int>(format.location.line()),
                                 format.location.function_name()};
  logger->log(where, spdlog::level::trace, format.format, std::forward<Args>(args)...);
}

/// How messages name a document: its address.
[[nodiscard]] inline const void* named(const BasicDocument& document) noexcept { return &document; }
[[nodiscard]] inline const void* named(const basic_shared_document_t& document) noexcept {
  return document.unsafe_get().get();
}

/// Joins a runtime's children when the scope is left by an exception: they
/// refer to the caller's locals. Declare it after those locals.
class JoinOnUnwind {
 public:
  explicit JoinOnUnwind(Runtime& runtime) noexcept : runtime_(runtime), exceptions_(std::uncaught_exceptions()) {}
  JoinOnUnwind(const JoinOnUnwind&) = delete;
  JoinOnUnwind& operator=(const JoinOnUnwind&) = delete;
  ~JoinOnUnwind() {
    if (std::uncaught_exceptions() <= exceptions_) return;
    try {
      runtime_.join();
    } catch (...) {
      // The exception on its way out is the one that counts.
    }
  }

 private:
  Runtime& runtime_;
  int exceptions_;
};

/// Sorts diagnostics by the start byte of their segment; diagnostics with
/// the same start keep their report order.
void sort_by_start(std::vector<Diagnostic>& diagnostics);

}  // namespace vorlan::schedule_tasks
