// The relationship families: their ends, visibility, owned and referenced
// targets, the placeholders cleared references point at, and the named ends
// of the typed relationship classes.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {
namespace {

using testing::Model;
using Args = detail::RelatedElements::EmplaceArgs;

class Collect final : public AstNodeVisitor<Element> {
 public:
  std::vector<Element*> seen;

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    seen.insert(seen.end(), nodes.begin(), nodes.end());
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }
};

std::vector<Element*> children_of(const Element& element) {
  Collect visitor;
  element.visit_children(visitor);
  return visitor.seen;
}

TEST(Relationships, VisibilityDefaultsAndTheExposeRefusal) {
  struct Case {
    Types kind;
    VisibilityKind unset;
    bool settable;
  };
  const std::array<Case, 5> cases{{
      {Types::Membership, VisibilityKind::Public, true},
      {Types::FeatureMembership, VisibilityKind::Public, true},
      {Types::NamespaceImport, VisibilityKind::Private, true},
      {Types::MembershipImport, VisibilityKind::Private, true},
      {Types::NamespaceExpose, VisibilityKind::Protected, false},
  }};
  Model m;
  for (const Case& c : cases) {
    SCOPED_TRACE(type_name(c.kind));
    auto& relationship = static_cast<Relationship&>(m.make(c.kind));
    EXPECT_EQ(relationship.visibility(), c.unset);
    EXPECT_EQ(relationship.set_visibility(VisibilityKind::Public), c.settable);
    EXPECT_EQ(relationship.visibility(), c.settable ? VisibilityKind::Public : c.unset);
    EXPECT_EQ(relationship.set_visibility(std::nullopt), c.settable);
    EXPECT_EQ(relationship.is_visibility_implied(), c.settable);
  }
  auto& expose = m.make<NamespaceExpose>();
  EXPECT_TRUE(expose.is_import_all());
  EXPECT_FALSE(expose.try_set_is_import_all(false));
  EXPECT_TRUE(expose.is_import_all());
  auto& import = m.make<NamespaceImport>();
  EXPECT_FALSE(import.is_import_all() || import.is_recursive());
  EXPECT_TRUE(import.try_set_is_import_all(true));
}

TEST(Relationships, ATypeRelationshipOwnedByATypeHasItAsSource) {
  Model m;
  Element& feature = m.make(Types::Feature);
  Element& general = m.make(Types::Classifier);
  const auto row = m.adapter(feature, OwnerList::Heritage).emplace_relationship(Args{general, Types::Specialization});
  auto& specialization = static_cast<Specialization&>(*row.relationship);
  EXPECT_EQ(specialization.owning_related_element(), &feature);
  EXPECT_EQ(specialization.source(), &feature);
  EXPECT_EQ(specialization.target(), &general);
  EXPECT_EQ(specialization.general().get_ptr(), &general);
  EXPECT_EQ(specialization.specific().get_ptr(), &feature);
  EXPECT_FALSE(specialization.settable());
  EXPECT_EQ(specialization.general_target().set_reference(general), nullptr);  // follows the owner
  EXPECT_EQ(specialization.related_elements().size(), 2U);

  // A source stored before the type took it: no owning related element.
  auto& loose = m.make<Specialization>();
  Element& specific = m.make(Types::Classifier);
  EXPECT_EQ(loose.specific_target().set_reference(specific), &specific);
  Element::take_ownership(feature, loose);
  EXPECT_EQ(loose.owning_related_element(), nullptr);
  EXPECT_EQ(loose.source(), &specific);
  // Setting the related element makes the owner the source again.
  loose.set_related_element(NodeRef<Element>(general), RelatedElementOptions::referencing());
  EXPECT_EQ(loose.raw_source(), nullptr);
  EXPECT_EQ(loose.source(), &feature);
}

