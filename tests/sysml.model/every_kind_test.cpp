// Every concrete kind, one row each: created with its table defaults (and,
// for a port definition, its conjugate, membership and conjugation), every
// attribute of its class set through its typed setter and read back, every
// slot filled with its default member (or a referenced element) and read
// back, and after the release the pools hold what they held before.

#include <functional>

#include <gtest/gtest.h>

#include "slot_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

// One attribute of a class: set through the class's setter, read back.
struct Probe {
  std::string_view name;
  KindSet kinds;
  std::function<void(Element&)> set_and_check;
};

constexpr KindSet exposes{Types::MembershipExpose, Types::NamespaceExpose};

template <typename T>
T& as(Element& element) {
  return *element.cast<T>();
}

const std::vector<Probe>& probes() {
  static const std::vector<Probe> table{
      {"names", class_kinds::Element,
       [](Element& e) {
         e.set_declared_name(StringID("n"));
         e.set_declared_short_name(StringID("s"));
         EXPECT_EQ(e.declared_name(), StringID("n"));
         EXPECT_EQ(e.declared_short_name(), StringID("s"));
       }},
      {"visibility", class_kinds::Relationship,
       [](Element& e) {
         // The expose kinds keep their protected visibility and say no.
         EXPECT_EQ(as<Relationship>(e).set_visibility(VisibilityKind::Protected), !exposes.contains(e.type_id()));
         EXPECT_EQ(as<Relationship>(e).visibility(), VisibilityKind::Protected);
       }},
      {"import flags", class_kinds::Import,
       [](Element& e) {
         as<Import>(e).set_is_recursive(true);
         EXPECT_EQ(as<Import>(e).try_set_is_import_all(true), !exposes.contains(e.type_id()));
         EXPECT_TRUE(as<Import>(e).is_recursive());
         EXPECT_TRUE(as<Import>(e).is_import_all());
       }},
      {"type flags", class_kinds::Type,
       [](Element& e) {
         as<Type>(e).set_abstract(true);
         as<Type>(e).set_sufficient(true);
         EXPECT_TRUE(as<Type>(e).is_abstract_explicitly());
         EXPECT_TRUE(as<Type>(e).is_sufficient_explicitly());
       }},
      {"feature flags", class_kinds::Feature,
       [](Element& e) {
         auto& f = as<Feature>(e);
         f.set_is_ordered(true);
         f.set_is_nonunique(true);
         f.set_is_derived(true);
         f.set_is_composite(false);
         f.set_is_end(true);
         f.set_is_constant(true);
         f.set_is_portion(true);
         f.set_direction(FeatureDirectionKind::Out);
         EXPECT_TRUE(f.is_ordered() && f.is_nonunique() && f.is_derived());
         EXPECT_FALSE(f.is_composite_explicitly());
         EXPECT_TRUE(f.is_end_explicitly() && f.is_constant_explicitly() && f.is_portion_explicitly());
         EXPECT_EQ(f.explicit_direction(), FeatureDirectionKind::Out);
         const bool usage = e.is<Usage>();
         EXPECT_EQ(f.try_set_is_variable(true), !usage);
         EXPECT_EQ(f.is_variable_explicitly(), !usage);
       }},
      {"usage flags", class_kinds::Usage,
       [](Element& e) {
         auto& u = as<Usage>(e);
         u.set_is_variation(true);
         u.set_may_time_vary(true);
         u.set_is_reference(true);
         EXPECT_TRUE(u.is_variation() && u.may_time_vary() && u.is_reference_explicitly());
       }},
      {"definition variation", class_kinds::Definition,
       [](Element& e) {
         const bool enumeration = e.type_id() == Types::EnumerationDefinition;
         EXPECT_EQ(as<Definition>(e).try_set_is_variation(false), !enumeration);
         EXPECT_EQ(as<Definition>(e).is_variation(), enumeration);
       }},
      {"individual definition", class_kinds::OccurrenceDefinition,
       [](Element& e) {
         as<OccurrenceDefinition>(e).set_is_individual(true);
         EXPECT_TRUE(as<OccurrenceDefinition>(e).is_individual());
       }},
      {"occurrence usage", class_kinds::OccurrenceUsageMixin,
       [](Element& e) {
         OccurrenceUsageMixin::set_is_individual(e, true);
         OccurrenceUsageMixin::set_portion_kind(e, PortionKind::Timeslice);
         EXPECT_TRUE(OccurrenceUsageMixin::is_individual(e));
         EXPECT_EQ(OccurrenceUsageMixin::portion_kind(e), PortionKind::Timeslice);
       }},
      {"negated", class_kinds::InvariantMixin,
       [](Element& e) {
         InvariantMixin::set_is_negated(e, true);
         EXPECT_TRUE(InvariantMixin::is_negated(e));
       }},
      {"parallel", class_kinds::StateMixin,
       [](Element& e) {
         StateMixin::set_is_parallel(e, true);
         EXPECT_TRUE(StateMixin::is_parallel(e));
       }},
      {"requirement id", class_kinds::RequirementMixin,
       [](Element& e) {
         RequirementMixin::set_req_id(e, StringID("R1"));
         EXPECT_EQ(RequirementMixin::req_id(e), StringID("R1"));
       }},
      {"evaluable", class_kinds::ResultExpressionMixin,
       [](Element& e) {
         const bool fixed = e.attribute(attribute::model_level_evaluability_fixed) != 0;
         const bool before = ResultExpressionMixin::is_model_level_evaluable(e);
         EXPECT_EQ(ResultExpressionMixin::set_is_model_level_evaluable(e, !before), !fixed);
         EXPECT_EQ(ResultExpressionMixin::is_model_level_evaluable(e), fixed ? before : !before);
       }},
      {"standard library", class_kinds::LibraryPackage,
       [](Element& e) {
         as<LibraryPackage>(e).set_is_standard(true);
         EXPECT_TRUE(as<LibraryPackage>(e).is_standard());
       }},
      {"feature value", class_kinds::FeatureValue,
       [](Element& e) {
         as<FeatureValue>(e).set_is_initial(true);
         as<FeatureValue>(e).set_is_default(true);
         EXPECT_TRUE(as<FeatureValue>(e).is_initial() && as<FeatureValue>(e).is_default());
       }},
      {"requirement constraint kind", class_kinds::RequirementConstraintMembership,
       [](Element& e) {
         const bool exact = e.type_id() == Types::RequirementConstraintMembership;
         auto& m = as<RequirementConstraintMembership>(e);
         EXPECT_EQ(m.try_set_kind(RequirementConstraintKind::Assumption), exact);
         EXPECT_EQ(m.kind(), exact ? RequirementConstraintKind::Assumption : RequirementConstraintKind::Requirement);
       }},
      {"transition feature kind", class_kinds::TransitionFeatureMembership,
       [](Element& e) {
         as<TransitionFeatureMembership>(e).set_kind(TransitionFeatureKind::Effect);
         EXPECT_EQ(as<TransitionFeatureMembership>(e).kind(), TransitionFeatureKind::Effect);
       }},
      {"state subaction kind", class_kinds::StateSubactionMembership,
       [](Element& e) {
         as<StateSubactionMembership>(e).set_kind(StateSubactionKind::Exit);
         EXPECT_EQ(as<StateSubactionMembership>(e).kind(), StateSubactionKind::Exit);
       }},
      {"trigger kind", class_kinds::TriggerInvocationExpression,
       [](Element& e) {
         as<TriggerInvocationExpression>(e).set_kind(TriggerKind::At);
         EXPECT_EQ(as<TriggerInvocationExpression>(e).kind(), TriggerKind::At);
       }},
      {"operator", class_kinds::OperatorExpression,
       [](Element& e) {
         const bool exact = e.type_id() == Types::OperatorExpression;
         const Operator before = as<OperatorExpression>(e).operator_kind();
         EXPECT_EQ(as<OperatorExpression>(e).try_set_operator(ExplicitOperator::Implies), exact);
         EXPECT_EQ(as<OperatorExpression>(e).operator_kind(), exact ? Operator::Implies : before);
       }},
      {"cached bounds", class_kinds::MultiplicityRange,
       [](Element& e) {
         as<MultiplicityRange>(e).set_cached_bounds(1, 2);
         EXPECT_EQ(as<MultiplicityRange>(e).cached_bounds(), (CachedBounds{1, 2}));
         EXPECT_TRUE(as<MultiplicityRange>(e).has_cached_bounds());
       }},
      {"string value", class_kinds::LiteralString,
       [](Element& e) {
         as<LiteralString>(e).set_value("text");
         EXPECT_EQ(as<LiteralString>(e).value(), "text");
       }},
      {"rational value", class_kinds::LiteralRational,
       [](Element& e) {
         as<LiteralRational>(e).set_value(2.5);
         EXPECT_EQ(as<LiteralRational>(e).value(), 2.5);
       }},
      {"integer value", class_kinds::LiteralInteger,
       [](Element& e) {
         as<LiteralInteger>(e).set_value(42);
         EXPECT_EQ(as<LiteralInteger>(e).value(), 42u);
       }},
      {"boolean value", class_kinds::LiteralBoolean,
       [](Element& e) {
         as<LiteralBoolean>(e).set_value(true);
         EXPECT_TRUE(as<LiteralBoolean>(e).value());
       }},
      {"comment texts", class_kinds::Comment,
       [](Element& e) {
         as<Comment>(e).set_body("body");
         as<Comment>(e).set_locale("en");
         EXPECT_EQ(as<Comment>(e).body(), "body");
         EXPECT_EQ(as<Comment>(e).locale(), "en");
       }},
      {"representation", class_kinds::TextualRepresentation,
       [](Element& e) {
         as<TextualRepresentation>(e).set_language(StringID("python"));
         as<TextualRepresentation>(e).set_body("pass");
         EXPECT_EQ(as<TextualRepresentation>(e).language(), StringID("python"));
         EXPECT_EQ(as<TextualRepresentation>(e).body(), "pass");
       }},
  };
  return table;
}

