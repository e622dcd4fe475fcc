// Feature attributes with their implied values, owners, chains, the member
// slots of features, and the usage-level flags and owners.

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

TEST(Features, CompositeFollowsKindFlagsDirectionsEndsAndOwner) {
  struct Case {
    const char* what;
    Types kind;
    Types owner;
    Types membership;  // Types::Element: no owner
    bool ref = false;
    std::optional<FeatureDirectionKind> direction{};
    bool composite;
  };
  const std::array<Case, 9> cases{{
      {"part in a part def", Types::PartUsage, Types::PartDefinition, Types::FeatureMembership, false, {}, true},
      {"ref part", Types::PartUsage, Types::PartDefinition, Types::FeatureMembership, true, {}, false},
      {"attribute", Types::AttributeUsage, Types::PartDefinition, Types::FeatureMembership, false, {}, false},
      {"directed part", Types::PartUsage, Types::PartDefinition, Types::FeatureMembership, false,
       FeatureDirectionKind::In, false},
      {"end part", Types::PartUsage, Types::PartDefinition, Types::EndFeatureMembership, false, {}, false},
      {"unowned part", Types::PartUsage, Types::PartDefinition, Types::Element, false, {}, false},
      {"port under a part def", Types::PortUsage, Types::PartDefinition, Types::FeatureMembership, false, {}, false},
      {"port under a port def", Types::PortUsage, Types::PortDefinition, Types::FeatureMembership, false, {}, true},
      {"port under a port", Types::PortUsage, Types::PortUsage, Types::FeatureMembership, false, {}, true},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Builder b;
    auto& owner = static_cast<Type&>(b.named(c.owner, "Owner"));
    auto& f = static_cast<Usage&>(b.named(c.kind, "f"));
    if (c.membership != Types::Element) b.own(owner, f, c.membership);
    f.set_is_reference(c.ref);
    f.set_direction(c.direction);
    EXPECT_EQ(f.is_composite(), c.composite);
    EXPECT_EQ(f.is_reference(), !c.composite);
  }
}

TEST(Features, ParameterDirectionsOverrideDeclaredOnes) {
  Builder b;
  auto& action = b.named<ActionDefinition>("A");
  auto& ret = b.feature<ReferenceUsage>(action, "r", Types::ReturnParameterMembership);
  ret.set_direction(FeatureDirectionKind::In);
  EXPECT_EQ(ret.direction(), FeatureDirectionKind::Out);
  EXPECT_EQ(ret.explicit_direction(), FeatureDirectionKind::In);
  auto& param = b.feature<ReferenceUsage>(action, "p", Types::ParameterMembership);
  param.set_direction(FeatureDirectionKind::Out);
  EXPECT_EQ(param.direction(), FeatureDirectionKind::In);
  auto& plain = b.feature<ReferenceUsage>(action, "q");
  EXPECT_EQ(plain.direction(), std::nullopt);
  plain.set_direction(FeatureDirectionKind::Inout);
  EXPECT_EQ(plain.direction(), FeatureDirectionKind::Inout);
}

TEST(Features, EndsFollowTheOwningMembership) {
  Builder b;
  auto& assoc = b.named<Association>("A");
  auto& end = b.feature<Feature>(assoc, "e", Types::EndFeatureMembership);
  EXPECT_TRUE(end.is_end());
  EXPECT_FALSE(end.is_end_explicitly());
  EXPECT_EQ(end.end_owning_type(), &assoc);
  (void)assoc.children().remove_relationship(*end.parent_element(), true);
  b.own(assoc, end, Types::FeatureMembership);
  EXPECT_FALSE(end.is_end());
  EXPECT_EQ(end.owning_type(), &assoc);
  auto& flow_end = b.named<FlowEnd>("fe");
  EXPECT_TRUE(flow_end.is_end());
  b.own(assoc, flow_end, Types::FeatureMembership);
  EXPECT_TRUE(flow_end.is_end());
  (void)assoc.children().remove_relationship(*flow_end.parent_element(), true);
  EXPECT_TRUE(flow_end.is_end());
  EXPECT_EQ(flow_end.parent_element(), nullptr);
}

TEST(Features, ConstantAndVariableDependOnTheLanguageLevel) {
  Builder b;
  auto& kerml = b.named<Feature>("k");
  kerml.set_is_constant(true);
  EXPECT_TRUE(kerml.is_constant());
  EXPECT_TRUE(kerml.is_variable());
  EXPECT_TRUE(kerml.try_set_is_variable(true));
  auto& usage = b.named<PartUsage>("u");
  EXPECT_FALSE(usage.try_set_is_variable(true));
  EXPECT_FALSE(usage.is_variable());
  auto& owner = b.named<ConnectionDefinition>("C");
  auto& end = b.feature<PartUsage>(owner, "end", Types::EndFeatureMembership);
  end.set_is_constant(true);
  EXPECT_TRUE(end.is_constant());
  EXPECT_FALSE(end.is_variable());
}

TEST(Features, ChainsGiveTheirTargets) {
  Builder b;
  auto& a = b.named<Feature>("a");
  auto& bb = b.named<Feature>("b");
  auto& c = b.named<Feature>("c");
  auto& chain = b.named<Feature>();
  EXPECT_EQ(&chain.feature_target(), &chain);
  b.chain(chain, {&a, &bb, &c});
  EXPECT_EQ(&chain.feature_target(), &c);
  EXPECT_EQ(&chain.basic_feature(), &c);
  EXPECT_EQ(chain.first_chaining_feature(), &a);
  EXPECT_EQ(testing::names_of(collect(chain.chaining_features())), (testing::Names{"a", "b", "c"}));
}

TEST(Features, ReferencedAndCrossFeatures) {
  Builder b;
  auto& target = b.named<Feature>("t");
  auto& f = b.named<Feature>("f");
  b.specialize(f, target, Types::ReferenceSubsetting);
  EXPECT_EQ(f.referenced_feature(), &target);
  EXPECT_NE(f.owned_reference_subsetting(), nullptr);
  // A ReferenceSubsetting elsewhere than the heritage does not count.
  auto& g = b.named<Feature>("g");
  EXPECT_EQ(g.referenced_feature(), nullptr);
  auto& crossed = b.named<Feature>("crossed");
  b.chain(crossed, {&target});
  auto& end = b.named<Feature>("end");
  b.specialize(end, crossed, Types::CrossSubsetting);
  EXPECT_EQ(end.cross_feature(), nullptr);  // a single chaining entry
  b.chain(crossed, {&g});
  EXPECT_EQ(end.cross_feature(), &g);
}

TEST(Usages, ReferenceVariantAndOwners) {
  Builder b;
  auto& def = b.named<PartDefinition>("D");
  auto& part = b.feature<PartUsage>(def, "p");
  EXPECT_FALSE(part.is_reference());
  part.set_is_reference(true);
  EXPECT_TRUE(part.is_reference_explicitly());
  EXPECT_EQ(part.owning_definition(), &def);
  EXPECT_EQ(part.owning_usage(), nullptr);
  auto& fresh = b.named<PartUsage>("fresh");
  EXPECT_TRUE(fresh.is_reference());
  EXPECT_TRUE(b.named<AttributeUsage>("a").is_reference());
  auto& variant = b.member<PartUsage>(part, "v", Types::VariantMembership);
  EXPECT_TRUE(variant.is_variant());
  EXPECT_EQ(testing::names_of(collect(part.variants())), (testing::Names{"v"}));
  auto& plain = b.member<PartUsage>(def, "plain");
  EXPECT_EQ(plain.owning_definition(), nullptr);
  plain.set_may_time_vary(true);
  EXPECT_TRUE(plain.may_time_vary());
}

}  // namespace
}  // namespace vorlan::sysml