TEST(Relationships, ClearedReferencesPointAtTheirPlaceholders) {
  // Each relationship kind, set up in its owner's list, loses its target.
  struct Case {
    const char* what;
    Types relationship;
    Types owner;
    Types target;
    OwnerList list;
    NodeRef<Element> (*placeholder)();
  };
  const std::array<Case, 9> cases{{
      {"specialisation", Types::Specialization, Types::Feature, Types::Classifier, OwnerList::Heritage,
       [] { return NodeRef<Element>(placeholder_type_reference()); }},
      {"subclassification", Types::Subclassification, Types::Classifier, Types::Classifier, OwnerList::Heritage,
       [] { return NodeRef<Element>(placeholder_classifier_reference()); }},
      {"typing", Types::FeatureTyping, Types::Feature, Types::Feature, OwnerList::Heritage,
       [] { return NodeRef<Element>(placeholder_type_reference()); }},
      {"port typing", Types::ConjugatedPortTyping, Types::PortUsage, Types::ConjugatedPortDefinition,
       OwnerList::Heritage, [] { return NodeRef<Element>(placeholder_conjugated_port_definition_reference()); }},
      {"featuring", Types::TypeFeaturing, Types::Feature, Types::Classifier, OwnerList::TypeRelationships,
       [] { return NodeRef<Element>(placeholder_type_reference()); }},
      {"unioning", Types::Unioning, Types::Classifier, Types::Classifier, OwnerList::TypeRelationships,
       [] { return NodeRef<Element>(placeholder_feature_reference()); }},
      {"alias", Types::Membership, Types::Package, Types::Classifier, OwnerList::Children,
       [] { return NodeRef<Element>(placeholder_feature_reference()); }},
      {"membership import", Types::MembershipImport, Types::Package, Types::OwningMembership, OwnerList::Children,
       [] { return NodeRef<Element>(placeholder_membership_reference()); }},
      {"namespace import", Types::NamespaceImport, Types::Package, Types::Package, OwnerList::Children,
       [] { return NodeRef<Element>(placeholder_namespace_reference()); }},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    Element& owner = m.make(c.owner);
    Element& target = m.make(c.target);
    const auto row = m.adapter(owner, c.list).emplace_relationship_verified(Args{target, c.relationship});
    auto& relationship = static_cast<Relationship&>(*row.relationship);
    ASSERT_EQ(relationship.target(), &target);
    m.release(target);
    const Element* placeholder = c.placeholder().get();
    EXPECT_EQ(relationship.target(), placeholder);
    EXPECT_EQ(m.list(owner, c.list).elements()[0], placeholder);
    EXPECT_EQ(m.list(owner, c.list).element_kinds()[0], placeholder->type_id());
    EXPECT_TRUE(placeholder_document_is_pristine());
    // Releasing the relationship later drops nothing in the placeholders.
    m.adapter(owner, c.list).clear();
    EXPECT_TRUE(placeholder_document_is_pristine());
  }
}

TEST(Relationships, ClearedAnnotationsAndChainingsToo) {
  Model m;
  // An annotation owned by its comment, about a package.
  Element& comment = m.make(Types::Comment);
  Element& package = m.make(Types::Package);
  const auto about = m.adapter(comment, OwnerList::About).emplace_relationship(Args{package, Types::Annotation});
  auto& annotation = static_cast<Annotation&>(*about.relationship);
  EXPECT_EQ(annotation.annotated_element(), &package);
  EXPECT_EQ(annotation.annotating_element(), &comment);
  m.release(package);
  EXPECT_EQ(annotation.annotated_element(), placeholder_element_reference().get());
  EXPECT_EQ(m.list(comment, OwnerList::About).elements()[0], placeholder_element_reference().get());

  // An owned annotation refuses an annotated reference.
  auto& owned = m.make<Annotation>();
  Element::take_ownership(m.make(Types::Package), owned);
  EXPECT_FALSE(owned.try_set_annotated_element(NodeRef<Element>(comment)));
  EXPECT_EQ(owned.annotated_reference().get(), nullptr);

  // A chaining loses its chained feature.
  Element& chained = m.make(Types::Feature);
  Element& step = m.make(Types::Feature);
  const auto chain = m.adapter(chained, OwnerList::TypeRelationships).emplace_relationship(Args{step, Types::FeatureChaining});
  m.release(step);
  EXPECT_EQ(static_cast<FeatureChaining&>(*chain.relationship).chaining_feature().get_ptr(),
            placeholder_feature_reference().get());
}

TEST(Relationships, ACrossDocumentReferenceIsClearedThroughTheQueue) {
  auto other = SysMLDocument::create(testing::tracked_options("target.sysml"));
  Model m("source.sysml");
  Element& feature = m.make(Types::Feature);
  Element& general = other->create_element(Types::Classifier);
  const auto row = m.adapter(feature, OwnerList::Heritage).emplace_relationship(Args{general, Types::Specialization});
  other->process_messages();  // the back-link is recorded
  m.document->process_messages();      // and confirmed
  other->release_tree(general);
  EXPECT_EQ(static_cast<Relationship&>(*row.relationship).target(), &general);  // not told yet
  m.document->process_messages();
  EXPECT_EQ(static_cast<Relationship&>(*row.relationship).target(), placeholder_type_reference().get());
  EXPECT_EQ(m.list(feature, OwnerList::Heritage).elements()[0], placeholder_type_reference().get());
}

TEST(Relationships, DependencyEndsAreReferencesAndClearedRowsGo) {
  Model m;
  auto& dependency = m.make<Dependency>();
  auto suppliers = dependency.suppliers_mut();
  EXPECT_TRUE(suppliers.span().empty());
  EXPECT_EQ(suppliers.at(0), nullptr);
  std::array<Element*, 5> targets{};
  const std::array<std::size_t, 5> capacities{1, 2, 4, 4, 8};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    targets[i] = &m.make(Types::Package);
    suppliers.push_back(*targets[i]);
    EXPECT_EQ(suppliers.capacity(), capacities[i]);
  }
  dependency.clients_mut().push_back(*targets[0]);
  EXPECT_EQ(dependency.sources().size(), 1U);
  EXPECT_EQ(dependency.targets().size(), 5U);
  EXPECT_EQ(dependency.owning_related_element(), nullptr);

  m.release(*targets[2]);  // a supplier goes: its row goes
  EXPECT_EQ(std::vector<Element*>(suppliers.begin(), suppliers.end()),
            (std::vector<Element*>{targets[0], targets[1], targets[3], targets[4]}));
  m.release(*targets[0]);  // client and supplier rows both go
  EXPECT_TRUE(dependency.clients().empty());
  EXPECT_EQ(suppliers.size(), 3U);

  Element& old = suppliers.replace_dependency_related_element_at(0, *targets[3]);
  EXPECT_EQ(&old, targets[1]);
  EXPECT_TRUE(suppliers.remove(*targets[4]));
  suppliers.clear();
  EXPECT_TRUE(suppliers.empty());
  EXPECT_TRUE(targets[3]->back_links().empty());  // every link was dropped
}

