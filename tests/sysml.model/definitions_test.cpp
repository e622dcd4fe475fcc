// Definitions and the typed views of usages: the variation flag, the
// selectors of owned usages by kind, and the definitions found by the typing
// walk (through subsettings and redefinitions too).

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;
using testing::names_of;

TEST(Definitions, EnumerationsStayVariations) {
  Builder b;
  auto& enumeration = b.named<EnumerationDefinition>("E");
  EXPECT_TRUE(enumeration.is_variation());
  EXPECT_FALSE(enumeration.try_set_is_variation(false));
  EXPECT_TRUE(enumeration.is_variation());
  auto& part = b.named<PartDefinition>("P");
  EXPECT_TRUE(part.try_set_is_variation(true));
  EXPECT_TRUE(part.is_variation());
  EXPECT_TRUE(part.try_set_is_variation(false));
  EXPECT_FALSE(part.is_variation());
}

TEST(Definitions, OwnedUsagesByKind) {
  Builder b;
  auto& d = b.named<PartDefinition>("D");
  (void)b.feature<PartUsage>(d, "part");
  (void)b.feature<ActionUsage>(d, "action");
  (void)b.feature<StateUsage>(d, "state");
  (void)b.feature<ConstraintUsage>(d, "constraint");
  (void)b.feature<RequirementUsage>(d, "requirement");
  (void)b.feature<UseCaseUsage>(d, "useCase");
  (void)b.feature<IncludeUseCaseUsage>(d, "include");
  (void)b.feature<FlowUsage>(d, "flow");
  (void)b.feature<InterfaceUsage>(d, "interface");
  auto& in = b.feature<AttributeUsage>(d, "in");
  in.set_direction(FeatureDirectionKind::In);
  auto& metadata = b.member<MetadataUsage>(d, "meta");
  EXPECT_EQ(names_of(collect(d.owned_parts())), (Names{"part"}));  // the class: connections are no PartUsage objects
  EXPECT_EQ(names_of(collect(d.owned_actions())), (Names{"action", "state", "useCase", "include"}));
  EXPECT_EQ(names_of(collect(d.owned_states())), (Names{"state"}));
  EXPECT_EQ(names_of(collect(d.owned_constraints())), (Names{"constraint", "requirement"}));
  EXPECT_EQ(names_of(collect(d.owned_requirements())), (Names{"requirement"}));
  EXPECT_EQ(names_of(collect(d.owned_cases())), (Names{"useCase", "include"}));
  EXPECT_EQ(names_of(collect(d.owned_use_cases())), (Names{"useCase", "include"}));
  EXPECT_EQ(names_of(collect(d.owned_connections())), (Names{"flow", "interface"}));
  EXPECT_EQ(names_of(collect(d.owned_flows())), (Names{"flow"}));
  EXPECT_EQ(names_of(collect(d.owned_interfaces())), (Names{"interface"}));
  EXPECT_EQ(names_of(collect(d.directed_usages())), (Names{"in"}));
  // Metadata is a group apart: never among the owned usages.
  EXPECT_EQ(collect(d.owned_metadata()), (std::vector<const MetadataUsage*>{&metadata}));
  for (const Usage* usage : collect(d.owned_usages())) EXPECT_NE(usage, &metadata);
  EXPECT_EQ(count(d.owned_usages()), 10u);
}

TEST(Definitions, VariantsAndSubclassifications) {
  Builder b;
  auto& variation = b.named<PartDefinition>("V");
  variation.set_is_variation(true);
  auto& a = b.feature<PartUsage>(variation, "a", Types::VariantMembership);
  (void)b.feature<PartUsage>(variation, "notAVariant");
  EXPECT_EQ(collect(variation.variants()), (std::vector<const Usage*>{&a}));
  EXPECT_EQ(collect_relationships(variation.variant_memberships()).size(), 1u);
  auto& general = b.named<PartDefinition>("G");
  auto& s = b.specialize(variation, general, Types::Subclassification);
  (void)b.specialize(variation, b.named<Classifier>("C"), Types::Specialization);
  EXPECT_EQ(collect_relationships(variation.owned_subclassifications()),
            (std::vector<const Subclassification*>{&static_cast<const Subclassification&>(s)}));
}

