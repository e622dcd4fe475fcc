// The member slots as a catalogue: the documented table of slots held as
// data against the generated one (owner, accessor method and type,
// membership kind, member class), the field order of the classes whose
// parameters sit in slots, and two facts every slot keeps: a fresh owner
// has every slot empty, and no two accessors of one owner share a slot.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

struct DocumentedSlot {
  Types owner;
  std::string_view method;
  std::string_view accessor;
  Types membership;
  std::string_view element;
};

// The documented slots: every accessor method over a slot, by owner class;
// "same" rows of the documentation are spelt out.
const std::vector<DocumentedSlot>& documented() {
  using T = Types;
  static const std::vector<DocumentedSlot> rows{
      {T::Type, "declared_multiplicity_member", "MemberAccessor", T::OwningMembership, "MultiplicityRange"},
      {T::Feature, "owned_cross_feature_member", "MemberAccessor", T::OwningMembership, "Feature"},
      {T::Feature, "feature_value_member", "MemberAccessor", T::FeatureValue, "Expression"},
      {T::Expression, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership, "Expression"},
      {T::Function, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership, "Expression"},
      {T::CalculationUsage, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership, "Expression"},
      {T::ConstraintUsage, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership, "Expression"},
      {T::ConstraintDefinition, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership,
       "Expression"},
      {T::CalculationDefinition, "result_expression_member", "MemberAccessor", T::ResultExpressionMembership,
       "Expression"},
      {T::MetadataAccessExpression, "referenced_element_member", "MemberAccessor", T::Membership, "Element"},
      {T::Flow, "payload_feature_member", "MemberAccessor", T::FeatureMembership, "PayloadFeature"},
      {T::FlowUsage, "payload_feature_member", "MemberAccessor", T::FeatureMembership, "PayloadFeature"},
      {T::MultiplicityRange, "bounds_expression_member", "MemberAccessor", T::OwningMembership, "Expression"},
      {T::TransitionUsage, "source_member", "TransitionSourceAccessor", T::Membership, "Feature"},
      {T::TransitionUsage, "trigger_action_member", "MemberAccessor", T::TransitionFeatureMembership,
       "AcceptActionUsage"},
      {T::TransitionUsage, "guard_expression_member", "MemberAccessor", T::TransitionFeatureMembership, "Expression"},
      {T::TransitionUsage, "effect_action_member", "MemberAccessor", T::TransitionFeatureMembership, "ActionUsage"},
      {T::TransitionUsage, "succession_member", "MemberAccessor", T::OwningMembership, "SuccessionAsUsage"},
      {T::TransitionUsage, "transition_link_source_member", "MemberAccessor", T::ParameterMembership,
       "ReferenceUsage"},
      {T::TransitionUsage, "transition_link_member", "MemberAccessor", T::FeatureMembership, "ReferenceUsage"},
      {T::TransitionUsage, "payload_member", "MemberAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::AcceptActionUsage, "receiver_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::AcceptActionUsage, "payload_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::SatisfyRequirementUsage, "satisfaction_subject_member", "SatisfactionSubjectAccessor", T::SubjectMembership,
       "ReferenceUsage"},
      {T::ForLoopActionUsage, "body_action_member", "MemberAccessor", T::ParameterMembership, "ActionUsage"},
      {T::ForLoopActionUsage, "seq_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::ForLoopActionUsage, "loop_variable_member", "MemberAccessor", T::FeatureMembership, "ReferenceUsage"},
      {T::AssignmentActionUsage, "target_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::AssignmentActionUsage, "value_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::AssignmentActionUsage, "referent_member", "ChainedMemberAccessor", T::Membership, "Feature"},
      {T::IfActionUsage, "else_action_member", "MemberAccessor", T::ParameterMembership, "ActionUsage"},
      {T::IfActionUsage, "then_action_member", "MemberAccessor", T::ParameterMembership, "ActionUsage"},
      {T::IfActionUsage, "if_argument_member", "MemberAccessor", T::ParameterMembership, "Expression"},
      {T::SendActionUsage, "receiver_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::SendActionUsage, "payload_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::SendActionUsage, "sender_member", "ParameterAccessor", T::ParameterMembership, "ReferenceUsage"},
      {T::WhileLoopActionUsage, "while_argument_member", "MemberAccessor", T::ParameterMembership, "Expression"},
      {T::WhileLoopActionUsage, "until_argument_member", "MemberAccessor", T::ParameterMembership, "Expression"},
      {T::TerminateActionUsage, "terminated_occurrence_member", "ParameterAccessor", T::ParameterMembership,
       "ReferenceUsage"},
      // The slot without an accessor method of its own: written when the
      // conjugate is made.
      {T::PortDefinition, "conjugated_port_definition_member", "MemberAccessor", T::OwningMembership,
       "ConjugatedPortDefinition"},
  };
  return rows;
}

TEST(SlotCatalogue, HoldsTheDocumentedSlotsAndNoOthers) {
  std::set<const SlotInfo*> matched;
  for (const DocumentedSlot& row : documented()) {
    SCOPED_TRACE(fmt::format("{}::{}", row.owner, row.method));
    const std::string_view name = row.method.substr(0, row.method.size() - std::string_view("_member").size());
    const SlotInfo* info = find_slot(row.owner, name);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->membership, row.membership);
    EXPECT_EQ(info->element, row.element);
    EXPECT_EQ(info->accessor, row.accessor);
    EXPECT_EQ(info->element_kinds, class_kind_set(*type_from_name(row.element)));
    matched.insert(info);
  }
  // Every catalogued slot is documented (the result expression slot of the
  // mixin serves six classes, the body action two).
  EXPECT_EQ(matched.size(), slot_catalogue().size());
}

