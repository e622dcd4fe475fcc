// Folding ranges from the syntax tree: regions, comment runs, block
// comments and ERROR nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_ide/features/folding_ranges.hpp"
#include "ide_support.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::sysml::ide {
namespace {

std::vector<std::string> folds(std::string_view text) {
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  std::vector<std::string> out;
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(*result.document);
  if (!root) return out;
  for (const auto& range : vorlan::ide::collect_folding_ranges(*root)) {
    out.push_back(fmt::format("{}-{}:{}", range.startLine, range.endLine,
                              range.kind == protocol::lsp::FoldingRangeKind::Comment ? "comment" : "region"));
    EXPECT_FALSE(range.startCharacter || range.endCharacter || range.collapsedText);
  }
  return out;
}

struct FoldCase {
  const char* name;
  const char* text;
  std::vector<std::string> ranges;
};

class IdeFolding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(IdeFolding, Ranges) {
  const FoldCase& c = GetParam();
  EXPECT_EQ(folds(c.text), c.ranges);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeFolding,
    ::testing::Values(
        FoldCase{"BodyOnRowsTwoToFive", "\n\npackage P {\n  part a;\n  part b;\n}\n", {"2-4:region"}},
        FoldCase{"TwoLineBodyFoldsNothing", "package P {\n}\n", {}},
        FoldCase{"OneLineCommentRun", "// a\n// b\n// c\npackage P;\n", {"0-2:comment"}},
        FoldCase{"SingleOneLineComment", "// a\npackage P;\n", {}},
        FoldCase{"RunAcrossBlankLines", "// a\n\n// b\npackage P;\n", {"0-2:comment"}},
        FoldCase{"BlockNote", "package P;\n\n\n\n//* a\n b\n c */\npackage Q;\n", {"4-6:comment"}},
        FoldCase{"ChildOnTheParentsRowAddsNothing", "package P { part def D {\n  part a;\n\n}\n}\n",
                 {"0-3:region"}},
        FoldCase{"LaterSiblingFoldsOnItsOwn",
                 "package P {\n  part def D {\n    part a;\n  }\n  part def E {\n    part b;\n  }\n}\n",
                 {"0-6:region", "1-2:region", "4-5:region"}},
        FoldCase{"NoMultiLineChildren", "package P;\npackage Q;\npackage R;\n", {}}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

TEST(IdeFolding, ErrorNodeFoldsNothingButAWellFormedNodeInsideDoes) {
  // The stray tokens make the outer body an ERROR node; the part definition
  // inside it is well formed.
  const std::string text = "package P {\n  ) ) )\n  part def D {\n    part a;\n  }\n  ( (\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(*result.document);
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->has_error());
  const auto ranges = vorlan::ide::collect_folding_ranges(*root);
  for (const auto& range : ranges) EXPECT_NE(range.startLine, 0u) << "the ERROR node folded";
  bool inner = false;
  for (const auto& range : ranges) inner |= range.startLine == 2 && range.endLine == 3;
  EXPECT_TRUE(inner);
}

TEST(IdeFolding, EveryLibraryDocumentFolds) {
  for (const basic_shared_document_t& shared : testing::library().documents) {
    const BasicDocument& document = *shared.unsafe_get();
    const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
    ASSERT_TRUE(root);
    for (const auto& range : vorlan::ide::collect_folding_ranges(*root)) EXPECT_LE(range.startLine, range.endLine);
  }
}

TEST(IdeFolding, DeepNestingRunsOnASmallStack) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "package p{\n";
  for (int i = 0; i < 20000; ++i) text += "}\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  test_support::run_on_small_stack([&] {
    const auto ranges = vorlan::ide::collect_folding_ranges(*vorlan::ide::syntax_root(*result.document));
    EXPECT_EQ(ranges.size(), 19999u);  // the innermost spans two lines
  });
}

}  // namespace
}  // namespace vorlan::sysml::ide
