// The corpus tests of the SysML grammar (grammars/sysml/test/corpus/*.txt):
// each case's input must parse to exactly its expected S-expression, which
// shows the named nodes with their fields and the keyword and symbol tokens
// that stand in fields (the flags). One test per corpus file; a failure names
// the case and shows both trees.
//
// VORLAN_UPDATE_CORPUS=1 rewrites the expectations of the files from the
// current grammar instead of checking them; review the diff before committing.

#include "sysml_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vorlan::sysml_grammar_test;

std::filesystem::path corpus_dir() {
  return std::filesystem::path(VORLAN_SOURCE_DIR) / "grammars" / "sysml" / "test" / "corpus";
}

std::vector<std::string> corpus_files() {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(corpus_dir())) return names;
  for (const auto& entry : std::filesystem::directory_iterator(corpus_dir())) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class SysmlCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(SysmlCorpus, TreesMatch) {
  const auto path = corpus_dir() / (GetParam() + ".txt");
  auto cases = parse_corpus(read_file(path));
  ASSERT_FALSE(cases.empty()) << path << " holds no case";
  auto parser = make_parser(tree_sitter_sysml());
  ASSERT_NE(parser, nullptr);
  const bool update = std::getenv("VORLAN_UPDATE_CORPUS") != nullptr;
  for (auto& item : cases) {
    auto tree = parse(parser.get(), item.input);
    ASSERT_NE(tree, nullptr) << item.name;
    const std::string actual = normalize_sexp(tree_text(ts_tree_root_node(tree.get()), item.input));
    if (update) {
      item.expected = actual;
      continue;
    }
    EXPECT_EQ(format_sexp(normalize_sexp(item.expected)), format_sexp(actual))
        << GetParam() << ": " << item.name;
  }
  if (update) std::ofstream(path, std::ios::binary) << format_corpus(cases);
}

INSTANTIATE_TEST_SUITE_P(Files, SysmlCorpus, ::testing::ValuesIn(corpus_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

// The corpus directory exists and holds the files this test expects, so a
// misplaced directory cannot pass as an empty test.
TEST(SysmlCorpusFiles, ArePresent) {
  const auto names = corpus_files();
  EXPECT_NE(std::find(names.begin(), names.end(), "errors"), names.end());
  EXPECT_GE(names.size(), 10u);
}

}  // namespace
