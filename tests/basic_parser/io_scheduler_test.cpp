// The scheduling side of loading: URLs formed by `schedule_file`, counted
// failures and the default report.
#include <sstream>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "fs/file_url.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan {
namespace {

using vorlan::fs::testing::TempDir;
using vorlan::testing::RecordingScheduler;

IOScheduler::Options sysml() { return {StringID("sysml"), DocumentTier::External}; }

TEST(IOSchedulerFiles, ARelativePathIsMadeAbsolute) {
  RecordingScheduler scheduler;
  scheduler.schedule_file(std::filesystem::path("rel/a.sysml"), sysml());
  ASSERT_EQ(scheduler.files.size(), 1u);
  const auto expected = std::filesystem::current_path() / "rel/a.sysml";
  EXPECT_EQ(scheduler.files[0].path, expected);
  EXPECT_EQ(scheduler.files[0].url, fs::path_to_url(expected));
  EXPECT_FALSE(scheduler.files[0].has_directory);
  EXPECT_EQ(scheduler.files[0].tier, DocumentTier::External);
}

TEST(IOSchedulerFiles, AHandleKeepsThePathRelative) {
  TempDir dir;
  auto handle = fs::DirHandle::open(dir.path());
  ASSERT_TRUE(handle);
  auto shared = std::make_shared<const fs::DirHandle>(std::move(*handle));
  RecordingScheduler scheduler;
  scheduler.schedule_file(shared, "a.sysml", sysml(), std::nullopt);
  scheduler.schedule_file(shared, "b.sysml", sysml(), fs::PathView("/base"));
  scheduler.schedule_file(nullptr, "c.sysml", sysml(), std::nullopt);
  scheduler.schedule_file(shared, "/abs/d.sysml", sysml(), fs::PathView("/base"));
  ASSERT_EQ(scheduler.files.size(), 4u);
  EXPECT_EQ(scheduler.files[0].url, fs::path_to_url(std::filesystem::canonical(dir.path()) / "a.sysml"));
  EXPECT_EQ(scheduler.files[0].path, "a.sysml");
  EXPECT_TRUE(scheduler.files[0].has_directory);
  EXPECT_EQ(scheduler.files[1].url, fs::path_to_url("/base/b.sysml"));
  EXPECT_EQ(scheduler.files[1].path, "b.sysml");
  EXPECT_EQ(scheduler.files[2].url, fs::path_to_url(std::filesystem::current_path() / "c.sysml"));
  EXPECT_FALSE(scheduler.files[2].has_directory);
  EXPECT_EQ(scheduler.files[3].url, fs::path_to_url("/abs/d.sysml"));
}

TEST(IOSchedulerFailures, AreCountedAndReportedWithoutTheEmptyPaths) {
  std::ostringstream log;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
  sink->set_pattern("%v");
  auto previous = spdlog::default_logger();
  spdlog::set_default_logger(std::make_shared<spdlog::logger>("io-test", sink));
  RecordingScheduler scheduler;  // its state takes the default logger now
  spdlog::set_default_logger(previous);

  const auto url = fs::path_to_url("/w/x y.sysml");
  scheduler.state()->fail(url, std::runtime_error(R"(read_file: No such file or directory [""] [""])"), {});
  scheduler.state()->fail(url, std::runtime_error("plain"), {3, DocumentTier::Project});
  EXPECT_EQ(scheduler.error_count(), 2u);
  EXPECT_EQ(log.str(),
            "Loading /w/x y.sysml failed with: read_file: No such file or directory\n"
            "Loading /w/x y.sysml failed with: plain\n");
}

TEST(IOSchedulerFailures, AGivenErrorCallbackIsUsed) {
  int calls = 0;
  auto state = std::make_shared<IOScheduler::State>(
      nullptr, [&calls](const boost::urls::url_view_base&, const std::exception&, IOScheduler::CallbackData data) {
        calls += static_cast<int>(data.index);
      });
  state->fail(fs::path_to_url("/a"), std::runtime_error("x"), {5, DocumentTier::Project});
  state->complete(nullptr, {});  // no completion callback: nothing happens
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(state->failures.load(), 1u);
}

}  // namespace
}  // namespace vorlan
