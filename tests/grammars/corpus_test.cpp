// The corpus tests of each grammar (grammars/<language>/test/corpus/*.txt):
// each case's input must parse to exactly its expected S-expression, which
// shows the named nodes with their fields and the keyword and symbol tokens
// that stand in fields (the flags). One test per corpus file; a failure names
// the case and shows both trees.
//
// The tests only check. `scripts/dev update-corpus` rewrites expectations
// from the current grammar (a program of its own, never run by ctest);
// review the diff before committing.

#include "corpus_support.hpp"
#include "grammar_descriptor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
  const auto cases = parse_corpus(read_file(path));
  ASSERT_FALSE(cases.empty()) << path << " holds no case";
  auto parser = make_parser(GetParam().grammar->language());
  ASSERT_NE(parser, nullptr);
  for (const auto& mismatch : corpus_mismatches(parser.get(), cases)) {
    EXPECT_EQ(format_sexp(mismatch.expected), format_sexp(mismatch.actual))
        << path.filename().string() << ": " << mismatch.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, Corpus, ::testing::ValuesIn(corpus_files()),
                         [](const ::testing::TestParamInfo<CorpusFile>& info) {
                           return test_name_of(info.param.grammar->name + "_" + info.param.stem);
                         });

// The corpus directory holds exactly the files this test expects, so that
// a misplaced directory or a lost file cannot pass as fewer tests.
class CorpusFiles : public ::testing::TestWithParam<const GrammarDescriptor*> {};

TEST_P(CorpusFiles, AreThePinnedOnes) {
  EXPECT_EQ(corpus_stems(*GetParam()), GetParam()->corpus_test_files);
}

INSTANTIATE_TEST_SUITE_P(Grammars, CorpusFiles, ::testing::ValuesIn(all_grammars()),
                         [](const auto& info) { return info.param->suite; });

// The rewrite behind `scripts/dev update-corpus`: a wrong expectation is
// replaced and counted, a right one is kept, and a rewritten file checks
// clean and rewrites to itself.
TEST(CorpusUpdate, ReplacesWrongExpectationsOnly) {
  const std::string text =
      "===\nright\n===\n\npackage P;\n\n---\n\n"
      "(Namespace children: (OwningMembership target: (Package declared_name: (NAME))))\n"
      "\n===\nwrong\n===\n\npackage Q;\n\n---\n\n(Namespace)\n";
  auto parser = make_parser(tree_sitter_kerml());
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(corpus_mismatches(parser.get(), parse_corpus(text)).size(), 1u);

  const CorpusUpdate update = update_corpus(parser.get(), text);
  EXPECT_EQ(update.case_count, 2u);
  EXPECT_EQ(update.changed_count, 1u);
  const auto cases = parse_corpus(update.text);
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[1].name, "wrong");
  EXPECT_EQ(cases[1].input, "package Q;");
  EXPECT_TRUE(corpus_mismatches(parser.get(), cases).empty());

  const CorpusUpdate again = update_corpus(parser.get(), update.text);
  EXPECT_EQ(again.changed_count, 0u);
  EXPECT_EQ(again.text, update.text);
}

}  // namespace
