// The index of exported names: lists in (tier, URL, id) order, exact document
// counts through insertion, erasure, copies and clearing, and the release
// of a document's model taking its symbols out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast_support.hpp"
#include "basic_parser/ast/static_index.hpp"

namespace vorlan {
namespace {

using ast_test::make_document;
using ast_test::TestDocument;
using ast_test::TestNode;

// The nodes of a name's list, in order.
std::vector<const BasicAstNode*> nodes_of(const BasicStaticIndex& index, const StringID& name) {
  std::vector<const BasicAstNode*> nodes;
  index.visit(name, [&](const BasicIndexedSymbol& s) { nodes.push_back(s.node.get()); });
  return nodes;
}

class StaticIndexTest : public ::testing::Test {
 protected:
  Ref<TestDocument> a = make_document("memory://a.sysml");
  Ref<TestDocument> b = make_document("memory://b.sysml");
  TestNode& a1 = a->add_node();
  TestNode& a2 = a->add_node();
  TestNode& b1 = b->add_node();
  StringID x{"IndexedX"};
  StringID y{"IndexedY"};
  BasicStaticIndex index;
};

TEST_F(StaticIndexTest, InsertingTheSamePairTwiceAddsOneSymbolAndOneCount) {
  const auto before = a->use_count();
  const auto first = index.insert(x, NodeRef<BasicAstNode>(a1));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->node.get(), &a1);
  EXPECT_EQ(first->document, a->document_id());
  EXPECT_EQ(first->library, std::nullopt);
  EXPECT_FALSE(index.insert(x, NodeRef<BasicAstNode>(a1)));
  EXPECT_EQ(a->use_count(), before + 1);
  EXPECT_EQ(index.size(), 1u);
}

TEST_F(StaticIndexTest, TwoDocumentsUnderOneNameAreOrderedByUrlNotByInsertion) {
  a->set_owning_library(LibraryID{4});
  (void)index.insert(x, NodeRef<BasicAstNode>(b1));
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  (void)index.insert(y, NodeRef<BasicAstNode>(a2));
  EXPECT_EQ(nodes_of(index, x), (std::vector<const BasicAstNode*>{&a1, &b1}));
  EXPECT_EQ(index.size(), 2u);
  EXPECT_EQ(index.first(x)->library, LibraryID{4});
  EXPECT_FALSE(index.first(StringID("IndexedNone")));
}

TEST_F(StaticIndexTest, ErasingTheFirstSymbolThenTheLastRemovesTheName) {
  const auto before_a = a->use_count();
  const auto before_b = b->use_count();
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  (void)index.insert(x, NodeRef<BasicAstNode>(b1));
  EXPECT_TRUE(index.erase(x, a1));
  EXPECT_EQ(nodes_of(index, x), (std::vector<const BasicAstNode*>{&b1}));
  EXPECT_EQ(a->use_count(), before_a);
  EXPECT_FALSE(index.erase(x, a1));
  EXPECT_FALSE(index.erase(y, b1));
  const BasicIndexedSymbol wrong{NodeRef<BasicAstNode>(b1), DocumentID{b->document_id().value + 1}, std::nullopt};
  EXPECT_FALSE(index.erase(x, wrong));  // all three fields compared
  EXPECT_TRUE(index.erase(x, BasicIndexedSymbol::of(NodeRef<BasicAstNode>(b1))));
  EXPECT_EQ(index.size(), 0u);
  EXPECT_TRUE(index.empty());
  EXPECT_EQ(b->use_count(), before_b);
  EXPECT_EQ(index.symbol_count(*b), 0u);
}

TEST_F(StaticIndexTest, DocumentFormsCountOnlyThatDocumentsSymbols) {
  a->add_exported(x, a1);
  a->add_exported(y, a2);
  b->add_exported(x, b1);
  const auto before_a = a->use_count();
  EXPECT_EQ(index.insert(*a), 2u);
  EXPECT_EQ(index.insert(*b), 1u);
  EXPECT_EQ(index.insert(*a), 0u);  // all there already
  EXPECT_EQ(a->use_count(), before_a + 2);
  EXPECT_EQ(index.symbol_count(*a), 2u);
  EXPECT_EQ(index.erase(*a), 2u);
  EXPECT_EQ(a->use_count(), before_a);
  EXPECT_EQ(nodes_of(index, x), (std::vector<const BasicAstNode*>{&b1}));
  EXPECT_EQ(index.erase(*a), 0u);
}

TEST_F(StaticIndexTest, ErasingADocumentDoesNotDependOnItsExportTable) {
  a->add_exported(x, a1);
  (void)index.insert(*a);
  (void)index.insert(y, NodeRef<BasicAstNode>(a2));  // never exported
  a->exports().clear();                             // a re-collected, smaller table
  const auto before = a->use_count();
  EXPECT_EQ(index.erase(*a), 2u);
  EXPECT_TRUE(index.empty());
  EXPECT_EQ(a->use_count(), before - 2);
}

TEST_F(StaticIndexTest, ACopyIsIndependentAndCountsForItself) {
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  const auto before = a->use_count();
  {
    BasicStaticIndex copy(index);
    EXPECT_EQ(a->use_count(), before + 1);
    (void)index.insert(y, NodeRef<BasicAstNode>(a2));
    EXPECT_TRUE(nodes_of(copy, y).empty());
    EXPECT_TRUE(copy.erase(x, a1));
    EXPECT_EQ(nodes_of(index, x).size(), 1u);
    (void)copy.insert(x, NodeRef<BasicAstNode>(b1));
    EXPECT_EQ(copy.erase(*b), 1u);  // the copy keeps its own document record
    copy = index;
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.symbol_count(*a), 2u);
    EXPECT_EQ(a->use_count(), before + 1 + 2);
  }
  EXPECT_EQ(a->use_count(), before + 1);
}

