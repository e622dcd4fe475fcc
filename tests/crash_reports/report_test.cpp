// In-process pieces of crash reporting: file names, signatures, the report
// text with fake contexts, the machine facts from fixture trees, the copy,
// pruning, the recent-message sink, the hand-off queue and the upload's
// outcomes.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <zstd.h>

#include "crash_reports/detail.hpp"
#include "crash_reports/system_info.hpp"
#include "crash_reports/throw_site.hpp"
#include "http/client.hpp"
#include "tests/support/scripted_server.hpp"

namespace vorlan::crash_reports {
namespace {

namespace stdfs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace std::chrono_literals;

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/vorlan-crash-unit-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ignored;
    stdfs::remove_all(path, ignored);
  }
  void write(const std::string& relative, std::string_view text) const {
    const auto target = path / relative;
    stdfs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
  }
  stdfs::path path;
};

// ---------------------------------------------------------------------------
// File names

struct NameCase {
  std::int64_t time;
  std::uint64_t signature;
  std::int64_t pid;
  bool local;
  const char* expected;
};

class CrashReportNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CrashReportNames, Format) {
  const auto& c = GetParam();
  const FilenameParts parts{"vorlan-crash", "0.9.0", c.time, c.signature, ".txt.zst", c.pid};
  EXPECT_EQ(format_report_filename(parts, c.local), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashReportNames,
    ::testing::Values(NameCase{1740992707, 42, 77, true, "vorlan-crash-0.9.0-20250303-090507-77.txt.zst"},
                      NameCase{1740992707, 42, 77, false,
                               "vorlan-crash-0.9.0-linux-x86_64-20250303-090507-0000000000000000042.txt.zst"},
                      NameCase{0, 5, 1, false, "vorlan-crash-0.9.0-linux-x86_64-19700101-000000-0000000000000000005.txt.zst"},
                      NameCase{0, 18446744073709551615ULL, 1, false,
                               "vorlan-crash-0.9.0-linux-x86_64-19700101-000000-18446744073709551615.txt.zst"}),
    [](const auto& info) { return std::string(info.param.local ? "local" : "upload") + std::to_string(info.index); });

TEST(CrashReportNames, ExtensionWithoutDotGetsOne) {
  const FilenameParts parts{"a", "", 0, 0, "txt", 9};
  EXPECT_EQ(format_report_filename(parts, true), "a-19700101-000000-9.txt");
}

// ---------------------------------------------------------------------------
// Signature

TEST(CrashReportSignature, IsBoostHashCombineOverObjectAddresses) {
  const auto mix = [](std::uint64_t x) {
    x ^= x >> 32;
    x *= 0xE9846AF9B1A615D;
    x ^= x >> 32;
    x *= 0xE9846AF9B1A615D;
    x ^= x >> 28;
    return x;
  };
  const std::uintptr_t frames[] = {0x1234, 0x5678};
  const auto expected = mix(mix(42 + 0x9E3779B9 + 0x1234) + 0x9E3779B9 + 0x5678);
  EXPECT_EQ(trace_signature(frames), expected);
  const std::uintptr_t swapped[] = {0x5678, 0x1234};
  EXPECT_NE(trace_signature(swapped), expected);
  EXPECT_EQ(trace_signature({}), 42U);
}

// ---------------------------------------------------------------------------
// Report text with fake contexts

class ThrowingContext final : public CrashContext {
 public:
  void write_message(fmt::memory_buffer& out) override {
    out.append(std::string_view("half"));
    throw std::runtime_error("broken description");
  }
  [[nodiscard]] std::span<void* const> frames() const noexcept override { return {}; }
};

std::vector<void*> some_frames() {
  std::vector<void*> frames(5);
  frames.resize(capture_frames(0, frames.data(), 4));
  return frames;
}

TEST(CrashReportText, NoContextIsBannerAndLineEnd) {
  ::unsetenv("VORLAN_TELEMETRY_CONTEXT");
  fmt::memory_buffer out;
  ReportFlags flags;
  flags.system_information = false;
  (void)format_report(out, [] { return static_cast<CrashContext*>(nullptr); }, flags);
  const std::string text(out.data(), out.size());
  EXPECT_THAT(text, StartsWith("Vorlan x86_64-linux 0.9.0 ("));
  EXPECT_THAT(text, HasSubstr(") has crashed. Please report this crash by either:\n\n- creating a bug report at "));
  EXPECT_THAT(text, HasSubstr("that should be included in the report.\n\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
  EXPECT_THAT(text, Not(HasSubstr("Thread")));
}

TEST(CrashReportText, SignatureComesFromTheFirstNonEmptyTrace) {
  FixedContext empty("first", {}, 11);
  FixedContext second("second", some_frames(), 22);
  CrashContext* contexts[] = {&empty, &second, nullptr};
  std::size_t next = 0;
  fmt::memory_buffer out;
  ReportFlags flags;
  flags.system_information = false;
  const auto signature = format_report(out, [&] { return contexts[next++]; }, flags);
  const std::string text(out.data(), out.size());
  EXPECT_THAT(text, HasSubstr("\n---\n\nThread 11: first\n\nStack trace (most recent call first):\n\n---\n\nThread 22: second\n\n"));
  std::vector<std::uintptr_t> objects;
  for (void* f : second.frames()) objects.push_back(object_address(f));
  EXPECT_EQ(signature, trace_signature(objects));
  EXPECT_THAT(text, HasSubstr("#0 0x"));
  EXPECT_THAT(text, HasSubstr(" in "));
}

TEST(CrashReportText, AFailingPartIsMarkedAndTheReportGoesOn) {
  ThrowingContext broken;
  FixedContext after("after", {}, 5);
  CrashContext* contexts[] = {&broken, &after, nullptr};
  std::size_t next = 0;
  fmt::memory_buffer out;
  ReportFlags flags;
  flags.system_information = false;
  (void)format_report(out, [&] { return contexts[next++]; }, flags);
  const std::string text(out.data(), out.size());
  EXPECT_THAT(text, HasSubstr(": <description unavailable: broken description>\n"));
  EXPECT_THAT(text, Not(HasSubstr("half")));
  EXPECT_THAT(text, HasSubstr("Thread 5: after"));
}

TEST(CrashReportText, PlusOffsetSymbolsPrintWithoutName) {
  EXPECT_EQ(clean_function_name("foo+ 0x12"), "");
  EXPECT_EQ(clean_function_name("foo(int) const"), "foo(int) const");
  EXPECT_EQ(clean_function_name(" x"), " x");
  EXPECT_EQ(clean_function_name(""), "");
}

TEST(CrashReportText, ColourOnlyWhenAsked) {
  const auto frames = some_frames();
  fmt::memory_buffer plain;
  (void)format_trace(plain, frames, false);
  EXPECT_THAT(std::string(plain.data(), plain.size()), Not(HasSubstr("\x1b[")));
  fmt::memory_buffer coloured;
  (void)format_trace(coloured, frames, true);
  EXPECT_THAT(std::string(coloured.data(), coloured.size()), HasSubstr("\x1b["));
}

/// Standard error of the calling process while `body` runs.
template <typename Body>
std::string capture_stderr(Body&& body) {
  char path[] = "/tmp/vorlan-crash-stderr-XXXXXX";
  const int fd = ::mkstemp(path);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(fd, STDERR_FILENO);
  body();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  ::close(fd);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ::unlink(path);
  return text;
}

class ThrowingSink final : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg&) override { throw std::runtime_error("sink is broken"); }
  void flush_() override {}
};

TEST(CrashReportText, ALoggerThatThrowsIsReportedAfterTheText) {
  auto broken = std::make_shared<spdlog::logger>("broken", std::make_shared<ThrowingSink>());
  broken->set_error_handler([](const std::string& message) { throw std::runtime_error(message); });
  set_logger(broken);
  const auto text = capture_stderr([] { print_to_stderr("the report\n"); });
  set_logger(nullptr);
  EXPECT_THAT(text, StartsWith("the report\nFailed to write crash message to logger: "));
  EXPECT_THAT(text, HasSubstr("sink is broken"));
}

TEST(CrashReportText, SignalDescriptionsUseLinuxNumbers) {
  struct Case {
    int signal;
    const char* text;
  };
  for (const auto& c : {Case{SIGABRT, "Signal SIGABRT (0x6) was raised"}, Case{SIGSEGV, "Signal SIGSEGV (0xb) was raised"},
                        Case{SIGFPE, "Signal SIGFPE (0x8) was raised"}, Case{SIGILL, "Signal SIGILL (0x4) was raised"},
                        Case{SIGBUS, "Signal SIGBUS (0x7) was raised"}, Case{SIGUSR1, "Signal <unknown> (0xa) was raised"}}) {
    SignalContext context(c.signal);
    fmt::memory_buffer out;
    context.write_message(out);
    EXPECT_EQ(std::string(out.data(), out.size()), c.text);
    EXPECT_FALSE(context.frames().empty());
  }
}

TEST(CrashReportText, ExceptionInFlightIsDescribedWithItsThrowSite) {
  try {
    throw std::invalid_argument("bad thing");
  } catch (...) {
    MaybeExceptionContext context("none", "An unhandled exception");
    fmt::memory_buffer out;
    context.write_message(out);
    EXPECT_EQ(std::string(out.data(), out.size()), "An unhandled exception std::invalid_argument: bad thing");
    EXPECT_FALSE(context.frames().empty());
  }
  MaybeExceptionContext without("none", "some");
  fmt::memory_buffer out;
  without.write_message(out);
  EXPECT_EQ(std::string(out.data(), out.size()), "none");
}

[[gnu::noinline]] void throw_here() { throw std::logic_error("here"); }

TEST(CrashReportThrowSite, RecordsTheThrowingFunctionBothWays) {
  for (const bool known_stack : {false, true}) {
    if (known_stack) prepare_thread();  // the frame-pointer walk from here on
    try {
      throw_here();
    } catch (const std::logic_error&) {
      const auto frames = current_exception_frames();
      ASSERT_FALSE(frames.empty());
      fmt::memory_buffer out;
      (void)format_trace(out, std::span<void* const>(frames.data(), 1), false);
      EXPECT_THAT(std::string(out.data(), out.size()), HasSubstr("throw_here()")) << known_stack;
    }
  }
  void* walked[8] = {};
  if (frame_pointer_walk_available()) {
    EXPECT_GT(walk_frame_pointers(walked, 8), 0U);
  } else {
    EXPECT_EQ(walk_frame_pointers(walked, 8), 0U);
  }
}

TEST(CrashReportText, GuardedCallPassesTheException) {
  std::string seen;
  guarded_call([] { throw std::out_of_range("range"); },
               [&](const std::exception* e) { seen = e != nullptr ? e->what() : "null"; });
  EXPECT_EQ(seen, "range");
  guarded_call([] { throw 7; }, [&](const std::exception* e) { seen = e != nullptr ? e->what() : "null"; });
  EXPECT_EQ(seen, "null");
  bool called = false;
  guarded_call([] {}, [&](const std::exception*) { called = true; });
  EXPECT_FALSE(called);
}

// ---------------------------------------------------------------------------
// Machine facts

TEST(CrashReportSystemInfo, TitleLinesAreCentredIn80Columns) {
  fmt::memory_buffer out;
  write_section_title(out, "CPU");
  EXPECT_EQ(std::string(out.data(), out.size()), std::string(37, '-') + " CPU " + std::string(38, '-'));
  out.clear();
  write_section_title(out, "OS");
  EXPECT_EQ(std::string(out.data(), out.size()), std::string(38, '-') + " OS " + std::string(38, '-'));
}

TEST(CrashReportSystemInfo, ReadsAFixtureTree) {
  TempDir root;
  root.write("proc/cpuinfo",
             "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Test CPU\nphysical id\t: 0\ncpu cores\t: 2\n"
             "cpu MHz\t\t: 1200.5\n\n"
             "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Test CPU\nphysical id\t: 0\ncpu cores\t: 2\n\n"
             "processor\t: 2\nvendor_id\t: GenuineIntel\nmodel name\t: Test CPU\nphysical id\t: 1\ncpu cores\t: 2\n\n");
  root.write("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "3000000\n");
  root.write("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "2500000\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index0/level", "1\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index0/type", "Data\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index0/size", "32K\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index1/level", "1\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index1/type", "Instruction\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index1/size", "64K\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index2/level", "2\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index2/type", "Unified\n");
  root.write("sys/devices/system/cpu/cpu0/cache/index2/size", "1024K\n");
  root.write("etc/os-release", "NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n");
  root.write("proc/sys/kernel/osrelease", "6.1.0-test\n");
  root.write("proc/meminfo", "MemTotal:        8388608 kB\nMemFree:         1048576 kB\nMemAvailable:    2097152 kB\n");
  root.write("sys/class/drm/card0/device/vendor", "0x10de\n");
  root.write("sys/class/drm/card0/device/device", "0x1c82\n");
  root.write("sys/class/drm/card0-HDMI-A-1/status", "connected\n");

  const auto cpus = query_processors(root.path);
  ASSERT_EQ(cpus.size(), 2U);
  EXPECT_EQ(cpus[0].id, 0);
  EXPECT_EQ(cpus[0].vendor, "GenuineIntel");
  EXPECT_EQ(cpus[0].model, "Test CPU");
  EXPECT_EQ(cpus[0].physical_cores, 2);
  EXPECT_EQ(cpus[0].logical_cores, 2);
  EXPECT_EQ(cpus[0].max_frequency, 3000);
  EXPECT_EQ(cpus[0].regular_frequency, 3000);
  EXPECT_EQ(cpus[0].l1_cache_size, 32 * 1024);
  EXPECT_EQ(cpus[0].l2_cache_size, 1024 * 1024);
  EXPECT_EQ(cpus[0].l3_cache_size, -1);
  EXPECT_THAT(cpus[0].current_frequencies, ElementsAre(2500, -1));
  EXPECT_EQ(cpus[1].id, 1);
  EXPECT_EQ(cpus[1].logical_cores, 1);

  const auto os = query_os(root.path);
  EXPECT_EQ(os.name, "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(os.version, "12");
  EXPECT_EQ(os.kernel, "6.1.0-test");

  const auto memory = query_memory(root.path);
  EXPECT_EQ(memory.total_size, 8589934592);
  EXPECT_EQ(memory.free_memory, 1073741824);
  EXPECT_EQ(memory.available_memory, 2147483648);

  const auto gpus = query_gpus(root.path);
  ASSERT_EQ(gpus.size(), 1U);
  EXPECT_EQ(gpus[0].vendor_id, "10de");
  EXPECT_EQ(gpus[0].device_id, "1c82");

  fmt::memory_buffer out;
  ReportFlags flags;
  format_system_information(out, flags, root.path);
  const std::string text(out.data(), out.size());
  EXPECT_THAT(text, HasSubstr("Socket 0:\nvendor: GenuineIntel\nmodel: Test CPU\nphysical cores: 2\nlogical cores: 2\n"
                              "max frequency: 3000 MHz\nregular frequency: 3000 MHz\n"
                              "cache size: L1: 32 kiB, L2: 1024 kiB, L3: -0 kiB\n"));
  EXPECT_THAT(text, HasSubstr("\nOperating System: Debian GNU/Linux 12 (bookworm)\nversion: 12\nkernel: 6.1.0-test\n"
                              "architecture: 64 bit\nendianess: little endian\n"));
  EXPECT_THAT(text, HasSubstr(" RAM " + std::string(38, '-') + "\nsize: 8192 MiB\nfree: 1024 MiB\navailable: 2048 MiB\n"));
  EXPECT_THAT(text, Not(HasSubstr("GPU")));
  EXPECT_THAT(text, Not(HasSubstr("Thread")));
  flags.gpus = true;
  flags.threads = true;
  out.clear();
  format_system_information(out, flags, root.path);
  const std::string full(out.data(), out.size());
  EXPECT_THAT(full, HasSubstr("GPU 0:\n"));
  EXPECT_THAT(full, HasSubstr("Thread:  1: -1 MHz\n"));
}

TEST(CrashReportSystemInfo, MissingTreeGivesUnknownValues) {
  const stdfs::path nowhere = "/nonexistent/vorlan-root";
  EXPECT_TRUE(query_processors(nowhere).empty());
  EXPECT_TRUE(query_gpus(nowhere).empty());
  const auto memory = query_memory(nowhere);
  EXPECT_EQ(memory.total_size, -1);
  const auto os = query_os(nowhere);
  EXPECT_EQ(os.name, "");
  fmt::memory_buffer out;
  format_system_information(out, ReportFlags{}, nowhere);
  EXPECT_THAT(std::string(out.data(), out.size()), HasSubstr("size: -0 MiB\n"));
}

// ---------------------------------------------------------------------------
// The copy, its document and pruning

TEST(CrashReportCopy, DocumentIsCutAtTheLimit) {
  const std::string report(100, 'r');
  EXPECT_EQ(assemble_document(report, 10), std::string(10, 'r'));
  EXPECT_THAT(assemble_document(report, 1 << 20), StartsWith(report + "\n---\n\nBacktrace:\n\n"));
}

TEST(CrashReportCopy, ZstdErrorsHaveTheirCategory) {
  const auto error = zstd_error_code(static_cast<std::size_t>(-70));
  EXPECT_EQ(error.value(), -70);
  EXPECT_STREQ(error.category().name(), "zstd");
  EXPECT_EQ(error.message(), "Destination buffer is too small");
}

TEST(CrashReportCopy, PruningOnlyTouchesReports) {
  TempDir dir;
  const auto now = stdfs::file_time_type::clock::now();
  for (int i = 0; i < 6; ++i) {
    const auto name = "vorlan-crash-0.9.0-2025010" + std::to_string(i) + "-000000-1.txt.zst";
    dir.write(name, "x");
    stdfs::last_write_time(dir.path / name, now - std::chrono::hours(10 - i));
  }
  dir.write("notes.txt", "keep me");
  stdfs::create_directory(dir.path / "vorlan-crash-dir.txt.zst");
  std::error_code error;
  EXPECT_EQ(prune_old_reports(dir.path, 4, error), 2U);
  EXPECT_FALSE(error);
  EXPECT_FALSE(stdfs::exists(dir.path / "vorlan-crash-0.9.0-20250100-000000-1.txt.zst"));
  EXPECT_FALSE(stdfs::exists(dir.path / "vorlan-crash-0.9.0-20250101-000000-1.txt.zst"));
  EXPECT_TRUE(stdfs::exists(dir.path / "vorlan-crash-0.9.0-20250102-000000-1.txt.zst"));
  EXPECT_TRUE(stdfs::exists(dir.path / "notes.txt"));
  EXPECT_TRUE(stdfs::exists(dir.path / "vorlan-crash-dir.txt.zst"));
  EXPECT_EQ(prune_old_reports(dir.path / "missing", 4, error), 0U);
  EXPECT_TRUE(error);
}

std::shared_ptr<spdlog::logger> string_logger(std::ostringstream& into) {
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(into);
  sink->set_pattern("%l %v");
  return std::make_shared<spdlog::logger>("test", sink);
}

TEST(CrashReportCopy, WritesAPrivateAtomicCopyAndSaysWhere) {
  TempDir state;
  std::ostringstream log;
  ReportOptions options;
  options.report = "the report";
  options.time = 1740992707;
  options.pid = 4242;
  options.state_directory = state.path;
  options.logger = string_logger(log);
  EXPECT_FALSE(save_and_upload_report(options));
  const auto file = state.path / "vorlan" / "vorlan-crash-0.9.0-20250303-090507-4242.txt.zst";
  ASSERT_TRUE(stdfs::exists(file)) << log.str();
  struct stat st {};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777U, 0600U);
  ::stat((state.path / "vorlan").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777U, 0700U);
  EXPECT_THAT(log.str(), HasSubstr("info Local copy of crash report can be found at " + file.string()));
  // Only the copy: no temporary file stays behind.
  EXPECT_EQ(std::distance(stdfs::directory_iterator(state.path / "vorlan"), stdfs::directory_iterator()), 1);
}

TEST(CrashReportCopy, AReportOverTenMebibytesIsCut) {
  TempDir state;
  const std::string report(11 << 20, 'r');
  ReportOptions options;
  options.report = report;
  options.time = 0;
  options.pid = 1;
  options.state_directory = state.path;
  std::ostringstream log;
  options.logger = string_logger(log);
  EXPECT_FALSE(save_and_upload_report(options));
  std::ifstream in(state.path / "vorlan" / "vorlan-crash-0.9.0-19700101-000000-1.txt.zst", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(ZSTD_getFrameContentSize(bytes.data(), bytes.size()), 10485760U);
}

TEST(CrashReportCopy, AFailedWriteIsReportedNotHidden) {
  TempDir state;
  // A directory where the copy should go: the rename over it fails.
  const auto target = state.path / "vorlan" / "vorlan-crash-0.9.0-20250303-090507-4242.txt.zst";
  stdfs::create_directories(target);
  std::ostringstream log;
  ReportOptions options;
  options.report = "r";
  options.time = 1740992707;
  options.pid = 4242;
  options.state_directory = state.path;
  options.logger = string_logger(log);
  EXPECT_FALSE(save_and_upload_report(options));
  EXPECT_THAT(log.str(), HasSubstr("error Failed to save crash report at " + target.string() + ": "));
  EXPECT_THAT(log.str(), Not(HasSubstr("can be found at")));
}

TEST(CrashReportCopy, UploadWithoutLocalDirectoryIsRefused) {
  ReportOptions options;
  options.report = "r";
  options.local_directory = std::nullopt;
  options.upload_url = "https://127.0.0.1:1";
  EXPECT_EQ(save_and_upload_report(options), std::errc::invalid_argument);
}

// ---------------------------------------------------------------------------
// Upload outcomes in process

using vorlan::testing::Script;
using vorlan::testing::ScriptedServer;
using vorlan::testing::ServerMode;

class CrashReportUpload : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { vorlan::testing::trust_test_ca(); }
};

TEST_F(CrashReportUpload, ServerErrorIsAnHttpStatus) {
  TempDir state;
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(
                                               Script::head("HTTP/1.1 500 Internal Server Error", {"Content-Length: 0"})))});
  const auto endpoint = server.url("");
  ReportOptions options;
  options.report = "report";
  options.state_directory = state.path;
  options.upload_url = endpoint;
  options.timeout = 300ms;
  const auto error = save_and_upload_report(options);
  EXPECT_STREQ(error.category().name(), "http");
  EXPECT_EQ(error.value(), 500);
  EXPECT_EQ(error.message(), "status code 500");
}

