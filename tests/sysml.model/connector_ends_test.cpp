// The declared ends of connectors and the messages of flow usages: the two
// forms of the list, what each accessor shows and refuses, the default end
// kinds, indices at and past the size, the messages accessor leaving a row
// it cannot hand out, and the visit order (payload, ends, body).

#include <gtest/gtest.h>

#include "slot_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::body_of;
using testing::Builder;

using Elements = std::vector<Element*>;

TEST(ConnectorEnds, EmplacedEndsTakeTheKindsDefaultEnd) {
  struct Case {
    Types connector;
    Types end;
  };
  const std::vector<Case> cases{
      {Types::Connector, Types::Feature},           {Types::Succession, Types::Feature},
      {Types::BindingConnector, Types::Feature},    {Types::Flow, Types::FlowEnd},
      {Types::SuccessionFlow, Types::FlowEnd},      {Types::ConnectionUsage, Types::ReferenceUsage},
      {Types::InterfaceUsage, Types::PortUsage},    {Types::AllocationUsage, Types::ReferenceUsage},
      {Types::FlowUsage, Types::FlowEnd},           {Types::SuccessionFlowUsage, Types::FlowEnd},
      {Types::BindingConnectorAsUsage, Types::ReferenceUsage},
      {Types::SuccessionAsUsage, Types::ReferenceUsage},
  };
  // Every concrete connector kind has a row.
  std::size_t connectors = 0;
  for (const Types kind : kind_sets::concrete) connectors += class_kinds::ConnectorMixin.contains(kind) ? 1 : 0;
  EXPECT_EQ(cases.size(), connectors);
  Builder b;
  for (const Case& c : cases) {
    SCOPED_TRACE(type_name(c.connector));
    Element& connector = b.make(c.connector);
    EXPECT_EQ(kind_traits(c.connector).default_end, c.end);
    const std::optional<RelatedPair> row = class_kinds::Connector.contains(c.connector)
                                               ? static_cast<Connector&>(connector).declared_ends().emplace_back()
                                               : static_cast<ConnectorAsUsage&>(connector).declared_ends().emplace_back();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->element_kind, c.end);
    EXPECT_EQ(row->relationship_kind, Types::EndFeatureMembership);
    EXPECT_TRUE(static_cast<Feature*>(row->element)->is_end());
    EXPECT_EQ(row->element->owner(), &connector);
  }
  EXPECT_EQ(kind_traits(Types::PartUsage).default_end, std::nullopt);
}

TEST(ConnectorEnds, MessagesHideTheEndsAndTheFirstPushDecides) {
  Builder b;
  auto& flow = b.named<FlowUsage>("f");
  EXPECT_TRUE(flow.declared_ends().valid());
  EXPECT_TRUE(flow.declared_messages().valid());
  EXPECT_FALSE(flow.is_message_connection());
  const auto message = flow.declared_messages().emplace_back();
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->relationship_kind, Types::ParameterMembership);
  EXPECT_EQ(message->element_kind, Types::EventOccurrenceUsage);
  (void)flow.declared_messages().emplace_back();
  EXPECT_TRUE(flow.is_message_connection());
  EXPECT_EQ(flow.declared_messages().size(), 2u);
  EXPECT_FALSE(flow.declared_ends().valid());
  EXPECT_EQ(flow.declared_ends().size(), 0u);
  EXPECT_TRUE(flow.declared_ends().elements().empty());
  EXPECT_EQ(flow.declared_ends().emplace_back(), std::nullopt);
  EXPECT_EQ(flow.declared_ends().push_back(b.make<Feature>()), std::nullopt);
  EXPECT_FALSE(flow.declared_ends().erase(0));
  EXPECT_EQ(flow.declared_messages().size(), 2u);
  // The other way round: ends first, and the messages accessor refuses.
  auto& ended = b.named<FlowUsage>("g");
  (void)ended.declared_ends().emplace_back();
  EXPECT_FALSE(ended.declared_messages().valid());
  EXPECT_EQ(ended.declared_messages().size(), 0u);
  EXPECT_EQ(ended.declared_messages().emplace_back(), std::nullopt);
  EXPECT_EQ(ended.declared_messages().extract(0), nullptr);
  EXPECT_EQ(ended.declared_ends().size(), 1u);
}

TEST(ConnectorEnds, AKerMLFlowShowsEveryRow) {
  Builder b;
  auto& flow = b.named<Flow>("f");
  // A parameter membership first: the connector accessor shows it anyway.
  (void)detail::ends_adapter(flow, detail::EndsForm::Messages)
      .emplace_relationship({b.make<Feature>(), Types::ParameterMembership});
  (void)flow.declared_ends().emplace_back();
  EXPECT_TRUE(flow.declared_ends().valid());
  EXPECT_EQ(flow.declared_ends().size(), 2u);
  EXPECT_EQ(flow.declared_ends()[0].relationship_kind, Types::ParameterMembership);
}

TEST(ConnectorEnds, IndicesAtAndPastTheSize) {
  Builder b;
  auto& connection = b.named<ConnectionUsage>("c");
  auto ends = connection.declared_ends();
  EXPECT_FALSE(ends.erase(0));
  EXPECT_EQ(ends.extract(0), nullptr);
  EXPECT_EQ(ends.emplace(1), std::nullopt);  // past the size
  auto& a = b.make<ReferenceUsage>();
  auto& c = b.make<ReferenceUsage>();
  (void)ends.push_back(c);
  const auto first = ends.insert(0, a);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(ends.elements()[0], &a);
  EXPECT_EQ(ends.elements()[1], &c);
  EXPECT_EQ(ends.at(2), std::nullopt);
  EXPECT_FALSE(ends.erase(2));
  EXPECT_EQ(ends.extract(2), nullptr);
  EXPECT_EQ(ends.size(), 2u);
  // Extract keeps the element alive and detached; erase releases.
  EXPECT_EQ(ends.extract(0), &a);
  EXPECT_TRUE(a.is_alive());
  EXPECT_EQ(a.parent_element(), nullptr);
  EXPECT_TRUE(ends.erase(0));
  EXPECT_FALSE(c.is_alive());
  EXPECT_TRUE(ends.empty());
}

TEST(ConnectorEnds, AnExistingPairIsTakenOwned) {
  Builder b;
  auto& connector = b.named<Connector>("c");
  auto& membership = b.make<EndFeatureMembership>();
  auto& end = b.make<Feature>();
  const auto row = connector.declared_ends().push_back(membership, end);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(membership.parent_element(), &connector);
  EXPECT_EQ(end.parent_element(), &membership);
  EXPECT_TRUE(end.is_end());
  connector.declared_ends().clear();
  EXPECT_FALSE(membership.is_alive());
  EXPECT_FALSE(end.is_alive());
}

// A message row whose element is no event stays where it is: extracting it
// would leave a live element nobody reaches.
TEST(ConnectorEnds, TheMessagesAccessorLeavesARowItCannotHandOut) {
  Builder b;
  auto& flow = b.named<FlowUsage>("f");
  auto& odd = b.make<ReferenceUsage>();
  (void)detail::ends_adapter(flow, detail::EndsForm::Messages).emplace_relationship({odd, Types::ParameterMembership});
  (void)flow.declared_messages().emplace_back();
  auto messages = flow.declared_messages();
  EXPECT_EQ(messages.extract(0), nullptr);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(odd.parent_element(), messages.relationships()[0]);
  Element* event = messages.elements()[1];
  EXPECT_EQ(messages.extract(1), event);
  EXPECT_TRUE(event->is_alive());
  EXPECT_EQ(event->parent_element(), nullptr);
  // Erasing the odd row releases it with its element.
  EXPECT_TRUE(messages.erase(0));
  EXPECT_FALSE(odd.is_alive());
}

TEST(ConnectorEnds, FlowsVisitPayloadEndsBody) {
  Builder b;
  auto& flow = b.named<FlowUsage>("f");
  auto& body = b.feature<ReferenceUsage>(flow, "x");
  Element* end = flow.declared_ends().emplace_back()->relationship;
  Element* payload = FlowMixin::payload_feature_member(flow).add_member_element().membership;
  EXPECT_EQ(body_of(flow), (Elements{payload, end, body.parent_element()}));
  auto& connector = b.named<Succession>("s");
  Element* first = connector.declared_ends().emplace_back()->relationship;
  Element* second = connector.declared_ends().emplace_back()->relationship;
  EXPECT_EQ(body_of(connector), (Elements{first, second}));
  EXPECT_EQ(body_of(connector, first), (Elements{first}));
  // A release takes ends, payload and body along.
  const auto before = testing::live_counts(*b.document);
  auto& again = b.named<FlowUsage>("g");
  (void)again.declared_ends().emplace_back();
  (void)FlowMixin::payload_feature_member(again).add_member_element();
  b.release(again);
  EXPECT_EQ(testing::live_counts(*b.document), before);
}

}  // namespace
}  // namespace vorlan::sysml
