// Types and their heritage: the heritage stream (conjugation, cycles,
// implied relationships, chains, diamonds, depth), the specialisation tests,
// directions through conjugations, inputs, multiplicity and the
// featuring-types stream.

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using Stream = Type::HeritageStream;

struct Seen {
  const Type* target;
  std::uint32_t depth;
  bool conjugated;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> walk(const Type& t, std::uint32_t options = Stream::all_options) {
  std::vector<Seen> out;
  Stream stream(t, options);
  while (const auto e = stream.next()) out.push_back({e->target, e->depth, e->conjugated});
  return out;
}

TEST(HeritageStream, AConjugatedTypeYieldsOnlyItsConjugationTarget) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  auto& base = b.named<Classifier>("Base");
  auto& original = b.named<Classifier>("Original");
  auto& other = b.named<Classifier>("Other");
  b.specialize(a, base);
  b.conjugate(a, original);
  b.specialize(original, other);
  EXPECT_EQ(walk(a), (std::vector<Seen>{{&original, 1, true}, {&other, 2, true}}));
  // A second conjugation further up restores the parity.
  auto& again = b.named<Classifier>("Again");
  b.conjugate(other, again);
  EXPECT_EQ(walk(a).back(), (Seen{&again, 3, false}));
}

TEST(HeritageStream, CyclesEndWithOrWithoutVisitOnce) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  auto& c = b.named<Classifier>("B");
  b.specialize(a, c);
  b.specialize(c, a);
  EXPECT_EQ(walk(a), (std::vector<Seen>{{&c, 1, false}, {&a, 2, false}}));
  // Without visit-once a user's cycle still ends: a type on the path (the
  // root included) is not entered again.
  EXPECT_EQ(walk(a, Stream::include_implied), (std::vector<Seen>{{&c, 1, false}}));
}

TEST(HeritageStream, DiamondsYieldOnceWithVisitOnceAndTwiceWithout) {
  Builder b;
  auto& top = b.named<Classifier>("Top");
  auto& left = b.named<Classifier>("Left");
  auto& right = b.named<Classifier>("Right");
  auto& bottom = b.named<Classifier>("Bottom");
  b.specialize(left, top);
  b.specialize(right, top);
  b.specialize(bottom, left);
  b.specialize(bottom, right);
  EXPECT_EQ(walk(bottom).size(), 3u);
  const auto twice = walk(bottom, Stream::include_implied);
  EXPECT_EQ(twice.size(), 4u);
  EXPECT_EQ(twice[1], (Seen{&top, 2, false}));
}

TEST(HeritageStream, ImpliedRelationshipsEndTheScanWhenExcluded) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  auto& implied = b.named<Classifier>("Implied");
  auto& after = b.named<Classifier>("After");
  b.specialize(a, implied, Types::Specialization, true);
  b.specialize(a, after);
  EXPECT_TRUE(walk(a, Stream::skip_visited).empty());
  EXPECT_EQ(walk(a).size(), 2u);
}

TEST(HeritageStream, FeatureChainsReportTheirLastFeature) {
  Builder b;
  auto& owner = b.named<Classifier>("O");
  auto& fa = b.feature<Feature>(owner, "a");
  auto& fb = b.feature<Feature>(owner, "b");
  auto& fc = b.feature<Feature>(owner, "c");
  auto& general_of_c = b.named<Feature>("g");
  b.specialize(fc, general_of_c, Types::Subsetting);
  // x subsets the owned chain a.b.c written in place of a general type.
  auto& x = b.feature<Feature>(owner, "x");
  auto& chain = b.named<Feature>();
  b.chain(chain, {&fa, &fb, &fc});
  (void)x.heritage().emplace_relationship(testing::Args{chain, Types::Subsetting, Ownership::Owned});
  ASSERT_EQ(chain.parent_element(), x.heritage_list().relationships()[0]);
  const auto seen = walk(x);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].target, &fc);
  EXPECT_TRUE(x.conforms(fc));
  EXPECT_TRUE(x.conforms(general_of_c));
  EXPECT_FALSE(x.specializes(fc));
  // A chained feature yields its last chaining feature after its other
  // supertypes.
  auto& chained = b.feature<Feature>(owner, "chained");
  auto& other = b.named<Feature>("other");
  b.specialize(chained, other, Types::Subsetting);
  b.chain(chained, {&fa, &fb});
  const auto order = walk(chained);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].target, &other);
  EXPECT_EQ(order[1].target, &fb);
}

