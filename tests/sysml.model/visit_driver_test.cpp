// The visit driver: inherited features with redefined ones hidden, sibling
// scopes, visibility of inherited and imported members, stops, the visitor
// state a walk leaves behind, and the reference cache.

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;
using testing::names_of;

TEST(VisitDriver, RedefinedFeaturesAreHidden) {
  Builder b;
  auto& base = b.named<Classifier>("B");
  auto& f = b.feature<Feature>(base, "f");
  auto& a = b.named<Classifier>("A");
  b.specialize(a, base);
  auto& g = b.feature<Feature>(a, "g");
  b.specialize(g, f, Types::Redefinition);
  EXPECT_EQ(names_of(collect(a.features())), (Names{"g"}));
  EXPECT_EQ(names_of(collect(base.features())), (Names{"f"}));
  EXPECT_EQ(names_of(collect(a.inherited_features())), (Names{}));
}

TEST(VisitDriver, SiblingScopesAreDroppedTheOwnScopeStays) {
  Builder b;
  auto& left = b.named<Classifier>("L");
  auto& right = b.named<Classifier>("R");
  auto& s_in_right = b.feature<Feature>(right, "s");
  auto& x = b.feature<Feature>(left, "x");
  b.specialize(x, s_in_right, Types::Redefinition);
  auto& root = b.named<Classifier>("Root");
  b.specialize(root, left);
  b.specialize(root, right);
  // What L's x redefines is hidden only within L's branch.
  EXPECT_EQ(names_of(collect(root.features())), (Names{"x", "s"}));
  // A feature of the element itself hides what it redefines everywhere.
  auto& own = b.feature<Feature>(root, "own");
  b.specialize(own, s_in_right, Types::Redefinition);
  EXPECT_EQ(names_of(collect(root.features())), (Names{"own", "x"}));
}

TEST(VisitDriver, PrivateMembersAreNotInheritedProtectedOnesAre) {
  Builder b;
  auto& base = b.named<Classifier>("B");
  auto& priv = b.feature<Feature>(base, "priv");
  auto& prot = b.feature<Feature>(base, "prot");
  (void)static_cast<Relationship*>(priv.parent_element())->set_visibility(VisibilityKind::Private);
  (void)static_cast<Relationship*>(prot.parent_element())->set_visibility(VisibilityKind::Protected);
  auto& a = b.named<Classifier>("A");
  b.specialize(a, base);
  EXPECT_EQ(names_of(collect(a.features())), (Names{"prot"}));
  EXPECT_EQ(names_of(collect(base.features())), (Names{"priv", "prot"}));
}

TEST(VisitDriver, AStopOnTheFirstElementEndsTheWalk) {
  Builder b;
  auto& base = b.named<Classifier>("B");
  (void)b.feature<Feature>(base, "inherited");
  auto& a = b.named<Classifier>("A");
  b.specialize(a, base);
  (void)b.feature<Feature>(a, "own");
  std::size_t calls = 0;
  for_each(a.features(), [&](const FeatureMembership&, const Feature&) {
    ++calls;
    return VisitAction::Stop;
  });
  EXPECT_EQ(calls, 1u);
  EXPECT_EQ(first(a.features())->name()->view(), "own");
}

TEST(VisitDriver, TraversalSixVisitsNothing) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  (void)b.feature<Feature>(a, "f");
  EXPECT_EQ(count(Visitable<const Relationship, const Element>{&a, 6}), 0u);
  EXPECT_EQ(count(Visitable<const Relationship, const Element>{&a, 3}), 1u);
}

template <typename F>
class Calling final : public ChildrenVisitor {
 public:
  explicit Calling(F f) : f_(std::move(f)) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (Element* n : nodes) f_(*n);
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  F f_;
};

TEST(VisitDriver, AWalkRestoresTheVisitorsState) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& lib = b.member<Package>(root, "Lib");
  (void)b.member<Classifier>(lib, "pub");
  auto& base = b.member<Classifier>(root, "Base");
  auto& a = b.member<Classifier>(root, "A");
  b.specialize(a, base);
  b.import(a, lib);
  std::size_t seen = 0;
  Calling visitor([&](Element&) { ++seen; });
  visitor.min_visibility = 0;
  // Inherited and imported parts change the minimum visibility on the way;
  // the walk puts it back so the visitor can walk again.
  visit_related(a, visit_mode::make(0, 1, 1), visitor);
  EXPECT_EQ(visitor.min_visibility, 0);
  EXPECT_EQ(visitor.cache, nullptr);
  const std::size_t first_walk = seen;
  seen = 0;
  visit_related(a, visit_mode::make(0, 1, 1), visitor);
  EXPECT_EQ(seen, first_walk);
}

