// Member slots: the generic accessor (reuse, replacement, removal,
// extraction, defaults, transition kinds), the parameter accessor and the
// chained accessor, over the model's own slots and over a fixture's slot.

#include <gtest/gtest.h>

#include "model_builder.hpp"
#include "sysml.model/enum_conversions.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

TEST(MemberAccessor, SettingTheSameElementChangesNothing) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto& e = b.named<Expression>();
  const MemberPair set = f.feature_value_member().set_member_element(e);
  EXPECT_TRUE(set.changed);
  EXPECT_EQ(set.membership_kind, Types::FeatureValue);
  EXPECT_EQ(e.parent_element(), set.membership);
  EXPECT_EQ(e.scoped_owner(), &f);
  const MemberPair again = f.feature_value_member().set_member_element(e);
  EXPECT_FALSE(again.changed);
  EXPECT_EQ(again.membership, set.membership);
  EXPECT_EQ(f.feature_value_expression(), &e);
}

TEST(MemberAccessor, ANewElementReusesTheMembershipAndReleasesTheOldMember) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto& old_e = b.named<Expression>();
  auto& new_e = b.named<Expression>();
  const MemberPair first = f.feature_value_member().set_member_element(old_e);
  const MemberPair second = f.feature_value_member().set_member_element(new_e);
  EXPECT_EQ(second.membership, first.membership);
  EXPECT_FALSE(old_e.is_alive());
  EXPECT_EQ(new_e.parent_element(), first.membership);
}

TEST(MemberAccessor, AMembershipOfAnotherKindIsReplaced) {
  Builder b;
  auto& t = b.named<Classifier>("T");
  auto& given = b.make<FeatureMembership>();
  auto& r1 = b.named<MultiplicityRange>();
  auto accessor = t.declared_multiplicity_member();
  (void)accessor.set_member_element(given, r1);
  EXPECT_EQ(accessor.membership(), &given);
  auto& r2 = b.named<MultiplicityRange>();
  const MemberPair replaced = accessor.set_member_element(r2);
  EXPECT_EQ(replaced.membership_kind, Types::OwningMembership);
  EXPECT_NE(replaced.membership, static_cast<Element*>(&given));
  EXPECT_FALSE(given.is_alive());
  EXPECT_FALSE(r1.is_alive());
  EXPECT_EQ(t.owned_multiplicity_range(), &r2);
}

TEST(MemberAccessor, RemoveAndExtract) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto& e = b.named<Expression>();
  auto value = f.feature_value_member();
  Element* membership = value.set_member_element(e).membership;
  value.remove_member_element();
  EXPECT_FALSE(value);
  EXPECT_FALSE(membership->is_alive());
  EXPECT_FALSE(e.is_alive());
  auto& kept = b.named<Expression>();
  (void)value.set_member_element(kept);
  EXPECT_EQ(value.extract_member_element(), &kept);
  EXPECT_TRUE(kept.is_alive());
  EXPECT_EQ(kept.parent_element(), nullptr);
  EXPECT_EQ(kept.scoped_owner(), nullptr);
  EXPECT_EQ(value.extract_member_element(), nullptr);
  EXPECT_EQ(value.set_member_element(static_cast<Expression*>(nullptr)), std::nullopt);
  // A non-owning slot releases the membership and leaves the referenced
  // element where it was.
  auto& owner = b.named<Package>("O");
  auto& referenced = b.member<Feature>(owner, "r");
  Element* slot = nullptr;
  MemberAccessor<Membership, Feature, Mut> reference(f, slot);
  (void)reference.set_member_element(referenced);
  EXPECT_EQ(slot->type_id(), Types::Membership);
  Element* alias = slot;
  reference.remove_member_element();
  EXPECT_FALSE(alias->is_alive());
  EXPECT_TRUE(referenced.is_alive());
  EXPECT_EQ(referenced.owning_namespace(), &owner);
}

TEST(MemberAccessor, DefaultsKindsAndTransitionKinds) {
  Builder b;
  auto& transition = b.named<TransitionUsage>("t");
  Element* guard_slot = nullptr;
  MemberAccessor<TransitionFeatureMembership, Expression, Mut> guard(transition, guard_slot);
  const MemberPair added = guard.add_member_element();
  EXPECT_TRUE(added.changed);
  EXPECT_EQ(added.element_kind, Types::Expression);
  EXPECT_EQ(static_cast<TransitionFeatureMembership*>(added.membership)->kind(), TransitionFeatureKind::Guard);
  EXPECT_FALSE(guard.add_member_element().changed);
  // A reused membership of another transition kind becomes a guard.
  static_cast<TransitionFeatureMembership*>(added.membership)->set_kind(TransitionFeatureKind::Effect);
  (void)guard.set_member_element(b.named<Expression>());
  EXPECT_EQ(static_cast<TransitionFeatureMembership*>(guard_slot)->kind(), TransitionFeatureKind::Guard);
  // Kinds given by users are checked first.
  EXPECT_TRUE(is_settable_member_kind<Expression>(Types::LiteralInteger));
  EXPECT_FALSE(is_settable_member_kind<Expression>(Types::PartUsage));
  EXPECT_FALSE(is_settable_member_kind<Element>(Types::Element));  // abstract
  EXPECT_EQ(guard.set_member_element(Types::LiteralInteger).element_kind, Types::LiteralInteger);
}

TEST(MemberAccessor, AMemberOfAnotherClassReadsEmpty) {
  Builder b;
  auto& f = b.named<Feature>("f");
  auto& membership = b.make<OwningMembership>();
  auto& classifier = b.named<Classifier>("C");
  Element::take_ownership(f, membership);
  membership.set_related_element(NodeRef<Element>(classifier), RelatedElementOptions::owning());
  Element* slot = &membership;
  MemberAccessor<OwningMembership, Feature, Const> accessor(f, slot);
  EXPECT_TRUE(accessor);
  EXPECT_EQ(accessor.member_element(), nullptr);
}

