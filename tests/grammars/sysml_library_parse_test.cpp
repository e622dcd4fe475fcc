// Every SysML file of the OMG standard library and of the SysML example
// corpus parses with no ERROR, MISSING or UNEXPECTED node. One test case per
// file, so a failure names the file and the first problem in it.

#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorlan::grammar_test;

struct SysmlFile {
  std::string collection;  // "library" or "corpus"
  fs::path path;
};

std::vector<fs::path> sysml_files_under(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".sysml") {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

const fs::path kShared{VORLAN_SHARED_DIR};

std::vector<SysmlFile> all_files() {
  std::vector<SysmlFile> files;
  for (auto& path : sysml_files_under(kShared / "sysml.library")) {
    files.push_back({"library", path});
  }
  for (auto& path : sysml_files_under(kShared / "corpus" / "sysml")) {
    files.push_back({"corpus", path});
  }
  return files;
}

// Shown by gtest and ctest in place of the raw bytes of the parameter.
void PrintTo(const SysmlFile& file, std::ostream* out) { *out << file.path; }

class SysmlFileParse : public ::testing::TestWithParam<SysmlFile> {};

TEST_P(SysmlFileParse, ParsesWithoutProblems) {
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const std::string text = read_file(GetParam().path);
  ASSERT_FALSE(text.empty()) << GetParam().path;
  auto tree = parse(parser.get(), text);
  ASSERT_NE(tree, nullptr);
  EXPECT_STREQ(ts_node_type(ts_tree_root_node(tree.get())), "Namespace");
  auto problem = first_problem(tree.get(), text);
  EXPECT_FALSE(problem.has_value()) << GetParam().path.string() << ':' << *problem;
}

std::string test_name(const ::testing::TestParamInfo<SysmlFile>& info) {
  std::string name = info.param.collection + "_" + info.param.path.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(SharedSysml, SysmlFileParse, ::testing::ValuesIn(all_files()), test_name);

// The walk must find the whole library and corpus, so that an empty or
// moved directory cannot pass the test above silently.
TEST(SysmlFileParse, FindsEveryFile) {
  EXPECT_EQ(sysml_files_under(kShared / "sysml.library").size(), 58u);
  EXPECT_EQ(sysml_files_under(kShared / "corpus" / "sysml").size(), 156u);
}

}  // namespace