TEST(Selectors, HeritageAndTypeRelationshipListsByClass) {
  Builder b;
  auto& t = b.named<Classifier>("T");
  auto& general = b.named<Classifier>("G");
  auto& original = b.named<Classifier>("O");
  auto& united = b.named<Classifier>("U");
  b.specialize(t, general, Types::Subclassification);
  b.conjugate(t, original);
  (void)t.type_relationships().emplace_relationship(testing::Args{united, Types::Unioning});
  EXPECT_EQ(collect(t.owned_specializations()), (std::vector<const Type*>{&general}));
  EXPECT_EQ(collect(t.unioning_types()), (std::vector<const Type*>{&united}));
  EXPECT_EQ(collect(t.owned_intersectings()).size(), 0u);
  EXPECT_EQ(collect_relationships(t.owned_unionings()).size(), 1u);
  auto& f = b.named<Feature>("f");
  auto& g = b.named<Feature>("g");
  b.specialize(f, g, Types::Redefinition);
  b.specialize(f, general, Types::FeatureTyping);
  EXPECT_EQ(collect_relationships(f.owned_redefinitions()).size(), 1u);
  EXPECT_EQ(collect_relationships(f.owned_subsettings()).size(), 1u);  // a redefinition is a subsetting
  EXPECT_EQ(collect_relationships(f.owned_typings()).size(), 1u);
}

TEST(Specialization, SelfAndImpliedSupertypesCount) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  auto& implied = b.named<Classifier>("I");
  b.specialize(a, implied, Types::Specialization, true);
  EXPECT_TRUE(a.conforms(a));
  EXPECT_TRUE(a.specializes(a));
  EXPECT_TRUE(a.specializes(implied));
  EXPECT_FALSE(implied.specializes(a));
}

TEST(Specialization, QualifiedNamesMatchFromTheRoot) {
  Builder b;
  Namespace& root = b.document->root_namespace();
  auto& lib = b.member<Package>(root, "Lib");
  auto& base = b.member<Classifier>(lib, "Base");
  auto& t = b.member<Classifier>(lib, "T");
  b.specialize(t, base);
  const std::array<std::string_view, 2> views{"Lib", "Base"};
  const std::array<std::string, 2> strings{"Lib", "Base"};
  const std::array<StringID, 2> ids{StringID("Lib"), StringID("Base")};
  EXPECT_TRUE(t.conforms(std::span<const std::string_view>(views)));
  EXPECT_TRUE(t.specializes(std::span<const std::string>(strings)));
  EXPECT_TRUE(t.conforms(std::span<const StringID>(ids)));
  const std::array<std::string_view, 1> short_path{"Base"};
  EXPECT_FALSE(t.conforms(std::span<const std::string_view>(short_path)));
}

TEST(Directions, SwapThroughOneConjugationNotTwo) {
  Builder b;
  auto& port = b.named<PortDefinition>("P");
  auto& in = b.feature<PortUsage>(port, "in_flow");
  in.set_direction(FeatureDirectionKind::In);
  auto& once = b.named<PortDefinition>("Once");
  b.conjugate(once, port);
  auto& twice = b.named<PortDefinition>("Twice");
  b.conjugate(twice, once);
  EXPECT_EQ(port.direction_of(in), FeatureDirectionKind::In);
  EXPECT_EQ(once.direction_of(in), FeatureDirectionKind::Out);
  EXPECT_EQ(twice.direction_of(in), FeatureDirectionKind::In);
  auto& stranger = b.named<PortDefinition>("Stranger");
  EXPECT_EQ(stranger.direction_of(in), std::nullopt);
  // A conjugated definition's inputs are the outputs of what it conjugates.
  auto& out = b.feature<PortUsage>(port, "out_flow");
  out.set_direction(FeatureDirectionKind::Out);
  const auto inputs = once.inputs();
  EXPECT_EQ(inputs.type, &port);
  EXPECT_EQ(testing::names_of(collect(inputs.visitable())), (testing::Names{"out_flow"}));
  EXPECT_EQ(testing::names_of(collect(port.inputs().visitable())), (testing::Names{"in_flow"}));
}

