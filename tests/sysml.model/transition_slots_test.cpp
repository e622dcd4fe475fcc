// Transitions and satisfactions: the source accessor (a reference or an
// owned chain, read as an action), the target through the succession, the
// batch visit of the filled slots; the satisfaction subject written as the
// feature it names, in the documented order of creation.

#include <gtest/gtest.h>

#include "slot_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::body_of;
using testing::Builder;
using testing::CreationLog;
using testing::Recorder;

using Elements = std::vector<Element*>;
using Kinds = std::vector<Types>;

TEST(Transition, TheSourceIsAnActionReachedDirectlyOrByChain) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& off = b.member<ActionUsage>(p, "off");
  auto& part = b.member<PartUsage>(p, "part");
  auto& t = b.named<TransitionUsage>("t");
  EXPECT_EQ(t.source(), nullptr);
  EXPECT_TRUE(t.has_no_source_or_guard());
  (void)t.source_member().set_member_element(off);
  EXPECT_EQ(t.source(), &off);
  EXPECT_EQ(t.source_member().membership()->type_id(), Types::Membership);
  // A chain ending in an action is read as that action ...
  std::array<Feature*, 2> to_action{&part, &off};
  (void)t.source_member().set_member_element_chain(to_action);
  EXPECT_EQ(t.source_member().membership()->type_id(), Types::OwningMembership);
  EXPECT_EQ(t.source(), &off);
  // ... one ending elsewhere is no source.
  std::array<Feature*, 2> to_part{&off, &part};
  (void)t.source_member().set_member_element_chain(to_part);
  EXPECT_EQ(t.source(), nullptr);
  EXPECT_FALSE(t.has_no_source_or_guard());
  EXPECT_EQ(&t.transition_source_accessor().owner(), &t);
}

TEST(Transition, TheTargetIsTheSuccessionsSecondEnd) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& t = b.member<TransitionUsage>(p, "t");
  EXPECT_EQ(t.target(), nullptr);  // no succession
  auto* succession = static_cast<SuccessionAsUsage*>(t.succession_member().add_member_element().element);
  EXPECT_EQ(t.target(), nullptr);  // no ends
  auto& first = b.make<ActionUsage>();
  auto& second = b.make<ActionUsage>();
  (void)succession->declared_ends().push_back(first);
  (void)succession->declared_ends().push_back(second);
  EXPECT_EQ(t.target(), &second);
  EXPECT_EQ(t.succession(), succession);
}

TEST(Transition, GettersByKindAndTheBatchVisit) {
  Builder b;
  auto& t = b.named<TransitionUsage>("t");
  auto& body = b.feature<ReferenceUsage>(t, "x");
  Element* trigger = t.trigger_action_member().add_member_element().membership;
  Element* effect = t.effect_action_member().add_member_element().membership;
  Element* link_source = t.transition_link_source_member().add_member_element().membership;
  Element* guard = t.guard_expression_member().set_member_element(Types::LiteralBoolean).membership;
  EXPECT_EQ(static_cast<TransitionFeatureMembership*>(trigger)->kind(), TransitionFeatureKind::Trigger);
  EXPECT_EQ(static_cast<TransitionFeatureMembership*>(guard)->kind(), TransitionFeatureKind::Guard);
  EXPECT_EQ(static_cast<TransitionFeatureMembership*>(effect)->kind(), TransitionFeatureKind::Effect);
  EXPECT_EQ(t.trigger_actions().size(), 1u);
  EXPECT_EQ(t.guard_expressions().front(), t.guard_expression());
  EXPECT_EQ(t.effect_actions().size(), 1u);
  EXPECT_TRUE(t.payload() == nullptr && t.transition_link() == nullptr);
  EXPECT_NE(t.transition_link_source(), nullptr);
  // The filled slots in field order, as one batch, then the body.
  Recorder visitor;
  (void)t.visit_body(visitor);
  EXPECT_EQ(visitor.seen, (Elements{link_source, trigger, guard, effect, body.parent_element()}));
  EXPECT_EQ(visitor.batches.front(), 4u);
  // A reset empties all eight.
  b.release(t);
  b.document->vreuse(t);
  EXPECT_TRUE(body_of(t).empty());
  EXPECT_TRUE(t.trigger_actions().empty());
}