// A visitor walked through an inherited walk is a fresh visitor again: its
// second walk keeps private and protected own members.
TEST(VisitDriver, OneVisitorTwoWalksSeesWhatTwoFreshVisitorsSee) {
  Builder b;
  auto& base = b.named<Classifier>("B");
  (void)b.feature<Feature>(base, "inherited");
  auto& a = b.named<Classifier>("A");
  b.specialize(a, base);
  for (const auto [name, visibility] : {std::pair{"priv", VisibilityKind::Private},
                                        std::pair{"prot", VisibilityKind::Protected},
                                        std::pair{"pub", VisibilityKind::Public}}) {
    auto& f = b.feature<Feature>(a, name);
    (void)static_cast<Relationship*>(f.parent_element())->set_visibility(visibility);
  }
  auto walk = [&](ChildrenVisitor& visitor, std::uint32_t mode) { visit_related(a, mode, visitor); };
  std::vector<Element*> reused_seen;
  std::vector<Element*> fresh_seen;
  Calling reused([&](Element& e) { reused_seen.push_back(&e); });
  Calling fresh_first([&](Element& e) { fresh_seen.push_back(&e); });
  Calling fresh_second([&](Element& e) { fresh_seen.push_back(&e); });
  walk(reused, 0x103);
  walk(reused, 0x3);
  walk(fresh_first, 0x103);
  walk(fresh_second, 0x3);
  EXPECT_EQ(reused_seen, fresh_seen);
  EXPECT_EQ(reused.min_visibility, 0);
}

TEST(VisitDriver, ImpliedHeritageOfImportedMembersIsSkippedWithItsSubtree) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& lib = b.member<Package>(root, "Lib");
  auto& implied_base = b.member<Classifier>(root, "ImpliedBase");
  (void)b.feature<Feature>(implied_base, "from_implied");
  auto& t = b.member<Classifier>(lib, "T");
  b.specialize(t, implied_base, Types::Specialization, true);
  // Walked for the element itself, implied heritage included.
  EXPECT_EQ(names_of(collect(t.features())), (Names{"from_implied"}));
  // Reached through a recursive import, its implied supertypes are not.
  auto& user = b.member<Package>(root, "User");
  b.import(user, lib, std::nullopt, true);
  std::vector<std::string> seen;
  for_each(Visitable<const Membership, const Element>{&user, visit_mode::make(3, 1, 2)},
           [&](const Membership&, const Element& e) { seen.push_back(std::string(e.name()->view())); });
  EXPECT_EQ(seen, (Names{"T"}));
}

TEST(VisitDriver, ExposesOfAViewYieldOnlyWhatTheyReach) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& exposed = b.member<Package>(root, "Exposed");
  (void)b.member<Classifier>(exposed, "a");
  (void)b.member<Classifier>(exposed, "b");
  auto& imported = b.member<Package>(root, "Imported");
  (void)b.member<Classifier>(imported, "c");
  auto& view = b.member<ViewUsage>(root, "v");
  (void)b.member<Classifier>(view, "own");
  EXPECT_TRUE(collect(view.exposed_elements()).empty());
  b.import(view, exposed, std::nullopt, false, false, Types::NamespaceExpose);
  b.import(view, imported, VisibilityKind::Public);
  EXPECT_EQ(names_of(collect(view.exposed_elements())), (Names{"a", "b"}));
  EXPECT_EQ(names_of(collect(view.exposed_elements_mut())), (Names{"a", "b"}));
  EXPECT_EQ(names_of(collect(Visitable<const Membership, const Element>{&view, 0x20000})), (Names{"a", "b", "c"}));
}

TEST(RefCache, ScopesUndoTheirInsertions) {
  Builder b;
  auto& e1 = b.named<Classifier>("1");
  auto& e2 = b.named<Classifier>("2");
  auto& e3 = b.named<Classifier>("3");
  RefCache cache = RefCache::borrow();
  EXPECT_TRUE(cache.insert(&e1));
  EXPECT_FALSE(cache.insert(&e1));
  EXPECT_FALSE(cache.insert(nullptr));
  cache.set_depth(3);
  EXPECT_EQ(cache.depth(), 3u);
  EXPECT_TRUE(cache.insert(&e2));
  cache.set_depth(1);
  EXPECT_FALSE(cache.contains(&e2));
  EXPECT_TRUE(cache.contains(&e1));  // inserted at depth 0
  cache.pop_scope();
  cache.pop_scope();  // at depth 0: nothing
  EXPECT_EQ(cache.depth(), 0u);
  {
    RefCache copy(cache);
    EXPECT_TRUE(copy.contains(&e1));
    EXPECT_TRUE(copy.insert(&e3));
    EXPECT_TRUE(cache.contains(&e3));
  }
  EXPECT_FALSE(cache.contains(&e3));
  RefCache clone = cache.clone();
  EXPECT_TRUE(clone.contains(&e1));
  RefCache none;
  EXPECT_FALSE(none.insert(&e1));
  EXPECT_EQ(none.depth(), 0u);
}

TEST(RefCache, AHiddenFeatureStillHidesWhatItRedefines) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto& g = b.named<Feature>("g");
  b.specialize(g, f, Types::Redefinition);
  RefCache cache = RefCache::borrow();
  cache.insert(&g);
  EXPECT_FALSE(member_feature_resolved(g, cache));
  EXPECT_TRUE(cache.contains(&f));
}

}  // namespace
}  // namespace vorlan::sysml
