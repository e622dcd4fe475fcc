// The contract failures of the namespace, type and feature layer: misuse a
// boundary must check first (with the checking twins) ends the process with
// its message.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

struct Contract {
  const char* name;
  std::function<void(Builder&)> edit;
  const char* message;  // a regular expression
};

TEST(ModelContracts, EachMisuseEndsTheProcessWithItsMessage) {
  const std::vector<Contract> contracts{
      {"runtime row of a foreign relationship kind",
       [](Builder& b) {
         b.named<Package>("P").runtime_children().runtime_push_back(b.make<Specialization>(), b.named<Classifier>());
       },
       "Invalid relationship type Specialization"},
      {"slot member of a kind outside the accessor's",
       [](Builder& b) { (void)b.named<Feature>("f").feature_value_member().set_member_element(Types::PartUsage); },
       "PartUsage is no valid member of this slot"},
      {"default member of a slot without one",
       [](Builder& b) {
         Element* slot = nullptr;
         MemberAccessor<Membership, Feature, Mut>(b.named<Feature>("f"), slot).add_member_element();
       },
       "This slot has no default member kind"},
      {"filled slot whose member is of another class",
       [](Builder& b) {
         auto& f = b.named<Feature>("f");
         auto& membership = b.make<OwningMembership>();
         Element::take_ownership(f, membership);
         membership.set_related_element(NodeRef<Element>(b.named<Classifier>()), RelatedElementOptions::owning());
         Element* slot = &membership;
         MemberAccessor<OwningMembership, Feature, Mut>(f, slot).remove_member_element();
       },
       "A filled member slot holds a member of the accessor's kinds"},
      {"parameter whose member is no reference usage",
       [](Builder& b) {
         auto& action = b.named<ActionUsage>("a");
         Element* slot = nullptr;
         MemberAccessor<ParameterMembership, Expression, Mut>(action, slot).set_member_element(b.named<Expression>());
         (void)ParameterAccessor<Mut>(action, slot).argument();
       },
       "A parameter's member is a ReferenceUsage"},
      {"slot element owned elsewhere",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& e = b.member<Expression>(p);
         (void)b.named<Feature>("f").feature_value_member().set_member_element(e);
       },
       "Cannot steal ownership!"},
      {"argument of a kind that is no expression",
       [](Builder& b) {
         Element* slot = nullptr;
         (void)ParameterAccessor<Mut>(b.named<ActionUsage>("a"), slot).set_argument(Types::PartUsage);
       },
       "Cannot cast PartUsage to Expression"},
      {"invocation argument of a kind that is no expression",
       [](Builder& b) { (void)b.make<InvocationExpression>().arguments_mut().append(Types::PartUsage); },
       "Cannot cast PartUsage to Expression"},
      {"owned referent of a kind that is no expression",
       [](Builder& b) {
         (void)b.make<FeatureReferenceExpression>().referent_member().set_owned_expression(Types::Feature);
       },
       "Cannot cast Feature to Expression"},
      {"variation written to a placeholder",
       [](Builder&) { (void)placeholder_conjugated_port_definition_reference()->try_set_is_variation(true); },
       "Placeholders are read-only"},
  };
  for (const Contract& c : contracts) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          Builder b;
          c.edit(b);
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

TEST(ModelContracts, AnAbstractKindThrowsBeforeAnythingChanges) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto value = f.feature_value_member();
  Element* slot = nullptr;
  MemberAccessor<OwningMembership, Feature, Mut> accessor(f, slot);
  EXPECT_FALSE(is_settable_member_kind<Feature>(Types::ConnectorAsUsage));
  EXPECT_THROW((void)accessor.set_member_element(Types::ConnectorAsUsage), std::runtime_error);
  EXPECT_EQ(slot, nullptr);
  EXPECT_FALSE(value);
}

}  // namespace
}  // namespace vorlan::sysml
