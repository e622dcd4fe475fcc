// The references a model makes: the walk over the reference-carrying
// relationships and the expressions (one step per kind, in its order), the
// referenced-end filter of the two-ended relationships, and the documents a
// SysML document reports to the document layer, on models that span two or
// more documents.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/referenced.hpp"

namespace vorlan::sysml {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

Ref<SysMLDocument> document(std::string name) { return SysMLDocument::create(testing::test_options(std::move(name))); }

template <typename T>
T& make(SysMLDocument& d) {
  return d.create_element<T>();
}

Element& emplace(Element& owner, OwnerList list, Element& element, Types relationship,
                 Ownership ownership = Ownership::AsKind) {
  return *owner_list_adapter(owner, list)->emplace_relationship(Args{element, relationship, ownership}).relationship;
}

std::vector<const Element*> referenced_elements(const SysMLDocument& d) {
  std::vector<const Element*> out;
  EXPECT_TRUE(visit_referenced_elements(d, [&](const Element& e) { return out.push_back(&e), true; }));
  return out;
}

std::vector<const BasicDocument*> reported(const SysMLDocument& d) {
  std::vector<const BasicDocument*> out;
  EXPECT_TRUE(d.visit_references([&](const BasicDocument& r) { return out.push_back(&r), true; }));
  return out;
}

std::vector<const BasicDocument*> reported_mut(SysMLDocument& d) {
  std::vector<const BasicDocument*> out;
  EXPECT_TRUE(d.visit_references_mut([&](BasicDocument& r) { return out.push_back(&r), true; }));
  return out;
}

// One relationship of each of the 24 reference-carrying kinds in `a`, and
// two expressions, each naming its own element of `b`. `expected` lists the
// elements of `b` in the order the walk must yield them.
struct EveryRow {
  Ref<SysMLDocument> a = document("a.sysml");
  Ref<SysMLDocument> b = document("b.sysml");
  std::vector<const Element*> expected;

  template <typename T>
  T& target() {
    T& element = make<T>(*b);
    expected.push_back(&element);
    return element;
  }