TEST(Satisfaction, SetTargetBuildsTheSubjectInOrder) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& vehicle = b.member<PartUsage>(p, "vehicle");
  auto& satisfy = b.named<SatisfyRequirementUsage>("s");
  EXPECT_EQ(satisfy.satisfaction_subject_member().target(), nullptr);
  CreationLog log(*b.document);
  const auto [membership, feature] = satisfy.satisfaction_subject_member().set_target(vehicle);
  EXPECT_EQ(log.kinds, (Kinds{Types::ReferenceUsage, Types::SubjectMembership, Types::FeatureReferenceExpression,
                              Types::FeatureValue, Types::Membership}));
  EXPECT_EQ(feature, &vehicle);
  EXPECT_EQ(membership->member_element(), &vehicle);
  EXPECT_EQ(satisfy.satisfaction_subject_member().target(), &vehicle);
  EXPECT_NE(satisfy.satisfaction_subject(), nullptr);
  EXPECT_EQ(vehicle.owning_namespace(), &p);  // referenced, not taken
}

TEST(Satisfaction, ASecondTargetKeepsTheExpression) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& a = b.member<PartUsage>(p, "a");
  auto& c = b.member<PartUsage>(p, "c");
  auto& satisfy = b.named<SatisfyRequirementUsage>("s");
  auto subject = satisfy.satisfaction_subject_member();
  (void)subject.set_target(a);
  const Expression* expression = satisfy.satisfaction_subject()->feature_value_expression();
  CreationLog log(*b.document);
  (void)subject.set_target(c);
  EXPECT_EQ(log.kinds, (Kinds{Types::Membership}));
  EXPECT_EQ(satisfy.satisfaction_subject()->feature_value_expression(), expression);
  // The expression's former rows went: one row, naming c.
  const GenericRelatedElements& rows = static_cast<const Namespace*>(expression)->children_list();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.elements()[0], &c);
  EXPECT_EQ(subject.target(), &c);
  // A chain: an owned Feature chaining the two, with its own membership.
  std::array<Feature*, 2> chain{&a, &c};
  const auto [owning, chaining] = subject.set_target_chain(chain, NameID::Short);
  EXPECT_EQ(owning->type_id(), Types::OwningMembership);
  EXPECT_EQ(chaining->first_chaining_feature(), &a);
  EXPECT_EQ(chaining->last_chaining_feature(), &c);
  EXPECT_EQ(subject.target(), chaining);
  // An empty target removes the whole subject.
  const Element* usage = satisfy.satisfaction_subject();
  EXPECT_EQ(subject.set_target(static_cast<Feature*>(nullptr)), std::nullopt);
  EXPECT_FALSE(subject);
  EXPECT_FALSE(usage->is_alive());
  EXPECT_FALSE(chaining->is_alive());
  EXPECT_TRUE(a.is_alive() && c.is_alive());
}

TEST(Satisfaction, TheSatisfiedRequirement) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& requirement = b.member<RequirementUsage>(p, "r");
  auto& concern = b.member<ConcernUsage>(p, "c");
  auto& part = b.member<PartUsage>(p, "x");
  for (Feature* referenced : std::initializer_list<Feature*>{&requirement, &concern, &part}) {
    auto& satisfy = b.named<SatisfyRequirementUsage>("s");
    b.specialize(satisfy, *referenced, Types::ReferenceSubsetting);
    EXPECT_EQ(satisfy.satisfied_requirement(), referenced == &part ? nullptr : referenced);
  }
}

}  // namespace
}  // namespace vorlan::sysml
