// The subtree path walk and the precomputation of ids: every element's walk
// text, path and id equal what the element computes on its own, and no two
// elements of a tree share a path.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "naming_support.hpp"
#include "tests/support/small_stack.hpp"
#include "sysml.model/element_ids.hpp"
#include "sysml.model/path_walker.hpp"
#include "sysml.model/sexp.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::text_of;

// Every kind of step: named and unnamed members, a dependency with a body,
// a membership that lost its member, aliases with children, annotations
// owned by comments and by relationships, implied and explicit
// specialisations, a name registered twice, and an unnamed top-level
// package after a named one.
struct Fixture {
  Builder b;
  Package* p = nullptr;
  PartUsage* x = nullptr;
  PartUsage* u = nullptr;
  PartDefinition* c = nullptr;

  Fixture() {
    Namespace& root = b.document->root_namespace();
    p = &b.member<Package>(root, "P");
    x = &b.member<PartUsage>(*p, "x");
    (void)b.feature<PartUsage>(*x, "y");
    (void)b.feature<PartUsage>(*x);
    u = &b.member<PartUsage>(*p);
    auto& z = b.feature<PartUsage>(*u, "z");
    (void)b.feature<PartUsage>(z, "deep");

    auto& dependency = b.member<Dependency>(*p, "dep");
    (void)dependency.clients_mut().push_back(*x);
    (void)dependency.suppliers_mut().push_back(*u);
    (void)dependency.body().add(Types::Feature);
    dependency.body().add(Types::Feature).set_declared_name(StringID("inside"));  // no member: no name step
    (void)dependency.body().add_annotating_element(Types::Documentation);

    auto& lost = static_cast<Relationship&>(testing::membership_of(b.member<PartUsage>(*p, "lost")));
    lost.reset_related_element(true);

    auto& alias = b.alias(*p, *x, "ax");
    (void)alias.children().add(Types::Package);
    (void)alias.children().add(Types::Specialization);
    (void)alias.children().add_annotating_element(Types::Comment);

    auto& comment = b.member<Comment>(*p);
    (void)b.adapter(comment, OwnerList::About).emplace_relationship(testing::Args{*p, Types::Annotation});
    (void)static_cast<Membership&>(testing::membership_of(*x)).children().add_annotating_element(Types::Comment);

    c = &b.member<PartDefinition>(*p, "C");
    (void)b.specialize(*c, *c, Types::Subclassification, true);
    auto& explicit_one = b.specialize(*c, *c, Types::Subclassification);
    explicit_one.set_declared_name(StringID("named subclassification"));
    (void)b.feature<PartUsage>(*c, "f");
    (void)b.feature<PartUsage>(*c, "f");  // the second "f" is indexed by position

    auto& q = b.member<Package>(root);
    (void)b.member<PartUsage>(q, "in_unnamed");
    (void)b.member<Package>(root, "P2");
  }
};

struct Visited {
  const Element* element;
  std::string text;
  Path path;
  UUID id;
};

std::vector<Visited> walk_all(const Element& start, bool include_implicit = true) {
  std::vector<Visited> out;
  PathWalker walker;
  walker.walk(
      start,
      [&](const Element& element, const PathVisit& visit) {
        out.push_back({&element, std::string(visit.text), visit.path, visit.element_id()});
        EXPECT_EQ(visit.element_id(), visit.context->derive(visit.text));
        // The walk's answer agrees with the path.
        EXPECT_EQ(visit.names_only, std::ranges::all_of(visit.path.segments, [](const PathSegment& s) {
                    return std::holds_alternative<NameSegment>(s);
                  }));
        return true;
      },
      include_implicit);
  return out;
}

TEST(PathWalker, EveryElementAgreesWithItsOwnPathAndId) {
  Fixture f;
  const std::vector<Visited> visited = walk_all(f.b.document->root_namespace());
  ASSERT_GT(visited.size(), 40u);
  std::set<std::string> texts;
  for (const Visited& v : visited) {
    SCOPED_TRACE(text_of(*v.element) + " at " + v.text);
    EXPECT_EQ(v.text, testing::path_text(*v.element));
    EXPECT_EQ(v.path, v.element->path());
    EXPECT_EQ(v.id, make_element_id(*v.element));
    EXPECT_TRUE(texts.insert(v.text).second) << "shared path";
  }
  // The walk saw what the dump shows: every element of the tree.
  const std::string dump = sexp(f.b.document->root_namespace());
  EXPECT_EQ(static_cast<std::size_t>(std::count(dump.begin(), dump.end(), '(')), visited.size());
}

