// Every contract failure of the relationship classes, their lists and the
// placeholders, as one table: the edit, and the message it ends with.

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {
namespace {

using testing::Model;
using Args = detail::RelatedElements::EmplaceArgs;
using detail::RelatedElements;

struct Contract {
  const char* name;
  std::function<void(Model&)> edit;
  const char* message;  // a regular expression
};

TEST(RelationshipContracts, EachRefusalEndsTheProcessWithItsMessage) {
  const std::vector<Contract> contracts{
      {"relationship kind outside the list",
       [](Model&) {
         RelatedElements::assert_related_element_types(Types::Specialization, configs::namespace_children,
                                                       Types::Feature, Ownership::AsKind, false);
       },
       "check_valid_relationship_type\\(relationship, config\\): Invalid relationship type Specialization, expected "
       "MembershipImport \\| NamespaceImport \\| Membership"},
      {"element kind outside the list",
       [](Model&) {
         RelatedElements::assert_related_element_types(Types::Specialization, configs::heritage, Types::Package,
                                                       Ownership::AsKind, false);
       },
       "Invalid target type Package, expected Type"},
      {"ownership asked of a referencing request",
       [](Model&) {
         RelatedElements::assert_related_element_types(Types::OwningMembership, configs::namespace_children,
                                                       Types::Feature, Ownership::Referenced, true);
       },
       "Only OwningMembership or Annotation can own their targets, got OwningMembership"},
      {"pair the relationship kind refuses",
       [](Model&) {
         RelatedElements::assert_related_element_types(Types::FeatureMembership, configs::namespace_children,
                                                       Types::Package, Ownership::AsKind, false);
       },
       "is_valid_relationship_target\\(relationship, element\\): Invalid FeatureMembership target type Package, "
       "expected Feature"},
      {"row the relationship kind refuses",
       [](Model& m) {
         GenericRelatedElements list;
         list.push_back(m.make(Types::FeatureMembership), m.make(Types::Package));
       },
       "Invalid target type Package for relationship FeatureMembership, expected one of \\[Feature\\]\\."},
      {"chain of a membership",
       [](Model& m) {
         m.adapter(m.document->root_namespace(), OwnerList::Children).push_back_chain({Types::Membership, {}});
       },
       "is_chaining_allowed\\(args.relationship\\): Membership cannot be chained"},
      {"chain of a typing",
       [](Model& m) { m.adapter(m.make(Types::Feature), OwnerList::Heritage).push_back_chain({Types::FeatureTyping, {}}); },
       "FeatureTyping cannot be chained"},
      {"specialising a comment",
       [](Model& m) {
         m.make<Subsetting>().set_related_element(NodeRef<Element>(m.make(Types::Comment)),
                                                  RelatedElementOptions::referencing());
       },
       "Postcondition failed: target: Can only specialize Types! Comment is not a Type"},
      {"owned declaration target of another class",
       [](Model& m) {
         m.make<FeatureChaining>().set_related_element(NodeRef<Element>(m.make(Types::Usage)),
                                                       RelatedElementOptions::owning());
       },
       "Owned declaration relationship types can only be Features!"},
      {"declaration target that is no type",
       [](Model& m) {
         m.make<Intersecting>().set_related_element(NodeRef<Element>(m.make(Types::Comment)), {});
       },
       "Expected a Type related element!"},
      {"reference from a released membership",
       [](Model& m) {
         auto& alias = m.make<Membership>();
         m.release(alias);
         alias.set_related_element(NodeRef<Element>(m.make(Types::Feature)), {});
       },
       "check_valid_owner\\(\\*this\\): Invalid referent - must be alive!"},
      {"dependency end of a released dependency",
       [](Model& m) {
         auto& dependency = m.make<Dependency>();
         m.release(dependency);
         dependency.suppliers_mut().push_back(m.make(Types::Package));
       },
       "Invalid referent - must be alive!"},
      {"import of a comment",
       [](Model& m) { m.make<NamespaceImport>().set_related_element(NodeRef<Element>(m.make(Types::Comment)), {}); },
       "Cannot cast Comment to any of Namespace, Membership"},
      {"relationship of an element kind",
       [](Model& m) {
         m.adapter(m.document->root_namespace(), OwnerList::Children)
             .emplace_relationship(Args{m.make(Types::Feature), Types::Feature});
       },
       "Cannot cast Feature to Relationship"},
      {"plain child of a comment kind",
       [](Model& m) { m.make<OwningMembership>().children().add(Types::Comment); },
       "check_element_type_is_valid\\(type\\): Invalid relationship owned related element type Comment"},
      {"annotating child of a feature kind",
       [](Model& m) { m.make<OwningMembership>().children().add_annotating_element(Types::Feature); },
       "Invalid relationship owned annotating element type Feature"},
      {"typed reference past the end",
       [](Model& m) {
         auto& relationship = m.make<Specialization>();
         for (int i = 0; i < 3; ++i) relationship.children().add(Types::Feature);
         (void)relationship.children().refs()[3];
       },
       "Precondition failed: i < size\\(\\): Index 3 is out of bounds for size 3"},
      {"dependency end past the end",
       [](Model& m) { (void)m.make<Dependency>().suppliers_mut()[0]; },
       "Index 0 is out of bounds for size 0"},
      {"replacing a row past the end",
       [](Model& m) {
         GenericRelatedElements list;
         list.replace_at_unchecked(5, m.make(Types::Membership), m.make(Types::Feature));
       },
       "index < size\\(\\): Index 5 is out of bounds for size 0"},
      {"a list of no capacity",
       [](Model&) {
         DependencyEnds ends;
         ends.realloc(0);
       },
       "Precondition failed: cap > 0"},
      {"a link reply for an unset end",
       [](Model& m) {
         OwnedNodeReference end;
         (void)end.update(m.make(Types::Membership), {}, ReferenceLink::none());
       },
       "node_ != nullptr: Internal error: referenced node got out-of-sync with the reference link!"},
      {"chaining an end that owns no feature",
       [](Model& m) {
         auto& subsetting = m.make<Subsetting>();
         subsetting.set_owned(RelationshipEnd::Target, m.make(Types::Classifier));
         subsetting.set_node_chain(RelationshipEnd::Target, {});
       },
       "chaining != nullptr: Owned related feature must be a Feature"},
      {"setting the member of a placeholder",
       [](Model& m) {
         placeholder_membership_reference()->set_related_element(NodeRef<Element>(m.make(Types::Feature)), {});
       },
       "Placeholders are read-only"},
      {"owning a placeholder",
       [](Model& m) {
         m.make<OwningMembership>().set_related_element(NodeRef<Element>(*placeholder_feature_reference()), {});
       },
       "Placeholders are read-only"},
      {"a relationship kind without target placeholder",
       [](Model&) { (void)relationship_target_placeholder(Types::FeatureValue); },
       "A FeatureValue target is never a placeholder"},
  };
  for (const Contract& c : contracts) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          Model m;
          c.edit(m);
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
}  // namespace vorlan::sysml
