// The scope query on linked models: search order, cycles, and the states
// map across seeding and re-seeding.
#include <gtest/gtest.h>

#include "sema/scope_query.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/types/membership.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;

Ref<SysMLDocument> linked(std::string_view text) {
  TextBuildOptions options{false, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
  TextBuildResult result = build_document_from_text(text, options);
  EXPECT_TRUE(testing::linked_ok(result)) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  return result.document;
}

const Element* member_of(const Membership* membership) {
  return membership != nullptr ? membership->member_element() : nullptr;
}

TEST(ScopeQuery, OwnBeforeInheritedAndCyclesEnd) {
  Ref<SysMLDocument> document =
      linked("part def A :> B { part v; } part def B :> A { part v; part w; } package P { import Q::*; } "
             "package Q { import P::*; }");
  ScopeQuery query;
  query.seed(StringID("v"), *find(*document, "A"), {});
  EXPECT_EQ(member_of(query.run()), find(*document, "A::v"));
  query.seed(StringID("w"), *find(*document, "A"), {});
  EXPECT_EQ(member_of(query.run()), find(*document, "B::w"));
  query.seed(StringID("nothing"), *find(*document, "A"), {});
  EXPECT_EQ(query.run(), nullptr);
  query.seed(StringID("nothing"), *find(*document, "P"), {});
  EXPECT_EQ(query.run(), nullptr);
  EXPECT_TRUE(query.empty());
  EXPECT_EQ(query.run(), nullptr);  // an empty stack answers at once
}

TEST(ScopeQuery, SeedingEmptiesTheStatesReseedingKeepsThem) {
  Ref<SysMLDocument> document = linked("package P { part def T; } package R { part def U; }");
  ScopeQuery query;
  query.seed(StringID("missing"), *find(*document, "P"), {});
  EXPECT_EQ(query.run(), nullptr);
  EXPECT_EQ(query.states_size(), 1U);
  query.reseed(*find(*document, "R"), {});
  EXPECT_EQ(query.run(), nullptr);
  EXPECT_EQ(query.states_size(), 2U);
  query.seed(StringID("missing"), *find(*document, "R"), {});
  EXPECT_EQ(query.states_size(), 0U);
}

TEST(ScopeQuery, SkippingOwnMembersFindsTheGeneralsMember) {
  Ref<SysMLDocument> document =
      linked("part def B { attribute a; } part def C :> B { attribute b redefines a; }");
  ScopeQuery query;
  query.seed(StringID("a"), *find(*document, "C"), {});
  EXPECT_EQ(query.run(), nullptr);  // hidden by the redefinition
  query.seed(StringID("a"), *find(*document, "C"), {VisibilityKind::Private, true, true});
  EXPECT_EQ(member_of(query.run()), find(*document, "B::a"));
}

TEST(ScopeQuery, ReachingRedefinedMembersHidesNothing) {
  Ref<SysMLDocument> document = linked(
      "part def B { attribute a; } part def C :> B { attribute b redefines a; } part def D :> C;");
  ScopeQuery query;
  query.seed(StringID("a"), *find(*document, "D"), {});
  EXPECT_EQ(query.run(), nullptr);  // C's redefinition hides it from D too
  query.seed(StringID("a"), *find(*document, "D"), {VisibilityKind::Protected, true, false, true});
  EXPECT_EQ(member_of(query.run()), find(*document, "B::a"));
}

TEST(ScopeQuery, PublicOnlyAndImportAll) {
  Ref<SysMLDocument> document =
      linked("package P { private part def H; protected part def Q; } package R { import all P::*; } "
             "package S { import P::*; }");
  ScopeQuery query;
  query.seed(StringID("H"), *find(*document, "P"), {VisibilityKind::Public, true, false});
  EXPECT_EQ(query.run(), nullptr);
  query.seed(StringID("H"), *find(*document, "R"), {});
  EXPECT_EQ(member_of(query.run()), find(*document, "P::H"));
  query.seed(StringID("H"), *find(*document, "S"), {});
  EXPECT_EQ(query.run(), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml
