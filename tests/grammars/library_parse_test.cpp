// Every file of the OMG standard library and of the example corpus parses
// with no ERROR, MISSING or UNEXPECTED node, KerML files with the KerML
// grammar and SysML files with the SysML grammar. One test case per file, so
// a failure names the file and the first problem in it.

#include "grammar_descriptor.hpp"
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

const fs::path kShared{VORLAN_SHARED_DIR};

struct SourceFile {
  const GrammarDescriptor* grammar;
  std::string collection;  // "library" or "corpus"
  fs::path path;
};

std::vector<fs::path> files_under(const fs::path& root, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

fs::path library_dir() { return kShared / "sysml.library"; }
fs::path corpus_dir(const GrammarDescriptor& grammar) { return kShared / "corpus" / grammar.name; }

std::vector<SourceFile> all_files() {
  std::vector<SourceFile> files;
  for (const GrammarDescriptor* grammar : all_grammars()) {
    for (auto& path : files_under(library_dir(), grammar->extension)) {
      files.push_back({grammar, "library", path});
    }
    for (auto& path : files_under(corpus_dir(*grammar), grammar->extension)) {
      files.push_back({grammar, "corpus", path});
    }
  }
  return files;
}

// Shown by gtest and ctest in place of the raw bytes of the parameter.
void PrintTo(const SourceFile& file, std::ostream* out) { *out << file.path; }

class FileParse : public ::testing::TestWithParam<SourceFile> {};

TEST_P(FileParse, ParsesWithoutProblems) {
  auto parser = make_parser(GetParam().grammar->language());
  ASSERT_NE(parser, nullptr);
  const std::string text = read_file(GetParam().path);
  ASSERT_FALSE(text.empty()) << GetParam().path;
  auto tree = parse(parser.get(), text);
  ASSERT_NE(tree, nullptr);
  EXPECT_STREQ(ts_node_type(ts_tree_root_node(tree.get())), "Namespace");
  auto problem = first_problem(tree.get(), text);
  EXPECT_FALSE(problem.has_value()) << GetParam().path.string() << ':' << *problem;
}

INSTANTIATE_TEST_SUITE_P(Shared, FileParse, ::testing::ValuesIn(all_files()),
                         [](const ::testing::TestParamInfo<SourceFile>& info) {
                           return test_name_of(info.param.grammar->name + "_" +
                                               info.param.collection + "_" +
                                               info.param.path.stem().string()) +
                                  "_" + std::to_string(info.index);
                         });

// The walk must find the whole library and corpus, so that an empty or
// moved directory cannot pass the test above silently.
class FileCounts : public ::testing::TestWithParam<const GrammarDescriptor*> {};

TEST_P(FileCounts, FindsEveryFile) {
  const GrammarDescriptor& grammar = *GetParam();
  EXPECT_EQ(files_under(library_dir(), grammar.extension).size(), grammar.library_file_count);
  EXPECT_EQ(files_under(corpus_dir(grammar), grammar.extension).size(), grammar.corpus_file_count);
}

INSTANTIATE_TEST_SUITE_P(Grammars, FileCounts, ::testing::ValuesIn(all_grammars()),
                         [](const auto& info) { return info.param->suite; });

}  // namespace
