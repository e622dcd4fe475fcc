// The Element base: ownership, names, identity, attributes and the
// contract failures of take_ownership.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::empty_document;
using testing::name_refs;

TEST(Element, TakingOwnershipSetsParentAndScopedOwner) {
  auto document = SysMLDocument::create(testing::test_options());
  Element& root = document->root_namespace();
  Element& membership = document->create_element(Types::OwningMembership);
  Element& package = document->create_element(Types::Package);
  Element::take_ownership(root, membership);
  EXPECT_EQ(membership.parent_element(), &root);
  EXPECT_EQ(membership.scoped_owner(), &root);
  Element::take_ownership(membership, package);
  EXPECT_EQ(package.parent_element(), &membership);
  // An owning membership hands its own parent on as the scoped owner.
  EXPECT_EQ(package.scoped_owner(), &root);
  EXPECT_EQ(package.owning_membership(), &membership);
  EXPECT_EQ(package.owning_relationship(), &membership);

  // The same parent again changes nothing, not even with another owner.
  Element& other = document->create_element(Types::Namespace);
  Element::take_ownership(membership, package, &other);
  EXPECT_EQ(package.scoped_owner(), &root);

  // An explicit owner wins over the computed one.
  Element& feature = document->create_element(Types::Feature);
  Element::take_ownership(membership, feature, &other);
  EXPECT_EQ(feature.scoped_owner(), &other);
}

TEST(Element, AnElementOwnedThroughAnAnnotationHasNoOwningRelationship) {
  auto document = empty_document();
  Element& comment = document->create_element(Types::Comment);
  Element& annotation = document->create_element(Types::Annotation);
  Element& annotated = document->create_element(Types::Package);
  Element::take_ownership(comment, annotation);
  EXPECT_EQ(annotation.owning_relationship(), nullptr);  // an Annotation never has one
  Element::take_ownership(annotation, annotated);
  EXPECT_EQ(annotated.scoped_owner(), &comment);  // the annotation's parent
  EXPECT_EQ(annotated.owning_relationship(), &annotation);
  EXPECT_EQ(annotated.owning_membership(), nullptr);
}

TEST(Element, AdoptingAReleasedElementRevivesItAndClearsItsId) {
  auto document = SysMLDocument::create(testing::test_options());
  Element& root = document->root_namespace();
  Element& membership = document->create_element(Types::OwningMembership);
  membership.set_element_id(UUID{{1}});
  document->release_tree(membership);
  ASSERT_TRUE(membership.is_released());
  ASSERT_TRUE(document->pool_storage(Types::OwningMembership).is_free(0));
  Element::take_ownership(root, membership);
  EXPECT_TRUE(membership.is_alive());
  EXPECT_FALSE(document->pool_storage(Types::OwningMembership).is_free(0));
  EXPECT_EQ(membership.parent_element(), &root);
  EXPECT_TRUE(membership.stored_element_id().is_nil());  // the next request computes it anew
}

TEST(Element, TakingOwnershipRefusesWhatWouldBreakTheTree) {
  auto document = empty_document();
  auto other = empty_document("other.sysml");
  Element& a = document->create_element(Types::Namespace);
  Element& b = document->create_element(Types::Namespace);
  Element& child = document->create_element(Types::OwningMembership);
  Element& dead = document->create_element(Types::Namespace);
  Element& foreign = other->create_element(Types::OwningMembership);
  document->release_tree(dead);
  Element::take_ownership(a, child);
  EXPECT_EXIT(Element::take_ownership(dead, foreign), ::testing::ExitedWithCode(1),
              "Precondition failed: .*: Invalid owner - must be alive!");
  EXPECT_EXIT(Element::take_ownership(b, child), ::testing::ExitedWithCode(1), "Cannot steal ownership!");
  EXPECT_EXIT(Element::take_ownership(a, foreign), ::testing::ExitedWithCode(1),
              "&child.document_ref\\(\\) == &parent.document_ref\\(\\): Can only own elements in the same document!");
}

