// The remaining members of this layer: multiplicity ranges (bounds slot,
// cached bounds and their checked conversion), metadata access and
// metadata features, the assorted accessors of usages and definitions
// (exhibited state, enumerations, allocations, renderings, requirement
// and case definitions, included use cases), the occurrence definition's
// individual flag, the trigger kind, substates, and the checks that stand
// before values from outside.

#include <gtest/gtest.h>

#include "slot_support.hpp"
#include "sysml.model/enum_conversions.hpp"

namespace vorlan::sysml {
namespace {

using testing::body_of;
using testing::Builder;
using testing::Names;
using testing::names_of;

using Elements = std::vector<Element*>;

TEST(MultiplicityRange, BoundsSlotVisitAndReset) {
  Builder b;
  auto& range = b.named<MultiplicityRange>();
  EXPECT_EQ(range.bounds_expression(), nullptr);
  auto& body = b.member<Feature>(range, "x");
  Element* bounds = range.bounds_expression_member().set_member_element(Types::LiteralInteger).membership;
  EXPECT_NE(range.bounds_expression(), nullptr);
  EXPECT_EQ(body_of(range), (Elements{bounds, body.parent_element()}));
  EXPECT_EQ(body_of(range, bounds), (Elements{bounds}));
  range.set_cached_bounds(1, 4);
  b.release(range);
  b.document->vreuse(range);
  EXPECT_FALSE(range.bounds_expression_member());
  EXPECT_FALSE(range.has_cached_bounds());
}

TEST(MultiplicityRange, CachedBoundsAfterSetAndReset) {
  Builder b;
  auto& range = b.named<MultiplicityRange>();
  EXPECT_FALSE(range.has_cached_bounds());
  range.set_cached_bounds(3, std::nullopt);
  EXPECT_TRUE(range.has_cached_bounds());
  EXPECT_EQ(range.cached_lower_bound(), 3);
  EXPECT_EQ(range.cached_upper_bound(), std::nullopt);
  range.set_cached_bounds(CachedBounds{0, 7});
  EXPECT_EQ(range.cached_bounds(), (CachedBounds{0, 7}));
  EXPECT_EQ(range.attribute(attribute::has_cached_bounds), 1u);
  EXPECT_EQ(attribute::has_cached_bounds.byte, 6u);
  EXPECT_EQ(attribute::has_cached_bounds.shift, 6u);
  range.reset_cached_bounds();
  EXPECT_FALSE(range.has_cached_bounds());
  EXPECT_EQ(range.cached_lower_bound(), 0);
  EXPECT_EQ(range.cached_upper_bound(), std::nullopt);
  // The largest signed value is the unbounded mark.
  range.set_cached_bounds(0, MultiplicityRange::no_upper_bound);
  EXPECT_EQ(range.cached_upper_bound(), std::nullopt);
}

TEST(MultiplicityRange, UnsignedBoundsAreConvertedOrRefused) {
  constexpr std::uint64_t largest = static_cast<std::uint64_t>(MultiplicityRange::no_upper_bound);
  struct Case {
    std::uint64_t lower;
    std::optional<std::uint64_t> upper;
    std::optional<CachedBounds> expected;
  };
  const std::vector<Case> cases{
      {0, std::nullopt, CachedBounds{0, std::nullopt}},
      {2, 5, CachedBounds{2, 5}},
      {largest, std::nullopt, CachedBounds{MultiplicityRange::no_upper_bound, std::nullopt}},
      {1, largest - 1, CachedBounds{1, MultiplicityRange::no_upper_bound - 1}},
      {1, largest, std::nullopt},          // would read back as unbounded
      {largest + 1, std::nullopt, std::nullopt},
      {0, ~std::uint64_t{0}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultiplicityRange::cached_bounds_from(c.lower, c.upper), c.expected) << c.lower;
  }
}

TEST(MetadataAccess, TheReferencedElementComesFirst) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& target = b.member<PartDefinition>(p, "T");
  auto& access = b.named<MetadataAccessExpression>();
  EXPECT_EQ(access.referenced_element(), nullptr);
  auto& parameter = b.feature<Feature>(access, "x", Types::ParameterMembership);
  Element* reference = access.referenced_element_member().set_member_element(target).membership;
  EXPECT_EQ(reference->type_id(), Types::Membership);
  EXPECT_EQ(access.referenced_element(), &target);
  EXPECT_EQ(body_of(access), (Elements{reference, parameter.parent_element()}));
  EXPECT_TRUE(ResultExpressionMixin::is_model_level_evaluable(access));
  b.release(access);
  EXPECT_TRUE(target.is_alive());
}

TEST(MetadataFeatures, MetaclassesAndVisitOrder) {
  Builder b;
  auto& definition = b.named<MetadataDefinition>("M");
  auto& metaclass = b.named<Metaclass>("K");
  auto& usage = b.named<MetadataUsage>("u");
  b.specialize(usage, definition, Types::FeatureTyping);
  EXPECT_EQ(usage.metaclass(), &definition);
  EXPECT_EQ(usage.metadata_definition(), &definition);
  auto& kerml = b.named<MetadataUsage>("k");
  b.specialize(kerml, metaclass, Types::FeatureTyping);
  EXPECT_EQ(kerml.metaclass(), &metaclass);
  EXPECT_EQ(kerml.metadata_definition(), nullptr);
  auto& feature = b.named<MetadataFeature>("f");
  b.specialize(feature, metaclass, Types::FeatureTyping);
  EXPECT_EQ(feature.metaclass(), &metaclass);
  // Prefixes, heritage, about list, body.
  Element* typing = feature.heritage_list().relationships()[0];
  auto& annotated = b.named<Package>("A");
  Element* about = AnnotatingElementMixin::about_mut(feature).emplace_relationship({annotated, Types::Annotation}).relationship;
  Element* body = &b.own(feature, b.named<Feature>("x"));
  testing::Recorder all;
  (void)feature.visit_children(all);
  EXPECT_EQ(all.seen, (Elements{typing, about, body}));
}

TEST(AssortedAccessors, ExhibitedStateEnumerationsAllocationsAndRenderings) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& state = b.member<StateUsage>(p, "s");
  auto& part = b.member<PartUsage>(p, "part");
  auto& exhibit = b.member<ExhibitStateUsage>(p, "e");
  EXPECT_EQ(exhibit.exhibited_state(), nullptr);
  b.specialize(exhibit, state, Types::ReferenceSubsetting);
  EXPECT_EQ(exhibit.exhibited_state(), &state);
  auto& on_part = b.member<ExhibitStateUsage>(p, "e2");
  b.specialize(on_part, part, Types::ReferenceSubsetting);
  EXPECT_EQ(on_part.exhibited_state(), nullptr);

