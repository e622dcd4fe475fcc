// Replies of the reference tracking that arrive after a relationship end was
// pointed elsewhere. Document S holds a relationship whose end points at a
// node of document T (back-link requested, not confirmed yet); before T
// answers, the end is reset and pointed at another node. T's confirmation is
// then stale: the entry it announces belongs to nobody and must go, with the
// counts it holds (T's dependents entry for S, the entry's count on S).
// One case per relationship family.

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {
namespace {

using testing::Model;

/// Makes a relationship of the family in `s` and points it at `first`;
/// `repoint` later drops that reference and points it at `second`.
struct Family {
  const char* what;
  Types first_kind;
  std::function<Relationship&(Model& s, Element& first)> link;
  std::function<void(Relationship& relationship, Element& second)> repoint;
};

// A relationship of `kind` without owner, pointed at `first`.
std::function<Relationship&(Model&, Element&)> standalone(Types kind) {
  return [kind](Model& s, Element& first) -> Relationship& {
    auto& relationship = static_cast<Relationship&>(s.make(kind));
    relationship.set_related_element(NodeRef<Element>(first), RelatedElementOptions::referencing());
    return relationship;
  };
}

void reset_and_set(Relationship& relationship, Element& second) {
  relationship.reset_related_element(false);
  relationship.set_related_element(NodeRef<Element>(second), RelatedElementOptions::referencing());
}

const std::array<Family, 7> families{{
    {"type relationship", Types::Classifier, standalone(Types::FeatureTyping), reset_and_set},
    {"declaration relationship", Types::Classifier, standalone(Types::Unioning), reset_and_set},
    {"membership", Types::Feature, standalone(Types::Membership), reset_and_set},
    {"membership import", Types::OwningMembership, standalone(Types::MembershipImport), reset_and_set},
    {"namespace import", Types::Package, standalone(Types::NamespaceImport), reset_and_set},
    {"annotation", Types::Package,
     [](Model& s, Element& first) -> Relationship& {
       // In its comment's list: a cleared reference repoints the row too.
       Element& comment = s.make(Types::Comment);
       const auto row = s.adapter(comment, OwnerList::About)
                            .emplace_relationship(detail::RelatedElements::EmplaceArgs{first, Types::Annotation});
       return static_cast<Relationship&>(*row.relationship);
     },
     reset_and_set},
    {"dependency", Types::Package,
     [](Model& s, Element& first) -> Relationship& {
       auto& dependency = s.make<Dependency>();
       dependency.suppliers_mut().push_back(first);
       return dependency;
     },
     [](Relationship& relationship, Element& second) {
       auto suppliers = static_cast<Dependency&>(relationship).suppliers_mut();
       suppliers.clear();
       suppliers.push_back(second);
     }},
}};

Element* only_target(const Relationship& relationship) {
  const auto targets = relationship.targets();
  return targets.size() == 1 ? const_cast<Element*>(targets[0]) : nullptr;
}

std::size_t entries(const Element& element) {
  std::size_t n = 0;
  for ([[maybe_unused]] const BackLinkEntry& entry : element.back_links()) ++n;
  return n;
}

// Document T with a node `first`, and document S with the family's
// relationship pointed at it, not confirmed yet.
struct Pending {
  explicit Pending(const Family& family)
      : t(SysMLDocument::create(testing::tracked_options("target.sysml"))),
        s("source.sysml"),
        first(t->create_element(family.first_kind)),
        relationship(family.link(s, first)) {}

  Ref<SysMLDocument> t;
  Model s;
  Element& first;
  Relationship& relationship;
};

// T answers, then S, then T once more: every message has been applied.
void settle(SysMLDocument& t, SysMLDocument& s) {
  t.process_messages();
  s.process_messages();
  t.process_messages();
  EXPECT_FALSE(t.has_messages());
  EXPECT_FALSE(s.has_messages());
}

TEST(StaleLinks, AConfirmationForAnEndPointedIntoItsOwnDocumentIsRejected) {
  for (const Family& family : families) {
    SCOPED_TRACE(family.what);
    Pending p(family);
    auto& [t, s, first, relationship] = p;
    Element& second = s.make(family.first_kind);
    family.repoint(relationship, second);  // before T has confirmed
    settle(*t, *s.document);
    EXPECT_EQ(only_target(relationship), &second);
    EXPECT_EQ(entries(first), 0U);
    EXPECT_FALSE(t->is_referenced_by(s.document.get()));
    EXPECT_EQ(s.document->use_count(), 1U);  // nothing in T keeps S alive
    EXPECT_EQ(t->use_count(), 1U);
  }
}

TEST(StaleLinks, AConfirmationForAnEndPointedAtAnotherNodeOfTheSameDocumentIsRejected) {
  for (const Family& family : families) {
    SCOPED_TRACE(family.what);
    Pending p(family);
    auto& [t, s, first, relationship] = p;
    Element& second = t->create_element(family.first_kind);
    family.repoint(relationship, second);
    settle(*t, *s.document);
    EXPECT_EQ(only_target(relationship), &second);
    EXPECT_EQ(entries(first), 0U);
    EXPECT_EQ(entries(second), 1U);
    EXPECT_TRUE(t->is_referenced_by(s.document.get()));
    EXPECT_EQ(t->dependents().at(s.document.get()), 1U);
    EXPECT_EQ(s.document->use_count(), 2U);  // the one live entry
    EXPECT_EQ(t->use_count(), 2U);           // the one live link
    // The live link and its entry hold the two documents in a cycle, which
    // the collector breaks this way.
    t->release_all_links();
    s.document->process_messages();
    EXPECT_EQ(s.document->use_count(), 1U);
    EXPECT_EQ(t->use_count(), 1U);
  }
}

TEST(StaleLinks, RepointingAtTheSameNodeKeepsOneEntry) {
  for (const Family& family : families) {
    SCOPED_TRACE(family.what);
    Pending p(family);
    auto& [t, s, first, relationship] = p;
    family.repoint(relationship, first);  // two requests in flight for one end
    settle(*t, *s.document);
    EXPECT_EQ(only_target(relationship), &first);
    EXPECT_EQ(entries(first), 1U);
    EXPECT_EQ(t->dependents().at(s.document.get()), 1U);
    EXPECT_EQ(s.document->use_count(), 2U);
    // The end holds the live entry: releasing the target reaches it.
    t->release_tree(first);
    s.document->process_messages();
    EXPECT_NE(only_target(relationship), &first);
    EXPECT_FALSE(t->is_referenced_by(s.document.get()));
    EXPECT_EQ(s.document->use_count(), 1U);
  }
}

TEST(StaleLinks, AConfirmationForAReleasedRelationshipIsRejected) {
  for (const Family& family : families) {
    SCOPED_TRACE(family.what);
    Pending p(family);
    auto& [t, s, first, relationship] = p;
    s.release(relationship);  // its slot stays, released
    settle(*t, *s.document);
    EXPECT_EQ(entries(first), 0U);
    EXPECT_FALSE(t->is_referenced_by(s.document.get()));
    EXPECT_EQ(s.document->use_count(), 1U);
  }
}

TEST(StaleLinks, EachDependencyRowTakesItsOwnConfirmation) {
  auto t = SysMLDocument::create(testing::tracked_options("target.sysml"));
  Model s("source.sysml");
  Element& supplier = t->create_element(Types::Package);
  auto& dependency = s.make<Dependency>();
  auto suppliers = dependency.suppliers_mut();
  suppliers.push_back(supplier);
  suppliers.push_back(supplier);  // the same element twice: two requests
  settle(*t, *s.document);
  EXPECT_EQ(entries(supplier), 2U);
  for (const Element* end : dependency.targets()) EXPECT_EQ(end, &supplier);
  // Both rows were confirmed, so releasing the supplier reaches both.
  t->release_tree(supplier);
  s.document->process_messages();
  EXPECT_TRUE(dependency.targets().empty());
  EXPECT_FALSE(t->is_referenced_by(s.document.get()));
  EXPECT_EQ(s.document->use_count(), 1U);
  EXPECT_EQ(t->use_count(), 1U);
}

}  // namespace
}  // namespace vorlan::sysml
