// Model queries no class owns: the binary test of associations and
// connectors, the view and viewpoint accessors, the stakeholders of a
// viewpoint, the referenced feature of the end at a position, feature
// directions and values, the alternative an optional handle converts to,
// and the debug text of reference information.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model_builder.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/types/connector.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;
using testing::names_of;

// -- Views and viewpoints --------------------------------------------------------------------

TEST(ViewAccessors, TheFirstTypeOfTheWantedKindIsTheDefinition) {
  Builder b;
  auto& view = b.named<ViewUsage>("v");
  EXPECT_EQ(view.view_definition(), nullptr);
  auto& part_def = b.named<PartDefinition>("P");
  b.specialize(view, part_def, Types::FeatureTyping);
  EXPECT_EQ(view.view_definition(), nullptr);  // a part definition is no view definition
  auto& view_def = b.named<ViewDefinition>("V");
  b.specialize(view, view_def, Types::FeatureTyping);
  auto& second = b.named<ViewDefinition>("W");
  b.specialize(view, second, Types::FeatureTyping);
  EXPECT_EQ(view.view_definition(), &view_def);

  auto& viewpoint = b.named<ViewpointUsage>("vp");
  EXPECT_EQ(viewpoint.viewpoint_definition(), nullptr);
  b.specialize(viewpoint, b.named<RequirementDefinition>("R"), Types::FeatureTyping);
  auto& viewpoint_def = b.named<ViewpointDefinition>("VP");
  b.specialize(viewpoint, viewpoint_def, Types::FeatureTyping);
  EXPECT_EQ(viewpoint.viewpoint_definition(), &viewpoint_def);
}

TEST(ViewpointStakeholders, ConcernByConcernInOrderAndAStopEndsTheWalk) {
  Builder b;
  auto& viewpoint = b.named<ViewpointUsage>("vp");
  EXPECT_TRUE(viewpoint_stakeholders(viewpoint).collect().empty());
  auto& first = b.member<ConcernUsage>(viewpoint, "c1", Types::FramedConcernMembership);
  (void)b.member<PartUsage>(first, "s1", Types::StakeholderMembership);
  (void)b.member<PartUsage>(first, "x", Types::FeatureMembership);  // no stakeholder
  (void)b.member<PartUsage>(first, "s2", Types::StakeholderMembership);
  (void)b.member<ConcernUsage>(viewpoint, "none", Types::FeatureMembership);  // not framed
  auto& second = b.member<ConcernUsage>(viewpoint, "c2", Types::FramedConcernMembership);
  (void)b.member<PartUsage>(second, "s3", Types::StakeholderMembership);

  EXPECT_EQ(names_of(viewpoint_stakeholders(viewpoint).collect()), (Names{"s1", "s2", "s3"}));
  std::vector<std::string> seen;
  viewpoint_stakeholders(viewpoint).for_each_until([&](const Usage& stakeholder) {
    seen.emplace_back(stakeholder.name()->view());
    return seen.size() == 2;
  });
  EXPECT_EQ(seen, (Names{"s1", "s2"}));
  EXPECT_TRUE(ViewpointStakeholders{}.collect().empty());
}

// -- The binary test ------------------------------------------------------------------------

// Body ends of `type`: `n` features through EndFeatureMembership.
void add_body_ends(Builder& b, Type& type, int n) {
  for (int i = 0; i < n; ++i) (void)b.feature<Feature>(type, "e", Types::EndFeatureMembership);
}