  EveryRow() {
    Namespace& root = a->root_namespace();
    auto& dependency = make<Dependency>(*a);
    dependency.clients_mut().push_back(target<Feature>());
    dependency.clients_mut().push_back(target<Feature>());
    dependency.suppliers_mut().push_back(target<Package>());
    emplace(make<Comment>(*a), OwnerList::About, target<Feature>(), Types::Annotation);
    emplace(root, OwnerList::Children, target<Feature>(), Types::Membership);
    auto member = [&]() -> Element& {
      Namespace& holder = make<Package>(*b);
      return emplace(holder, OwnerList::Children, make<Feature>(*b), Types::OwningMembership);
    };
    Element& imported = member();
    expected.push_back(&imported);
    emplace(root, OwnerList::Children, imported, Types::MembershipImport);
    Element& exposed = member();
    expected.push_back(&exposed);
    emplace(root, OwnerList::Children, exposed, Types::MembershipExpose);
    auto& chained = make<Feature>(*a);
    emplace(chained, OwnerList::TypeRelationships, target<Feature>(), Types::FeatureChaining);
    emplace(make<PortUsage>(*a), OwnerList::Heritage, target<ConjugatedPortDefinition>(), Types::ConjugatedPortTyping);
    emplace(make<ConjugatedPortDefinition>(*a), OwnerList::Heritage, target<PortDefinition>(), Types::PortConjugation);
    emplace(root, OwnerList::Children, target<Package>(), Types::NamespaceImport);
    emplace(root, OwnerList::Children, target<Package>(), Types::NamespaceExpose);
    auto& feature = make<Feature>(*a);
    emplace(feature, OwnerList::Heritage, target<Feature>(), Types::ReferenceSubsetting);
    auto& type = make<Type>(*a);
    emplace(type, OwnerList::TypeRelationships, target<Type>(), Types::Unioning);
    emplace(type, OwnerList::TypeRelationships, target<Type>(), Types::Intersecting);
    emplace(type, OwnerList::TypeRelationships, target<Type>(), Types::Differencing);
    emplace(type, OwnerList::Heritage, target<Type>(), Types::Specialization);
    emplace(make<Classifier>(*a), OwnerList::Heritage, target<Classifier>(), Types::Subclassification);
    emplace(make<Type>(*a), OwnerList::Heritage, target<Type>(), Types::Conjugation);
    emplace(type, OwnerList::TypeRelationships, target<Type>(), Types::Disjoining);
    emplace(feature, OwnerList::TypeRelationships, target<Feature>(), Types::FeatureInverting);
    emplace(feature, OwnerList::TypeRelationships, target<Type>(), Types::TypeFeaturing);
    emplace(feature, OwnerList::Heritage, target<Type>(), Types::FeatureTyping);
    emplace(feature, OwnerList::Heritage, target<Feature>(), Types::Subsetting);
    emplace(feature, OwnerList::Heritage, target<Feature>(), Types::Redefinition);
    emplace(feature, OwnerList::Heritage, target<Feature>(), Types::CrossSubsetting);
    // Expressions, by kind: the plain expression's result typing, then the
    // operator expression's instantiated type and result typing.
    auto& op = make<OperatorExpression>(*a);
    auto& plain = make<Expression>(*a);
    plain.set_result_typing(target<Type>());
    InstantiationMixin::set_instantiated_type(op, &target<Function>());
    op.set_result_typing(target<Type>());
  }
};

TEST(ReferencedElements, EveryRowInWalkOrder) {
  EveryRow m;
  EXPECT_EQ(referenced_elements(*m.a), m.expected);
  // Every element the walk yields is of the other document.
  const auto documents = reported(*m.a);
  ASSERT_EQ(documents.size(), m.expected.size());
  for (const BasicDocument* d : documents) EXPECT_EQ(d, m.b.get());
}

// The collector's invariant: every count the model holds on another
// document is reported exactly once, and nothing else is.
TEST(ReferencedElements, EachCountOnAnotherDocumentIsReportedOnce) {
  EveryRow m;
  const auto documents = reported(*m.a);
  EXPECT_EQ(static_cast<std::int64_t>(documents.size()), m.b->use_count() - 1);  // the test's own handle
  // Dropping the references drops their counts and their reports alike.
  m.a->release_elements_and_slots();
  EXPECT_TRUE(reported(*m.a).empty());
  EXPECT_EQ(m.b->use_count(), 1);
}

TEST(ReferencedElements, TheConstAndTheMutableFormReportTheSameDocumentsInTheSameOrder) {
  EveryRow m;
  auto c = document("c.sysml");
  emplace(m.a->root_namespace(), OwnerList::Children, make<Feature>(*c), Types::Membership);
  emplace(m.a->root_namespace(), OwnerList::Children, make<Feature>(*m.a), Types::Membership);  // itself
  const auto documents = reported(*m.a);
  EXPECT_EQ(reported_mut(*m.a), documents);
  ASSERT_EQ(documents.size(), m.expected.size() + 2);
  // The memberships follow the dependency's three ends and the annotation.
  EXPECT_EQ(documents[4], m.b.get());
  EXPECT_EQ(documents[5], c.get());
  EXPECT_EQ(documents[6], m.a.get());
}

TEST(ReferencedDocuments, AModelWithoutReferencesReportsOnlyWhatTheDocumentLayerKnows) {
  auto a = document("a.sysml");
  Namespace& root = a->root_namespace();
  Element& package = make<Package>(*a);
  emplace(root, OwnerList::Children, package, Types::OwningMembership);
  emplace(static_cast<Namespace&>(package), OwnerList::Children, make<PartUsage>(*a), Types::FeatureMembership);
  EXPECT_TRUE(reported(*a).empty());
}

TEST(ReferencedDocuments, AnOwnedTypingReportsItsTypesDocumentOnce) {
  auto a = document("a.sysml");
  auto b = document("b.sysml");
  emplace(make<Feature>(*a), OwnerList::Heritage, make<Classifier>(*b), Types::FeatureTyping);
  EXPECT_EQ(reported(*a), (std::vector<const BasicDocument*>{b.get()}));
}

TEST(ReferencedDocuments, AnImportReportsTheNamespaceItNamesButNotOneItOwns) {
  auto a = document("a.sysml");
  auto b = document("b.sysml");
  Namespace& root = a->root_namespace();
  emplace(root, OwnerList::Children, make<Package>(*a), Types::NamespaceImport, Ownership::Owned);  // a filter package
  EXPECT_TRUE(reported(*a).empty());
  emplace(root, OwnerList::Children, make<Package>(*b), Types::NamespaceImport);
  EXPECT_EQ(reported(*a), (std::vector<const BasicDocument*>{b.get()}));
}

TEST(ReferencedDocuments, PlaceholdersAreNeverReportedOnAnyRow) {
  auto a = document("a.sysml");
  auto& membership = static_cast<Membership&>(
      emplace(a->root_namespace(), OwnerList::Children, *placeholder_feature_reference(), Types::Membership));
  ASSERT_TRUE(is_placeholder(*membership.member_element()));
  // A dependency's ends are references like any other: the shared
  // placeholder document is never reported, hence never counted.
  auto& dependency = make<Dependency>(*a);
  dependency.clients_mut().push_back(*placeholder_feature_reference());
  dependency.suppliers_mut().push_back(*placeholder_namespace_reference());
  auto& expression = make<OperatorExpression>(*a);
  expression.set_result_typing(*placeholder_type_reference());
  InstantiationMixin::set_instantiated_type(expression, placeholder_type_reference().get());
  EXPECT_TRUE(reported(*a).empty());
  EXPECT_TRUE(referenced_elements(*a).empty());
  EXPECT_TRUE(placeholder_document_is_pristine());
}

TEST(ReferencedDocuments, ACrossSubsettingIsReportedAfterTheRedefinitions) {
  auto a = document("a.sysml");
  auto subsetted = document("subsetted.sysml");
  auto redefined = document("redefined.sysml");
  auto crossed = document("crossed.sysml");
  auto& feature = make<Feature>(*a);
  emplace(feature, OwnerList::Heritage, make<Feature>(*crossed), Types::CrossSubsetting);
  emplace(feature, OwnerList::Heritage, make<Feature>(*redefined), Types::Redefinition);
  emplace(feature, OwnerList::Heritage, make<Feature>(*subsetted), Types::Subsetting);
  EXPECT_EQ(reported(*a), (std::vector<const BasicDocument*>{subsetted.get(), redefined.get(), crossed.get()}));
}

// `b` knows of a reference from `a` (full tracking: a back-link entry), and
// its model refers to `c`: the model's report comes first, the document
// layer's last.
struct Tracked {
  Ref<SysMLDocument> a = SysMLDocument::create(testing::tracked_options("a.sysml"));
  Ref<SysMLDocument> b = SysMLDocument::create(testing::tracked_options("b.sysml"));
  Ref<SysMLDocument> c = document("c.sysml");