TEST(Element, DeclaredAndEffectiveNames) {
  auto document = empty_document();
  Element& e = document->create_element(Types::Package);
  EXPECT_FALSE(e.name().has_value());
  EXPECT_FALSE(e.declared_name().has_value());
  e.set_declared_name(StringID("P"));
  EXPECT_EQ(e.declared_name(), StringID("P"));
  EXPECT_EQ(e.attribute(attribute::name_declared), 1);
  e.set_name(StringID("Q"));  // an effective name keeps the declared bit
  EXPECT_EQ(e.name(), StringID("Q"));
  EXPECT_EQ(e.declared_name(), StringID("Q"));
  e.set_declared_name(StringID());
  EXPECT_EQ(e.attribute(attribute::name_declared), 0);
  EXPECT_FALSE(e.name().has_value());
  e.set_short_name(StringID("s"));
  EXPECT_EQ(e.short_name(), StringID("s"));
  EXPECT_FALSE(e.declared_short_name().has_value());  // never declared
  e.set_declared_short_name(std::nullopt);
  EXPECT_FALSE(e.short_name().has_value());

  // Names hold references until replaced or reset.
  const StringID name("counted_element_name");
  const auto before = name_refs(name);
  e.set_declared_name(name);
  e.set_declared_name(name);
  EXPECT_EQ(name_refs(name), before + 1);
  document->release_tree(e);
  EXPECT_EQ(name_refs(name), before);
}

TEST(Element, QualifiedNamesMatchUpToARootNamespace) {
  auto document = SysMLDocument::create(testing::test_options());
  Element& root = document->root_namespace();
  auto owned = [&](Element& parent, Types kind, std::string_view name) -> Element& {
    Element& membership = document->create_element(Types::OwningMembership);
    Element& element = document->create_element(kind);
    Element::take_ownership(parent, membership);
    Element::take_ownership(membership, element);
    element.set_declared_name(StringID(name));
    return element;
  };
  Element& outer = owned(root, Types::Package, "Outer");
  Element& inner = owned(outer, Types::Package, "Inner");
  inner.set_declared_short_name(StringID("i"));
  Element& comment = owned(inner, Types::Comment, "c");

  using Names = std::vector<std::string_view>;
  auto matches = [](const Element& e, Names names) { return e.matches_qualified_name(std::span(names)); };
  EXPECT_TRUE(matches(inner, {"Outer", "Inner"}));
  EXPECT_TRUE(matches(inner, {"Outer", "i"}));
  EXPECT_TRUE(matches(outer, {"Outer"}));
  EXPECT_FALSE(matches(inner, {"Inner"}));  // Outer is not a root
  EXPECT_FALSE(matches(inner, {"X", "Outer", "Inner"}));
  EXPECT_FALSE(matches(comment, {"Outer", "Inner", "c"}));  // no namespace
  EXPECT_TRUE(matches(root, {}));
  const std::array<StringID, 2> ids{StringID("Outer"), StringID("Inner")};
  EXPECT_TRUE(inner.matches_qualified_name(std::span<const StringID>(ids)));
}

TEST(Element, LibraryElementsLieBelowALibraryPackage) {
  auto document = empty_document();
  Element& library = document->create_element(Types::LibraryPackage);
  Element& membership = document->create_element(Types::OwningMembership);
  Element& feature = document->create_element(Types::Feature);
  Element::take_ownership(library, membership);
  Element::take_ownership(membership, feature);
  EXPECT_TRUE(library.is_library_element());
  EXPECT_TRUE(feature.is_library_element());
  EXPECT_FALSE(document->create_element(Types::Package).is_library_element());
}

TEST(Element, IdsAreComputedOnceAndAgreedOnByConcurrentReaders) {
  auto document = empty_document();
  Element& e = document->create_element(Types::Feature);
  e.set_declared_name(StringID("a"));
  std::vector<UUID> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = e.element_id(); });
  for (auto& t : threads) t.join();
  for (const UUID& id : seen) EXPECT_EQ(id, seen[0]);
  EXPECT_FALSE(seen[0].is_nil());
  Element& other = document->create_element(Types::Feature);
  other.set_declared_name(StringID("b"));
  EXPECT_NE(other.element_id(), seen[0]);

  // A stored id is kept.
  UUID fixed{};
  fixed.data[15] = 7;
  other.set_element_id(fixed);
  EXPECT_EQ(other.element_id(), fixed);
}

