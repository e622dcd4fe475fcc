#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "support.hpp"

namespace vorlan {
namespace {

using namespace testing_support;

TEST(SharedServerWatchdog, ArmsOnALiveProcessAndStopsAtOnce) {
  // Period 0 tests continuously; destruction still ends the thread.
  auto quick = ProcessWatchdog::create(static_cast<std::int64_t>(::getpid()), 0ms);
  EXPECT_TRUE(quick->armed());
  quick.reset();
  // A long period: destruction wakes the thread instead of waiting it out.
  auto slow = ProcessWatchdog::create(static_cast<std::int64_t>(::getpid()), 3000ms);
  EXPECT_TRUE(slow->armed());
  EXPECT_EQ(slow->process_id(), std::optional<std::int64_t>(::getpid()));
}

TEST(SharedServerWatchdog, RefusedIdsLeaveItUnarmed) {
  for (const std::int64_t id : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{INT_MAX} + 1, std::int64_t{4294967296}}) {
    auto watchdog = ProcessWatchdog::create(id, 10ms);
    EXPECT_FALSE(watchdog->armed()) << id;
    EXPECT_FALSE(watchdog->process_id().has_value()) << id;
  }
  auto none = ProcessWatchdog::create(std::nullopt, 10ms);
  EXPECT_FALSE(none->armed());
}

TEST(SharedServerWatchdog, AGoneProcessIsNotWatchedAndTheNextIdIs) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(ProcessWatchdog::process_alive(child));
  EXPECT_TRUE(ProcessWatchdog::process_alive(::getpid()));

  auto watchdog = std::shared_ptr<ProcessWatchdog>(ProcessWatchdog::create(static_cast<std::int64_t>(child), 3000ms));
  EXPECT_FALSE(watchdog->armed());
  // The processId of initialize is taken instead; an out-of-range one is
  // ignored and initialize still succeeds.
  ServerFixture fixture(watchdog);
  fixture.initialize(R"({"processId":4294967296,"capabilities":{}})");
  EXPECT_FALSE(watchdog->armed());
}

TEST(SharedServerWatchdog, ProcessIdOfInitializeIsWatched) {
  auto watchdog = std::shared_ptr<ProcessWatchdog>(ProcessWatchdog::create(std::nullopt, 3000ms));
  ServerFixture fixture(watchdog);
  fixture.initialize("{\"processId\":" + std::to_string(::getpid()) + ",\"capabilities\":{}}");
  EXPECT_TRUE(watchdog->armed());
  EXPECT_EQ(fixture.server->state(), 2);
}

TEST(SharedServerWatchdog, NoopKeepsTheFlag) {
  auto watchdog = NoopWatchdog::create();
  EXPECT_FALSE(watchdog->enabled());
  watchdog->set_enabled(true);
  EXPECT_TRUE(watchdog->enabled());
  watchdog->exit(1);  // does nothing
}

}  // namespace
}  // namespace vorlan