TEST(Relationships, TypeRelationshipEndsOwnedAndChained) {
  Model m;
  auto& subsetting = m.make<Subsetting>();
  std::array<Element*, 2> steps{&m.make(Types::Feature), &m.make(Types::Feature)};
  Element* chain = subsetting.subsetted_feature_target().set_chain(steps);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->parent_element(), &subsetting);
  EXPECT_EQ(m.list(*chain, OwnerList::TypeRelationships).size(), 2U);
  // Chaining again reuses the owned feature.
  EXPECT_EQ(subsetting.subsetted_feature_target().set_chain(std::span<Element* const>(steps.data(), 1)), chain);
  EXPECT_EQ(m.list(*chain, OwnerList::TypeRelationships).size(), 1U);
  EXPECT_EQ(children_of(subsetting), (std::vector<Element*>{chain}));

  // An owned declaration target must be a Feature exactly.
  auto& intersecting = m.make<Intersecting>();
  intersecting.set_related_element(NodeRef<Element>(m.make(Types::Feature)), RelatedElementOptions::owning());
  EXPECT_EQ(children_of(intersecting).size(), 1U);
  Element& owner = m.make(Types::Feature);
  Element::take_ownership(owner, intersecting);
  EXPECT_EQ(intersecting.type_intersected().get_ptr(), &owner);
  auto& loose = m.make<Intersecting>();
  Element::take_ownership(m.make(Types::Namespace), loose);
  EXPECT_FALSE(loose.type_intersected());
}