TEST(Directions, AConjugationCycleReadsTheFirstTypeUnchanged) {
  Builder b;
  auto& a = b.named<Classifier>("A");
  auto& c = b.named<Classifier>("B");
  b.conjugate(a, c);
  b.conjugate(c, a);
  const auto view = a.inputs();
  EXPECT_EQ(view.type, &a);
  EXPECT_EQ(view.direction, FeatureDirectionKind::In);
}

TEST(Flags, SufficientDefinitionsAndAbstractVariations) {
  Builder b;
  auto& connection = b.named<ConnectionDefinition>("C");
  EXPECT_TRUE(connection.is_sufficient());
  EXPECT_FALSE(connection.is_sufficient_explicitly());
  auto& part = b.named<PartDefinition>("P");
  EXPECT_FALSE(part.is_sufficient());
  part.set_is_variation(true);
  EXPECT_TRUE(part.is_abstract());
  EXPECT_FALSE(part.is_abstract_explicitly());
}

TEST(Multiplicity, KerMLBodiesCountSysMLOnlyTheSlot) {
  for (const bool kerml : {true, false}) {
    SCOPED_TRACE(kerml);
    Builder b;
    if (kerml) b.document->set_language(kerml_language_id());
    auto& f = b.named<Feature>("f");
    auto& range = b.member<MultiplicityRange>(f);
    EXPECT_EQ(f.multiplicity(), kerml ? &range : nullptr);
    (void)f.declared_multiplicity_member().set_member_element(Types::MultiplicityRange);
    EXPECT_NE(f.multiplicity(), nullptr);
    EXPECT_NE(f.multiplicity(), &range);
  }
}

TEST(FeaturingTypes, EachFeaturingTypeOnceAndTheOwnerLast) {
  Builder b;
  auto& owner = b.named<Classifier>("Owner");
  auto& featuring = b.named<Classifier>("Featuring");
  auto& f = b.feature<Feature>(owner, "f");
  b.featured_by(f, featuring);
  b.featured_by(f, featuring);
  std::vector<const Type*> seen;
  auto stream = f.featuring_types().stream();
  while (const auto e = stream.next()) seen.push_back(e->type);
  EXPECT_EQ(seen, (std::vector<const Type*>{&featuring, &owner}));
}

TEST(FeaturingTypes, SelfAndMutualChainsEnd) {
  Builder b;
  auto& owner = b.named<Classifier>("Owner");
  auto& f = b.feature<Feature>(owner, "f");
  auto& x = b.feature<Feature>(owner, "x");
  b.chain(f, {&f, &x});  // f chains f.x
  auto& g = b.feature<Feature>(owner, "g");
  auto& h = b.feature<Feature>(owner, "h");
  b.chain(g, {&h});
  b.chain(h, {&g});
  for (const Feature* start : {&f, &g}) {
    std::size_t n = 0;
    auto stream = start->featuring_types_followed().stream();
    while (stream.next()) ASSERT_LT(++n, 10u);
    EXPECT_EQ(n, 1u);  // the owner, once
  }
}

TEST(DerivedCache, ResetReturnsItToTheArena) {
  Builder b;
  auto& t = b.named<Classifier>("T");
  RedefinitionMap& map = t.ensure_derived_cache();
  map.insert(StringID("k"), &t);
  const auto& arena = b.document->redefinition_maps();
  const auto used = arena.slot_count();
  b.release(t);
  auto& u = b.named<Classifier>("U");
  // The released slot is reused, emptied: the arena does not grow.
  EXPECT_EQ(&u.ensure_derived_cache(), &map);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(arena.slot_count(), used);
}

}  // namespace
}  // namespace vorlan::sysml
