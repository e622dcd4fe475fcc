// Port definitions and their conjugates: made with the definition (three
// elements), named after it, found in its member-name index, conjugated
// back to it; replaced without a second conjugation; made again when a
// released definition is revived; and never left half-made when the
// after-create step fails on the way.

#include <stdexcept>

#include <gtest/gtest.h>

#include "slot_support.hpp"
#include "sysml.model/pool_ops.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::CreationLog;
using testing::Names;
using testing::names_of;

std::string name_of(const Element* element) {
  const auto name = element->declared_name();
  return name ? std::string(name->view()) : std::string("<none>");
}

std::string short_name_of(const Element* element) {
  const auto name = element->declared_short_name();
  return name ? std::string(name->view()) : std::string("<none>");
}

TEST(PortDefinition, ANewDefinitionHasItsConjugate) {
  Builder b;
  CreationLog log(*b.document);
  auto& port = b.make<PortDefinition>();
  // The conjugate, its membership and its conjugation, then the definition.
  EXPECT_EQ(log.kinds, (std::vector<Types>{Types::ConjugatedPortDefinition, Types::OwningMembership,
                                           Types::PortConjugation, Types::PortDefinition}));
  ConjugatedPortDefinition* conjugate = port.conjugated_port_definition();
  ASSERT_NE(conjugate, nullptr);
  EXPECT_EQ(conjugate->original_port_definition(), &port);
  EXPECT_EQ(conjugate->owner(), &port);
  EXPECT_EQ(name_of(conjugate), "<none>");
  const PortConjugation* conjugation = conjugate->owned_port_conjugator();
  ASSERT_NE(conjugation, nullptr);
  EXPECT_EQ(conjugation->original_port_definition().get(), &port);
  EXPECT_EQ(conjugation->conjugated_port_definition().get(), conjugate);
  EXPECT_TRUE(conjugate->is_conjugated());
  // A conjugate makes nothing and is no port definition's owner.
  EXPECT_EQ(conjugate->conjugated_port_definition(), nullptr);
  EXPECT_FALSE(conjugate->conjugated_port_definition_member());
}

TEST(PortDefinition, TheConjugateFollowsTheNames) {
  Builder b;
  auto& port = b.make<PortDefinition>();
  const ConjugatedPortDefinition* conjugate = port.conjugated_port_definition();
  port.set_declared_name(StringID("P"));
  EXPECT_EQ(name_of(conjugate), "~P");
  port.set_declared_short_name(StringID("p"));
  EXPECT_EQ(short_name_of(conjugate), "~p");
  // The index of the definition finds the conjugate's membership.
  EXPECT_EQ(port.find_member(StringID("~P")), conjugate->parent_element());
  EXPECT_EQ(port.find_member(StringID("~p")), conjugate->parent_element());
  port.set_declared_name(std::nullopt);
  EXPECT_EQ(name_of(conjugate), "~");
  EXPECT_EQ(port.find_member(StringID("~P")), nullptr);
  EXPECT_EQ(port.find_member(StringID("~")), conjugate->parent_element());
}

TEST(PortDefinition, TheConjugatesInputsAreTheOutputsOfTheDefinition) {
  Builder b;
  auto& port = b.named<PortDefinition>("P");
  auto& out = b.feature<ReferenceUsage>(port, "o");
  out.set_direction(FeatureDirectionKind::Out);
  auto& in = b.feature<ReferenceUsage>(port, "i");
  in.set_direction(FeatureDirectionKind::In);
  const ConjugatedPortDefinition& conjugate = *port.conjugated_port_definition();
  EXPECT_EQ(names_of(collect(conjugate.inputs().visitable())), (Names{"o"}));
  EXPECT_EQ(names_of(collect(conjugate.outputs().visitable())), (Names{"i"}));
  // A port typed by ~P: its definitions include the conjugate, whose port
  // definition is P.
  auto& p = b.named<Package>("Pkg");
  auto& usage = b.member<PortUsage>(p, "port");
  auto& typing = static_cast<ConjugatedPortTyping&>(
      b.specialize(usage, *port.conjugated_port_definition(), Types::ConjugatedPortTyping));
  EXPECT_EQ(typing.port_definition().get(), &port);
  EXPECT_EQ(usage.port_definitions().first(), &conjugate);
}

TEST(PortDefinition, SettingTheConjugate) {
  Builder b;
  auto& port = b.named<PortDefinition>("P");
  ConjugatedPortDefinition* made = port.conjugated_port_definition();
  // The current conjugate again: no second conjugation.
  auto& same_membership = *static_cast<OwningMembership*>(made->parent_element());
  EXPECT_TRUE(port.set_conjugated_port_definition(same_membership, *made));
  std::size_t conjugations = 0;
  for (const Types kind : made->heritage_list().relationship_kinds()) conjugations += kind == Types::PortConjugation;
  EXPECT_EQ(conjugations, 1u);
  // A new one: conjugated back to the definition, the old one released.
  auto& membership = b.make<OwningMembership>();
  auto& other = b.make<ConjugatedPortDefinition>();
  EXPECT_TRUE(port.set_conjugated_port_definition(membership, other));
  EXPECT_EQ(port.conjugated_port_definition(), &other);
  ASSERT_NE(other.owned_port_conjugator(), nullptr);
  EXPECT_EQ(other.owned_port_conjugator()->original_port_definition().get(), &port);
  EXPECT_FALSE(made->is_alive());
  // One that already conjugates it gets no second conjugation.
  auto& third = b.make<ConjugatedPortDefinition>();
  (void)third.heritage().emplace_relationship({port, Types::PortConjugation});
  EXPECT_TRUE(port.set_conjugated_port_definition(b.make<OwningMembership>(), third));
  EXPECT_EQ(third.heritage_list().size(), 1u);
  // A conjugated definition refuses.
  EXPECT_FALSE(third.set_conjugated_port_definition(b.make<OwningMembership>(), b.make<ConjugatedPortDefinition>()));
}

// A released port definition revived by adoption has its conjugate again
// (its reset emptied the slot, its release took the conjugate along).
TEST(PortDefinition, ARevivedDefinitionGetsItsConjugateBack) {
  Builder b;
  auto& p = b.named<Package>("P");
  const auto before = testing::live_counts(*b.document);
  auto& port = b.make<PortDefinition>();
  const auto with_port = testing::live_counts(*b.document);
  b.release(port);
  EXPECT_EQ(testing::live_counts(*b.document), before);
  EXPECT_FALSE(port.conjugated_port_definition_member());
  b.own(p, port);  // adoption revives it
  EXPECT_TRUE(port.is_alive());
  ASSERT_NE(port.conjugated_port_definition(), nullptr);
  EXPECT_EQ(port.conjugated_port_definition()->owned_port_conjugator()->original_port_definition().get(), &port);
  port.set_declared_name(StringID("Q"));
  EXPECT_EQ(name_of(port.conjugated_port_definition()), "~Q");
  // The document's own revival path makes it too, once.
  auto& loose = b.make<PortDefinition>();
  const auto with_loose = testing::live_counts(*b.document);
  b.release(loose);
  b.document->vreuse(loose);
  b.document->vreuse(loose);
  EXPECT_NE(loose.conjugated_port_definition(), nullptr);
  EXPECT_EQ(testing::live_counts(*b.document), with_loose);
  (void)with_port;
}

// An after-create step that throws once it has made the conjugate and
// named it: what the step made goes with the element.
void make_then_fail(PortDefinition& definition) {
  PortDefinition::create_conjugate(definition);
  definition.set_declared_name(StringID("P"));
  throw std::runtime_error("step failed");
}

TEST(PortDefinition, AStepThatThrowsLeavesNothingAlive) {
  Builder b;
  const auto before = testing::live_counts(*b.document);
  const auto run = [&](auto&& operation) {
    (void)b.document->with_pool(Types::PortDefinition, [&](auto pool) { operation(pool.storage()); });
  };
  run([&](detail::GenericArenaStorage& storage) {
    EXPECT_THROW((void)(detail::PoolOps<PortDefinition, 16>::emplace_completed<&make_then_fail>(
                     *b.document, storage, Types::PortDefinition)),
                 std::runtime_error);
  });
  EXPECT_EQ(testing::live_counts(*b.document), before);
  // The same when a revival runs the step.
  auto& port = b.make<PortDefinition>();
  b.release(port);
  run([&](detail::GenericArenaStorage& storage) {
    EXPECT_THROW(
        (detail::PoolOps<PortDefinition, 16>::reuse_completed<&make_then_fail>(*b.document, storage, port)),
        std::runtime_error);
  });
  EXPECT_FALSE(port.is_alive());
  EXPECT_EQ(testing::live_counts(*b.document), before);
}

}  // namespace
}  // namespace vorlan::sysml
