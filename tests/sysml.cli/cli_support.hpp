// What the command-line tests share: a fresh directory per test with a
// home of its own (no user configuration leaks in) and the smallest
// standard library, and the command tree run in-process with its output
// and error streams captured.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.cli/commands.hpp"

namespace vorlan::sysml::cli::testing {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// `arguments` (the program name first) through the command tree, with
/// fresh captured streams.
inline Outcome run_captured(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  fmt::memory_buffer out;
  fmt::memory_buffer err;
  Env env;
  env.out = &out;
  env.err = &err;
  Outcome result;
  result.code = run_command_line(views, env);
  result.out.assign(out.data(), out.size());
  result.err.assign(err.data(), err.size());
  return result;
}

/// A directory of the test's own, `root_`, made the current directory
/// while the test runs; `root_/std` holds the smallest standard library
/// the test models need (analysis reports every implicit supertype it
/// cannot find): part definitions and part usages.
class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            fmt::format("vorlan-cli-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    write("std/Parts.sysml", "standard library package Parts { part def Part; part parts; }\n");
    std::filesystem::create_directories(root_ / "home");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "home" / ".config").c_str(), 1);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path write(std::string_view name, std::string_view text) const {
    const std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  [[nodiscard]] std::filesystem::path std_dir() const { return root_ / "std"; }

  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace vorlan::sysml::cli::testing