TEST(ParameterAccessor, BuildsReadsExtractsAndRemovesArguments) {
  Builder b;
  auto& action = b.named<ActionUsage>("a");
  Element* slot = nullptr;
  ParameterAccessor<Mut> parameter(action, slot);
  EXPECT_EQ(parameter.set_argument(static_cast<Expression*>(nullptr)), std::nullopt);
  EXPECT_EQ(slot, nullptr);
  auto& e = b.named<Expression>();
  const auto pair = parameter.set_argument(&e);
  ASSERT_TRUE(pair);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->type_id(), Types::ParameterMembership);
  EXPECT_EQ(pair->membership_kind, Types::FeatureValue);
  EXPECT_EQ(parameter.argument(), &e);
  auto* usage = parameter.member_element();
  ASSERT_NE(usage, nullptr);
  EXPECT_EQ(usage->direction(), FeatureDirectionKind::In);
  EXPECT_EQ(parameter.extract_argument(), &e);
  EXPECT_EQ(e.parent_element(), nullptr);
  EXPECT_EQ(parameter.member_element(), usage);
  EXPECT_FALSE(usage->feature_value_member());
  (void)parameter.set_argument(Types::LiteralBoolean);
  parameter.remove_argument();
  EXPECT_EQ(parameter.argument(), nullptr);
  EXPECT_EQ(parameter.member_element(), usage);
}

TEST(ChainedMemberAccessor, ChainsReplaceAndReuse) {
  Builder b;
  auto& owner = b.named<Feature>("owner");
  auto& x = b.named<Feature>("x");
  auto& y = b.named<Feature>("y");
  Element* slot = nullptr;
  ChainedMemberAccessor<Mut> chained(owner, slot);
  const MemberPair empty = chained.set_member_element_chain({});
  EXPECT_EQ(empty.membership_kind, Types::OwningMembership);
  auto* chain = chained.member_element();
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->type_relationships_list().empty());
  const std::array<Feature*, 2> xy{&x, &y};
  const MemberPair reused = chained.set_member_element_chain(xy);
  EXPECT_EQ(reused.membership, empty.membership);
  EXPECT_EQ(chained.member_element(), chain);
  EXPECT_EQ(&chain->feature_target(), &y);
  // A reference is replaced; the referenced feature stays where it was.
  auto& ns = b.named<Package>("P");
  auto& referenced = b.member<Feature>(ns, "r");
  (void)chained.set_member_element(referenced);
  EXPECT_EQ(slot->type_id(), Types::Membership);
  (void)chained.set_member_element_chain(xy);
  EXPECT_EQ(slot->type_id(), Types::OwningMembership);
  EXPECT_TRUE(referenced.is_alive());
  EXPECT_EQ(referenced.owning_namespace(), &ns);
  // An owned subclass feature is released in favour of a plain one.
  auto& part = b.named<PartUsage>("p");
  Element* membership = chained.set_owned_member_element(part).membership;
  (void)chained.set_member_element_chain(xy);
  EXPECT_EQ(slot, membership);
  EXPECT_FALSE(part.is_alive());
  EXPECT_EQ(chained.member_element()->type_id(), Types::Feature);
}

TEST(EnumConversions, OutOfRangeValuesAreErrorsNeverStored) {
  EXPECT_EQ(enum_from<FeatureDirectionKind>(std::int64_t{2}), FeatureDirectionKind::Out);
  EXPECT_EQ(enum_from<FeatureDirectionKind>(std::int64_t{3}), std::nullopt);  // fits the field, names nothing
  EXPECT_EQ(enum_from<FeatureDirectionKind>(std::int64_t{-1}), std::nullopt);
  EXPECT_EQ(enum_from<FeatureDirectionKind>("inout"), FeatureDirectionKind::Inout);
  EXPECT_EQ(enum_from<FeatureDirectionKind>("sideways"), std::nullopt);
  EXPECT_EQ(enum_from<VisibilityKind>("protected"), VisibilityKind::Protected);
  EXPECT_EQ(enum_from<VisibilityKind>(std::int64_t{3}), std::nullopt);
  EXPECT_EQ(enum_text(VisibilityKind::Public), "public");
  EXPECT_EQ(enum_from<PortionKind>(std::int64_t{1}), PortionKind::Snapshot);
  EXPECT_EQ(enum_from<PortionKind>(std::int64_t{2}), std::nullopt);
  EXPECT_EQ(enum_from<StateSubactionKind>("do"), StateSubactionKind::Do);
  EXPECT_EQ(enum_from<TransitionFeatureKind>(std::int64_t{3}), std::nullopt);
  EXPECT_EQ(enum_from<RequirementConstraintKind>("assumption"), RequirementConstraintKind::Assumption);
}

TEST(OwnershipChecks, TheTwinAnswersWhatTheContractWouldRefuse) {
  Builder b;
  Builder other;
  auto& p = b.named<Package>("P");
  auto& c = b.member<Classifier>(p, "C");
  auto& free_element = b.named<Classifier>("F");
  auto& foreign = other.named<Classifier>("X");
  EXPECT_TRUE(Element::can_take_ownership(p, free_element));
  EXPECT_FALSE(Element::can_take_ownership(free_element, c));  // already owned
  EXPECT_FALSE(Element::can_take_ownership(p, foreign));       // another document
  auto& dead = b.named<Package>("D");
  b.release(dead);
  EXPECT_FALSE(Element::can_take_ownership(dead, free_element));
}

}  // namespace
}  // namespace vorlan::sysml
