// Test-only program: installs crash reporting and then fails in the way its
// first argument names. The crash tests run it as a child process and read
// its standard error, exit code, state directory and upload.
//
//   vorlan_crash_helper MODE [--upload] [--endpoint URL] [--log N]
#include <atomic>
#include <barrier>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include "core/contract.hpp"
#include "crash_reports/crash_reports.hpp"

namespace cr = vorlan::crash_reports;

namespace {

[[gnu::noinline]] void f() { throw std::runtime_error("boom"); }
[[gnu::noinline]] void throw_int() { throw 42; }
[[gnu::noinline]] void g() { throw std::runtime_error("guarded boom"); }

// A real fault, not one the undefined-behaviour checker stops first: the
// sanitizer builds must reach the crash reporter's own signal path.
[[gnu::noinline, gnu::no_sanitize("undefined")]] void null_write() {
  volatile int* volatile target = nullptr;
  *target = 1;
}

/// An exception whose description itself faults: the crash path faults
/// while it builds the crashing thread's context.
struct Poisoned : std::exception {
  [[nodiscard]] const char* what() const noexcept override {
    null_write();
    return "unreachable";
  }
};

/// A logger sink that faults: the crash logger then faults on the
/// crash-handler thread while it writes the report.
class FaultingSink final : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg&) override { null_write(); }
  void flush_() override {}
};

/// Constructed before `main`, so destroyed after crash reporting has
/// stopped its handler thread at exit.
struct CrashAtExit {
  bool armed = false;
  ~CrashAtExit() {
    if (armed) std::raise(SIGSEGV);
  }
} crash_at_exit;

[[gnu::noinline]] void check_positive(int value) { VORLAN_PRECONDITION(value > 0); }

void crash_threads(int count) {
  std::barrier start(count);
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&start] {
      start.arrive_and_wait();
      std::raise(SIGSEGV);
    });
  }
  for (auto& t : threads) t.join();
}

}  // namespace

int main(int argc, char** argv) {
  cr::install_once();
  cr::install_once();  // a second call does nothing
  if (argc < 2) return 2;
  const std::string_view mode = argv[1];
  int log_lines = 0;
  bool upload = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--upload") upload = true;
    if (arg == "--endpoint" && i + 1 < argc) cr::set_report_endpoint(argv[++i]);
    if (arg == "--log" && i + 1 < argc) log_lines = std::atoi(argv[++i]);
  }
  if (log_lines > 0) {
    // A logger that prints nothing but feeds the recent-message sink.
    auto logger = std::make_shared<spdlog::logger>("Helper", std::make_shared<spdlog::sinks::null_sink_mt>());
    cr::apply_crash_report_action(true, logger.get());
    for (int i = 1; i <= log_lines; ++i) logger->info("message {}", i);
  }
  cr::set_upload_enabled(upload);

  if (mode == "return") return 0;
  if (mode == "crash_at_exit") {
    crash_at_exit.armed = true;
    return 0;
  }
  if (mode == "terminate") std::terminate();
  if (mode == "throw") f();
  if (mode == "throw_int") throw_int();
  if (mode == "abort") std::abort();
  if (mode == "segv") std::raise(SIGSEGV);
  if (mode == "fpe") std::raise(SIGFPE);
  if (mode == "null") null_write();
  if (mode == "two_threads") crash_threads(2);
  if (mode == "many_threads") crash_threads(65);
  if (mode == "handler_fault") {
    cr::set_logger(std::make_shared<spdlog::logger>("Faulty", std::make_shared<FaultingSink>()));
    std::raise(SIGSEGV);
  }
  if (mode == "nested") {
    try {
      throw Poisoned();
    } catch (...) {
      std::terminate();
    }
  }
  if (mode == "guarded") {
    cr::guarded_call([] { g(); }, [](const std::exception*) { cr::report_unhandled_exception(); });
  }
  if (mode == "report_unhandled") {
    try {
      g();
    } catch (...) {
      cr::report_unhandled();
    }
    return 0;
  }
  if (mode == "precondition") check_positive(-1);
  if (mode == "fork") {
    const pid_t child = ::fork();
    if (child == 0) std::raise(SIGSEGV);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }
  return 3;
}