  Tracked() {
    emplace(make<Feature>(*a), OwnerList::Heritage, make<Classifier>(*b), Types::FeatureTyping);
    (void)b->process_messages();
    emplace(make<Feature>(*b), OwnerList::Heritage, make<Classifier>(*c), Types::FeatureTyping);
  }
};

TEST(ReferencedDocuments, TheModelsReportsComeBeforeTheDocumentLayers) {
  Tracked m;
  EXPECT_EQ(reported(*m.b), (std::vector<const BasicDocument*>{m.c.get(), m.a.get()}));
  EXPECT_EQ(reported_mut(*m.b), (std::vector<const BasicDocument*>{m.c.get(), m.a.get()}));
}

TEST(ReferencedDocuments, ACallbackThatStopsAtOnceIsCalledOnce) {
  Tracked m;
  int calls = 0;
  EXPECT_FALSE(m.b->visit_references([&](const BasicDocument&) { return ++calls, false; }));
  EXPECT_EQ(calls, 1);
  calls = 0;
  EXPECT_FALSE(m.b->visit_references_mut([&](BasicDocument&) { return ++calls, false; }));
  EXPECT_EQ(calls, 1);
  // Stopping at the model's last report never reaches the document layer.
  std::vector<const BasicDocument*> seen;
  EXPECT_FALSE(m.b->visit_references([&](const BasicDocument& d) { return seen.push_back(&d), &d != m.c.get(); }));
  EXPECT_EQ(seen, (std::vector<const BasicDocument*>{m.c.get()}));
}

// -- The referenced-end filter ---------------------------------------------------------

TEST(ReferencedEnds, TheTwoEndRule) {
  auto a = document("a.sysml");
  auto b = document("b.sysml");
  Type& owner = make<Type>(*a);
  Element& general = make<Type>(*b);
  // An owned specialization: the source is its parent.
  Element& owned = emplace(owner, OwnerList::Heritage, general, Types::Specialization);
  // A subsetting that owns its target (a chain).
  Feature& chained = make<Feature>(*a);
  Element& owning = emplace(chained, OwnerList::Heritage, make<Feature>(*a), Types::Subsetting, Ownership::Owned);
  auto& standalone = make<Specialization>(*a);
  Element& other = make<Type>(*b);

  struct Case {
    std::string name;
    const Element* relationship;
    const Element* source;
    const Element* target;
    std::vector<const Element*> reported;
  };
  const Case cases[] = {
      {"neither end", &standalone, nullptr, nullptr, {}},
      {"both ends", &standalone, &other, &general, {&other, &general}},
      {"source owning the relationship", &owned, &owner, &general, {&general}},
      {"target owned by the relationship", &owning, nullptr, static_cast<const detail::TypeRelationship&>(owning).raw_target(), {}},
      {"placeholder ends", &standalone, placeholder_type_reference().get(), placeholder_feature_reference().get(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const Element*> seen;
    const auto keep = [&](const Element& e) { return seen.push_back(&e), true; };
    EXPECT_TRUE(visit_referenced_ends(*c.relationship, c.source, c.target, keep, keep));
    EXPECT_EQ(seen, c.reported);
    // The document form reports the same ends' documents.
    std::vector<const BasicDocument*> documents;
    EXPECT_TRUE(SysMLDocument::visit_end_documents([&](const BasicDocument& d) { return documents.push_back(&d), true; },
                                                   *c.relationship, c.source, c.target));
    ASSERT_EQ(documents.size(), c.reported.size());
    for (std::size_t i = 0; i < documents.size(); ++i) EXPECT_EQ(documents[i], &c.reported[i]->document_ref());
  }
}

TEST(ReferencedEnds, AVisitorThatStopsEndsTheFilter) {
  auto a = document("a.sysml");
  auto b = document("b.sysml");
  auto& relationship = make<Specialization>(*a);
  Element& source = make<Type>(*b);
  Element& target = make<Type>(*b);
  int sources = 0;
  int targets = 0;
  const auto stop_source = [&](const Element&) { return ++sources, false; };
  const auto count_target = [&](const Element&) { return ++targets, true; };
  EXPECT_FALSE(visit_referenced_ends(relationship, &source, &target, stop_source, count_target));
  EXPECT_EQ(sources, 1);
  EXPECT_EQ(targets, 0);
  const auto count_source = [&](const Element&) { return ++sources, true; };
  const auto stop_target = [&](const Element&) { return ++targets, false; };
  EXPECT_FALSE(visit_referenced_ends(relationship, &source, &target, count_source, stop_target));
  EXPECT_EQ(sources, 2);
  EXPECT_EQ(targets, 1);
  int calls = 0;
  EXPECT_FALSE(SysMLDocument::visit_end_documents([&](const BasicDocument&) { return ++calls, false; }, relationship,
                                                  &source, &target));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vorlan::sysml