TEST_F(CrashReportUpload, SilentServerTimesOut) {
  TempDir state;
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().pause(3s))});
  const auto endpoint = server.url("");
  ReportOptions options;
  options.report = "report";
  options.state_directory = state.path;
  options.upload_url = endpoint;
  options.timeout = 300ms;
  EXPECT_EQ(save_and_upload_report(options), std::errc::timed_out);
}

TEST_F(CrashReportUpload, StatePathThatIsAFileStillUploads) {
  TempDir state;
  state.write("file", "x");
  ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(
                                               Script::head("HTTP/1.1 200 OK", {"Content-Length: 0"})))});
  const auto endpoint = server.url("");
  std::ostringstream log;
  ReportOptions options;
  options.report = "report";
  options.state_directory = state.path / "file";
  options.upload_url = endpoint;
  options.logger = string_logger(log);
  EXPECT_FALSE(save_and_upload_report(options));
  EXPECT_EQ(server.connections(), 1);
  EXPECT_THAT(log.str(), HasSubstr("error Failed to create local crash report directory at "));
  EXPECT_THAT(log.str(), HasSubstr("info Crash report fully uploaded "));
}

// ---------------------------------------------------------------------------
// Recent messages

std::vector<std::string> recent_lines() {
  std::vector<std::string> lines;
  for_each_recent_line([&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(CrashReportSink, KeepsTheLast128NewestFirst) {
  auto logger = std::make_shared<spdlog::logger>("sink-test", backtrace_sink());
  for (int i = 1; i <= 200; ++i) logger->info("message {}", i);
  const auto lines = recent_lines();
  ASSERT_EQ(lines.size(), 128U);
  EXPECT_THAT(lines.front(), HasSubstr("] [sink-test] [info] message 200\n"));
  EXPECT_THAT(lines.back(), HasSubstr("] [sink-test] [info] message 73\n"));
  EXPECT_TRUE(std::regex_search(lines.front(), std::regex(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{7}\] )")))
      << lines.front();
}

TEST(CrashReportSink, CutsNamesAndTracesAndKeepsSourceLocations) {
  const std::string long_name(30, 'n');
  auto logger = std::make_shared<spdlog::logger>(long_name, backtrace_sink());
  backtrace_sink()->set_pattern("%v ignored");
  logger->info("--> request\nsecond\nthird");
  logger->info("-->");
  logger->info("- kept\nboth");
  logger->log(spdlog::source_loc{"file.cpp", 12, "fn"}, spdlog::level::warn, "located");
  const auto lines = recent_lines();
  ASSERT_GE(lines.size(), 4U);
  EXPECT_THAT(lines[0], HasSubstr("] [" + std::string(24, 'n') + "] [warning] file.cpp:12 located\n"));
  EXPECT_THAT(lines[1], HasSubstr("[info] - kept\nboth\n"));
  EXPECT_THAT(lines[2], HasSubstr("[info] -->\n"));
  EXPECT_THAT(lines[3], HasSubstr("[info] --> request\n"));
  EXPECT_THAT(lines[3], Not(HasSubstr("second")));
}

TEST(CrashReportSink, ActionAddsTheSinkOnceAndRemovesIt) {
  auto logger = std::make_shared<spdlog::logger>("action", std::make_shared<spdlog::sinks::null_sink_mt>());
  apply_crash_report_action(true, logger.get());
  apply_crash_report_action(true, logger.get());
  EXPECT_EQ(logger->sinks().size(), 2U);
  EXPECT_TRUE(upload_enabled());
  apply_crash_report_action(false, logger.get());
  EXPECT_EQ(logger->sinks().size(), 1U);
  EXPECT_FALSE(upload_enabled());
}

// ---------------------------------------------------------------------------
// The hand-off queue

TEST(CrashReportQueue, TakesSixtyFourAndRefusesMore) {
  ContextQueue queue;
  std::vector<std::unique_ptr<FixedContext>> contexts;
  for (int i = 0; i < 65; ++i) contexts.push_back(std::make_unique<FixedContext>("c", std::vector<void*>{}));
  for (int i = 0; i < 64; ++i) EXPECT_TRUE(queue.push(contexts[i].get()));
  EXPECT_FALSE(queue.push(contexts[64].get()));
  for (int i = 0; i < 64; ++i) EXPECT_EQ(queue.pop(), contexts[i].get());
  EXPECT_EQ(queue.pop(), nullptr);
}

}  // namespace
}  // namespace vorlan::crash_reports
