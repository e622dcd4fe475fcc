// The watchdogs of the client process.
//
// `ProcessWatchdog` watches the editor that started the server: a thread
// named "watchdog" tests the process once per period (the first test one
// period after arming) and ends the server process with `quick_exit` when
// it is gone, with code 0 after a requested shutdown, else 1. On Linux the
// process is pinned by a pidfd (`pidfd_open`), so a reused process id can
// never pass for the client; an exited but unreaped child counts as gone.
// Where pidfds are missing, `kill(pid, 0)` (alive on success or EPERM) and
// the state letter of /proc/<pid>/stat (Z is gone) are used instead.
//
// Ids outside 1..INT_MAX are taken as absent, with a warning: 0 and
// negative values would name process groups, not a process. The first id
// that can be opened wins; later ones are ignored.
//
// Destruction wakes the thread at once and joins it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "languageserver/services.hpp"

namespace spdlog {
class logger;
}

namespace vorlan {

/// Keeps the flag; `exit` does nothing.
class NoopWatchdog final : public Watchdog {
 public:
  [[nodiscard]] static std::unique_ptr<NoopWatchdog> create() { return std::make_unique<NoopWatchdog>(); }
  [[nodiscard]] bool enabled() const noexcept override { return enabled_.load(); }
  void set_enabled(bool requested) noexcept override { enabled_.store(requested); }
  void exit(int /*code*/) override {}

 private:
  std::atomic<bool> enabled_{false};
};

class ProcessWatchdog final : public Watchdog {
 public:
  struct Impl;

  /// A watchdog with `period` between tests, armed at once when `pid`
  /// names a live process. `logger` (may be empty) hears of refused ids.
  [[nodiscard]] static std::unique_ptr<ProcessWatchdog> create(const std::optional<std::int64_t>& pid,
                                                               std::chrono::milliseconds period,
                                                               std::shared_ptr<spdlog::logger> logger = {});
  explicit ProcessWatchdog(std::unique_ptr<Impl> impl);
  ~ProcessWatchdog() override;

  /// Watches the client's `processId` unless an id is watched already.
  void on_initialize(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                     boost::json::value& experimental) override;
  void on_attach(SharedLanguageServer& server, SharedServerServices& services) override;

  [[nodiscard]] bool enabled() const noexcept override;
  void set_enabled(bool requested) noexcept override;
  void exit(int code) override;

  /// Whether the thread runs.
  [[nodiscard]] bool armed() const noexcept;
  /// The id being watched.
  [[nodiscard]] std::optional<std::int64_t> process_id() const;

  /// Whether the process `pid` is alive (the fallback test, without a
  /// pidfd); exposed for tests.
  [[nodiscard]] static bool process_alive(std::int64_t pid) noexcept;

 private:
  void watch(const std::optional<std::int64_t>& pid);

  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlan
