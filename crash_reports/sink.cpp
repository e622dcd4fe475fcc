// The sink of recent log messages: the last 128 messages that reached it,
// kept so that a crash copy carries them. It writes nothing itself.
#include <chrono>
#include <mutex>

#include <boost/circular_buffer.hpp>
#include <fmt/chrono.h>
#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/sinks/sink.h>

#include "crash_reports/detail.hpp"

namespace vorlan::crash_reports {
namespace {

constexpr std::size_t ring_capacity = 128;
constexpr std::size_t logger_name_limit = 24;

struct RecentMessage {
  char logger_name[logger_name_limit] = {};
  std::uint8_t logger_name_size = 0;
  spdlog::level::level_enum level = spdlog::level::trace;
  spdlog::log_clock::time_point time;
  std::uint64_t thread_id = 0;
  const char* file = "";
  const char* function = "";
  std::uint64_t line = 0;
  /// Up to 250 bytes inline: storing a short message allocates nothing.
  fmt::basic_memory_buffer<char, 250> payload;
};

class CrashReportSink final : public spdlog::sinks::sink {
 public:
  void log(const spdlog::details::log_msg& message) override {
    if (is_crashing()) return;  // what is logged while the report is written stays out
    std::string_view payload(message.payload.data(), message.payload.size());
    // The language server's message traces: only their first line.
    if (payload.size() >= 3 && (payload.starts_with("-->") || payload.starts_with("<--"))) {
      if (const auto end = payload.find_first_of("\r\n"); end != std::string_view::npos) payload = payload.substr(0, end);
    }
    const std::lock_guard lock(mutex_);
    if (ring_.capacity() == 0) ring_.set_capacity(ring_capacity);
    if (ring_.full()) {
      // Reuse the oldest entry in place: its payload storage stays.
      ring_.rotate(ring_.begin() + 1);
      fill(ring_.back(), message, payload);
    } else {
      ring_.push_back(RecentMessage());
      fill(ring_.back(), message, payload);
    }
  }
  void flush() override {}
  void set_pattern(const std::string&) override {}
  void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

  void for_each(FunctionRef<void(std::string_view)> visit) {
    const std::lock_guard lock(mutex_);
    fmt::memory_buffer line;
    for (auto it = ring_.rbegin(); it != ring_.rend(); ++it) {
      line.clear();
      format_line(line, *it);
      visit(std::string_view(line.data(), line.size()));
    }
  }

 private:
  static void fill(RecentMessage& entry, const spdlog::details::log_msg& message, std::string_view payload) {
    const auto name = std::string_view(message.logger_name.data(), message.logger_name.size()).substr(0, logger_name_limit);
    std::copy(name.begin(), name.end(), entry.logger_name);
    entry.logger_name_size = static_cast<std::uint8_t>(name.size());
    entry.level = message.level;
    entry.time = message.time;
    entry.thread_id = message.thread_id;
    entry.file = message.source.filename ? message.source.filename : "";
    entry.function = message.source.funcname ? message.source.funcname : "";
    entry.line = message.source.line < 0 ? 0 : static_cast<std::uint64_t>(message.source.line);
    entry.payload.clear();
    entry.payload.append(payload);
  }

  static void format_line(fmt::memory_buffer& out, const RecentMessage& m) {
    auto it = std::back_inserter(out);
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
        m.time.time_since_epoch());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(ticks);
    const auto fraction = (ticks - seconds).count();
    const auto level = spdlog::level::to_string_view(m.level);
    fmt::format_to(it, "[{:%F %T}.{:07d}] [{}] [{}]",
                   std::chrono::sys_seconds(seconds), fraction,
                   std::string_view(m.logger_name, m.logger_name_size), std::string_view(level.data(), level.size()));
    if (*m.file != '\0') fmt::format_to(it, " {}:{}", m.file, m.line);
    fmt::format_to(it, " {}\n", std::string_view(m.payload.data(), m.payload.size()));
  }

  std::mutex mutex_;
  boost::circular_buffer<RecentMessage> ring_;
};

CrashReportSink& the_sink() {
  static CrashReportSink sink;
  return sink;
}

}  // namespace

std::shared_ptr<spdlog::sinks::sink> backtrace_sink() {
  static const std::shared_ptr<spdlog::sinks::sink> pointer(&the_sink(), [](spdlog::sinks::sink*) {});
  return pointer;
}

void for_each_recent_line(FunctionRef<void(std::string_view line)> visit) { the_sink().for_each(visit); }

}  // namespace vorlan::crash_reports