  auto& colours = b.member<EnumerationDefinition>(p, "Colour");
  (void)b.feature<EnumerationUsage>(colours, "red", Types::VariantMembership);
  (void)b.feature<EnumerationUsage>(colours, "green", Types::VariantMembership);
  (void)b.feature<AttributeUsage>(colours, "other");
  EXPECT_EQ(names_of(collect(colours.enumerated_values())), (Names{"red", "green"}));
  auto& colour = b.member<EnumerationUsage>(p, "c");
  auto& attribute_type = b.member<AttributeDefinition>(p, "A");
  b.specialize(colour, attribute_type, Types::FeatureTyping);
  EXPECT_EQ(colour.enumeration_definition(), nullptr);
  b.specialize(colour, colours, Types::FeatureTyping);
  EXPECT_EQ(colour.enumeration_definition(), &colours);

  auto& allocation_definition = b.member<AllocationDefinition>(p, "AD");
  (void)b.feature<AllocationUsage>(allocation_definition, "a1");
  (void)b.feature<PartUsage>(allocation_definition, "p1");
  EXPECT_EQ(names_of(collect(allocation_definition.allocations())), (Names{"a1"}));
  auto& allocation = b.member<AllocationUsage>(p, "alloc");
  b.specialize(allocation, allocation_definition, Types::FeatureTyping);
  EXPECT_EQ(allocation.allocation_definitions().first(), &allocation_definition);

  auto& rendering_definition = b.member<RenderingDefinition>(p, "RD");
  (void)b.feature<RenderingUsage>(rendering_definition, "r1");
  EXPECT_EQ(names_of(collect(rendering_definition.renderings())), (Names{"r1"}));
  auto& rendering = b.member<RenderingUsage>(p, "r");
  b.specialize(rendering, rendering_definition, Types::FeatureTyping);
  EXPECT_EQ(rendering.rendering_definition(), &rendering_definition);

  auto& concern_definition = b.member<ConcernDefinition>(p, "CD");
  auto& requirement = b.member<RequirementUsage>(p, "req");
  EXPECT_EQ(requirement.requirement_definition(), nullptr);
  b.specialize(requirement, concern_definition, Types::FeatureTyping);
  EXPECT_EQ(requirement.requirement_definition(), &concern_definition);

  auto& analysis_definition = b.member<AnalysisCaseDefinition>(p, "AC");
  auto& analysis = b.member<AnalysisCaseUsage>(p, "ac");
  b.specialize(analysis, analysis_definition, Types::FeatureTyping);
  EXPECT_EQ(analysis.analysis_case_definition(), &analysis_definition);

  auto& use_cases = b.member<UseCaseDefinition>(p, "UC");
  (void)b.feature<IncludeUseCaseUsage>(use_cases, "inc");
  (void)b.feature<UseCaseUsage>(use_cases, "plain");
  EXPECT_EQ(names_of(collect(use_cases.included_use_cases())), (Names{"inc"}));
}

TEST(AssortedAccessors, IndividualsTriggersAndSubstates) {
  Builder b;
  auto& occurrence = b.named<OccurrenceDefinition>("O");
  EXPECT_FALSE(occurrence.is_individual());
  occurrence.set_is_individual(true);
  EXPECT_TRUE(occurrence.is_individual());
  auto& trigger = b.named<TriggerInvocationExpression>();
  EXPECT_EQ(trigger.kind(), TriggerKind::When);
  trigger.set_kind(TriggerKind::After);
  EXPECT_EQ(trigger.kind(), TriggerKind::After);

  auto& parallel = b.named<StateDefinition>("S");
  StateMixin::set_is_parallel(parallel, true);
  auto& sub = b.feature<StateUsage>(parallel, "sub");
  EXPECT_TRUE(StateUsage::is_substate_usage(sub, true));
  EXPECT_FALSE(StateUsage::is_substate_usage(sub, false));
  // Owned through a StateSubactionMembership: no substate, either way.
  auto& entry = b.feature<StateUsage>(parallel, "entry", Types::StateSubactionMembership);
  EXPECT_FALSE(StateUsage::is_substate_usage(entry, true));
  EXPECT_FALSE(StateUsage::is_substate_usage(entry, false));
  // A reference is no substate; neither is a part of a part definition.
  sub.set_is_reference(true);
  EXPECT_FALSE(StateUsage::is_substate_usage(sub, true));
  auto& holder = b.named<PartDefinition>("D");
  EXPECT_FALSE(StateUsage::is_substate_usage(b.feature<StateUsage>(holder, "s"), false));
}

// Values from users are checked before they reach a setter: the 2-bit kind
// fields hold 0 to 2, and a slot takes only concrete kinds of its class.
TEST(BadInput, KindsAreCheckedFirst) {
  for (const std::int64_t value : {0, 1, 2}) {
    EXPECT_TRUE(enum_from<TriggerKind>(value).has_value());
    EXPECT_TRUE(enum_from<StateSubactionKind>(value).has_value());
    EXPECT_TRUE(enum_from<TransitionFeatureKind>(value).has_value());
  }
  for (const std::int64_t value : {-1, 3, 4, 255}) {
    EXPECT_FALSE(enum_from<TriggerKind>(value).has_value()) << value;
    EXPECT_FALSE(enum_from<StateSubactionKind>(value).has_value()) << value;
    EXPECT_FALSE(enum_from<TransitionFeatureKind>(value).has_value()) << value;
  }
  Builder b;
  auto& choice = b.named<IfActionUsage>("i");
  const auto before = testing::live_counts(*b.document);
  // Refused before anything is made.
  EXPECT_EQ(choice.if_argument_member().try_set_member_element(Types::PartUsage), std::nullopt);
  EXPECT_EQ(choice.then_action_member().try_set_member_element(Types::ControlNode), std::nullopt);  // abstract
  const SlotHandle slot(choice, *find_slot(Types::IfActionUsage, "then_action"));
  EXPECT_FALSE(slot.accepts(Types::Expression));
  EXPECT_FALSE(slot.accepts(static_cast<Types>(200)));
  EXPECT_EQ(slot.try_set_member_element(static_cast<Types>(200)), std::nullopt);
  EXPECT_EQ(slot.try_set_member_element(Types::LiteralInteger), std::nullopt);
  EXPECT_EQ(testing::live_counts(*b.document), before);
  const auto accepted = slot.try_set_member_element(Types::SendActionUsage);
  ASSERT_TRUE(accepted.has_value());
  EXPECT_EQ(choice.then_action(), accepted->element);
}

}  // namespace
}  // namespace vorlan::sysml
