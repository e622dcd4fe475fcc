// Every KerML file of the OMG standard library and of the KerML example
// corpus parses with no ERROR, MISSING or UNEXPECTED node. One test case per
// file, so a failure names the file and the first problem in it.

#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorlan::grammar_test;

struct KermlFile {
  std::string collection;  // "library" or "corpus"
  fs::path path;
};

std::vector<fs::path> kerml_files_under(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".kerml") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

const fs::path kShared{VORLAN_SHARED_DIR};

std::vector<KermlFile> all_files() {
  std::vector<KermlFile> files;
  for (auto& path : kerml_files_under(kShared / "sysml.library")) files.push_back({"library", path});
  for (auto& path : kerml_files_under(kShared / "corpus" / "kerml")) files.push_back({"corpus", path});
  return files;
}

// Shown by gtest and ctest in place of the raw bytes of the parameter.
void PrintTo(const KermlFile& file, std::ostream* out) { *out << file.path; }

class KermlFileParse : public ::testing::TestWithParam<KermlFile> {};

TEST_P(KermlFileParse, ParsesWithoutProblems) {
  auto parser = make_parser(tree_sitter_kerml());
  ASSERT_NE(parser, nullptr);
  const std::string text = read_file(GetParam().path);
  ASSERT_FALSE(text.empty()) << GetParam().path;
  auto tree = parse(parser.get(), text);
  ASSERT_NE(tree, nullptr);
  EXPECT_STREQ(ts_node_type(ts_tree_root_node(tree.get())), "Namespace");
  auto problem = first_problem(tree.get(), text);
  EXPECT_FALSE(problem.has_value()) << GetParam().path.string() << ':' << *problem;
}

std::string test_name(const ::testing::TestParamInfo<KermlFile>& info) {
  std::string name = info.param.collection + "_" + info.param.path.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(SharedKerml, KermlFileParse, ::testing::ValuesIn(all_files()), test_name);

// The walk must find the whole library and corpus, so that an empty or
// moved directory cannot pass the test above silently.
TEST(KermlFileParse, FindsEveryFile) {
  EXPECT_EQ(kerml_files_under(kShared / "sysml.library").size(), 36u);
  EXPECT_EQ(kerml_files_under(kShared / "corpus" / "kerml").size(), 58u);
}

}  // namespace
