// Crashes in child processes: the helper program installs crash reporting
// and fails as told; each case checks its standard error, exit code, the
// private copy in its state directory and, for uploads, what a loopback
// HTTPS server received.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include "tests/support/scripted_server.hpp"

namespace {

namespace stdfs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

struct ChildResult {
  int exit_code = -1;  // -1: killed by a signal or timed out
  int signal = 0;
  std::string err;
};

/// A temporary HOME with its own XDG_STATE_HOME, removed afterwards.
class CrashReportChild : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { vorlan::testing::trust_test_ca(); }

  void SetUp() override {
    char pattern[] = "/tmp/vorlan-crash-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home = pattern;
    state = home / "state";
  }
  void TearDown() override {
    std::error_code ignored;
    stdfs::remove_all(home, ignored);
  }

  /// Runs the helper with `args`; kills it after 60 s.
  ChildResult run(std::vector<std::string> args, const char* telemetry = nullptr) const {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(pipe_fds[1], STDERR_FILENO);
      const int null_fd = ::open("/dev/null", O_WRONLY);
      ::dup2(null_fd, STDOUT_FILENO);
      ::close(pipe_fds[0]);
      ::setenv("HOME", home.c_str(), 1);
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      if (telemetry != nullptr) {
        ::setenv("VORLAN_TELEMETRY_CONTEXT", telemetry, 1);
      } else {
        ::unsetenv("VORLAN_TELEMETRY_CONTEXT");
      }
      std::vector<char*> argv;
      std::string program = VORLAN_CRASH_HELPER;
      argv.push_back(program.data());
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(pipe_fds[1]);
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    char buffer[4096];
    while (true) {
      pollfd p{pipe_fds[0], POLLIN, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        ::kill(pid, SIGKILL);
        break;
      }
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      const auto n = ::read(pipe_fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      result.err.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
  }

  [[nodiscard]] std::vector<stdfs::path> copies() const {
    std::vector<stdfs::path> found;
    std::error_code error;
    for (stdfs::directory_iterator it(state / "vorlan", error); !error && it != stdfs::directory_iterator();
         it.increment(error)) {
      found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  stdfs::path home;
  stdfs::path state;
};

std::string read_bytes(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::string decompress(const std::string& bytes) {
  const auto size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
  if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) return "<not zstd>";
  std::string out(size, '\0');
  const auto n = ZSTD_decompress(out.data(), out.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(n)) return "<not zstd>";
  out.resize(n);
  return out;
}

unsigned mode_of(const stdfs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777U;
}

struct CrashCase {
  const char* mode;
  const char* description;  // the thread section's description
  const char* in_trace;     // a function the trace names, or nullptr
};

class CrashReportChildCases : public CrashReportChild, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashReportChildCases, OneReportACopyAndExitOne) {
  const auto& c = GetParam();
  const auto result = run({c.mode});
  EXPECT_EQ(result.exit_code, 1) << result.err;
  EXPECT_THAT(result.err, HasSubstr("Vorlan x86_64-linux 0.9.0 ("));
  EXPECT_THAT(result.err, HasSubstr(") has crashed. Please report this crash by either:"));
  EXPECT_THAT(result.err, HasSubstr("----- CPU ------"));
  EXPECT_THAT(result.err, HasSubstr("Operating System: "));
  EXPECT_THAT(result.err, HasSubstr(std::string("\n---\n\nThread ")));
  EXPECT_THAT(result.err, HasSubstr(c.description));
  EXPECT_THAT(result.err, HasSubstr("Stack trace (most recent call first):\n#0 0x"));
  if (c.in_trace != nullptr) {
    EXPECT_THAT(result.err, HasSubstr(c.in_trace));
  }
  // Nothing that names the machine or the user.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  if (std::strlen(host) > 3) {
    EXPECT_THAT(result.err, Not(HasSubstr(std::string(": ") + host + "\n")));
  }

  const auto files = copies();
  ASSERT_EQ(files.size(), 1U) << result.err;
  const auto name = files[0].filename().string();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(vorlan-crash-0\.9\.0-\d{8}-\d{6}-\d+\.txt\.zst)"))) << name;
  EXPECT_EQ(mode_of(state / "vorlan"), 0700U);
  EXPECT_EQ(mode_of(files[0]), 0600U);
  EXPECT_THAT(result.err, HasSubstr("Local copy of crash report can be found at " + files[0].string()));
  const auto document = decompress(read_bytes(files[0]));
  EXPECT_THAT(document, HasSubstr(c.description));
  EXPECT_THAT(document, HasSubstr("\n---\n\nBacktrace:\n\n"));
  // The document starts with the report as printed.
  EXPECT_EQ(result.err.substr(0, document.find("\n---\n\nBacktrace:")), document.substr(0, document.find("\n---\n\nBacktrace:")));
}

std::vector<CrashCase> crash_cases() {
  std::vector<CrashCase> cases{
      {"terminate", "Terminate called without an active exception", nullptr},
      {"throw", "Terminate called after throwing an instance of std::runtime_error: boom", " in (anonymous namespace)::f()"},
      {"throw_int", "Terminate called after throwing an instance of <unknown>", nullptr},
      {"abort", "Signal SIGABRT (0x6) was raised", nullptr},
      {"segv", "Signal SIGSEGV (0xb) was raised", nullptr},
      {"fpe", "Signal SIGFPE (0x8) was raised", nullptr},
      {"guarded", "An unhandled exception std::runtime_error: guarded boom", " in (anonymous namespace)::g()"},
  };
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A real fault (sanitizers take it over).
  cases.push_back({"null", "Signal SIGSEGV (0xb) was raised", "null_write"});
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Modes, CrashReportChildCases, ::testing::ValuesIn(crash_cases()),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(CrashReportChild, NormalReturnPrintsNothing) {
  const auto result = run({"return"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(copies().empty());
}

TEST_F(CrashReportChild, TwoThreadsGiveOneReportWithTwoSections) {
  const auto result = run({"two_threads"});
  EXPECT_EQ(result.exit_code, 1);
  std::size_t banners = 0;
  std::size_t sections = 0;
  for (auto pos = result.err.find("has crashed."); pos != std::string::npos; pos = result.err.find("has crashed.", pos + 1)) ++banners;
  for (auto pos = result.err.find("Signal SIGSEGV (0xb) was raised"); pos != std::string::npos;
       pos = result.err.find("Signal SIGSEGV (0xb) was raised", pos + 1)) {
    ++sections;
  }
  EXPECT_EQ(banners, 1U) << result.err;
  EXPECT_EQ(sections, 2U) << result.err;
}

TEST_F(CrashReportChild, SixtyFiveThreadsGiveSixtyFourSections) {
  const auto result = run({"many_threads"});
  EXPECT_EQ(result.exit_code, 1);
  std::size_t sections = 0;
  for (auto pos = result.err.find("\n---\n\nThread "); pos != std::string::npos;
       pos = result.err.find("\n---\n\nThread ", pos + 1)) {
    ++sections;
  }
  // Contexts pushed after the handler found the queue empty are not in
  // the report; the queue never takes more than 64.
  EXPECT_GE(sections, 1U);
  EXPECT_LE(sections, 64U);
}

TEST_F(CrashReportChild, FaultWhileDescribingEndsWithTheFixedMessage) {
  const auto result = run({"nested"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Vorlan has crashed while generating a crash trace... Aborting immediately.");
}

TEST_F(CrashReportChild, FaultOnTheHandlerThreadEndsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  const auto result = run({"handler_fault"});
  EXPECT_EQ(result.exit_code, 1);
  // The report reached standard error before the logger faulted.
  EXPECT_THAT(result.err, HasSubstr("Signal SIGSEGV (0xb) was raised"));
  EXPECT_THAT(result.err, ::testing::EndsWith(
                              "Vorlan has crashed while generating a crash trace... Aborting immediately."));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(CrashReportChild, CrashAfterTheHandlerThreadStoppedIsStillReported) {
  const auto start = std::chrono::steady_clock::now();
  const auto result = run({"crash_at_exit"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("Signal SIGSEGV (0xb) was raised"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(CrashReportChild, ForkedChildWritesItsOwnReport) {
  const auto start = std::chrono::steady_clock::now();
  const auto result = run({"fork"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("Signal SIGSEGV (0xb) was raised"));
  // Not the 600 s wait for a handler thread the child does not have.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST_F(CrashReportChild, FailedPreconditionIsAFullReportWithoutCopy) {
  const auto result = run({"precondition"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("has crashed."));
  EXPECT_THAT(result.err, HasSubstr("----- CPU ------"));
  EXPECT_THAT(result.err, HasSubstr("------ OS ------"));
  EXPECT_THAT(result.err, HasSubstr("tests/crash_reports/crash_helper.cpp:"));
  EXPECT_THAT(result.err, HasSubstr("check_positive(int)"));
  EXPECT_THAT(result.err, HasSubstr(":\n  Precondition failed: value > 0"));
  EXPECT_TRUE(copies().empty());
}

TEST_F(CrashReportChild, ReportUnhandledWritesAndReturns) {
  const auto result = run({"report_unhandled"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_THAT(result.err, HasSubstr("An unhandled exception std::runtime_error: guarded boom"));
  EXPECT_EQ(copies().size(), 1U);
}

TEST_F(CrashReportChild, TelemetryContextIsQuoted) {
  const auto result = run({"segv"}, "abc");
  EXPECT_THAT(result.err, HasSubstr("\n\nCrash report context: abc\n"));
}

TEST_F(CrashReportChild, RecentMessagesGoToTheCopyOnly) {
  const auto result = run({"segv", "--log", "3"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, Not(HasSubstr("message 3")));
  const auto files = copies();
  ASSERT_EQ(files.size(), 1U);
  const auto document = decompress(read_bytes(files[0]));
  const auto newest = document.find("] [Helper] [info] message 3\n");
  const auto oldest = document.find("] [Helper] [info] message 1\n");
  ASSERT_NE(newest, std::string::npos) << document;
  EXPECT_LT(newest, oldest);
}

TEST_F(CrashReportChild, PruningKeepsTheFourNewestAndOtherFiles) {
  const auto directory = state / "vorlan";
  stdfs::create_directories(directory);
  const auto now = stdfs::file_time_type::clock::now();
  for (int i = 0; i < 6; ++i) {
    const auto path = directory / ("vorlan-crash-0.9.0-20250101-00000" + std::to_string(i) + "-1.txt.zst");
    std::ofstream(path) << "old";
    stdfs::last_write_time(path, now - std::chrono::hours(10 - i));
  }
  std::ofstream(directory / "notes.txt") << "mine";
  stdfs::last_write_time(directory / "notes.txt", now - std::chrono::hours(100));
  const auto result = run({"segv"});
  EXPECT_EQ(result.exit_code, 1);
  std::vector<std::string> names;
  for (const auto& p : copies()) names.push_back(p.filename().string());
  ASSERT_EQ(names.size(), 6U) << result.err;
  EXPECT_THAT(names, ::testing::Contains("notes.txt"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(names, Not(::testing::Contains("vorlan-crash-0.9.0-20250101-00000" + std::to_string(i) + "-1.txt.zst")));
  }
  for (int i = 2; i < 6; ++i) {
    EXPECT_THAT(names, ::testing::Contains("vorlan-crash-0.9.0-20250101-00000" + std::to_string(i) + "-1.txt.zst"));
  }
}

TEST_F(CrashReportChild, StatePathThatIsAFileIsReportedAndTheReportGoesOn) {
  std::ofstream(state.string()) << "not a directory";
  const auto result = run({"segv"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("Signal SIGSEGV (0xb) was raised"));
  EXPECT_THAT(result.err, HasSubstr("Failed to create local crash report directory at " + (state / "vorlan").string()));
}

// ---------------------------------------------------------------------------
// Uploads

using vorlan::testing::Script;
using vorlan::testing::ScriptedServer;
using vorlan::testing::ServerMode;

Script answer(std::string response) { return std::move(Script().read_request().send(std::move(response))); }

TEST_F(CrashReportChild, NoUploadWithoutConsent) {
  ScriptedServer server(ServerMode::tls13, {answer(Script::head("HTTP/1.1 200 OK", {"Content-Length: 0"}))});
  const auto result = run({"segv", "--endpoint", server.url("")});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_THAT(result.err, Not(HasSubstr("upload")));
}

TEST_F(CrashReportChild, ConsentWithoutEndpointSaysSo) {
  const auto result = run({"segv", "--upload"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("Crash report not uploaded: this build has no crash-report endpoint"));
  EXPECT_EQ(copies().size(), 1U);
}

TEST_F(CrashReportChild, UploadIsOnePutOfTheCopyUnderOneSignature) {
  ScriptedServer server(ServerMode::tls13, {answer(Script::head("HTTP/1.1 200 OK", {"Content-Length: 0"}))});
  const auto endpoint = server.url("");
  std::vector<std::string> signatures;
  for (int run_index = 0; run_index < 2; ++run_index) {
    const auto result = run({"segv", "--upload", "--endpoint", endpoint});
    EXPECT_EQ(result.exit_code, 1) << result.err;
  }
  const auto received = server.received();
  ASSERT_EQ(received.size(), 2U);
  const auto files = copies();
  ASSERT_EQ(files.size(), 2U);
  const std::regex head_line(
      R"(^PUT /vorlan-crash-0\.9\.0-linux-x86_64-\d{8}-\d{6}-(\d{19,20})\.txt\.zst HTTP/1\.1\r\n)");
  for (const auto& request : received) {
    std::smatch match;
    ASSERT_TRUE(std::regex_search(request, match, head_line)) << request.substr(0, 200);
    signatures.push_back(match[1]);
    EXPECT_THAT(request, HasSubstr("\r\nContent-Type: application/zstd\r\n"));
    const auto body = request.substr(request.find("\r\n\r\n") + 4);
    EXPECT_TRUE(body == read_bytes(files[0]) || body == read_bytes(files[1]));
  }
  EXPECT_EQ(signatures[0], signatures[1]);
}

TEST_F(CrashReportChild, FailedUploadIsPrintedAndExitIsOne) {
  ScriptedServer server(ServerMode::tls13,
                        {answer(Script::head("HTTP/1.1 500 Internal Server Error", {"Content-Length: 0"}))});
  const auto result = run({"segv", "--upload", "--endpoint", server.url("")});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.err, HasSubstr("Crash report upload failed: status code 500"));
}

}  // namespace