TEST(Relationships, NamedEndsFilterByTheirClasses) {
  Model m;
  Element& feature = m.make(Types::Feature);
  Element& classifier = m.make(Types::Classifier);
  Element& other_feature = m.make(Types::Feature);
  auto heritage = m.adapter(feature, OwnerList::Heritage);

  auto& typing = static_cast<FeatureTyping&>(*heritage.emplace_relationship(Args{classifier, Types::FeatureTyping}).relationship);
  EXPECT_EQ(typing.typed_feature().get_ptr(), &feature);
  EXPECT_EQ(typing.owning_feature().get_ptr(), &feature);
  EXPECT_EQ(typing.type().get_ptr(), &classifier);

  auto& specialization =
      static_cast<Specialization&>(*heritage.emplace_relationship(Args{other_feature, Types::Specialization}).relationship);
  EXPECT_EQ(specialization.general().get_ptr(), &other_feature);  // a feature is a type

  auto& subclassification = m.make<Subclassification>();
  subclassification.set_related_element(NodeRef<Element>(other_feature), RelatedElementOptions::referencing());
  EXPECT_FALSE(subclassification.superclassifier());

  auto& subsetting = static_cast<Subsetting&>(*heritage.emplace_relationship(Args{other_feature, Types::Subsetting}).relationship);
  EXPECT_EQ(subsetting.subsetting_feature().get_ptr(), &feature);
  EXPECT_EQ(subsetting.subsetted_feature().get_ptr(), &other_feature);

  // A typing with a stored source, owned elsewhere.
  auto& loose = m.make<FeatureTyping>();
  loose.typed_feature_target().set_reference(other_feature);
  Element::take_ownership(m.make(Types::Namespace), loose);
  EXPECT_EQ(loose.typed_feature().get_ptr(), &other_feature);
  EXPECT_FALSE(loose.owning_feature());

  // A conjugation owned by a package has no conjugated type.
  auto& conjugation = m.make<Conjugation>();
  Element::take_ownership(m.make(Types::Package), conjugation);
  EXPECT_FALSE(conjugation.conjugated_type());

  // Featuring: the feature end and the type end.
  auto featurings = m.adapter(feature, OwnerList::TypeRelationships);
  auto& featuring = static_cast<TypeFeaturing&>(*featurings.emplace_relationship(Args{classifier, Types::TypeFeaturing}).relationship);
  EXPECT_EQ(featuring.feature_of_type().get_ptr(), &feature);
  EXPECT_EQ(featuring.featuring_type().get_ptr(), &classifier);
  EXPECT_EQ(featuring.owning_feature_of_type().get_ptr(), &feature);
}

TEST(Relationships, MembershipNamesAndInitialNodes) {
  Model m;
  Element& member = m.make(Types::Feature);
  member.set_declared_name(StringID("B"));
  auto& alias = m.make<Membership>();
  alias.set_declared_name(StringID("A"));
  alias.set_related_element(NodeRef<Element>(member), RelatedElementOptions::referencing());
  EXPECT_EQ(alias.member_name(), StringID("A"));
  auto& owning = m.make<OwningMembership>();
  owning.set_declared_name(StringID("ignored"));
  EXPECT_FALSE(owning.member_name());
  EXPECT_FALSE(owning.member_element_id());
  EXPECT_TRUE(owning.targets().empty());
  owning.set_related_element(NodeRef<Element>(m.make(Types::Feature)), RelatedElementOptions::referencing());
  owning.member_element_mut()->set_declared_name(StringID("B"));
  EXPECT_EQ(owning.member_name(), StringID("B"));
  EXPECT_EQ(owning.member_element_id(), owning.member_element()->element_id());
  EXPECT_EQ(children_of(owning), (std::vector<Element*>{owning.member_element_mut()}));
  EXPECT_TRUE(children_of(alias).empty());  // an alias owns nothing

  struct Case {
    Types kind;
    const char* name;
    bool initial;
  };
  const std::array<Case, 3> cases{{
      {Types::Membership, nullptr, true}, {Types::OwningMembership, nullptr, false}, {Types::Membership, "n", false}}};
  for (const Case& c : cases) {
    auto& membership = static_cast<Membership&>(m.make(c.kind));
    if (c.name != nullptr) membership.set_declared_name(StringID(c.name));
    membership.set_is_initial_node(true);
    EXPECT_EQ(membership.is_initial_node(), c.initial) << type_name(c.kind);
  }
}

