// The rename facade: quoting, clash checks, the rename target of unnamed
// redefining features, and the name-kind filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide_support.hpp"
#include "sysml.ide/navigation.hpp"
#include "sysml.ide/rename.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;
using testing::find;

struct QuoteCase {
  const char* typed;
  const char* written;
  const char* value;
};

class IdeRenameQuote : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(IdeRenameQuote, WritesAndInterns) {
  const QuoteCase& c = GetParam();
  const auto quoted = quote_name(c.typed);
  ASSERT_TRUE(quoted) << quoted.error();
  EXPECT_EQ(quoted->first, c.written);
  EXPECT_EQ(quoted->second.view(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, IdeRenameQuote,
                         ::testing::Values(QuoteCase{"my part", "'my part'", "my part"},
                                           QuoteCase{"'x'", "'x'", "x"}, QuoteCase{"part", "'part'", "part"},
                                           QuoteCase{"'abc", "'abc'", "abc"}, QuoteCase{"plain_1", "plain_1", "plain_1"},
                                           QuoteCase{"a\\'", "'a\\''", "a'"}));

TEST(IdeRename, QuoteReportsAnInvalidEscape) {
  const auto quoted = quote_name("bad\\q");
  ASSERT_FALSE(quoted);
  EXPECT_EQ(quoted.error(), "Invalid escape sequence '\\q'");
}

TEST(IdeRename, UnquoteName) {
  EXPECT_EQ(unquote_name("'a b'"), "a b");
  EXPECT_EQ(unquote_name("ab"), "ab");
  EXPECT_EQ(unquote_name("'"), "");
}

TEST(IdeRename, ClashInTheOwnersNamespace) {
  const TextBuildResult result = build_text("package P { part def x; part def y; }");
  const Element* x = find(*result.document, "P::x");
  ASSERT_NE(x, nullptr);
  std::vector<const BasicAstNode*> nodes;
  const auto sink = [&](std::span<const BasicAstNode* const> s) { nodes.assign(s.begin(), s.end()); };
  const auto clash = collect(*x, StringID("y"), sink);
  ASSERT_FALSE(clash);
  EXPECT_EQ(clash.error(), "Name 'y' already exists in P");
  EXPECT_TRUE(nodes.empty());
  EXPECT_TRUE(collect(*x, StringID("x"), sink));
  EXPECT_EQ(nodes, (std::vector<const BasicAstNode*>{x, x->owning_membership()}));
  EXPECT_TRUE(collect(*x, StringID("fresh"), sink));
  EXPECT_TRUE(collect(*x, std::nullopt, sink));
}

TEST(IdeRename, UnnamedRedefiningFeatureFollowsItsTarget) {
  const TextBuildResult result =
      build_text("part def A { attribute x; } part def B :> A { attribute :>> x; attribute z; }");
  const Element* x = find(*result.document, "A::x");
  ASSERT_NE(x, nullptr);
  const Element* unnamed = nullptr;
  for (const Element& e : result.document->pool_range(Types::AttributeUsage)) {
    if (!e.declared_name()) unnamed = &e;
  }
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(&rename_target(*unnamed), x);
  EXPECT_EQ(naming_feature(static_cast<const Feature&>(*unnamed)), x);
  std::vector<const BasicAstNode*> nodes;
  const auto sink = [&](std::span<const BasicAstNode* const> s) { nodes.assign(s.begin(), s.end()); };
  EXPECT_TRUE(collect(*unnamed, StringID("w"), sink));
  ASSERT_FALSE(nodes.empty());
  EXPECT_EQ(nodes.front(), x);
}

TEST(IdeRename, FilterPullsInTheUnnamedRedefinitionAndChecksItsNamespace) {
  const TextBuildResult result =
      build_text("part def A { attribute x; } part def B :> A { attribute :>> x; attribute z; }");
  const Element* x = find(*result.document, "A::x");
  ASSERT_NE(x, nullptr);
  // The record of the redefinition's `x`.
  std::optional<ReferenceID> id;
  for (std::uint32_t i = 0; i < result.document->reference_count(); ++i) {
    const ReferenceRecord* record = result.document->reference_at(i);
    if (record->target == x || record->target == x->owning_membership()) {
      if (static_cast<const Element*>(record->scope)->type_id() == Types::Redefinition) id = ReferenceID{i};
    }
  }
  ASSERT_TRUE(id);
  std::vector<const BasicAstNode*> added;
  const auto add = [&](std::span<const BasicAstNode* const> s) { added.insert(added.end(), s.begin(), s.end()); };
  RenameContext context{result.document.get(), StringID("w"), *id, 0, add};
  const auto passed = filter_occurrence(*result.document, true, context);
  ASSERT_TRUE(passed);
  EXPECT_TRUE(*passed);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(static_cast<const Element*>(added[0])->type_id(), Types::AttributeUsage);

  context.new_name = StringID("z");
  added.clear();
  const auto clash = filter_occurrence(*result.document, true, context);
  ASSERT_FALSE(clash);
  EXPECT_EQ(clash.error(), "Name 'z' already exists in B");
  // A short-name rename passes over regular-name uses.
  context.new_name = StringID("w");
  const auto short_only = filter_occurrence(*result.document, false, context);
  ASSERT_TRUE(short_only);
  EXPECT_FALSE(*short_only);
}

TEST(IdeRename, ShortAndRegularNamesAreKeptApart) {
  const std::string text = "package P { part def <s> Long; part a : s; part b : Long; }";
  const TextBuildResult result = build_text(text);
  const auto name_kind_at = [&](std::string_view needle, std::size_t nth) {
    auto cursor = testing::cursor_at(*result.document, testing::position_in(text, needle, nth));
    EXPECT_TRUE(cursor);
    const tree_sitter::LanguageRef language = cursor->current_node().language();
    const auto occurrence =
        vorlan::ide::occurrence_at(*result.document, *cursor, *vorlan::ide::name_symbol(language));
    EXPECT_TRUE(occurrence) << needle;
    return occurrence ? is_regular_name(*result.document, language, *occurrence) : true;
  };
  EXPECT_FALSE(name_kind_at("s>", 0));  // the declared short name
  EXPECT_TRUE(name_kind_at("Long", 0));
  EXPECT_FALSE(name_kind_at("s;", 0));  // a short-name use
  EXPECT_TRUE(name_kind_at("Long;", 1));
}

}  // namespace
}  // namespace vorlan::sysml::ide
