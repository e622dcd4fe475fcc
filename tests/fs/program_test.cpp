#include "fs/program.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

std::filesystem::path executable(const testing::TempDir& dir, const std::string& relative) {
  const auto p = dir.write(relative, "#!/bin/sh\n");
  std::filesystem::permissions(p, std::filesystem::perms::owner_all);
  return p;
}

TEST(ResolveProgram, SearchesTheListInOrder) {
  testing::TempDir dir;
  dir.mkdir("A");
  executable(dir, "B/tool");
  const std::string list = (dir.path() / "A").native() + ":" + (dir.path() / "B").native();
  auto r = try_resolve_program("tool", list);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, std::filesystem::canonical(dir.path() / "B/tool"));
  executable(dir, "A/tool");
  EXPECT_EQ(resolve_program("tool", list), std::filesystem::canonical(dir.path() / "A/tool"));
}

TEST(ResolveProgram, NeverPicksTheCurrentDirectory) {
  testing::TempDir dir;
  executable(dir, "work/tool");  // planted in the workspace
  executable(dir, "bin/other");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path() / "work");
  // Empty and relative entries are skipped; a name found nowhere is an error.
  auto r1 = try_resolve_program("tool", ":" + (dir.path() / "bin").native() + "::.");
  auto r2 = try_resolve_program("tool.exe", (dir.path() / "bin").native());
  std::filesystem::current_path(old);
  EXPECT_FALSE(r1);
  EXPECT_FALSE(r2);
  try {
    (void)resolve_program("tool", std::string_view(""));
    FAIL() << "no exception";
  } catch (const std::filesystem::filesystem_error& e) {
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(std::string(e.what()).find("exists"), std::string::npos) << e.what();
  }
}

TEST(ResolveProgram, OnlyExecutableRegularFiles) {
  testing::TempDir dir;
  dir.write("bin/data", "not a program");  // not executable
  dir.mkdir("bin/folder");
  const std::string list = (dir.path() / "bin").native();
  EXPECT_FALSE(try_resolve_program("data", list));
  EXPECT_FALSE(try_resolve_program("folder", list));
}

TEST(ResolveProgram, PathsAndLinks) {
  testing::TempDir dir;
  const auto real = executable(dir, "real/tool");
  std::filesystem::create_symlink(real, dir.path() / "link");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  auto relative = try_resolve_program("real/../real/tool");
  auto link = try_resolve_program("./link", std::nullopt, /*follow_link=*/true);
  auto missing = try_resolve_program("./nope");
  std::filesystem::current_path(old);
  ASSERT_TRUE(relative);
  EXPECT_EQ(*relative, std::filesystem::canonical(real));
  ASSERT_TRUE(link);
  EXPECT_EQ(*link, std::filesystem::canonical(real));
  EXPECT_FALSE(missing);
  testing::ScopedEnv path("PATH", (dir.path() / "real").native().c_str());
  EXPECT_EQ(resolve_program_path("tool"), std::filesystem::canonical(real));
}

TEST(ResolveProgram, FollowedLinksAreResolvedAndChecked) {
  testing::TempDir dir;
  const auto real = executable(dir, "real/tool");
  dir.write("real/data", "not a program");
  dir.mkdir("bin");
  dir.mkdir("elsewhere");
  // Targets relative to the link's folder, not to the current directory.
  std::filesystem::create_symlink("../real/tool", dir.path() / "bin/tool");
  std::filesystem::create_symlink("../real/data", dir.path() / "bin/data");
  std::filesystem::create_symlink("../real/missing", dir.path() / "bin/dangling");
  std::filesystem::create_symlink("../real", dir.path() / "bin/folder");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path() / "elsewhere");
  auto absolute = try_resolve_program(dir.path() / "bin/tool", std::nullopt, /*follow_link=*/true);
  auto relative = try_resolve_program("../bin/tool", std::nullopt, /*follow_link=*/true);
  auto data = try_resolve_program(dir.path() / "bin/data", std::nullopt, true);
  auto dangling = try_resolve_program(dir.path() / "bin/dangling", std::nullopt, true);
  auto folder = try_resolve_program(dir.path() / "bin/folder", std::nullopt, true);
  std::filesystem::current_path(old);
  ASSERT_TRUE(absolute);
  EXPECT_EQ(*absolute, std::filesystem::canonical(real));
  ASSERT_TRUE(relative);
  EXPECT_EQ(*relative, std::filesystem::canonical(real));
  // Only executable regular files, as without following.
  EXPECT_FALSE(data);
  EXPECT_FALSE(dangling);
  EXPECT_FALSE(folder);
}

}  // namespace
}  // namespace vorlan::fs
