// The related-element lists and the adapter that edits them: growth,
// insertion, replacement and removal rows; ownership by Ownership and kind;
// keep versus release; chains.

#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {
namespace {

using testing::Model;
using Args = detail::RelatedElements::EmplaceArgs;

std::vector<Element*> elements_of(const GenericRelatedElements& list) {
  return {list.elements().begin(), list.elements().end()};
}

TEST(RelatedLists, GrowOneTwoFourEightFromTheGivenResource) {
  Model m;
  auto& r = m.make(Types::Membership);
  auto& e = m.make(Types::Feature);
  std::pmr::memory_resource* resource = m.document->memory_resource();

  GenericRelatedElements list;
  list.reserve(0, resource);
  EXPECT_EQ(list.capacity(), 0U);  // nothing allocated
  const std::array<std::size_t, 5> capacities{1, 2, 4, 4, 8};
  for (std::size_t i = 0; i < capacities.size(); ++i) {
    list.push_back_unchecked(r, e, resource);
    EXPECT_EQ(list.capacity(), capacities[i]) << "after append " << i + 1;
  }
  EXPECT_EQ(list.resource(), resource);
  list.reserve(3);
  EXPECT_EQ(list.capacity(), 8U);
  list.clear();
  list.push_back_unchecked(r, e);
  EXPECT_EQ(list.capacity(), 8U);  // the block stays

  // The same growth for children and dependency ends.
  RelationshipChildren children;
  DependencyEnds ends;
  for (std::size_t i = 0; i < capacities.size(); ++i) {
    children.push_back(e, resource);
    ends.push_back(e, ReferenceLink(), resource);
    EXPECT_EQ(children.capacity(), capacities[i]);
    EXPECT_EQ(ends.capacity(), capacities[i]);
  }
}

TEST(RelatedLists, InsertReplaceEraseKeepRowOrder) {
  Model m;
  std::array<Element*, 4> r{};
  std::array<Element*, 4> e{};
  for (std::size_t i = 0; i < 4; ++i) {
    r[i] = &m.make(Types::OwningMembership);
    e[i] = &m.make(Types::Feature);
  }
  GenericRelatedElements list;
  for (std::size_t i = 1; i < 4; ++i) list.push_back(*r[i], *e[i]);
  list.insert_at_unchecked(0, *r[0], *e[0]);
  EXPECT_EQ(elements_of(list), (std::vector<Element*>{e[0], e[1], e[2], e[3]}));
  EXPECT_EQ(list.relationships()[3], r[3]);
  EXPECT_EQ(list.relationship_kinds()[0], Types::OwningMembership);

  // An insertion at the end is an append.
  auto& extra = m.make(Types::Feature);
  list.insert_at(4, *r[0], extra);
  EXPECT_EQ(list.elements()[4], &extra);
  EXPECT_EQ(list.erase_at(5), nullptr);  // out of range: unchanged
  EXPECT_EQ(list.size(), 5U);
  EXPECT_EQ(list.erase_at(4), &extra);

  // The hint of another relationship's row is corrected.
  auto& replacement = m.make(Types::Classifier);
  std::optional<std::size_t> hint = 0;
  EXPECT_EQ(list.replace_relationship_end_unchecked(*r[2], replacement, hint), e[2]);
  EXPECT_EQ(hint, 2U);
  EXPECT_EQ(list.element_kinds()[2], Types::Classifier);
  // An unexpected old element: nothing replaced.
  EXPECT_EQ(list.replace_relationship_end_unchecked(*r[2], *e[2], hint, e[1]), nullptr);
  EXPECT_EQ(list.elements()[2], &replacement);
  EXPECT_EQ(list.erase_relationship(*r[1]), e[1]);
  EXPECT_EQ(list.erase_element(*e[3]), e[3]);
  EXPECT_EQ(elements_of(list), (std::vector<Element*>{e[0], &replacement}));

  // Shrinking keeps the first rows.
  list.realloc(1);
  EXPECT_EQ(elements_of(list), (std::vector<Element*>{e[0]}));
}

TEST(RelatedLists, OwnershipByRequestAndKind) {
  struct Case {
    Types relationship;
    Ownership ownership;
    bool owns;
    bool valid_when_must_own;
  };
  const std::array<Case, 8> cases{{
      {Types::Membership, Ownership::Owned, true, true},
      {Types::Membership, Ownership::AsKind, false, false},
      {Types::Membership, Ownership::Referenced, false, false},
      {Types::OwningMembership, Ownership::AsKind, true, true},
      {Types::OwningMembership, Ownership::Referenced, false, false},
      {Types::FeatureValue, Ownership::AsKind, true, true},
      {Types::Annotation, Ownership::AsKind, true, true},
      {Types::NamespaceImport, Ownership::AsKind, false, false},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(type_name(c.relationship));
    EXPECT_EQ(detail::RelatedElements::owns_target(c.relationship, c.ownership), c.owns);
    EXPECT_EQ(detail::RelatedElements::check_valid_ownership(c.relationship, c.ownership, true),
              c.valid_when_must_own);
    EXPECT_TRUE(detail::RelatedElements::check_valid_ownership(c.relationship, c.ownership, false));
    EXPECT_EQ(relationship_type_info(c.relationship).owning, kind_sets::owning_relationship.contains(c.relationship));
  }
}

TEST(RelatedLists, EmplacedPairsAreOwnedOrReferencedAsTheKindDoesIt) {
  Model m;
  Element& root = m.document->root_namespace();
  auto children = m.adapter(root, OwnerList::Children);
  Element& owned = m.make(Types::Feature);
  Element& aliased = m.make(Types::Feature);

  const auto a = children.emplace_relationship_verified(Args{owned, Types::OwningMembership});
  const auto b = children.emplace_relationship_verified(Args{aliased, Types::Membership, Ownership::AsKind, NameID::Short});
  EXPECT_EQ(owned.parent_element(), a.relationship);
  EXPECT_EQ(owned.scoped_owner(), &root);
  EXPECT_EQ(a.relationship->parent_element(), &root);
  EXPECT_EQ(aliased.parent_element(), nullptr);  // a reference only
  auto& alias = static_cast<Membership&>(*b.relationship);
  EXPECT_FALSE(alias.member_link().is_none());
  EXPECT_EQ(alias.member_reference_name(), NameID::Short);
  EXPECT_EQ(alias.member_element(), &aliased);

  // Setting the same kind at a row keeps the relationship object; another
  // kind replaces it (and the old one is released).
  Element& other = m.make(Types::Feature);
  const auto same = children.set_at(1, Args{other, Types::Membership, Ownership::AsKind, NameID::Short});
  EXPECT_EQ(same.relationship, &alias);
  EXPECT_EQ(alias.member_element(), &other);
  EXPECT_EQ(alias.member_reference_name(), NameID::Short);
  Element& third = m.make(Types::Feature);
  const auto replaced = children.set_at(0, Args{third, Types::FeatureMembership});
  EXPECT_NE(replaced.relationship, a.relationship);
  EXPECT_FALSE(a.relationship->is_alive());
  EXPECT_FALSE(owned.is_alive());  // owned through the old membership
  EXPECT_EQ(m.list(root, OwnerList::Children).relationship_kinds()[0], Types::FeatureMembership);
  // A position at the size appends.
  Element& fourth = m.make(Types::Feature);
  EXPECT_EQ(children.set_at(2, Args{fourth, Types::OwningMembership}).element, &fourth);
  EXPECT_EQ(m.list(root, OwnerList::Children).size(), 3U);
}

TEST(RelatedLists, RemovingKeepsOrReleasesByTheReleaseRule) {
  struct Case {
    Types relationship;
    bool keep;
    bool element_alive;
    bool element_has_parent;
  };
  const std::array<Case, 4> cases{{
      {Types::OwningMembership, false, false, false},
      {Types::OwningMembership, true, true, false},
      {Types::Membership, false, true, false},
      {Types::Membership, true, true, false},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << type_name(c.relationship) << " keep " << c.keep);
    Model m;
    Element& root = m.document->root_namespace();
    auto children = m.adapter(root, OwnerList::Children);
    // A member with a subtree of its own: a specialisation owning its general.
    auto& member = m.make<Specialization>();
    Element& inner = *member.set_owned(RelationshipEnd::Target, m.make(Types::Feature));
    const auto row = children.emplace_relationship(Args{member, c.relationship});
    EXPECT_EQ(children.remove_at(0, c.keep), &member);
    EXPECT_FALSE(row.relationship->is_alive());
    EXPECT_EQ(member.is_alive(), c.element_alive);
    EXPECT_EQ(inner.is_alive(), c.element_alive);
    EXPECT_EQ(member.parent_element() != nullptr, c.element_has_parent);
    EXPECT_EQ(member.scoped_owner(), nullptr);
    EXPECT_TRUE(m.list(root, OwnerList::Children).empty());
  }
}

TEST(RelatedLists, ChainsKeepTheirOrder) {
  Model m;
  Element& owner = m.make(Types::Feature);
  std::array<Element*, 2> steps{&m.make(Types::Feature), &m.make(Types::Feature)};
  auto heritage = m.adapter(owner, OwnerList::Heritage);
  const auto chained = heritage.push_back_chain({Types::Subsetting, steps});
  EXPECT_EQ(chained.relationship_kind, Types::Subsetting);
  ASSERT_EQ(chained.element->type_id(), Types::Feature);
  EXPECT_EQ(chained.element->parent_element(), chained.relationship);  // owned
  const GenericRelatedElements& chain = m.list(*chained.element, OwnerList::TypeRelationships);
  EXPECT_EQ(elements_of(chain), (std::vector<Element*>{steps[0], steps[1]}));
  for (Element* chaining : chain.relationships()) {
    EXPECT_EQ(chaining->type_id(), Types::FeatureChaining);
    EXPECT_EQ(static_cast<FeatureChaining&>(*chaining).feature_chained().get_ptr(), chained.element);
  }
  EXPECT_EQ(static_cast<FeatureChaining&>(*chain.relationships()[1]).chaining_feature().get_ptr(), steps[1]);
}

TEST(RelatedLists, NodeRefVectorIndexesTypedReferences) {
  Model m;
  Element& relationship = m.make(Types::Specialization);
  auto children = static_cast<detail::TypeRelationship&>(relationship).children();
  children.add(Types::Feature);
  children.add(Types::Dependency);
  const NodeRefVector view = children.refs();
  ASSERT_EQ(view.size(), 2U);
  EXPECT_EQ(view[1].type_id(), Types::Dependency);
  EXPECT_FALSE(view.at(2).has_value());
  EXPECT_TRUE(NodeRefVector().empty());
  EXPECT_TRUE(NodeRefVector().kinds().empty());
}

TEST(RelatedLists, RelationshipChildrenAreOwnedWithTheRelationshipAsOwner) {
  Model m;
  auto& membership = m.make<OwningMembership>();
  auto children = membership.children();
  Element& feature = children.add(Types::Feature);
  EXPECT_EQ(feature.parent_element(), &membership);
  EXPECT_EQ(feature.scoped_owner(), &membership);
  const auto annotated = children.add_annotating_element(Types::Documentation);
  EXPECT_EQ(annotated.relationship_kind, Types::Annotation);
  EXPECT_EQ(annotated.element_kind, Types::Documentation);
  auto& annotation = static_cast<Annotation&>(*annotated.relationship);
  EXPECT_EQ(annotation.owned_annotating_element(), annotated.element);
  EXPECT_EQ(annotation.annotated_element(), &membership);  // the parent
  EXPECT_EQ(membership.children_list().size(), 2U);

  // Removing with keep leaves the child alive and detached.
  EXPECT_EQ(children.remove_at(0, true), &feature);
  EXPECT_TRUE(feature.is_alive());
  EXPECT_EQ(feature.parent_element(), nullptr);
  EXPECT_EQ(feature.scoped_owner(), nullptr);
  // An annotation goes, its annotating element as asked.
  EXPECT_TRUE(children.remove(annotation, false));
  EXPECT_FALSE(annotation.is_alive());
  EXPECT_FALSE(annotated.element->is_alive());
  EXPECT_EQ(children.remove_at(7), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml
