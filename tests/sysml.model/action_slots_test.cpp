// The parameters of action usages kept in member slots: accept, assignment,
// if, for and while loops, send and terminate. Getters by kind, the send
// arguments by position, visit orders and stops, resets, and the `inout`
// direction of an accept's payload.

#include <gtest/gtest.h>

#include "slot_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::body_of;
using testing::Builder;
using testing::Recorder;

using Elements = std::vector<Element*>;

// A parameter of the action whose value is `value` (a new literal when null).
Expression& argument(Builder& b, const ParameterAccessor<Mut>& slot) {
  auto& value = b.make<LiteralInteger>();
  (void)slot.set_argument(&value);
  return value;
}

TEST(AcceptAction, ParametersAreReferenceUsagesOrNone) {
  Builder b;
  auto& accept = b.named<AcceptActionUsage>("a");
  EXPECT_EQ(accept.payload_parameter(), nullptr);
  EXPECT_EQ(accept.receiver_parameter(), nullptr);
  const MemberPair payload = accept.payload_member().add_member_element();
  EXPECT_EQ(payload.element_kind, Types::ReferenceUsage);
  EXPECT_EQ(accept.payload_parameter(), payload.element);
  // A payload membership whose member is no ReferenceUsage answers none.
  auto& odd = b.named<AcceptActionUsage>("odd");
  MemberAccessor<ParameterMembership, ActionUsage, Mut> raw(odd, find_slot(Types::AcceptActionUsage, "payload")->field(odd));
  (void)raw.set_member_element(Types::ActionUsage);
  EXPECT_TRUE(odd.payload_member());
  EXPECT_EQ(odd.payload_parameter(), nullptr);
}

TEST(AcceptAction, ThePayloadParameterIsInout) {
  Builder b;
  auto& accept = b.named<AcceptActionUsage>("a");
  auto* payload = static_cast<Feature*>(accept.payload_member().add_member_element().element);
  auto* receiver = static_cast<Feature*>(accept.receiver_member().add_member_element().element);
  EXPECT_EQ(payload->direction(), FeatureDirectionKind::Inout);
  EXPECT_EQ(receiver->direction(), FeatureDirectionKind::In);
  // Declared directions do not override the imposed one.
  payload->set_direction(FeatureDirectionKind::Out);
  EXPECT_EQ(payload->direction(), FeatureDirectionKind::Inout);
  // A pair built before it reaches the slot (as a reader of model files
  // does) is refreshed when the membership is placed.
  auto& other = b.named<AcceptActionUsage>("b");
  auto& membership = b.make<ParameterMembership>();
  auto& usage = b.make<ReferenceUsage>();
  membership.set_related_element(NodeRef<Element>(usage), RelatedElementOptions::owning());
  EXPECT_EQ(usage.direction(), FeatureDirectionKind::In);
  (void)other.payload_member().set_member_element(membership, usage);
  EXPECT_EQ(usage.direction(), FeatureDirectionKind::Inout);
  // Taken out of the slot, the parameter has no direction.
  EXPECT_EQ(other.payload_member().extract_member_element(), &usage);
  EXPECT_FALSE(usage.direction().has_value());
  // A return parameter stays out, even in an accept.
  auto& returned = b.feature<ReferenceUsage>(accept, "r", Types::ReturnParameterMembership);
  EXPECT_EQ(returned.direction(), FeatureDirectionKind::Out);
}

TEST(AcceptAction, VisitsPayloadReceiverThenBody) {
  Builder b;
  auto& accept = b.named<AcceptActionUsage>("a");
  auto& body = b.feature<ReferenceUsage>(accept, "x");
  Element* receiver = accept.receiver_member().add_member_element().membership;
  Element* payload = accept.payload_member().add_member_element().membership;
  EXPECT_EQ(body_of(accept), (Elements{payload, receiver, body.parent_element()}));
  EXPECT_EQ(body_of(accept, payload), (Elements{payload}));
}

TEST(IfAction, WithoutElseAndWithANonActionThen) {
  Builder b;
  auto& choice = b.named<IfActionUsage>("i");
  Element* condition = choice.if_argument_member().set_member_element(Types::LiteralBoolean).membership;
  Element* then = choice.then_action_member().add_member_element().membership;
  auto& body = b.feature<ReferenceUsage>(choice, "x");
  EXPECT_EQ(choice.else_action(), nullptr);
  EXPECT_NE(choice.if_argument(), nullptr);
  EXPECT_EQ(body_of(choice), (Elements{condition, then, body.parent_element()}));
  // A then slot holding an expression: occupied, yet no then action.
  auto& odd = b.named<IfActionUsage>("odd");
  MemberAccessor<ParameterMembership, Expression, Mut> raw(odd, find_slot(Types::IfActionUsage, "then_action")->field(odd));
  (void)raw.set_member_element(Types::LiteralInteger);
  EXPECT_TRUE(odd.then_action_member());
  EXPECT_EQ(odd.then_action(), nullptr);
}

TEST(ForLoop, SequenceWithoutValueAndVisitOrder) {
  Builder b;
  auto& loop = b.named<ForLoopActionUsage>("l");
  Element* variable = loop.loop_variable_member().add_member_element().membership;
  Element* seq = loop.seq_member().add_member_element().membership;
  Element* body_action = loop.body_action_member().add_member_element().membership;
  auto& body = b.feature<ReferenceUsage>(loop, "x");
  EXPECT_NE(loop.seq_parameter(), nullptr);
  EXPECT_EQ(loop.seq_argument(), nullptr);
  EXPECT_NE(loop.loop_variable(), nullptr);
  EXPECT_EQ(body_of(loop), (Elements{variable, seq, body_action, body.parent_element()}));
  Expression& value = argument(b, loop.seq_member());
  EXPECT_EQ(loop.seq_argument(), &value);
  // A seq slot whose member is no ReferenceUsage reads empty, never fails.
  auto& odd = b.named<ForLoopActionUsage>("odd");
  MemberAccessor<ParameterMembership, ActionUsage, Mut> raw(odd, find_slot(Types::ForLoopActionUsage, "seq")->field(odd));
  (void)raw.set_member_element(Types::ActionUsage);
  EXPECT_TRUE(odd.seq_member());
  EXPECT_EQ(odd.seq_parameter(), nullptr);
  EXPECT_EQ(odd.seq_argument(), nullptr);
}

TEST(Assignment, GettersAndAStopOnTheTarget) {
  Builder b;
  auto& owner = b.named<Package>("P");
  auto& x = b.member<Feature>(owner, "x");
  auto& assign = b.named<AssignmentActionUsage>("a");
  Expression& target = argument(b, assign.target_member());
  Element* referent = assign.referent_member().set_member_element(x).membership;
  Expression& value = argument(b, assign.value_member());
  auto& body = b.feature<ReferenceUsage>(assign, "y");
  EXPECT_EQ(assign.target_argument(), &target);
  EXPECT_EQ(assign.referent(), &x);
  EXPECT_EQ(assign.value_expression(), &value);
  EXPECT_NE(assign.value_parameter(), nullptr);
  const Elements all = body_of(assign);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1], referent);
  EXPECT_EQ(all[3], body.parent_element());
  // A visitor that stops on the target sees nothing after it.
  EXPECT_EQ(body_of(assign, all[0]), (Elements{all[0]}));
  // A chained referent is owned.
  std::array<Feature*, 2> chain{&x, &x};
  const MemberPair chained = assign.referent_member().set_member_element_chain(chain);
  EXPECT_EQ(chained.membership_kind, Types::OwningMembership);
  EXPECT_EQ(assign.referent(), chained.element);
}

TEST(SendAction, ArgumentsBySlotOrPosition) {
  Builder b;
  // Inputs of the body: the first two counted, the out one not, a
  // parameter membership always.
  const auto with_inputs = [&](SendActionUsage& send, int n) {
    std::vector<Expression*> values;
    for (int i = 0; i < n; ++i) {
      auto& input = b.feature<ReferenceUsage>(send, "in" + std::to_string(i));
      input.set_direction(i == 1 ? FeatureDirectionKind::Inout : FeatureDirectionKind::In);
      auto& out = b.feature<ReferenceUsage>(send, "out" + std::to_string(i));
      out.set_direction(FeatureDirectionKind::Out);
      (void)out.feature_value_member().set_member_element(Types::LiteralBoolean);
      values.push_back(input.feature_value_member().set_member_element(Types::LiteralInteger).element->cast<Expression>().get());
    }
    return values;
  };
  {
    // Only a receiver parameter, with two positional inputs.
    auto& send = b.named<SendActionUsage>("s1");
    (void)with_inputs(send, 2);
    Expression& receiver = argument(b, send.receiver_member());
    EXPECT_EQ(send.payload_argument(), nullptr);
    EXPECT_EQ(send.sender_argument(), nullptr);
    EXPECT_EQ(send.receiver_argument(), &receiver);
  }
  {
    // A payload parameter without value, one positional input.
    auto& send = b.named<SendActionUsage>("s2");
    const auto values = with_inputs(send, 1);
    (void)send.payload_member().add_member_element();
    EXPECT_EQ(send.payload_argument(), values[0]);
    EXPECT_EQ(send.sender_argument(), values[0]);
    EXPECT_EQ(send.receiver_argument(), nullptr);
  }
  {
    // No slot filled, three positional inputs (one a parameter membership).
    auto& send = b.named<SendActionUsage>("s3");
    auto values = with_inputs(send, 2);
    auto& third = b.feature<ReferenceUsage>(send, "p", Types::ParameterMembership);
    values.push_back(third.feature_value_member().set_member_element(Types::LiteralString).element->cast<Expression>().get());
    EXPECT_EQ(send.payload_argument(), values[0]);
    EXPECT_EQ(send.sender_argument(), values[1]);
    EXPECT_EQ(send.receiver_argument(), values[2]);
    EXPECT_EQ(send.positional_argument(3), nullptr);
  }
}