TEST(Element, AttributeFieldsAndSemaState) {
  auto document = empty_document();
  Element& e = document->create_element(Types::Feature);
  e.set_sema_state(7);  // only the low two bits are stored
  EXPECT_EQ(e.sema_state(), 3);
  EXPECT_TRUE(e.is_implied_included());
  e.set_sema_state(1);
  EXPECT_FALSE(e.is_implied_included());
  e.set_implied(true);
  EXPECT_TRUE(e.is_implied());
  EXPECT_EQ(e.attribute_bytes()[3] & 0x40, 0x40);
  // Element's defaults: 00 60 04 00 D7 03 00 before the kind's own (none
  // for Feature).
  EXPECT_EQ(document->create_element(Types::Feature).attribute_bytes(),
            (AttributeBytes{0x00, 0x60, 0x04, 0x00, 0xD7, 0x03, 0x00}));
}

TEST(Element, ClassesWithState) {
  auto document = empty_document();
  auto& tr = document->create_element<TextualRepresentation>();
  EXPECT_EQ(tr.language(), StringID("plaintext"));
  EXPECT_EQ(tr.body(), "");
  auto& comment = document->create_element<Comment>();
  comment.set_body("text");
  comment.set_locale("en_US");
  EXPECT_EQ(comment.body(), "text");
  auto& documentation = document->create_element<Documentation>();
  EXPECT_EQ(documentation.locale(), "");
  auto& literal = document->create_element<LiteralInteger>();
  EXPECT_EQ(literal.value(), 0);
  EXPECT_EQ(literal.attribute(attribute::model_level_evaluable), 1);
  auto& range = document->create_element<MultiplicityRange>();
  EXPECT_EQ(range.cached_lower_bound(), 0);
  EXPECT_FALSE(range.cached_upper_bound().has_value());
  range.set_cached_bounds(1, 4);
  EXPECT_EQ(range.cached_upper_bound(), 4);
  document->release_tree(range);
  EXPECT_FALSE(range.cached_upper_bound().has_value());
  auto& string = document->create_element<LiteralString>();
  string.set_value("a fairly long literal text that does not fit in place");
  EXPECT_EQ(string.value(), "a fairly long literal text that does not fit in place");
}

TEST(Element, ElementsAreNeverDeleted) {
  auto document = empty_document();
  Element* e = &document->create_element(Types::Feature);
  EXPECT_EXIT(Element::operator delete(e), ::testing::ExitedWithCode(1), "never deleted");
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// A namespace that presents a list of children, as the classes with child
// lists will.
class ParentWithChildren final : public Package {
 public:
  using Package::Package;
  std::vector<Element*> children;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override {
    return visitor.visit(std::span<Element* const>(children));
  }
};

class CollectingVisitor final : public AstNodeVisitor<BasicAstNode> {
 public:
  std::vector<BasicAstNode*> seen;
  std::size_t stop_after = SIZE_MAX;
  int calls = 0;

 protected:
  VisitAction do_visit_nodes(std::span<BasicAstNode* const> nodes) override {
    ++calls;
    for (BasicAstNode* n : nodes) {
      seen.push_back(n);
      if (seen.size() == stop_after) return VisitAction::Stop;
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<BasicAstNode* const> nodes) override {
    return do_visit_nodes(nodes);
  }
};

TEST(Element, TheLanguageIndependentVisitSeesTheTypedChildren) {
  auto document = empty_document();
  detail::GenericArenaStorage storage(document->memory_resource());
  detail::ElementPool<ParentWithChildren, 4> pool(storage);
  ParentWithChildren& parent = *pool.emplace(*document, Types::Package);
  std::vector<BasicAstNode*> expected;
  for (int i = 0; i < 40; ++i) {  // more than one batch of the adapter
    Element& child = document->create_element(Types::Feature);
    parent.children.push_back(&child);
    expected.push_back(&child);
  }
  CollectingVisitor all;
  EXPECT_EQ(static_cast<const BasicAstNode&>(parent).do_visit(all), VisitAction::Continue);
  EXPECT_EQ(all.seen, expected);

  CollectingVisitor some;
  some.stop_after = 35;
  EXPECT_EQ(static_cast<const BasicAstNode&>(parent).do_visit(some), VisitAction::Stop);
  EXPECT_EQ(some.seen.size(), 35u);
  EXPECT_EQ(some.calls, 2);  // no batch after the stop

  // An element without children never calls the visitor.
  CollectingVisitor none;
  EXPECT_EQ(static_cast<const BasicAstNode&>(document->create_element(Types::Feature)).do_visit(none),
            VisitAction::Continue);
  EXPECT_EQ(none.calls, 0);
  pool.destroy_all();
}

}  // namespace
}  // namespace vorlan::sysml