TEST(PathWalker, LazyAndPrecomputedIdsAreEqual) {
  Fixture lazy;
  Fixture eager;
  std::vector<const Element*> lazy_elements;
  PathWalker walker;
  walker.walk(lazy.b.document->root_namespace(), [&](const Element& element, const PathVisit&) {
    lazy_elements.push_back(&element);
    return true;
  });
  precompute_element_ids(*eager.b.document);
  std::vector<const Element*> eager_elements;
  walker.walk(eager.b.document->root_namespace(), [&](const Element& element, const PathVisit&) {
    eager_elements.push_back(&element);
    return true;
  });
  ASSERT_EQ(lazy_elements.size(), eager_elements.size());
  for (std::size_t i = 0; i < lazy_elements.size(); ++i) {
    EXPECT_FALSE(eager_elements[i]->stored_element_id().is_nil());
    EXPECT_EQ(lazy_elements[i]->element_id(), eager_elements[i]->stored_element_id()) << text_of(*lazy_elements[i]);
  }
  // A second run changes nothing.
  const UUID before = eager.x->stored_element_id();
  precompute_element_ids(*eager.b.document);
  EXPECT_EQ(eager.x->stored_element_id(), before);
}

TEST(PathWalker, TheRootThenTheTopLevelMembershipThenThePackage) {
  Fixture f;
  const std::vector<Visited> visited = walk_all(f.b.document->root_namespace());
  ASSERT_GE(visited.size(), 3u);
  EXPECT_EQ(visited[0].text, "");
  EXPECT_EQ(visited[1].text, "P/owningMembership");
  EXPECT_TRUE(visited[1].path.to_owning_membership);
  EXPECT_EQ(visited[2].text, "P");
  EXPECT_EQ(visited[2].id, f.p->element_id());
  std::map<std::string, const Element*> by_text;
  for (const Visited& v : visited) by_text[v.text] = v.element;
  EXPECT_EQ(by_text.at("P/2/1"), f.u);
  EXPECT_EQ(by_text.at("P/2/1/1/1"), &*std::find_if(visited.begin(), visited.end(), [](const Visited& v) {
              return v.element->name() && v.element->name()->view() == "z";
            })->element);
}

TEST(PathWalker, DeclinedSubtreesAndImpliedChildrenKeepTheOthersPaths) {
  Fixture f;
  const std::vector<Visited> all = walk_all(f.b.document->root_namespace());
  std::vector<Visited> partial;
  PathWalker walker;
  walker.walk(f.b.document->root_namespace(), [&](const Element& element, const PathVisit& visit) {
    partial.push_back({&element, std::string(visit.text), visit.path, {}});
    // Decline the named membership of x and the unnamed part u.
    return &element != f.x->parent_element() && &element != f.u;
  });
  std::map<const Element*, std::string> expected;
  for (const Visited& v : all) expected[v.element] = v.text;
  for (const Visited& v : partial) EXPECT_EQ(v.text, expected.at(v.element));
  EXPECT_LT(partial.size(), all.size());

  const std::vector<Visited> explicit_only = walk_all(f.b.document->root_namespace(), false);
  EXPECT_EQ(explicit_only.size(), all.size() - 1);  // the implied subclassification
  for (const Visited& v : explicit_only) EXPECT_EQ(v.text, expected.at(v.element));
}

TEST(PathWalker, AWalkFromInsideStartsAtThePathOfItsStart) {
  Fixture f;
  for (const Element* start : std::vector<const Element*>{f.u, f.x->parent_element(), f.c->parent_element()}) {
    const std::vector<Visited> visited = walk_all(*start);
    ASSERT_FALSE(visited.empty());
    EXPECT_EQ(visited.front().text, testing::path_text(*start));
    for (const Visited& v : visited) {
      EXPECT_EQ(v.text, testing::path_text(*v.element));
      EXPECT_EQ(v.id, make_element_id(*v.element));
    }
  }
}

TEST(PathWalker, ADocumentWithoutRootWalksItsDetachedTree) {
  auto document = testing::empty_document();
  auto& p = document->create_element<Package>();
  p.set_declared_name(StringID("P"));
  auto& x = document->create_element<PartUsage>();
  (void)p.children().emplace_relationship(testing::Args{x, Types::OwningMembership});
  const std::vector<Visited> visited = walk_all(p);
  ASSERT_EQ(visited.size(), 3u);
  EXPECT_EQ(visited[2].text, "P/1/1");
  for (const Visited& v : visited) EXPECT_EQ(v.id, make_element_id(*v.element));
  precompute_element_ids(*document);  // nothing to start from: nothing happens
  EXPECT_TRUE(x.stored_element_id().is_nil());
}

TEST(DeepModels, TwentyThousandLevelsPrecomputeOnASmallStack) {
  for (const bool named : {true, false}) {
    Builder b;
    Package& deepest = testing::package_chain(b, 20000, named);
    test_support::run_on_small_stack([&] { precompute_element_ids(*b.document); });
    EXPECT_FALSE(deepest.stored_element_id().is_nil());
    const UUID stored = deepest.stored_element_id();
    deepest.set_element_id(UUID{});
    EXPECT_EQ(deepest.element_id(), stored);
  }
}

}  // namespace
}  // namespace vorlan::sysml