// What creating one element of the kind adds to the pools.
std::vector<std::size_t> plus_one(std::vector<std::size_t> counts, Types kind) {
  const auto bump = [&](Types k) {
    std::size_t i = 0;
    for (const Types c : kind_sets::concrete) {
      if (c == k) ++counts[i];
      ++i;
    }
  };
  bump(kind);
  if (kind == Types::PortDefinition) {
    bump(Types::ConjugatedPortDefinition);
    bump(Types::OwningMembership);
    bump(Types::PortConjugation);
  }
  return counts;
}

TEST(EveryKind, ConstructSetReadRelease) {
  Builder b;
  auto& referenced = b.named<Feature>("referenced");
  std::size_t rows = 0;
  std::size_t attributes = 0;
  std::size_t slots = 0;
  for (const Types kind : testing::concrete_kinds()) {
    SCOPED_TRACE(type_name(kind));
    const auto before = testing::live_counts(*b.document);
    Element& element = b.make(kind);
    EXPECT_EQ(element.attribute_bytes(), kind_traits(kind).default_attributes);
    EXPECT_EQ(testing::live_counts(*b.document), plus_one(before, kind));
    ++rows;
    for (const Probe& probe : probes()) {
      if (!probe.kinds.contains(kind)) continue;
      SCOPED_TRACE(probe.name);
      probe.set_and_check(element);
      ++attributes;
    }
    for (const SlotInfo& info : slot_catalogue()) {
      if (!info.owner_kinds.contains(kind)) continue;
      SCOPED_TRACE(info.name);
      const SlotHandle slot(element, info);
      const detail::SlotSpec& spec = info.spec();
      MemberPair pair;
      if (spec.default_element) {
        pair = slot.add_member_element();
        EXPECT_EQ(pair.element_kind, *spec.default_element);
      } else {
        pair = slot.set_member_element(referenced);
      }
      EXPECT_EQ(pair.membership_kind, info.membership);
      EXPECT_EQ(slot.membership(), pair.membership);
      EXPECT_EQ(slot.member_element(), pair.element);
      EXPECT_EQ(pair.membership->parent_element(), &element);
      ++slots;
    }
    b.release(element);
    EXPECT_EQ(testing::live_counts(*b.document), before);
    EXPECT_TRUE(referenced.is_alive());
  }
  EXPECT_EQ(rows, 165u);
  EXPECT_GT(attributes, 400u);
  EXPECT_GT(slots, 300u);
}

}  // namespace
}  // namespace vorlan::sysml
