// The `vorlan` program as a user runs it: help texts against their goldens,
// colour decided by the terminal on standard output, many files under a
// small descriptor limit, text that is not valid UTF-8.
//
// Goldens live in golden/ beside this file; after an intended change of a
// help text, run the suite with VORLAN_UPDATE_GOLDENS=1 and review the diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "cli_support.hpp"
#include "spawn_support.hpp"

namespace vorlan::sysml::cli {
namespace {

namespace sfs = std::filesystem;
using testing::spawn;
using testing::SpawnOptions;

const sfs::path kGoldens = sfs::path(VORLAN_SOURCE_DIR) / "tests" / "sysml.cli" / "golden";

using testing::read_text;

class CliProgram : public testing::TempTree {
 protected:
  [[nodiscard]] testing::Spawned check(std::vector<std::string> arguments, SpawnOptions options = {}) const {
    arguments.insert(arguments.begin(), "check");
    arguments.emplace_back("--std");
    arguments.push_back(std_dir().string());
    options.directory = root_.string();
    return spawn(VORLAN_CLI_PROGRAM, arguments, options);
  }
};

TEST_F(CliProgram, HelpTextsMatchTheirGoldens) {
  const bool update = std::getenv("VORLAN_UPDATE_GOLDENS") != nullptr;
  struct Case {
    std::vector<std::string> arguments;
    const char* golden;
  };
  const std::vector<Case> cases{
      {{"--help"}, "help.txt"},
      {{"check", "--help"}, "check-help.txt"},
      {{"format", "--help"}, "format-help.txt"},
      {{"server", "--help"}, "server-help.txt"},
      {{"rule", "--help"}, "rule-help.txt"},
      {{"rule", "list", "--help"}, "rule-list-help.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    testing::Spawned r = spawn(VORLAN_CLI_PROGRAM, c.arguments);
    EXPECT_EQ(r.code, 0);
    // The concurrency line names this machine's core count.
    const std::string cores = fmt::format("[1..{}]", std::max(1U, std::thread::hardware_concurrency()));
    if (const std::size_t at = r.out.find(cores); at != std::string::npos) r.out.replace(at, cores.size(), "[1..N]");
    const sfs::path golden = kGoldens / c.golden;
    if (update) std::ofstream(golden, std::ios::binary) << r.out;
    EXPECT_EQ(r.out, read_text(golden));
  }
}

TEST_F(CliProgram, ColourFollowsTheTerminalOnStandardOutput) {
  write("bad.sysml", "package P { part x : Nope; }\n");
  struct Case {
    const char* colour;
    bool terminal;
    bool coloured;
  };
  const std::vector<Case> cases{
      {"auto", true, true}, {"auto", false, false}, {"yes", false, true}, {"no", true, false},
  };
  // A machine without pseudo-terminals (some containers) cannot show the
  // terminal rows.
  int master = -1;
  int slave = -1;
  const bool terminals = ::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0;
  if (terminals) {
    ::close(master);
    ::close(slave);
  }
  for (const Case& c : cases) {
    if (c.terminal && !terminals) continue;
    SCOPED_TRACE(fmt::format("--colour {} on {}", c.colour, c.terminal ? "a terminal" : "a pipe"));
    SpawnOptions options;
    options.terminal = c.terminal;
    const testing::Spawned r = check({"--colour", c.colour, "bad.sysml"}, options);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("No Type named 'Nope' found."), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\x1b[") != std::string::npos, c.coloured) << r.out;
  }
}

TEST_F(CliProgram, ManyFilesUnderASmallDescriptorLimit) {
  // Far more files than descriptors: each is closed once read.
  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i) write(fmt::format("many/f{:04}.sysml", i), fmt::format("package P{};\n", i));
  SpawnOptions options;
  options.open_files = 64;
  const testing::Spawned r = check({"--stats", "--x-json", "-j", "2", "many"}, options);
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 2000);
  const std::size_t start = r.out.find('{');
  ASSERT_NE(start, std::string::npos) << r.out.substr(0, 2000);
  const auto json = boost::json::parse(std::string_view(r.out).substr(start));
  EXPECT_EQ(json.at("documents").as_array().size(), static_cast<std::size_t>(kFiles) + 1);
}

TEST_F(CliProgram, IllFormedUtf8) {
  struct Case {
    const char* name;
    std::string text;
    int code;
  };
  const std::vector<Case> cases{
      // Inside a comment, a string or a note the bytes are just text.
      {"comment.sysml", "package P { /* caf\xE9 \xFF\xFE */ part def A; }\n", 0},
      {"note.sysml", "package P { // \xC3\x28 broken pair\n part def A; }\n", 0},
      {"string.sysml", "package P { doc /* \xED\xA0\x80 surrogate */ part def 'caf\xF8\x88\x80\x80\x80'; }\n", 0},
      // Where a token is expected they are a syntax error.
      {"name.sysml", "package P { part def A\xFF; }\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(c.name, c.text);
    const testing::Spawned r = check({"--colour", "no", c.name});
    EXPECT_EQ(r.code, c.code) << r.out;
    if (c.code == 1) {
      EXPECT_NE(r.out.find(std::string(c.name) + ":1:"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::cli
