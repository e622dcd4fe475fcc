// The test program clap_example: what reaches standard output and standard
// error, and its exit codes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace {

struct Result {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs the example with `arguments`, its standard output and error going
/// to files (so neither is a terminal).
Result run_example(std::vector<std::string> arguments) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("clap_example_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string out_path = (dir / "out").string();
  const std::string err_path = (dir / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  arguments.insert(arguments.begin(), VORLAN_CLAP_EXAMPLE);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Result result;
  pid_t pid = 0;
  if (posix_spawn(&pid, VORLAN_CLAP_EXAMPLE, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  std::filesystem::remove_all(dir);
  return result;
}

TEST(ClapExample, HelpGoesToStandardOutput) {
  const Result result = run_example({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.out.starts_with("Usage: vorlan [OPTIONS] <COMMAND>\n\nSubcommands:\n")) << result.out;
  EXPECT_TRUE(result.out.ends_with("  -v, --version  Display version\n")) << result.out;  // one final line break
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.err, "");
}

TEST(ClapExample, VersionGoesToStandardOutput) {
  const Result result = run_example({"version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "vorlan 0.9.0 (0123456789abcdef0123456789abcdef01234567)\n");
  EXPECT_EQ(result.err, "");
}

TEST(ClapExample, ErrorsGoToStandardErrorWithExitCodeTwo) {
  const Result root = run_example({"--bogus"});
  EXPECT_EQ(root.exit_code, 2);
  EXPECT_EQ(root.out, "");
  EXPECT_EQ(root.err,
            "error: unexpected argument '--bogus' found\n\nUsage: vorlan [OPTIONS] <COMMAND>\n\nFor more information, "
            "try '--help'.\n");

  const Result check = run_example({"check", "--bogus"});
  EXPECT_EQ(check.exit_code, 2);
  EXPECT_EQ(check.err,
            "error: unexpected argument '--bogus' found\n\nUsage: vorlan check [OPTIONS] [FILES]...\n\nFor more "
            "information, try '--help'.\n");
}

TEST(ClapExample, CommandsExitWithTheirOwnCode) {
  const Result check = run_example({"check", "-q"});
  EXPECT_EQ(check.exit_code, 3);
  EXPECT_EQ(check.out, "check quiet=1 files=0\n");
  EXPECT_EQ(check.err, "");

  const Result ext = run_example({"ext", "--help", "x"});
  EXPECT_EQ(ext.exit_code, 4);
  EXPECT_EQ(ext.out, "");
}

}  // namespace
