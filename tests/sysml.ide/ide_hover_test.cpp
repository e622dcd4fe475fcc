// Hover text: titles, locations, aliases, documentation and inherited
// documentation; the location shown relative to workspace folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide_support.hpp"
#include "tests/support/small_stack.hpp"
#include "sysml.ide/hover.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;
using testing::cursor_at;
using testing::position_in;

std::string hover_text(const BasicDocument& document, std::string_view text, std::string_view at, std::size_t nth = 0,
                       Folders folders = {}) {
  auto cursor = cursor_at(document, position_in(text, at, nth));
  if (!cursor) return "<no node>";
  const auto hover = hover_at(document, *cursor, folders);
  if (!hover) return "<null>";
  EXPECT_EQ(hover->kind, 1);
  EXPECT_FALSE(hover->range);
  return std::string(hover->value);
}

protocol::lsp::WorkspaceFolder folder(std::string_view uri) {
  protocol::lsp::WorkspaceFolder f;
  f.uri = boost::urls::url(uri);
  return f;
}

TEST(IdeHover, DocumentationExampleOfTheCorpus) {
  const std::string text =
      testing::read_text(std::filesystem::path(VORLAN_SHARED_DIR) / "corpus/sysml/training/01. Packages/Documentation Example.sysml");
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  EXPECT_EQ(hover_text(*result.document, text, "Automobile"),
            "**PartDefinition** `'Documentation Example'::Automobile`\n\n## Document1\n\n"
            "This documentation of Automobile.\n");
  const std::string alias = hover_text(*result.document, text, "Car");
  EXPECT_EQ(alias,
            "**Membership** `'Documentation Example'::Car`  \nAlias for **PartDefinition** "
            "`'Documentation Example'::Automobile`\n\nThis is documentation of the alias.\n\n---\n\n"
            "**PartDefinition** `'Documentation Example'::Automobile`\n\n## Document1\n\n"
            "This documentation of Automobile.\n");
}

struct HoverCase {
  const char* name;
  const char* text;
  const char* at;
  std::size_t nth;
  const char* expected;
};

class IdeHover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(IdeHover, Text) {
  const HoverCase& c = GetParam();
  const TextBuildResult result = build_text(c.text);
  EXPECT_EQ(hover_text(*result.document, c.text, c.at, c.nth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeHover,
    ::testing::Values(
        HoverCase{"UsageShowsItsDefinitionsDocumentation", "package P { part def D { doc /* About D. */ } part p : D; }",
                  "p :", 0, "**PartUsage** `P::p`\n\nAbout D.\n"},
        HoverCase{"ReferenceShowsTheTarget", "package P { part def D { doc /* About D. */ } part p : D; }", "D;", 0,
                  "**PartDefinition** `P::D`\n\nAbout D.\n"},
        HoverCase{"ShortNamedComment", "package P { part def D { doc <c1> /* x */ } }", "D", 0,
                  "**PartDefinition** `P::D`\n\n### c1\n\nx\n"},
        HoverCase{"OwnDocumentationBeforeInherited",
                  "package P { part def D { doc /* d */ } part def E :> D { doc /* e */ } }", "E", 0,
                  "**PartDefinition** `P::E`\n\ne\n"},
        HoverCase{"NoDocumentation", "package P;", "P", 0, "**Package** `P`\n"},
        HoverCase{"Keyword", "package P;", "package", 0, "<null>"}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return info.param.name; });

TEST(IdeHover, UnresolvedNameIsNull) {
  const std::string text = "package P { part x : Nowhere; }";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  EXPECT_EQ(hover_text(*result.document, text, "Nowhere"), "<null>");
}

struct LocationCase {
  const char* name;
  const char* url;
  std::vector<const char*> folders;
  const char* expected;  // null: nothing
};

class IdeHoverLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(IdeHoverLocation, DisplayLocation) {
  const LocationCase& c = GetParam();
  std::vector<protocol::lsp::WorkspaceFolder> folders;
  for (const char* f : c.folders) folders.push_back(folder(f));
  const auto shown = vorlan::ide::display_location(c.url, folders);
  if (c.expected == nullptr) {
    EXPECT_FALSE(shown);
  } else {
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeHoverLocation,
    ::testing::Values(
        LocationCase{"InsideAFolder", "file:///ws/a/b.sysml", {"file:///ws"}, "a/b.sysml"},
        LocationCase{"FolderWithTrailingSlash", "file:///ws/a.sysml", {"file:///ws/"}, "a.sysml"},
        LocationCase{"FolderEndsAtASeparator", "file:///ws2/a.sysml", {"file:///ws"}, nullptr},
        LocationCase{"SecondFolderMatches", "file:///ws2/a.sysml", {"file:///ws", "file:///ws2"}, "a.sysml"},
        LocationCase{"EscapesCompareWithoutCase", "file:///my%3Aws/a.sysml", {"file:///my%3aws"}, "a.sysml"},
        LocationCase{"LibraryOutsideEveryFolder", "file:///opt/sysml.library/Kernel/Base.kerml", {"file:///ws"},
                     "Kernel/Base.kerml"},
        LocationCase{"EndsWithTheLibrary", "file:///opt/sysml.library", {}, ""},
        LocationCase{"Elsewhere", "file:///tmp/x.sysml", {"file:///ws"}, nullptr}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

TEST(IdeHover, LibraryItemWithTheWorkspaceFolder) {
  const SysMLDocument* parts = testing::library_document("/Parts.sysml");
  ASSERT_NE(parts, nullptr);
  const std::vector<protocol::lsp::WorkspaceFolder> folders{testing::library_folder()};
  auto cursor = cursor_at(*parts, PositionUtf8{18, 28});
  ASSERT_TRUE(cursor);
  const auto hover = hover_at(*parts, *cursor, folders);
  ASSERT_TRUE(hover);
  EXPECT_TRUE(std::string_view(hover->value)
                  .starts_with("**ItemDefinition** `Items::Item`  \n  in `Systems Library/Items.sysml`"))
      << hover->value;
  EXPECT_TRUE(hover->value.ends_with("\n") && !hover->value.ends_with("\n\n"));
}

TEST(IdeHover, RealCarriesTheFirstDocumentedSupertypesDocumentation) {
  const SysMLDocument* scalars = testing::library_document("/ScalarValues.kerml");
  ASSERT_NE(scalars, nullptr);
  const std::string_view text = testing::text_of(*scalars);
  auto cursor = cursor_at(*scalars, position_in(text, "datatype Real ", 0, 9));
  ASSERT_TRUE(cursor);
  const auto hover = hover_at(*scalars, *cursor, {});
  ASSERT_TRUE(hover);
  EXPECT_TRUE(std::string_view(hover->value).starts_with("**DataType** `ScalarValues::Real`")) << hover->value;
  const SysMLDocument* base = testing::library_document("/Base.kerml");
  ASSERT_NE(base, nullptr);
  const Element* data_value = testing::find(*base, "Base::DataValue");
  ASSERT_NE(data_value, nullptr);
  fmt::memory_buffer own;
  append_documentation_of(own, *data_value, {});
  const std::string_view own_text(own.data(), own.size());
  const std::size_t body = own_text.find("\n\n");
  ASSERT_NE(body, std::string_view::npos);
  EXPECT_NE(std::string_view(hover->value).find(own_text.substr(body)), std::string_view::npos) << hover->value;
}

TEST(IdeHover, DeepNestingRunsOnASmallStack) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "package p{";
  text += "part def D;";
  for (int i = 0; i < 20000; ++i) text += "}";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  test_support::run_on_small_stack([&] {
    const std::string shown = hover_text(*result.document, text, "D;");
    EXPECT_TRUE(shown.starts_with("**PartDefinition** `p::p::")) << shown.substr(0, 80);
  });
}

}  // namespace
}  // namespace vorlan::sysml::ide