TEST(Definitions, EndsAndCalculations) {
  Builder b;
  auto& connection = b.named<ConnectionDefinition>("C");
  (void)b.feature<PartUsage>(connection, "a", Types::EndFeatureMembership);
  (void)b.feature<PartUsage>(connection, "b", Types::EndFeatureMembership);
  (void)b.feature<PartUsage>(connection, "inner");
  EXPECT_EQ(names_of(collect(connection.connection_ends())), (Names{"a", "b"}));
  auto& flow = b.named<FlowDefinition>("F");
  (void)b.feature<ItemUsage>(flow, "from", Types::EndFeatureMembership);
  EXPECT_EQ(names_of(collect(flow.flow_ends())), (Names{"from"}));
  auto& interface = b.named<InterfaceDefinition>("I");
  (void)b.feature<PortUsage>(interface, "p", Types::EndFeatureMembership);
  EXPECT_EQ(names_of(collect(interface.interface_ends())), (Names{"p"}));
  auto& calc = b.named<CalculationDefinition>("Calc");
  (void)b.feature<CalculationUsage>(calc, "sub");
  (void)b.feature<ActionUsage>(calc, "step");
  EXPECT_EQ(names_of(collect(calc.calculations())), (Names{"sub"}));
}

TEST(TypedViews, DefinitionsThroughTheTypingWalk) {
  Builder b;
  auto& attribute = b.named<AttributeUsage>("a");
  auto& data = b.named<DataType>("Real");
  b.specialize(attribute, b.named<PartDefinition>("NotAnAttribute"), Types::FeatureTyping);
  b.specialize(attribute, data, Types::FeatureTyping);
  EXPECT_EQ(attribute.attribute_definitions().collect(), (std::vector<const Type*>{&data}));
  auto& connection = b.named<ConnectionUsage>("c");
  auto& structure = b.named<AssociationStructure>("S");
  b.specialize(connection, structure, Types::FeatureTyping);
  EXPECT_EQ(connection.connection_definitions().first(), &structure);
  auto& flow = b.named<FlowUsage>("f");
  auto& interaction = b.named<Interaction>("I");
  b.specialize(flow, interaction, Types::FeatureTyping);
  EXPECT_EQ(flow.flow_definitions().first(), &interaction);
  EXPECT_EQ(FlowMixin::interactions(flow).first(), &interaction);
  auto& interface = b.named<InterfaceUsage>("i");
  auto& interface_definition = b.named<InterfaceDefinition>("ID");
  b.specialize(interface, interface_definition, Types::FeatureTyping);
  EXPECT_EQ(interface.interface_definitions().first(), &interface_definition);
  EXPECT_EQ(interface.connection_definitions().first(), &interface_definition);
}

TEST(TypedViews, SingleDefinitions) {
  Builder b;
  // A requirement usage's constraint definition is its requirement
  // definition; a constraint usage typed by a KerML predicate has that.
  auto& requirement = b.named<RequirementUsage>("r");
  auto& requirement_definition = b.named<RequirementDefinition>("R");
  b.specialize(requirement, requirement_definition, Types::FeatureTyping);
  EXPECT_EQ(requirement.constraint_definition(), &requirement_definition);
  auto& constraint = b.named<ConstraintUsage>("c");
  auto& predicate = b.named<Predicate>("P");
  b.specialize(constraint, predicate, Types::FeatureTyping);
  EXPECT_EQ(constraint.constraint_definition(), &predicate);
  EXPECT_EQ(BooleanExpressionMixin::predicate(constraint), &predicate);
  // A concern usage that only subsets a typed one finds its definition.
  auto& concern_definition = b.named<ConcernDefinition>("CD");
  auto& typed = b.named<ConcernUsage>("typed");
  b.specialize(typed, concern_definition, Types::FeatureTyping);
  auto& subsetting = b.named<ConcernUsage>("subsetting");
  b.specialize(subsetting, typed, Types::Subsetting);
  EXPECT_EQ(subsetting.concern_definition(), &concern_definition);
  // A redefinition leads there too.
  auto& redefining = b.named<ConcernUsage>("redefining");
  b.specialize(redefining, typed, Types::Redefinition);
  EXPECT_EQ(redefining.concern_definition(), &concern_definition);
  EXPECT_EQ(b.named<ConcernUsage>("untyped").concern_definition(), nullptr);
}

}  // namespace
}  // namespace vorlan::sysml
