// Element ranges: one pool slot by slot (blocks of 4 or 16), the kinds of a
// set kind by kind, released and reused slots, the counts views and
// iterators hold, empty views; and documents made with the default options.

#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::empty_document;

template <typename Range>
std::vector<const Element*> elements_of(const Range& range) {
  std::vector<const Element*> out;
  for (const auto& element : range) out.push_back(&element);
  return out;
}

template <typename View>
std::vector<std::pair<Types, const Element*>> nodes_of(const View& view) {
  std::vector<std::pair<Types, const Element*>> out;
  for (const auto node : view) out.emplace_back(node.type_id(), node.get());
  return out;
}

TEST(PoolRange, StepsSlotBySlotInBlocksOfItsKind) {
  struct Case {
    Types kind;
    std::uint32_t block_items;
  };
  for (const Case c : {Case{Types::Dependency, 4}, Case{Types::Namespace, 4}, Case{Types::Comment, 16},
                       Case{Types::Feature, 16}}) {
    SCOPED_TRACE(type_name(c.kind));
    auto document = empty_document();
    std::vector<const Element*> made;
    for (std::uint32_t i = 0; i < 2 * c.block_items + 1; ++i) made.push_back(&document->create_element(c.kind));
    std::uint32_t i = 0;
    for (auto it = document->pool_range(c.kind).begin(); it != std::default_sentinel; ++it, ++i) {
      ASSERT_LT(i, made.size());
      EXPECT_EQ(&*it, made[i]);
      EXPECT_EQ(it.block_index(), i / c.block_items);
      EXPECT_EQ(it.item(), i % c.block_items);
      EXPECT_EQ(it.slot(), i);
    }
    EXPECT_EQ(i, made.size());
    EXPECT_EQ(document->pool_range(c.kind).stride(), kind_object_size(c.kind));
    EXPECT_EQ(elements_of(std::as_const(*document).pool_range_const(c.kind)), made);
  }
}

TEST(PoolRange, AbstractKindsAndValuesThatAreNoKindAreEmpty) {
  auto document = SysMLDocument::create();
  for (const Types kind : {Types::Element, Types::Relationship, Types::Expose, Types::ControlNode,
                           static_cast<Types>(kind_count), static_cast<Types>(255)}) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_TRUE(document->pool_range(kind).empty());
    EXPECT_EQ(document->pool_range(kind).begin(), document->pool_range(kind).begin());
    EXPECT_TRUE(document->pool_range(kind).begin() == std::default_sentinel);
  }
  EXPECT_TRUE(document->all_nodes(static_cast<Types>(200)).begin() == std::default_sentinel);
  EXPECT_TRUE(document->all_nodes(KindSet{Types::Element, Types::Relationship, Types::Expose}).begin() ==
              std::default_sentinel);
  // Concrete kinds without elements: nothing either.
  EXPECT_TRUE(document->all_nodes(KindSet{Types::Comment, Types::Feature}).begin() == std::default_sentinel);
}

TEST(PoolRange, ReleasedElementsAreSkippedAndAReusedSlotIsYieldedWhereItIs) {
  auto document = empty_document();
  std::vector<Element*> f;
  for (int i = 0; i < 5; ++i) f.push_back(&document->create_element(Types::Feature));
  document->release_tree(*f[3]);
  document->release_tree(*f[1]);
  EXPECT_EQ(elements_of(document->pool_range(Types::Feature)), (std::vector<const Element*>{f[0], f[2], f[4]}));
  EXPECT_EQ(nodes_of(document->all_nodes(Types::Feature)).size(), 3U);

  Element& reused = document->create_element(Types::Feature);  // takes slot 1
  EXPECT_EQ(&reused, f[1]);
  EXPECT_EQ(elements_of(document->pool_range(Types::Feature)),
            (std::vector<const Element*>{f[0], &reused, f[2], f[4]}));
}

