#include "fs/user_dirs.hpp"

#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

TEST(UserDirectories, FromTheEnvironment) {
  testing::ScopedEnv home("HOME", "/home/a b");
  testing::ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  testing::ScopedEnv state("XDG_STATE_HOME", nullptr);
  EXPECT_EQ(home_directory().value(), "/home/a b");
  EXPECT_EQ(user_bin_directory().value(), "/home/a b/.local/bin");
  EXPECT_EQ(roaming_data_directory().value(), "/home/a b/.config");
  EXPECT_EQ(user_config_directory().value(), "/home/a b/.config");
  EXPECT_EQ(app_data_directory().value(), "/home/a b/.config");
  EXPECT_EQ(local_appdata_directory().value(), "/home/a b/.local/state");
  PathResult out;
  home_directory(out);
  EXPECT_EQ(out.value(), "/home/a b");
}

TEST(UserDirectories, XdgVariables) {
  testing::ScopedEnv home("HOME", "/h");
  {
    testing::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    testing::ScopedEnv state("XDG_STATE_HOME", "/st");
    EXPECT_EQ(roaming_data_directory().value(), "/cfg");
    EXPECT_EQ(local_appdata_directory().value(), "/st");
  }
  {
    // Relative and empty values are ignored.
    testing::ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
    testing::ScopedEnv state("XDG_STATE_HOME", "");
    EXPECT_EQ(roaming_data_directory().value(), "/h/.config");
    EXPECT_EQ(local_appdata_directory().value(), "/h/.local/state");
  }
}

TEST(UserDirectories, UnsetHomeFallsBackToThePasswordDatabase) {
  testing::ScopedEnv home("HOME", nullptr);
  testing::ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  const passwd* pw = ::getpwuid(::getuid());
  auto r = home_directory();
  if (pw == nullptr || pw->pw_dir == nullptr || pw->pw_dir[0] == '\0') {
    EXPECT_FALSE(r);  // an error, not an exception
  } else {
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, pw->pw_dir);
    EXPECT_EQ(user_config_directory().value(), std::filesystem::path(pw->pw_dir) / ".config");
  }
  testing::ScopedEnv empty("HOME", "");
  EXPECT_EQ(home_directory().has_value(), r.has_value());  // empty counts as unset
}

}  // namespace
}  // namespace vorlan::fs