TEST_F(StaticIndexTest, ClearDropsEveryCount) {
  const auto before_a = a->use_count();
  const auto before_b = b->use_count();
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  (void)index.insert(x, NodeRef<BasicAstNode>(b1));
  (void)index.insert(y, NodeRef<BasicAstNode>(a2));
  index.clear();
  EXPECT_TRUE(index.empty());
  EXPECT_EQ(a->use_count(), before_a);
  EXPECT_EQ(b->use_count(), before_b);
  EXPECT_EQ(index.symbol_count(*a), 0u);
}

TEST_F(StaticIndexTest, TheIndexKeepsADocumentAliveUntilItsLastSymbolGoes) {
  Ref<TestDocument> c = make_document("memory://c.sysml");
  TestNode& c1 = c->add_node();
  (void)index.insert(x, NodeRef<BasicAstNode>(c1));
  const TestDocument* raw = c.get();
  c = Ref<TestDocument>();  // the index holds the only count
  EXPECT_EQ(raw->use_count(), 1);
  EXPECT_TRUE(index.erase(x, c1));  // the document goes here, after the lock
  EXPECT_TRUE(index.empty());
}

TEST_F(StaticIndexTest, AModelReleaseTakesOutEverySymbolOfItsDocument) {
  a->add_exported(x, a1);
  (void)index.insert(*a);
  (void)index.insert(y, NodeRef<BasicAstNode>(a2));
  (void)index.insert(x, NodeRef<BasicAstNode>(b1));
  BasicStaticIndex copy(index);
  const auto before = a->use_count();
  a->release_model();
  EXPECT_EQ(a->model_releases, 1);
  EXPECT_EQ(nodes_of(index, x), (std::vector<const BasicAstNode*>{&b1}));
  EXPECT_TRUE(nodes_of(index, y).empty());
  EXPECT_EQ(nodes_of(copy, x), (std::vector<const BasicAstNode*>{&b1}));
  EXPECT_EQ(a->use_count(), before - 4);
}

TEST_F(StaticIndexTest, VisitsInListOrderAndStopEarly) {
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  (void)index.insert(x, NodeRef<BasicAstNode>(b1));
  (void)index.insert(y, NodeRef<BasicAstNode>(a2));
  int seen = 0;
  EXPECT_FALSE(index.visit_while(x, [&](const BasicIndexedSymbol&) { return ++seen < 1; }));
  EXPECT_EQ(seen, 1);
  EXPECT_TRUE(index.visit_while(StringID("IndexedNone"), [](const BasicIndexedSymbol&) { return false; }));
  const std::vector<StringID> names{y, StringID("IndexedNone"), x};
  std::vector<std::string> pairs;
  index.visit(names.begin(), names.end(), [&](const StringID& name, const BasicIndexedSymbol& s) {
    pairs.push_back(std::string(name.view()) + (s.node.get() == &b1 ? ":b1" : ":a"));
  });
  EXPECT_EQ(pairs, (std::vector<std::string>{"IndexedY:a", "IndexedX:a", "IndexedX:b1"}));
  pairs.clear();
  EXPECT_FALSE(index.visit_while(names.begin(), names.end(), [&](const StringID& name, const BasicIndexedSymbol&) {
    pairs.emplace_back(name.view());
    return name != x;
  }));
  EXPECT_EQ(pairs, (std::vector<std::string>{"IndexedY", "IndexedX"}));
}

TEST_F(StaticIndexTest, AVisitorThatReentersTheIndexDies) {
  (void)index.insert(x, NodeRef<BasicAstNode>(a1));
  EXPECT_DEATH(index.visit(x, [&](const BasicIndexedSymbol&) { (void)index.size(); }), "reentrancy not allowed");
  EXPECT_DEATH(index.visit(x, [&](const BasicIndexedSymbol& s) { (void)index.erase(x, *s.node); }),
               "reentrancy not allowed");
}

}  // namespace
}  // namespace vorlan
