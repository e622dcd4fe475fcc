// `vorlan check` run in-process through the command tree, with the output
// and error streams captured: exit codes and messages for clean, broken and
// missing input, broken configuration and argument errors; the standard
// library build with statistics; the shuffled order's closing line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "cli_support.hpp"
#include "sysml.cli/rule.hpp"

namespace vorlan::sysml::cli {
namespace {

namespace sfs = std::filesystem;

using testing::Outcome;

class CliCheck : public testing::TempTree {
 protected:
  /// Runs `vorlan <arguments>`; without an explicit `--std` the small
  /// standard library keeps the run short.
  Outcome run(std::vector<std::string> arguments, bool with_std = false) const {
    std::vector<std::string> all{"vorlan"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    if (all.size() > 1 && all[1] == "check" && !with_std) {
      all.push_back("--std");
      all.push_back(std_dir().string());
    }
    return testing::run_captured(all);
  }
};

TEST_F(CliCheck, ExitCodesAndMessages) {
  write("clean.sysml", "package P { part def A; part a : A; }\n");
  write("syntax.sysml", "package P { part def A }\n");
  write("unresolved.sysml", "package Q { part b : Missing; }\n");
  write("broken.toml", "exclude = [\n");
  write("binary.sysml", std::string_view("package P {\0\x01\x02 }\n", 17));

  struct Case {
    std::vector<std::string> arguments;
    int code;
    std::string_view out;  // a piece of the output ("" : no output at all)
    std::string_view err;  // a piece of the error text ("" : none)
  };
  const std::vector<Case> cases{
      {{"check", "clean.sysml"}, 0, "", ""},
      {{"check", "syntax.sysml"}, 1, "syntax.sysml:1:", ""},
      {{"check", "--diagnose", "none", "syntax.sysml"}, 1, "syntax.sysml:1:", ""},
      {{"check", "unresolved.sysml"}, 1, "No Type named 'Missing' found.", ""},
      {{"check", "--quiet", "unresolved.sysml"}, 1, "", ""},
      {{"check", "--config", "broken.toml", "clean.sysml"}, 3, "", "broken.toml"},
      {{"check", "missing.sysml"}, 1, "", "Loading sources failed, aborting."},
      {{"check", "missing-directory"}, 1, "", "Loading sources failed, aborting."},
      {{"check", "binary.sysml"}, 1, "", "failed with: not a text file (NUL byte at offset 11)"},
      {{"check", "nowhere/*.sysml"}, 0, "", "Warning: No files found under the given path(s)"},
      {{"check", "--bogus"}, 2, "", "--bogus"},
      {{"check", "--diagnose", "sometimes", "clean.sysml"}, 2, "", "invalid value `sometimes`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("vorlan {}", fmt::join(c.arguments, " ")));
    const Outcome r = run(c.arguments);
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    if (c.out.empty()) {
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    }
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
  }
  // A missing file names itself and the reason before giving up.
  const Outcome missing = run({"check", "missing.sysml"});
  EXPECT_NE(missing.err.find("Loading " + (root_ / "missing.sysml").string() + " failed with: "), std::string::npos)
      << missing.err;
}

TEST_F(CliCheck, RootHelpAndVersion) {
  const Outcome bare = run({});
  EXPECT_EQ(bare.code, 0);
  EXPECT_NE(bare.out.find("check"), std::string::npos) << bare.out;
  const Outcome version = run({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("vorlan 0.9.0 (", 0), 0U) << version.out;
}

TEST_F(CliCheck, DiagnosticsOfSeveralDocumentsArriveWholeOnEightWorkers) {
  std::vector<std::string> arguments{"check", "-j", "8", "--colour", "no"};
  for (int i = 0; i < 40; ++i) {
    write(fmt::format("m/f{:02}.sysml", i), fmt::format("package P{} {{ part x : Nope{}; }}\n", i, i));
  }
  arguments.push_back("m");
  const Outcome r = run(arguments);
  EXPECT_EQ(r.code, 1);
  // Every block is a headline, its source line and its underline.
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < r.out.size();) {
    const std::size_t end = r.out.find('\n', at);
    lines.push_back(r.out.substr(at, end - at));
    at = end == std::string::npos ? r.out.size() : end + 1;
  }
  ASSERT_EQ(lines.size(), 40U * 3) << r.out;
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    EXPECT_NE(lines[i].find(": error (reference-error): No Type named 'Nope"), std::string::npos) << lines[i];
    EXPECT_NE(lines[i + 1].find("part x : Nope"), std::string::npos) << lines[i + 1];
    EXPECT_NE(lines[i + 2].find("^^^^"), std::string::npos) << lines[i + 2];
  }
}

TEST_F(CliCheck, StatisticsGoToTheOutputFile) {
  write("clean.sysml", "package P { part def A; }\n");
  const Outcome r = run({"check", "--stats", "--x-json", "--output", "stats.json", "clean.sysml"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream file(root_ / "stats.json");
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto json = boost::json::parse(text);
  // The small standard library's document and the checked one.
  EXPECT_EQ(json.at("documents").as_array().size(), 2U);
}

TEST_F(CliCheck, ASeedShufflesTheSameWayAndIsReported) {
  write("a.sysml", "package A { part def X; }\n");
  write("b.sysml", "package B { part y : A::X; }\n");
  const Outcome first = run({"check", "--x-random", "5", "a.sysml", "b.sysml"});
  EXPECT_EQ(first.code, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("`check` succeeded with seed 5"), std::string::npos) << first.out;
  const Outcome broken = run({"check", "--x-random", "5", "--diagnose", "none", "a.sysml", "nope.sysml"});
  EXPECT_EQ(broken.code, 1);
}

TEST_F(CliCheck, TheStandardLibraryLoadsOnceWhateverItsSpelling) {
  const sfs::path library = sfs::path(VORLAN_SHARED_DIR) / "sysml.library";
  sfs::create_directory_symlink(library, root_ / "linked-library");
  // Named as the standard library through a link and again as a project
  // directory under its own name: one URL each, so 94 documents, not 188.
  const Outcome r = run({"check", "--stats", "--x-json", "--colour", "no", "--std", (root_ / "linked-library").string(),
                     library.string()},
                    true);
  EXPECT_EQ(r.err.find("Loading"), std::string::npos) << r.err;
  const std::size_t start = r.out.find("{\n  \"documents\"");
  ASSERT_NE(start, std::string::npos) << r.out.substr(0, 2000);
  const auto json = boost::json::parse(std::string_view(r.out).substr(start));
  EXPECT_EQ(json.at("documents").as_array().size(), 94U);
}

}  // namespace
}  // namespace vorlan::sysml::cli

namespace vorlan::sysml::cli {
namespace {

TEST_F(CliCheck, RuleCommands) {
  const std::vector<RuleEntry> all = list_rules(false, false);
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(std::ranges::is_sorted(all, {}, &RuleEntry::code));
  const std::string first(all.front().code);
  const std::string last(all.back().code);

  const Outcome listed = run({"rule", "list"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(listed.out, '\n')) >= all.size(), true) << listed.out;
  EXPECT_EQ(run({"rule", "list", "--kerml", "--sysml"}).out, listed.out);

  // Names in descending order, one twice: explained once each, by code.
  const Outcome explained = run({"rule", last, first, last});
  EXPECT_EQ(explained.code, 0);
  EXPECT_EQ(explained.out.rfind("# " + first + "\n\nAvailable in: ", 0), 0U) << explained.out;
  EXPECT_EQ(explained.out.find("# " + last), explained.out.rfind("# " + last));

  const Outcome json = run({"rule", "--all", "--format", "json"});
  EXPECT_EQ(json.code, 0);
  const auto array = boost::json::parse(json.out).as_array();
  ASSERT_EQ(array.size(), all.size());
  EXPECT_EQ(array.front().at("code").as_string(), first);

  const Outcome unknown = run({"rule", first, "nope"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err, "error: unrecognized rule 'nope', try `vorlan rule list` for available rules\n");

  EXPECT_EQ(run({"rule", "--all", first}).code, 2);
  EXPECT_EQ(run({"rule", first, "--all"}).code, 2);
  const Outcome help = run({"rule"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--all"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace vorlan::sysml::cli
