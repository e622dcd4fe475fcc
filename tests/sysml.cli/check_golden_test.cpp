// `vorlan check` over the OMG library and corpus against reviewed goldens:
// the headline of every block, sorted, with the shared folder written as
// `<shared>`, and the exit code. Blocks arrive in the order their documents
// finish; sorted, the lists are the same at one and at eight workers and
// in a shuffled order. After an intended change, VORLAN_UPDATE_GOLDENS=1
// rewrites the files in golden/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support.hpp"

namespace vorlan::sysml::cli {
namespace {

namespace sfs = std::filesystem;

// `vorlan check` names files by their real path (so the library loads
// once however it is reached): a shared folder behind a symbolic link is
// compared by where it lies.
const sfs::path shared_dir = [] {
  std::error_code error;
  sfs::path real = sfs::canonical(VORLAN_SHARED_DIR, error);
  return error ? sfs::path(VORLAN_SHARED_DIR) : real;
}();
const sfs::path goldens = sfs::path(VORLAN_SOURCE_DIR) / "tests" / "sysml.cli" / "golden";

/// "exit N" and then the sorted headlines ("path:line:column: label (code):
/// message") of the output, the shared folder replaced by `<shared>`.
std::string headlines(const testing::Outcome& outcome) {
  const std::string shared = shared_dir.string();
  std::vector<std::string> lines;
  std::istringstream in(outcome.out);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(shared)) continue;
    lines.push_back("<shared>" + line.substr(shared.size()));
  }
  std::ranges::sort(lines);
  std::string text = "exit " + std::to_string(outcome.code) + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void expect_golden(const std::string& text, const std::string& name) {
  const sfs::path kept = goldens / name;
  const char* update = std::getenv("VORLAN_UPDATE_GOLDENS");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(kept, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(text, testing::read_text(kept));
}

class CliCheckGolden : public testing::TempTree {
 protected:
  /// From an empty directory: the tree's own small library stays out of
  /// the project.
  void SetUp() override {
    TempTree::SetUp();
    sfs::create_directory(root_ / "empty");
    sfs::current_path(root_ / "empty");
  }

  /// `vorlan check` with the OMG library as the standard library, no
  /// colour, and the extra arguments.
  std::string run(std::vector<std::string> arguments) const {
    std::vector<std::string> all{"vorlan", "check", "--colour", "no", "--std", (shared_dir / "sysml.library").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return headlines(testing::run_captured(all));
  }
};

TEST_F(CliCheckGolden, TheLibraryAlone) {
  if (!sfs::exists(shared_dir / "sysml.library")) GTEST_SKIP() << "no library";
  // Nothing of the project's (the directory is empty) and the library is
  // not validated by default: nothing at all.
  EXPECT_EQ(run({}), "exit 0\n");
  // Validated: its findings, the same however the documents are spread.
  const std::string eight = run({"--diagnose", "all", "-j", "8"});
  EXPECT_EQ(run({"--diagnose", "all", "-j", "1"}), eight);
  EXPECT_EQ(run({"--diagnose", "all", "-j", "8", "--x-random", "2"}), eight);
  expect_golden(eight, "check-library-all.txt");
}

TEST_F(CliCheckGolden, TheCorpus) {
  if (!sfs::exists(shared_dir / "corpus")) GTEST_SKIP() << "no corpus";
  const std::string corpus = (shared_dir / "corpus").string();
  const std::string eight = run({"-j", "8", corpus});
  EXPECT_EQ(run({"-j", "1", corpus}), eight);
  expect_golden(eight, "check-corpus.txt");
}

}  // namespace
}  // namespace vorlan::sysml::cli