TEST(IsBinary, AssociationsConnectorsAndTheirUsages) {
  struct Case {
    const char* what;
    Types kind;
    int declared = 0;  // rows of the declared ends list, in ends form
    int leading_events = 0;  // rows in front of those that are no ends (messages)
    int body_ends = 0;  // through EndFeatureMembership
    int flagged_ends = 0;  // end features through a plain FeatureMembership
    bool binary = false;
  };
  const std::vector<Case> cases{
      {"association with one end", Types::Association, 0, 0, 1, 0, false},
      {"association with two ends", Types::Association, 0, 0, 1, 1, true},
      {"association with three ends", Types::Association, 0, 0, 3, 0, false},
      {"connection definition with two ends", Types::ConnectionDefinition, 0, 0, 2, 0, true},
      {"connector with two declared ends", Types::Connector, 2, 0, 0, 0, true},
      {"connector with two declared ends and a body end", Types::Connector, 2, 0, 1, 0, false},
      {"binding connector with a declared end and a body end", Types::BindingConnector, 1, 0, 1, 0, true},
      {"connector with three declared ends", Types::Connector, 3, 0, 0, 0, false},
      {"connection usage with two declared ends", Types::ConnectionUsage, 2, 0, 0, 0, true},
      // A list whose first row is no end counts no declared end at all.
      {"succession usage led by an event, two body ends", Types::SuccessionAsUsage, 1, 1, 2, 0, true},
      {"succession usage led by an event, no body end", Types::SuccessionAsUsage, 1, 1, 0, 0, false},
      {"flow usage declared as three messages, two body ends", Types::FlowUsage, 0, 3, 2, 0, true},
      {"package with two ends", Types::Package, 0, 0, 0, 2, false},
      {"part definition with two ends", Types::PartDefinition, 0, 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Builder b;
    auto& element = static_cast<Namespace&>(b.named(c.kind, "x"));
    if (class_kinds::ConnectorMixin.contains(c.kind)) {
      const auto form = class_kinds::Connector.contains(c.kind) ? detail::EndsForm::Connector
                                                                : detail::EndsForm::ConnectorAsUsage;
      for (int i = 0; i < c.leading_events + c.declared; ++i) {
        const bool event = i < c.leading_events;
        (void)detail::ends_adapter(element, form)
            .emplace_relationship(testing::Args{b.named(event ? Types::EventOccurrenceUsage : Types::ReferenceUsage),
                                                event ? Types::ParameterMembership : Types::EndFeatureMembership});
      }
      EXPECT_EQ(ConnectorMixin::ends(element).size(), static_cast<std::size_t>(c.leading_events + c.declared));
    }
    if (c.body_ends > 0) add_body_ends(b, static_cast<Type&>(element), c.body_ends);
    for (int i = 0; i < c.flagged_ends; ++i) {
      b.member<Feature>(element, "flagged", c.kind == Types::Package ? Types::OwningMembership : Types::FeatureMembership)
          .set_is_end(true);
    }
    (void)b.member<Feature>(element, "plain", c.kind == Types::Package ? Types::OwningMembership : Types::FeatureMembership);
    EXPECT_EQ(is_binary(element), c.binary);
  }
}

TEST(IsBinary, HasExactlyNEndsCountsEndFeaturesOfTheBodyOnly) {
  Builder b;
  auto& a = b.named<Association>("A");
  EXPECT_TRUE(has_exactly_n_ends(a, 0));
  add_body_ends(b, a, 2);
  EXPECT_FALSE(has_exactly_n_ends(a, 1));
  EXPECT_TRUE(has_exactly_n_ends(a, 2));
  EXPECT_FALSE(has_exactly_n_ends(a, 3));
}

// A model read from elsewhere may hold a feature membership whose member is
// no feature: it is no end, and nothing fails.
TEST(IsBinary, AFeatureMembershipWhoseMemberIsNoFeatureIsNoEnd) {
  Builder b;
  auto& a = b.named<Association>("A");
  add_body_ends(b, a, 2);
  auto& membership = b.make<EndFeatureMembership>();
  auto& package = b.named<Package>("P");
  Element::take_ownership(a, membership);
  a.children_list_mut().push_back_unchecked(membership, package);
  EXPECT_EQ(a.children_list().size(), 3U);
  EXPECT_TRUE(is_binary(a));
  EXPECT_TRUE(has_exactly_n_ends(a, 2));
}

// -- The referenced feature of the end at a position ----------------------------------------

TEST(EndReferencedFeature, CountsOnlyTheEndsThatReferenceAFeature) {
  Builder b;
  auto& assoc = b.named<Association>("A");
  auto& x = b.named<Feature>("x");
  auto& y = b.named<Feature>("y");
  auto& z = b.named<Feature>("z");
  (void)b.feature<Feature>(assoc, "bare", Types::EndFeatureMembership);
  auto& not_end = b.feature<Feature>(assoc, "inner");
  b.specialize(not_end, z, Types::ReferenceSubsetting);  // no end: never counted
  b.specialize(b.feature<Feature>(assoc, "e1", Types::EndFeatureMembership), x, Types::ReferenceSubsetting);
  b.specialize(b.feature<Feature>(assoc, "e2", Types::EndFeatureMembership), y, Types::ReferenceSubsetting);

  const auto ends = AssociationMixin::association_ends(assoc);
  const std::array<const Feature*, 3> expected{&x, &y, nullptr};
  for (std::size_t position = 0; position < expected.size(); ++position) {
    SCOPED_TRACE(position);
    const auto found = end_referenced_feature(ends, position);
    EXPECT_EQ(found ? found->get() : nullptr, expected[position]);
    if (found) EXPECT_EQ(found->type_id(), Types::Feature);
  }
}

// -- Feature helpers ---------------------------------------------------------------------------

TEST(FeatureHelpers, DirectionTable) {
  using D = FeatureDirectionKind;
  struct Case {
    std::optional<D> direction;
    std::array<bool, 3> is;  // in, inout, out
  };
  const std::array<Case, 4> cases{{
      {D::In, {true, false, false}},
      {D::Inout, {true, true, true}},
      {D::Out, {false, false, true}},
      {std::nullopt, {false, false, false}},
  }};
  Builder b;
  for (const Case& c : cases) {
    auto& f = b.named<Feature>("f");
    f.set_direction(c.direction);
    SCOPED_TRACE(c.direction ? static_cast<int>(*c.direction) : -1);
    EXPECT_EQ(f.has_direction(), c.direction.has_value());
    EXPECT_EQ(f.is_direction(D::In), c.is[0]);
    EXPECT_EQ(f.is_direction(D::Inout), c.is[1]);
    EXPECT_EQ(f.is_direction(D::Out), c.is[2]);
  }
}

TEST(FeatureHelpers, ValueExpressionsOfFeaturesAndParameterRows) {
  Builder b;
  auto& action = b.named<ActionDefinition>("A");
  auto& parameter = b.feature<ReferenceUsage>(action, "p", Types::ParameterMembership);
  auto& plain = b.feature<ReferenceUsage>(action, "q", Types::FeatureMembership);
  EXPECT_EQ(std::as_const(parameter).feature_value_expression(), nullptr);

  auto& value = b.named<Expression>();
  (void)parameter.feature_value_member().set_member_element(value);
  auto& other = b.named<Expression>();
  (void)plain.feature_value_member().set_member_element(other);
  EXPECT_EQ(std::as_const(parameter).feature_value_expression(), &value);
  EXPECT_EQ(parameter.feature_value_expression(), &value);

  const auto& rows = action.children_list();
  ASSERT_EQ(rows.size(), 2U);
  const RelatedPair parameter_row = rows[0];
  const RelatedPair plain_row = rows[1];
  EXPECT_EQ(parameter_value_expression(parameter_row), &value);
  EXPECT_EQ(parameter_value_expression_mut(parameter_row), &value);
  // A plain feature membership gives nothing, even when its feature has a value.
  EXPECT_EQ(parameter_value_expression(plain_row), nullptr);
  // Nor does a parameter row whose element is missing or no feature.
  RelatedPair broken = parameter_row;
  broken.element = nullptr;
  EXPECT_EQ(parameter_value_expression(broken), nullptr);
  broken.element = &b.named<Namespace>();
  broken.element_kind = Types::Namespace;
  EXPECT_EQ(parameter_value_expression(broken), nullptr);
}

TEST(ReferenceInfoText, FieldsInOrderAndUnknownValues) {
  const std::string text = fmt::format("{}", ReferenceInfo{RelationshipEnd::Target, NameID::Regular, false});
  EXPECT_THAT(text, ::testing::HasSubstr("end = target"));
  EXPECT_THAT(text, ::testing::HasSubstr("name = regular"));
  EXPECT_THAT(text, ::testing::HasSubstr("is_global = false"));
  EXPECT_LT(text.find("end ="), text.find("name ="));
  EXPECT_LT(text.find("name ="), text.find("is_global ="));
  const std::string odd =
      fmt::format("{}", ReferenceInfo{static_cast<RelationshipEnd>(2), static_cast<NameID>(7), true});
  EXPECT_THAT(odd, ::testing::HasSubstr("end = unknown"));
  EXPECT_THAT(odd, ::testing::HasSubstr("name = unknown"));
  EXPECT_THAT(odd, ::testing::HasSubstr("is_global = true"));
}

// -- Alternatives of optional handles ----------------------------------------------------------

TEST(HandleAlternatives, TheFirstClassWhoseSetHoldsTheKindDecides) {
  Builder b;
  using States = OptionalNodeRef<const StateUsage, const StateDefinition>;
  const auto& exhibit = b.named<ExhibitStateUsage>();
  const auto state = to_alternative(States(&exhibit));
  ASSERT_EQ(state.index(), 0U);
  EXPECT_EQ(std::get<0>(state).get(), &exhibit);
  const auto& definition = b.named<StateDefinition>();
  EXPECT_EQ(to_alternative(States(&definition)).index(), 1U);

  // An action usage that is also of no expression class, an expression
  // that is no action usage.
  using Steps = OptionalNodeRef<const ActionUsage, const Expression>;
  EXPECT_EQ(to_alternative(Steps(&b.named<PerformActionUsage>())).index(), 0U);
  EXPECT_EQ(to_alternative(Steps(&b.named<Invariant>())).index(), 1U);
}

TEST(HandleAlternatives, AnEmptyHandleOrANodeOfNoneOfTheClassesIsAContractFailure) {
  using States = OptionalNodeRef<const StateUsage, const StateDefinition>;
  EXPECT_EXIT((void)to_alternative(States()), ::testing::ExitedWithCode(1), "Postcondition failed: node.has_value()");
  EXPECT_EXIT(
      {
        Builder b;
        (void)to_alternative(States(&b.named<PartUsage>()));
      },
      ::testing::ExitedWithCode(1), "The node is of none of the handle's classes");
}

// The checks the derived queries rest on, with their messages: a failed
// cast, an empty step handle, a position past the end of a list. The
// queries never trip them on a consistent model (each conversion follows
// its kind test); a caller that skips the test ends the process.
TEST(QueryContracts, EachCheckEndsTheProcessWithItsMessage) {
  struct Contract {
    const char* name;
    std::function<void(Builder&)> misuse;
    const char* message;  // a regular expression
  };
  const std::vector<Contract> contracts{
      {"cast to Usage", [](Builder& b) { (void)b.named<Comment>().cast<Usage>(); },
       "Postcondition failed: is<T>\\(\\): Cannot cast Comment to Usage"},
      {"cast to Package", [](Builder& b) { (void)b.named<PartUsage>().cast<Package>(); },
       "Postcondition failed: is<T>\\(\\): Cannot cast PartUsage to Package"},
      {"cast to Expression", [](Builder& b) { (void)b.named<PartUsage>().cast<Expression>(); },
       "Postcondition failed: is<T>\\(\\): Cannot cast PartUsage to Expression"},
      {"cast to Type", [](Builder& b) { (void)b.named<Package>().cast<Type>(); },
       "Postcondition failed: is<T>\\(\\): Cannot cast Package to Type"},
      {"cast to a namespace or membership",
       [](Builder& b) { (void)b.named<Comment>().cast_any<Namespace, Membership>(); },
       "Postcondition failed: is_any<T...>\\(\\): Cannot cast Comment to any of Namespace, Membership"},
      {"value of an empty step", [](Builder&) { (void)StepLikeRef().value(); },
       "Postcondition failed: self\\(\\).has_value\\(\\)"},
      {"position past the end of a reference column",
       [](Builder& b) {
         auto& connector = b.named<Connector>();
         (void)connector.declared_ends().emplace_back();
         (void)ConnectorMixin::ends(connector).element_refs()[1];
       },
       "Precondition failed: i < size\\(\\): Index 1 is out of bounds for size 1"},
      {"position past the end of a heritage list",
       [](Builder& b) { (void)b.named<Feature>().heritage_list()[0]; },
       "Precondition failed: i < size\\(\\): Index 0 is out of bounds for size 0"},
  };
  for (const Contract& c : contracts) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          Builder b;
          c.misuse(b);
        },
        ::testing::ExitedWithCode(1), c.message);
  }
}

}  // namespace
}  // namespace vorlan::sysml
