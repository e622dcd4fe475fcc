// The process watchdog on Linux: a pidfd where the kernel has them (it pins
// the process, so a reused id never passes for the client, and it polls
// readable once the process has exited, reaped or not), otherwise kill(0)
// and the state letter of /proc/<pid>/stat.
#include "languageserver/watchdog.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <spdlog/logger.h>

#include "core/process.hpp"
#include "languageserver/shared_language_server.hpp"

namespace vorlan {

namespace {

/// A pidfd of `pid`, or -1 when the kernel has none or the process is gone.
int open_pidfd(std::int64_t pid) noexcept {
#ifdef SYS_pidfd_open
  const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U);
  return fd < 0 ? -1 : static_cast<int>(fd);
#else
  (void)pid;
  errno = ENOSYS;
  return -1;
#endif
}

/// Whether the process of `pidfd` has exited (the descriptor is readable).
bool pidfd_exited(int pidfd) noexcept {
  pollfd entry{pidfd, POLLIN, 0};
  const int ready = ::poll(&entry, 1, 0);
  return ready > 0 || (ready < 0 && errno != EINTR);
}

}  // namespace

struct ProcessWatchdog::Impl {
  std::optional<std::int64_t> pid;
  std::chrono::milliseconds period;
  std::atomic<bool> enabled{false};
  bool stop = false;
  std::mutex mutex;
  std::condition_variable wake;
  std::weak_ptr<SharedLanguageServer> server;
  std::thread thread;
  std::shared_ptr<spdlog::logger> logger;

  /// Tests the process once per period; ends the process when it is gone.
  void run(std::int64_t watched, int pidfd) {
    detail::set_thread_name("watchdog");
    for (;;) {
      {
        std::unique_lock lock(mutex);
        const auto now = std::chrono::steady_clock::now();
        const auto deadline = period.count() <= 0                                            ? now
                              : std::chrono::steady_clock::time_point::max() - now < period ? std::chrono::steady_clock::time_point::max()
                                                                                            : now + period;
        if (wake.wait_until(lock, deadline, [this] { return stop; })) break;
      }
      const bool gone = pidfd >= 0 ? pidfd_exited(pidfd) : !ProcessWatchdog::process_alive(watched);
      if (gone) vorlan::detail::quick_exit(enabled.load() ? 0 : 1);
    }
    if (pidfd >= 0) ::close(pidfd);
  }
};

std::unique_ptr<ProcessWatchdog> ProcessWatchdog::create(const std::optional<std::int64_t>& pid,
                                                         std::chrono::milliseconds period,
                                                         std::shared_ptr<spdlog::logger> logger) {
  auto impl = std::make_unique<Impl>();
  impl->period = period;
  impl->logger = std::move(logger);
  auto watchdog = std::make_unique<ProcessWatchdog>(std::move(impl));
  watchdog->watch(pid);
  return watchdog;
}

ProcessWatchdog::ProcessWatchdog(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

ProcessWatchdog::~ProcessWatchdog() {
  if (impl_->thread.joinable()) {
    {
      std::lock_guard lock(impl_->mutex);
      impl_->stop = true;
    }
    impl_->wake.notify_one();
    impl_->thread.join();
  }
}

bool ProcessWatchdog::process_alive(std::int64_t pid) noexcept {
  if (pid <= 0 || pid > INT_MAX) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  // An exited child its parent has not reaped yet still answers kill().
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!stat || !std::getline(stat, line)) return true;
  const auto close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return true;
  const char state = line[close + 2];
  return state != 'Z' && state != 'X';
}

void ProcessWatchdog::watch(const std::optional<std::int64_t>& pid) {
  if (impl_->pid || !pid) return;
  // 0 and negative ids name process groups, larger ones no process.
  if (*pid < 1 || *pid > INT_MAX) {
    if (impl_->logger) impl_->logger->warn("Ignoring client process id {}: not a process id", *pid);
    return;
  }
  int pidfd = open_pidfd(*pid);
  if (pidfd < 0) {
    if (errno != ENOSYS && errno != EPERM) return;  // no such process: stay unarmed, take the next id
    if (!process_alive(*pid)) return;
  }
  impl_->pid = *pid;
  const std::int64_t watched = *pid;
  Impl* impl = impl_.get();
  try {
    impl_->thread = std::thread([impl, watched, pidfd] { impl->run(watched, pidfd); });
  } catch (...) {
    if (pidfd >= 0) ::close(pidfd);
    impl_->pid.reset();
    throw;
  }
}

void ProcessWatchdog::on_initialize(const SharedLanguageServer& /*server*/, const protocol::lsp::InitializeParams& params,
                                    boost::json::value& /*experimental*/) {
  watch(params.processId);
}

void ProcessWatchdog::on_attach(SharedLanguageServer& server, SharedServerServices& /*services*/) {
  impl_->server = server.weak_from_this();
}

bool ProcessWatchdog::enabled() const noexcept { return impl_->enabled.load(); }
void ProcessWatchdog::set_enabled(bool requested) noexcept { impl_->enabled.store(requested); }

bool ProcessWatchdog::armed() const noexcept { return impl_->thread.joinable(); }
std::optional<std::int64_t> ProcessWatchdog::process_id() const { return impl_->pid; }

void ProcessWatchdog::exit(int code) {
  if (std::shared_ptr<SharedLanguageServer> server = impl_->server.lock()) {
    std::shared_ptr<jsonrpc::Connection> connection = server->connection();
    server.reset();
    connection->dispose();
    connection.reset();
    if (code == 0) return;
  }
  vorlan::detail::quick_exit(code);
}

}  // namespace vorlan