TEST(TerminateAction, TheTerminatedOccurrence) {
  Builder b;
  auto& terminate = b.named<TerminateActionUsage>("t");
  EXPECT_EQ(terminate.terminated_occurrence_parameter(), nullptr);
  EXPECT_EQ(terminate.terminated_occurrence_argument(), nullptr);
  Expression& value = argument(b, terminate.terminated_occurrence_member());
  EXPECT_NE(terminate.terminated_occurrence_parameter(), nullptr);
  EXPECT_EQ(terminate.terminated_occurrence_argument(), &value);
  EXPECT_EQ(body_of(terminate).size(), 1u);
}

TEST(WhileLoop, VisitsItsConditionTheBodyActionTheUntilThenTheBody) {
  Builder b;
  auto& loop = b.named<WhileLoopActionUsage>("w");
  auto& body = b.feature<ReferenceUsage>(loop, "x");
  Element* condition = loop.while_argument_member().set_member_element(Types::LiteralBoolean).membership;
  Element* action = loop.body_action_member().add_member_element().membership;
  // Without until.
  EXPECT_EQ(body_of(loop), (Elements{condition, action, body.parent_element()}));
  Element* until = loop.until_argument_member().set_member_element(Types::LiteralBoolean).membership;
  EXPECT_EQ(body_of(loop), (Elements{condition, action, until, body.parent_element()}));
  EXPECT_EQ(body_of(loop, action), (Elements{condition, action}));
  EXPECT_NE(loop.while_argument(), nullptr);
  EXPECT_NE(loop.until_argument(), nullptr);
  // A stopped visitor meeting an empty slot stays stopped.
  auto& bare = b.named<WhileLoopActionUsage>("bare");
  Recorder stopped(body.parent_element());
  (void)body.owner()->visit_body(stopped);
  EXPECT_EQ(bare.visit_body(stopped), VisitAction::Stop);
}

TEST(WhileLoop, ANonExpressionConditionAndAReset) {
  Builder b;
  auto& loop = b.named<WhileLoopActionUsage>("w");
  MemberAccessor<ParameterMembership, ActionUsage, Mut> raw(loop, find_slot(Types::WhileLoopActionUsage, "while_argument")->field(loop));
  (void)raw.set_member_element(Types::ActionUsage);
  EXPECT_TRUE(loop.while_argument_member());
  EXPECT_EQ(loop.while_argument(), nullptr);
  (void)loop.until_argument_member().set_member_element(Types::LiteralBoolean);
  (void)loop.body_action_member().add_member_element();
  b.release(loop);
  b.document->vreuse(loop);
  EXPECT_FALSE(loop.while_argument_member());
  EXPECT_FALSE(loop.body_action_member());
  EXPECT_FALSE(loop.until_argument_member());
  EXPECT_EQ(loop.while_argument(), nullptr);
  EXPECT_EQ(loop.until_argument(), nullptr);
}

TEST(ActionSlots, AReleaseTakesEverySlotsMembersAlong) {
  Builder b;
  const auto before = testing::live_counts(*b.document);
  auto& send = b.named<SendActionUsage>("s");
  (void)argument(b, send.payload_member());
  (void)send.sender_member().add_member_element();
  (void)send.receiver_member().add_member_element();
  auto& choice = b.named<IfActionUsage>("i");
  (void)choice.if_argument_member().set_member_element(Types::LiteralBoolean);
  (void)choice.then_action_member().add_member_element();
  (void)choice.else_action_member().add_member_element();
  b.release(send);
  b.release(choice);
  EXPECT_EQ(testing::live_counts(*b.document), before);
}

}  // namespace
}  // namespace vorlan::sysml