TEST(Relationships, MembershipSubclassFlagsAndAccessors) {
  Model m;
  EXPECT_FALSE(m.make<FramedConcernMembership>().try_set_kind(RequirementConstraintKind::Assumption));
  auto& framed = m.make<FramedConcernMembership>();
  EXPECT_EQ(framed.kind(), RequirementConstraintKind::Requirement);
  auto& constraint = m.make<RequirementConstraintMembership>();
  EXPECT_EQ(constraint.kind(), RequirementConstraintKind::Assumption);
  EXPECT_TRUE(constraint.try_set_kind(RequirementConstraintKind::Requirement));
  EXPECT_EQ(constraint.kind(), RequirementConstraintKind::Requirement);

  EXPECT_EQ(m.make<ReturnParameterMembership>().parameter_direction(), FeatureDirectionKind::Out);
  EXPECT_EQ(m.make<ParameterMembership>().parameter_direction(), FeatureDirectionKind::In);

  // The owned concern without reference subsetting is the referenced one.
  Element& concern = m.make(Types::ConcernUsage);
  framed.set_related_element(NodeRef<Element>(concern), {});
  EXPECT_EQ(framed.owned_concern().get_ptr(), &concern);
  EXPECT_EQ(framed.referenced_concern().get_ptr(), &concern);
  // A reference subsetting to something that is no constraint: none.
  Element& usage = m.make(Types::ConstraintUsage);
  constraint.set_related_element(NodeRef<Element>(usage), {});
  m.adapter(usage, OwnerList::Heritage).emplace_relationship(Args{m.make(Types::PartUsage), Types::ReferenceSubsetting});
  EXPECT_EQ(constraint.owned_constraint().get_ptr(), &usage);
  EXPECT_FALSE(constraint.referenced_constraint());

  auto& transition = m.make<TransitionFeatureMembership>();
  transition.set_kind(TransitionFeatureKind::Effect);
  EXPECT_EQ(transition.kind(), TransitionFeatureKind::Effect);
  transition.set_related_element(NodeRef<Element>(m.make(Types::LiteralBoolean)), {});
  EXPECT_NE(transition.transition_feature(), nullptr);
  auto& value = m.make<FeatureValue>();
  value.set_is_default(true);
  EXPECT_TRUE(value.is_default() && !value.is_initial());
}

TEST(Relationships, ElementFilterConditionsArePrivateInAnImportsFilterPackage) {
  Model m;
  Element& root = m.document->root_namespace();
  auto children = m.adapter(root, OwnerList::Children);
  const auto filtered = children.emplace_filter_package_import();
  auto& import = static_cast<NamespaceImport&>(*filtered.relationship);
  EXPECT_EQ(import.import_target(), filtered.element);
  EXPECT_TRUE(import.import_link().is_none());  // owned
  EXPECT_EQ(children_of(import), (std::vector<Element*>{filtered.element}));

  const auto condition =
      m.adapter(*filtered.element, OwnerList::Children).emplace_element(Types::LiteralBoolean, Types::ElementFilterMembership);
  EXPECT_EQ(static_cast<Relationship&>(*condition.relationship).visibility(), VisibilityKind::Private);
  EXPECT_FALSE(static_cast<Relationship&>(*condition.relationship).is_visibility_implied());
  const auto direct = children.emplace_element(Types::LiteralBoolean, Types::ElementFilterMembership);
  EXPECT_TRUE(static_cast<Relationship&>(*direct.relationship).is_visibility_implied());

  // Resetting without keep releases the package.
  import.reset_related_element(false);
  EXPECT_FALSE(filtered.element->is_alive());
}

TEST(Relationships, ImportsReachTheirImportedElements) {
  Model m;
  Element& root = m.document->root_namespace();
  Element& package = m.make(Types::Package);
  Element& feature = m.make(Types::Feature);
  auto& alias = m.make<Membership>();
  alias.set_related_element(NodeRef<Element>(feature), {});

  auto children = m.adapter(root, OwnerList::Children);
  auto& by_membership =
      static_cast<MembershipImport&>(*children.emplace_relationship(Args{alias, Types::MembershipImport}).relationship);
  EXPECT_EQ(by_membership.imported_element(), &feature);  // through the alias
  EXPECT_EQ(by_membership.imported_membership().get_ptr(), &alias);
  auto& by_namespace =
      static_cast<NamespaceImport&>(*children.emplace_relationship(Args{package, Types::NamespaceImport}).relationship);
  EXPECT_EQ(by_namespace.imported_element(), &package);
  EXPECT_EQ(by_namespace.imported_namespace().get_ptr(), &package);
  EXPECT_EQ(by_namespace.import_owning_namespace(), &root);
  EXPECT_EQ(by_namespace.sources().front(), &root);

  // A membership import given an owned package only references it.
  auto& odd = m.make<MembershipImport>();
  odd.set_related_element(NodeRef<Element>(package), RelatedElementOptions::owning());
  EXPECT_EQ(package.parent_element(), nullptr);
  EXPECT_FALSE(odd.import_link().is_none());
  EXPECT_TRUE(odd.sources().empty());

  // A reset import starts empty.
  m.release(by_namespace);
  EXPECT_EQ(by_namespace.import_target(), nullptr);
  EXPECT_TRUE(by_namespace.children_list().empty());
}

}  // namespace
}  // namespace vorlan::sysml
