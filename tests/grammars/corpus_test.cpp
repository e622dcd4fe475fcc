// The corpus tests of each grammar (grammars/<language>/test/corpus/*.txt):
// each case's input must parse to exactly its expected S-expression, which
// shows the named nodes with their fields and the keyword and symbol tokens
// that stand in fields (the flags). One test per corpus file; a failure names
// the case and shows both trees.
//
// VORLAN_UPDATE_CORPUS=1 rewrites the expectations of the files from the
// current grammar instead of checking them; review the diff before committing.

#include "corpus_support.hpp"
#include "grammar_descriptor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vorlan::grammar_test;

struct CorpusFile {
  const GrammarDescriptor* grammar;
  std::string stem;  // the file name without ".txt"

  std::filesystem::path path() const { return grammar->corpus_test_dir() / (stem + ".txt"); }
};

// Shown by gtest and ctest in place of the raw bytes of the parameter.
void PrintTo(const CorpusFile& file, std::ostream* out) { *out << file.path(); }

std::vector<std::string> corpus_stems(const GrammarDescriptor& grammar) {
  std::vector<std::string> names;
  const auto dir = grammar.corpus_test_dir();
  if (!std::filesystem::is_directory(dir)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<CorpusFile> corpus_files() {
  std::vector<CorpusFile> files;
  for (const GrammarDescriptor* grammar : all_grammars()) {
    for (auto& stem : corpus_stems(*grammar)) files.push_back({grammar, std::move(stem)});
  }
  return files;
}

class Corpus : public ::testing::TestWithParam<CorpusFile> {};

TEST_P(Corpus, TreesMatch) {
  const auto path = GetParam().path();
  auto cases = parse_corpus(read_file(path));
  ASSERT_FALSE(cases.empty()) << path << " holds no case";
  auto parser = make_parser(GetParam().grammar->language());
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
        << path.filename().string() << ": " << item.name;
  }
  if (update) std::ofstream(path, std::ios::binary) << format_corpus(cases);
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(corpus_files()),
                         [](const ::testing::TestParamInfo<CorpusFile>& info) {
                           return test_name_of(info.param.grammar->name + "_" + info.param.stem);
                         });

// The corpus directory exists and holds the files this test expects, so a
// misplaced directory cannot pass as an empty test.
class CorpusFiles : public ::testing::TestWithParam<const GrammarDescriptor*> {};

TEST_P(CorpusFiles, ArePresent) {
  const auto names = corpus_stems(*GetParam());
  EXPECT_NE(std::find(names.begin(), names.end(), "errors"), names.end());
  EXPECT_GE(names.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Grammars, CorpusFiles, ::testing::ValuesIn(all_grammars()),
                         [](const auto& info) { return info.param->suite; });

}  // namespace
