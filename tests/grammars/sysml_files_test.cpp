// Every SysML file of the OMG library and of the example corpus parses with
// no ERROR, MISSING or UNEXPECTED node.

#include "sysml_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vorlan::sysml_grammar_test;

std::vector<std::filesystem::path> sysml_files(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".sysml") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void expect_clean_parses(const std::filesystem::path& root, std::size_t expected_count) {
  if (!std::filesystem::is_directory(root)) GTEST_SKIP() << root << " is not there";
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const auto files = sysml_files(root);
  EXPECT_EQ(files.size(), expected_count);
  std::size_t bytes = 0;
  for (const auto& path : files) {
    const std::string text = read_file(path);
    bytes += text.size();
    auto tree = parse(parser.get(), text);
    ASSERT_NE(tree, nullptr) << path;
    const auto problem = first_problem(tree.get(), text);
    EXPECT_FALSE(problem.has_value())
        << std::filesystem::relative(path, root).string() << ":" << *problem;
  }
  EXPECT_GT(bytes, 0u);
}

TEST(SysmlFiles, OmgLibraryParsesCleanly) {
  expect_clean_parses(std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library", 58);
}

TEST(SysmlFiles, ExampleCorpusParsesCleanly) {
  expect_clean_parses(std::filesystem::path(VORLAN_SHARED_DIR) / "corpus" / "sysml", 156);
}

}  // namespace