TEST(AllNodes, GroupsTheKindsOfAClassByAscendingKindWhileAPoolRangeHoldsOneKind) {
  auto document = empty_document();
  Element& a = document->create_element(Types::Feature);
  Element& t1 = document->create_element(Types::Type);
  Element& c = document->create_element(Types::Classifier);
  Element& b = document->create_element(Types::Feature);
  Element& t2 = document->create_element(Types::Type);
  Element& p = document->create_element(Types::PartUsage);
  (void)document->create_element(Types::Namespace);
  (void)document->create_element(Types::Membership);

  const std::vector<std::pair<Types, const Element*>> expected{
      {Types::Type, &t1},       {Types::Type, &t2},     {Types::Feature, &a},
      {Types::Feature, &b},     {Types::Classifier, &c}, {Types::PartUsage, &p}};
  EXPECT_EQ(nodes_of(document->all_nodes(Types::Type)), expected);
  EXPECT_EQ(nodes_of(std::as_const(*document).all_nodes(Types::Type)), expected);
  EXPECT_EQ(elements_of(document->pool_range(Types::Type)), (std::vector<const Element*>{&t1, &t2}));
  // A set is walked the same way.
  EXPECT_EQ(nodes_of(document->all_nodes(KindSet{Types::PartUsage, Types::Type})),
            (std::vector<std::pair<Types, const Element*>>{{Types::Type, &t1}, {Types::Type, &t2},
                                                           {Types::PartUsage, &p}}));
}

TEST(AllNodes, ViewsAndIteratorsHoldTheirOwnCounts) {
  auto document = SysMLDocument::create();
  Element& first = document->create_element(Types::Feature);
  Element& second = document->create_element(Types::Feature);
  const auto base = document->use_count();
  {
    AllNodesView view = document->all_nodes(Types::Feature);
    EXPECT_EQ(view.document(), document.get());
    EXPECT_EQ(document->use_count(), base + 1);
    auto it = view.begin();
    EXPECT_EQ(document->use_count(), base + 2);
    auto old = it++;
    EXPECT_EQ(document->use_count(), base + 3);
    EXPECT_EQ((*old).get(), &first);
    EXPECT_EQ((*it).get(), &second);
    ++it;
    EXPECT_TRUE(it == std::default_sentinel);
    EXPECT_EQ(it.current_kind(), AllNodesIterator::end_kind);
  }
  EXPECT_EQ(document->use_count(), base);
}

TEST(AllNodes, AViewWithoutDocumentIsEmpty) {
  AllNodesView none;
  EXPECT_TRUE(none.begin() == none.end());
  EXPECT_EQ(none.document(), nullptr);

  auto document = SysMLDocument::create();
  AllNodesView view = document->all_nodes(Types::Element);
  AllNodesView moved = std::move(view);
  EXPECT_TRUE(view.begin() == view.end());  // NOLINT(bugprone-use-after-move): moved from on purpose
  // A new document holds its root alone.
  const auto nodes = nodes_of(moved);
  ASSERT_EQ(nodes.size(), 1U);
  EXPECT_EQ(nodes.front(), (std::pair<Types, const Element*>{Types::Namespace, document->root_if_any()}));
}

TEST(DocumentCreation, DefaultOptionsGiveAFreshPlaintextProjectDocumentWithItsRootAlone) {
  auto one = SysMLDocument::create();
  auto two = SysMLDocument::create();
  EXPECT_NE(one->document_id(), two->document_id());
  for (const auto* document : {one.get(), two.get()}) {
    EXPECT_EQ(document->language().view(), "plaintext");
    EXPECT_TRUE(document->url().empty());
    EXPECT_EQ(document->document_tier(), DocumentTier::Project);
    EXPECT_EQ(document->reference_tracking(), ReferenceTracking::Off);
    EXPECT_FALSE(document->owning_library().has_value());
    EXPECT_EQ(document->use_count(), 1);
    const auto nodes = nodes_of(document->all_nodes(Types::Element));
    ASSERT_EQ(nodes.size(), 1U);
    EXPECT_EQ(nodes.front().second, document->root_if_any());
  }
}

TEST(DocumentCreation, TheTwoOptionFormsCopyOrConsume) {
  DocumentOptions options = testing::test_options("kept.sysml");
  auto copied = SysMLDocument::create(options);
  EXPECT_EQ(options.url.buffer(), "memory://kept.sysml");  // still usable
  EXPECT_EQ(copied->url().buffer(), "memory://kept.sysml");
  EXPECT_EQ(copied->language(), options.language);

  DocumentOptions consumed = testing::test_options("consumed.sysml");
  const std::uint32_t name_refs = testing::name_refs(consumed.language);
  auto made = SysMLDocument::create(std::move(consumed));
  EXPECT_EQ(made->url().buffer(), "memory://consumed.sysml");
  // The document holds the language; the consumed options no longer do.
  EXPECT_EQ(testing::name_refs(made->language()), name_refs);
  EXPECT_NE(made->root_if_any(), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml
