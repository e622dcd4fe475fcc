// Go to definition: from the name under the cursor to the range of the
// target's declared name.
#include <gtest/gtest.h>

#include <string>

#include "ide_support.hpp"
#include "sysml.ide/navigation.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;
using testing::cursor_at;
using testing::position_in;

struct DefinitionCase {
  const char* name;
  const char* text;
  const char* at;  // the cursor: start of the nth occurrence of this text
  std::size_t at_nth;
  const char* target;  // expected: the nth occurrence of this text; "" for none
  std::size_t target_nth;
};

class IdeDefinition : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(IdeDefinition, GoesToTheDeclaredName) {
  const DefinitionCase& c = GetParam();
  const TextBuildResult result = build_text(c.text);
  auto cursor = cursor_at(*result.document, position_in(c.text, c.at, c.at_nth));
  ASSERT_TRUE(cursor);
  const auto definition = sysml_definition(*result.document, *cursor);
  if (std::string_view(c.target).empty()) {
    EXPECT_FALSE(definition);
    return;
  }
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->document, result.document.get());
  const PositionUtf8 start = position_in(c.text, c.target, c.target_nth);
  EXPECT_EQ(definition->range.start, start);
  EXPECT_EQ(definition->range.end, (PositionUtf8{start.line, start.character + std::string_view(c.target).size()}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeDefinition,
    ::testing::Values(
        DefinitionCase{"OwnDeclaredName", "package P { part def A; }", "A", 0, "A", 0},
        DefinitionCase{"LastSegmentOfQualifiedName", "package A { part def b; } part x : A::b;", "b;", 1, "b", 0},
        DefinitionCase{"QualifierOfQualifiedName", "package A { part def b; } part x : A::b;", "A::", 0, "A", 0},
        DefinitionCase{"ShortNameReference", "package P { part def <s> Long; part x : s; }", "s;", 0, "s", 0},
        DefinitionCase{"RegularNameReference", "package P { part def <s> Long; part x : Long; }", "Long;", 1,
                       "Long", 0},
        DefinitionCase{"FeatureInFeatureMembership", "part def D { attribute x; attribute y :> x; }", "x;", 1, "x",
                       0},
        DefinitionCase{"Keyword", "package P { part def A; }", "part", 0, "", 0},
        DefinitionCase{"Punctuation", "package P { part def A; }", "{", 0, "", 0}),
    [](const ::testing::TestParamInfo<DefinitionCase>& info) { return info.param.name; });

TEST(IdeDefinition, UnresolvedNameIsNull) {
  const std::string text = "package P { part x : Nowhere; }";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  auto cursor = cursor_at(*result.document, position_in(text, "Nowhere"));
  ASSERT_TRUE(cursor);
  EXPECT_FALSE(sysml_definition(*result.document, *cursor));
}

TEST(IdeDefinition, PositionsPastTheEndAreSafe) {
  const std::string text = "package P { part def A; }\n";
  const TextBuildResult result = build_text(text);
  for (const PositionUtf8 p : {PositionUtf8{0, 500}, PositionUtf8{40, 0}, PositionUtf8{~0ull, ~0ull}}) {
    auto cursor = cursor_at(*result.document, p);
    if (cursor) {
      EXPECT_FALSE(sysml_definition(*result.document, *cursor));
    }
  }
}

TEST(IdeDefinition, IntoTheLibrary) {
  const SysMLDocument* parts = testing::library_document("/Parts.sysml");
  const SysMLDocument* items = testing::library_document("/Items.sysml");
  ASSERT_NE(parts, nullptr);
  ASSERT_NE(items, nullptr);
  auto cursor = cursor_at(*parts, PositionUtf8{18, 28});
  ASSERT_TRUE(cursor);
  const auto definition = sysml_definition(*parts, *cursor);
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->document, items);
  EXPECT_EQ(definition->range.start, (PositionUtf8{23, 19}));
  EXPECT_EQ(definition->range.end, (PositionUtf8{23, 23}));
}

TEST(IdeDefinition, TargetNodesAreOfOneDocumentForEveryDeclaration) {
  // The references search fails its contract on targets of two documents.
  const auto check = [](const SysMLDocument& document) {
    for (const auto node : document.all_nodes(Types::Element)) {
      const Element& element = *node;
      target_nodes(element, [&](std::span<const BasicAstNode* const> nodes) {
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), &element);
        for (const BasicAstNode* node : nodes) EXPECT_EQ(&node->document_ref(), &document);
      });
    }
  };
  for (const basic_shared_document_t& shared : testing::library().documents) {
    check(static_cast<const SysMLDocument&>(*shared.unsafe_get()));
  }
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".sysml" && extension != ".kerml")) continue;
    const TextBuildResult result = build_document_from_text(testing::read_text(entry.path()),
                                                            testing::library_build().options(extension == ".kerml"));
    check(*result.document);
  }
}

}  // namespace
}  // namespace vorlan::sysml::ide
