// The outline of a document: which elements are listed, how they nest,
// their kinds and details, and the syntax-tree walk on every library and
// corpus document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide_support.hpp"
#include "tests/support/small_stack.hpp"
#include "sysml.ide/document_symbols.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;

/// "name/kind/parent" per entry.
std::vector<std::string> outline_lines(const BasicDocument& document) {
  std::vector<std::string> lines;
  for (const OutlineEntry& entry : document_outline(document)) {
    lines.push_back(fmt::format("{}/{}/{}", entry.symbol.name_view(), entry.symbol.kind, entry.parent));
  }
  return lines;
}

struct OutlineCase {
  const char* name;
  const char* text;
  std::vector<std::string> lines;
};

class IdeOutline : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(IdeOutline, ListsAndNests) {
  const OutlineCase& c = GetParam();
  const TextBuildResult result = build_text(c.text);
  EXPECT_EQ(outline_lines(*result.document), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeOutline,
    ::testing::Values(
        OutlineCase{"Empty", "", {}},
        OutlineCase{"PackagePartDefTwoAttributes",
                    "package P {\n  part def D {\n    attribute a;\n    attribute b;\n  }\n}\n",
                    {"P/3/-1", "D/23/0", "a/7/1", "b/7/1"}},
        OutlineCase{"UnnamedElementsMembersRiseOneLevel",
                    "package P { part def D; part : D { part inner; } }",
                    {"P/3/-1", "D/23/0", "inner/7/0"}},
        OutlineCase{"ShortNameIsTheLabel", "package <s>;", {"s/3/-1"}},
        OutlineCase{"ImportsExposesValuesAndResultsAddNothing",
                    "package P { import Q::*; package Q { attribute x; }\n"
                    "  attribute y = 1;\n  calc def C { attribute z; z }\n  view v { expose Q::*; } }",
                    {"P/3/-1", "Q/3/0", "x/13/1", "y/13/0", "C/12/0", "z/7/4", "v/13/0"}},
        OutlineCase{"NamedAliasIsClass", "package P { part def D; alias A for D; }",
                    {"P/3/-1", "D/23/0", "A/5/0"}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST(IdeOutline, DetailIsTheMetaclassName) {
  const TextBuildResult result = build_text("package P { part def D; }");
  const std::vector<OutlineEntry> entries = document_outline(*result.document);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(std::string_view(entries[0].symbol.detail.value()), "Package");
  EXPECT_EQ(std::string_view(entries[1].symbol.detail.value()), "PartDefinition");
  EXPECT_FALSE(entries[1].symbol.deprecated);
  EXPECT_EQ(entries[1].symbol.range.start, (PositionUtf8{0, 12}));
}

TEST(IdeOutline, FilterSizes) {
  const auto filter = document_symbol_filter();
  ASSERT_EQ(filter.size(), kind_count);
  EXPECT_EQ(std::ranges::count(filter, std::uint8_t{1}), 17);
  EXPECT_EQ(std::ranges::count(filter, std::uint8_t{2}), 8);
  EXPECT_EQ(filter[static_cast<std::size_t>(Types::Membership)], 0);
}

TEST(IdeOutline, LibraryPartsDocument) {
  const SysMLDocument* document = testing::library_document("Systems%20Library/Parts.sysml");
  if (document == nullptr) document = testing::library_document("Systems Library/Parts.sysml");
  ASSERT_NE(document, nullptr);
  const std::vector<OutlineEntry> entries = document_outline(*document);
  std::vector<std::string> top;
  std::vector<std::string> part_children;
  std::int64_t part = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const OutlineEntry& e = entries[i];
    if (e.parent == -1) top.emplace_back(e.symbol.name_view());
    if (e.parent == 0) {
      if (e.symbol.name_view() == "Part") {
        part = static_cast<std::int64_t>(i);
        EXPECT_EQ(e.symbol.kind, 23);
        EXPECT_EQ(std::string_view(e.symbol.detail.value()), "PartDefinition");
      }
      if (e.symbol.name_view() == "parts") {
        EXPECT_EQ(std::string_view(e.symbol.detail.value()), "PartUsage");
      }
    }
    if (part >= 0 && e.parent == part) part_children.emplace_back(e.symbol.name_view());
  }
  EXPECT_EQ(top, std::vector<std::string>{"Parts"});
  EXPECT_EQ(entries[0].symbol.kind, 3);
  EXPECT_EQ(std::string_view(entries[0].symbol.detail.value()), "LibraryPackage");
  EXPECT_EQ(part_children, (std::vector<std::string>{"self", "start", "done", "ownedPorts", "performedActions",
                                                     "ownedActions", "exhibitedStates", "ownedStates"}));
}

/// Every symbol's range lies inside its parent's.
void expect_nested_ranges(const std::vector<OutlineEntry>& entries, std::string_view what) {
  for (const OutlineEntry& e : entries) {
    if (e.parent < 0) continue;
    const auto& outer = entries[static_cast<std::size_t>(e.parent)].symbol.range;
    EXPECT_LE(outer.start, e.symbol.range.start) << what << " " << e.symbol.name_view();
    EXPECT_LE(e.symbol.range.end, outer.end) << what << " " << e.symbol.name_view();
  }
}

TEST(IdeOutline, EveryLibraryDocumentNests) {
  for (const basic_shared_document_t& shared : testing::library().documents) {
    const BasicDocument& document = *shared.unsafe_get();
    expect_nested_ranges(document_outline(document), document.url().buffer());
  }
}

TEST(IdeOutline, EveryCorpusDocumentNests) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".sysml" && extension != ".kerml")) continue;
    const TextBuildResult result = build_document_from_text(testing::read_text(entry.path()),
                                                            testing::library_build().options(extension == ".kerml"));
    expect_nested_ranges(document_outline(*result.document), entry.path().string());
  }
}

TEST(IdeOutline, DeepNestingRunsOnASmallStack) {
  constexpr int depth = 20000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "package p{";
  for (int i = 0; i < depth; ++i) text += "}";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  test_support::run_on_small_stack([&] {
    const std::vector<OutlineEntry> entries = document_outline(*result.document);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(depth));
    EXPECT_EQ(entries.back().symbol.depth, static_cast<std::uint32_t>(depth - 1));
  });
}

}  // namespace
}  // namespace vorlan::sysml::ide