TEST(SlotCatalogue, TheTypedAccessorsAreTheDocumentedOnes) {
  static_assert(std::is_same_v<decltype(std::declval<AcceptActionUsage&>().payload_member()), ParameterAccessor<Mut>>);
  static_assert(
      std::is_same_v<decltype(std::declval<const AcceptActionUsage&>().receiver_member()), ParameterAccessor<Const>>);
  static_assert(std::is_same_v<decltype(std::declval<AssignmentActionUsage&>().referent_member()),
                               ChainedMemberAccessor<Mut>>);
  static_assert(std::is_same_v<decltype(std::declval<TransitionUsage&>().source_member()),
                               TransitionSourceAccessor<Mut>>);
  static_assert(std::is_same_v<decltype(std::declval<SatisfyRequirementUsage&>().satisfaction_subject_member()),
                               SatisfactionSubjectAccessor<Mut>>);
  static_assert(std::is_same_v<decltype(std::declval<const IfActionUsage&>().then_action_member()),
                               MemberAccessor<ParameterMembership, ActionUsage, Const>>);
  static_assert(std::is_same_v<decltype(std::declval<WhileLoopActionUsage&>().until_argument_member()),
                               MemberAccessor<ParameterMembership, Expression, Mut>>);
  static_assert(std::is_same_v<decltype(std::declval<MultiplicityRange&>().bounds_expression_member()),
                               MemberAccessor<OwningMembership, Expression, Mut>>);
  SUCCEED();
}

// Field order is visit order: the slots of each class in the order their
// declaration writes them.
TEST(SlotCatalogue, FieldOrderOfEachOwner) {
  std::map<std::string_view, std::vector<std::string_view>> order;
  for (const SlotInfo& info : slot_catalogue()) order[info.owner].push_back(info.name);
  using Names = std::vector<std::string_view>;
  EXPECT_EQ(order["AcceptActionUsage"], (Names{"payload", "receiver"}));
  EXPECT_EQ(order["AssignmentActionUsage"], (Names{"target", "referent", "value"}));
  EXPECT_EQ(order["IfActionUsage"], (Names{"if_argument", "then_action", "else_action"}));
  EXPECT_EQ(order["ForLoopActionUsage"], (Names{"loop_variable", "seq"}));
  EXPECT_EQ(order["SendActionUsage"], (Names{"payload", "sender", "receiver"}));
  EXPECT_EQ(order["TransitionUsage"], (Names{"source", "transition_link_source", "payload", "trigger_action",
                                             "guard_expression", "effect_action", "succession", "transition_link"}));
  EXPECT_EQ(order["WhileLoopActionUsage"], (Names{"while_argument", "until_argument"}));
  EXPECT_EQ(order["LoopActionUsage"], (Names{"body_action"}));
  EXPECT_EQ(order["Feature"], (Names{"owned_cross_feature", "feature_value"}));
}

// Every slot of every concrete kind, through the catalogue.
std::vector<const SlotInfo*> slots_of(Types kind) {
  std::vector<const SlotInfo*> out;
  for (const SlotInfo& info : slot_catalogue()) {
    if (info.owner_kinds.contains(kind)) out.push_back(&info);
  }
  return out;
}

TEST(SlotCatalogue, AFreshOwnerHasEverySlotEmpty) {
  Builder b;
  std::size_t slots = 0;
  for (const Types kind : testing::concrete_kinds()) {
    Element& owner = b.make(kind);
    for (const SlotInfo* info : slots_of(kind)) {
      SCOPED_TRACE(fmt::format("{} {}", kind, info->name));
      const SlotHandle slot(owner, *info);
      // A port definition's conjugate is there from the start.
      const bool made = kind == Types::PortDefinition && info->name == "conjugated_port_definition";
      EXPECT_EQ(static_cast<bool>(slot), made);
      EXPECT_EQ(slot.member_element() != nullptr, made);
      ++slots;
    }
  }
  EXPECT_GT(slots, 300u);
}

TEST(SlotCatalogue, NoTwoAccessorsOfAnOwnerShareASlot) {
  Builder b;
  for (const Types kind : testing::concrete_kinds()) {
    Element& owner = b.make(kind);
    const auto slots = slots_of(kind);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      for (std::size_t j = i + 1; j < slots.size(); ++j) {
        EXPECT_NE(&slots[i]->field(owner), &slots[j]->field(owner)) << type_name(kind) << " " << slots[i]->name;
      }
    }
  }
  // And writing one leaves its neighbours alone.
  auto& transition = b.make<TransitionUsage>();
  (void)transition.transition_link_source_member().add_member_element();
  EXPECT_FALSE(transition.payload_member());
  auto& send = b.make<SendActionUsage>();
  (void)send.sender_member().add_member_element();
  EXPECT_FALSE(send.payload_member());
  EXPECT_FALSE(send.receiver_member());
  auto& choice = b.make<IfActionUsage>();
  (void)choice.then_action_member().add_member_element();
  EXPECT_FALSE(choice.if_argument_member());
  EXPECT_FALSE(choice.else_action_member());
  EXPECT_NE(choice.then_action(), nullptr);
}

TEST(SlotCatalogue, LookupsByName) {
  EXPECT_NE(find_slot(Types::SuccessionFlowUsage, "payload_feature"), nullptr);
  EXPECT_NE(find_slot(Types::ForLoopActionUsage, "body_action"), nullptr);
  EXPECT_EQ(find_slot(Types::ActionUsage, "body_action"), nullptr);
  EXPECT_EQ(find_slot(Types::Feature, "no_such_slot"), nullptr);
  EXPECT_EQ(find_slot(static_cast<Types>(200), "feature_value"), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml
