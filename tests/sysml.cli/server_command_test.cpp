// The `server` command's pieces that need no client: completing the options
// from the configuration, the channel's contract, the coroutine pool size
// and the log file.
#include <gtest/gtest.h>
#include <asio/io_context.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include <spdlog/logger.h>

#include "cli_support.hpp"
#include "conf/config_loader.hpp"
#include "sysml.cli/server/server.hpp"

namespace vorlan::sysml::cli {
namespace {

class ServerConfig : public testing::TempTree {};

conf::Result config_with(std::uint64_t limit, conf::Edit edit) {
  conf::Result result;
  result.path = "/nowhere/vorlan.toml";
  result.config.lsp.completion_limit = limit;
  result.config.lsp.edit = edit;
  return result;
}

TEST_F(ServerConfig, CompletesOptionsFromTheConfiguration) {
  struct Case {
    std::optional<std::uint32_t> given_limit;
    std::optional<conf::Edit> given_edit;
    std::optional<conf::Result> config;
    std::uint32_t limit;
    conf::Edit edit;
  };
  const Case cases[] = {
      // The command line wins; 0 stays 0 (no limit).
      {0U, std::nullopt, config_with(10, conf::Edit::Project), 0U, conf::Edit::Project},
      // A configured limit above 32 bits is clamped.
      {std::nullopt, std::nullopt, config_with(std::uint64_t{1} << 40, conf::Edit::External),
       std::numeric_limits<std::uint32_t>::max(), conf::Edit::External},
      // --edit all wins over the configured project.
      {std::nullopt, conf::Edit::All, config_with(7, conf::Edit::Project), 7U, conf::Edit::All},
      // No configuration: 256 and project.
      {std::nullopt, std::nullopt, std::nullopt, 256U, conf::Edit::Project},
  };
  for (const Case& c : cases) {
    Server options;
    fmt::memory_buffer err;
    Env env;
    env.err = &err;
    options.env = &env;
    options.parse.std = std_dir();
    options.limit_completions = c.given_limit;
    options.edit = c.given_edit;
    auto resources = apply_server_config(options, c.config, "vorlan", nullptr);
    EXPECT_EQ(options.limit_completions, c.limit);
    EXPECT_EQ(options.edit, c.edit);
    EXPECT_EQ(options.crash_reports, conf::CrashTelemAction::Ignore);
    EXPECT_FALSE(resources.resources.empty());  // the standard library
  }
}

TEST(ServerThreads, DefaultPoolSize) {
  EXPECT_EQ(default_rpc_threads(8), 4U);
  EXPECT_EQ(default_rpc_threads(7), 4U);
  EXPECT_EQ(default_rpc_threads(16), 4U);
  EXPECT_EQ(default_rpc_threads(2), 1U);
  EXPECT_EQ(default_rpc_threads(1), 1U);
  EXPECT_EQ(default_rpc_threads(0), 1U);
}

using ServerChannelDeathTest = ::testing::Test;

TEST(ServerChannelDeathTest, ContractFailures) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(Channel(nullptr, nullptr), "reader_ != nullptr");
  EXPECT_DEATH(
      {
        asio::io_context io;
        Channel channel = make_stdio_channel(io.get_executor());
        (void)std::move(channel).take();
        (void)std::move(channel).take();
      },
      "Precondition failed: reader_ != nullptr");
}

class ServerLogging : public testing::TempTree {};

TEST_F(ServerLogging, LogFileIsPrivateAndADirectoryIsRefused) {
  auto logger = std::make_shared<spdlog::logger>("server-logging-test");
  LoggingOptions options;
  options.log = root_ / "server.log";
  options.level = spdlog::level::debug;
  fmt::memory_buffer err;
  vorlan::detail::PrintTarget target = &err;
  ASSERT_TRUE(configure_logging(options, logger.get(), &target).has_value());
  logger->debug("model text");
  logger->flush();
  struct stat status {};
  ASSERT_EQ(::stat(options.log->c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600);

  options.log = root_;
  const auto refused = configure_logging(options, logger.get(), &target);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), 1);
  EXPECT_EQ(std::string(err.data(), err.size()),
            fmt::format("error: Invalid log file path `{}`: expected a file but got a directory\n", root_.string()));
}

}  // namespace
}  // namespace vorlan::sysml::cli
