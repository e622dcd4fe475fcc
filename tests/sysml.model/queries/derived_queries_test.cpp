// The derived queries of connectors, associations, states, successions,
// satisfactions, views, cases and multiplicity ranges over small models
// built from text, with the references a query follows resolved by hand.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "../allocation_counter.hpp"
#include "model_text.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/satisfy_requirement_usage.hpp"
#include "sysml.model/types/textual_representation.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml::query_test {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

// -- Context type and source of connectors ----------------------------------------------------

// Featuring types: P owns a and a2, Q (which specialises P once linked)
// owns q, R owns r, S owns s.
constexpr std::string_view featured_parts =
    "part def P { part a; part a2; }\n"
    "part def Q :> P { part q; }\n"
    "part def R { part r; }\n"
    "part def S { part s; }\n";

struct ContextRow {
  std::string_view label;
  std::string_view connector;
  /// The feature each declared end references, in order; "" leaves the end
  /// unresolved.
  std::vector<std::string_view> ends;
  std::string_view expected;
};

TEST(ConnectorQueries, ContextTypeOfRelatedFeatures) {
  const ContextRow rows[] = {
      {"two features of one definition", "connection c connect x to y;", {"a", "a2"}, "P"},
      {"a specialisation replaces its general type", "connection c connect x to y;", {"a", "q"}, "Q"},
      {"a general type keeps the specific candidate", "connection c connect x to y;", {"q", "a"}, "Q"},
      {"unrelated featuring types give none", "connection c connect x to y;", {"a", "r"}, ""},
      {"a later end refills the emptied list", "connection c connect (x, y, z);", {"a", "r", "s"}, "S"},
      {"an unresolved end is passed over", "connection c connect (x, y, z);", {"", "r", "r"}, "R"},
      {"no resolved end gives none", "connection c connect x to y;", {"", ""}, ""},
      {"no end gives none", "connection c;", {}, ""},
  };
  for (const ContextRow& row : rows) {
    SCOPED_TRACE(row.label);
    const Model model = build(std::string(featured_parts) + std::string(row.connector));
    link(model.named<Element>("Q"), Types::Subclassification, model.named<Element>("P"));
    const auto& connector = model.named<Element>("c");
    for (std::size_t i = 0; i < row.ends.size(); ++i) {
      if (!row.ends[i].empty()) link_end(connector, i, model.named<Element>(row.ends[i]));
    }
    EXPECT_EQ(name_of(context_type_from_related_features(ConnectorMixin::related_features(connector))), row.expected);
    EXPECT_EQ(name_of(ConnectorMixin::default_featuring_type(connector)), row.expected);
  }
}

TEST(ConnectorQueries, SourceFeatureIsTheFirstResolvedEndReference) {
  struct Row {
    std::string_view label;
    std::vector<std::string_view> ends;
    std::string_view expected;
  };
  const Row rows[] = {
      {"the first end", {"a", "r"}, "a"},
      {"an unresolved first end is passed over", {"", "r"}, "r"},
      {"no resolved end", {"", ""}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const Model model = build(std::string(featured_parts) + "connection c connect x to y;");
    const auto& connector = model.named<Element>("c");
    for (std::size_t i = 0; i < row.ends.size(); ++i) {
      if (!row.ends[i].empty()) link_end(connector, i, model.named<Element>(row.ends[i]));
    }
    const auto source = ConnectorMixin::source_feature(connector);
    EXPECT_EQ(name_of(source ? source->get() : nullptr), row.expected);
    const auto sources = ConnectorMixin::sources(connector);
    ASSERT_EQ(sources.size(), row.expected.empty() ? 0U : 1U);
    if (!row.expected.empty()) EXPECT_EQ(name_of(sources[0]), row.expected);
  }
}

TEST(ConnectorQueries, AssociationSourceTypeSkipsEndsWithoutType) {
  const Model model = build(
      "part def T; part def U;\n"
      "connection def C { end part x; end part y : T; end part z : U; }\n");
  const auto& association = model.named<Element>("C");
  // Unresolved typings are no types yet.
  EXPECT_EQ(AssociationMixin::source_type(association), nullptr);
  link(model.named<Element>("z"), Types::FeatureTyping, model.named<Element>("U"));
  EXPECT_EQ(name_of(AssociationMixin::source_type(association)), "U");
  link(model.named<Element>("y"), Types::FeatureTyping, model.named<Element>("T"));
  EXPECT_EQ(name_of(AssociationMixin::source_type(association)), "T");
}

// -- State subactions ---------------------------------------------------------------------------

TEST(StateQueries, SubactionsByKindOwnBodyOnly) {
  const Model model = build(
      "state def S { entry action e1; entry action e2; do action d; }\n"
      "state def T :> S { exit action x; }\n"
      "state s { do action sd; exit action sx; }\n"
      "state bare;\n");
  link(model.named<Element>("T"), Types::Subclassification, model.named<Element>("S"));
  struct Row {
    std::string_view state;
    std::array<std::string_view, 3> expected;  // entry, do, exit
  };
  const Row rows[] = {
      {"S", {"e1", "d", ""}},
      // Inherited subactions are not the state's own.
      {"T", {"", "", "x"}},
      {"s", {"", "sd", "sx"}},
      {"bare", {"", "", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    const auto& state = model.named<Element>(row.state);
    EXPECT_EQ(name_of(StateMixin::entry_action(state)), row.expected[0]);
    EXPECT_EQ(name_of(StateMixin::do_action(state)), row.expected[1]);
    EXPECT_EQ(name_of(StateMixin::exit_action(state)), row.expected[2]);
  }
}

// -- Succession steps ---------------------------------------------------------------------------

// The library type every transition step specialises, declared here so the
// transition can be typed by it.
constexpr std::string_view transition_library =
    "package TransitionPerformances { action def TransitionPerformance; }\n";

struct StepsRow {
  std::string_view label;
  /// The transition usage, or the body of a KerML transition step.
  std::string_view transition;
  std::array<std::string_view, 3> expected;  // trigger, guard, effect (kinds)
};

std::string kind_of(const Element* element) {
  return element != nullptr ? fmt::format("{}", element->type_id()) : std::string();
}

// Typing a step by the transition performance makes it a transition step.
void make_transition_step(const Model& model, Feature& step) {
  (void)step.heritage().emplace_relationship(Args{model.named<Element>("TransitionPerformance"), Types::FeatureTyping});
}

void expect_step_kinds(const SuccessionSteps& steps, const std::array<std::string_view, 3>& expected) {
  EXPECT_EQ(kind_of(steps.trigger_step.get_ptr()), expected[0]);
  EXPECT_EQ(kind_of(steps.guard_expression), expected[1]);
  EXPECT_EQ(kind_of(steps.effect_step.get_ptr()), expected[2]);
}

TEST(SuccessionQueries, StepsOfTransitionUsagesMatchTheSingleAccessors) {
  const StepsRow rows[] = {
      {"all three", "transition t first a accept sig if g do action eff; then b;",
       {"AcceptActionUsage", "FeatureReferenceExpression", "PerformActionUsage"}},
      {"guard only", "transition t first a if g then b;", {"", "FeatureReferenceExpression", ""}},
      {"trigger and effect", "transition t first a accept sig do action eff; then b;",
       {"AcceptActionUsage", "", "PerformActionUsage"}},
      {"none", "transition t first a then b;", {"", "", ""}},
  };
  for (const StepsRow& row : rows) {
    SCOPED_TRACE(row.label);
    const Model model = build(std::string(transition_library) + "state def M { attribute g : Boolean; state a; state b; " +
                              std::string(row.transition) + " }");
    auto& transition = model.named<TransitionUsage>("t");
    const Element* succession = transition.succession();
    ASSERT_NE(succession, nullptr);
    // Not yet a transition step: everything is empty.
    EXPECT_EQ(SuccessionMixin::steps(*succession), SuccessionSteps{});
    make_transition_step(model, transition);
    const SuccessionSteps steps = SuccessionMixin::steps(*succession);
    EXPECT_EQ(steps.transition_step, &transition);
    expect_step_kinds(steps, row.expected);
    EXPECT_EQ(SuccessionMixin::trigger_step(*succession), steps.trigger_step);
    EXPECT_EQ(SuccessionMixin::guard_expression(*succession), steps.guard_expression);
    EXPECT_EQ(SuccessionMixin::effect_step(*succession), steps.effect_step);
  }
}

TEST(SuccessionQueries, OtherTransitionStepsCountByPosition) {
  // A KerML step typed by the transition performance names its parts by
  // position: the second owned feature is the trigger, the third the guard,
  // the fourth the effect.
  const StepsRow rows[] = {
      {"all four", "in feature src; step trig; expr guard; step eff;", {"Step", "Expression", "Step"}},
      {"only two", "in feature src; step trig;", {"Step", "", ""}},
      {"a guard that is no expression", "in feature src; step trig; step notGuard; step eff;",
       {"Step", "", "Step"}},
      {"a trigger that is no step", "in feature src; feature notTrigger;", {"", "", ""}},
  };
  for (const StepsRow& row : rows) {
    SCOPED_TRACE(row.label);
    const Model model = build(
        "package TransitionPerformances { behavior TransitionPerformance; }\n"
        "behavior B { step t { " +
            std::string(row.transition) + " } succession first t then t; }",
        true);
    auto& step = model.named<Step>("t");
    make_transition_step(model, step);
    const SuccessionSteps steps = SuccessionMixin::steps_of_transition(step);
    EXPECT_EQ(steps.transition_step, &step);
    expect_step_kinds(steps, row.expected);
  }
}

// -- Multiplicity bounds ------------------------------------------------------------------------

TEST(MultiplicityQueries, BoundsAsWritten) {
  struct Row {
    std::string_view multiplicity;
    std::array<std::string_view, 2> kinds;
    std::array<int, 2> values;  // -1: not an integer literal
  };
  const Row rows[] = {
      {"[2..*]", {"LiteralInteger", "LiteralInfinity"}, {2, -1}},
      {"[0..1]", {"LiteralInteger", "LiteralInteger"}, {0, 1}},
      {"[5]", {"", "LiteralInteger"}, {-1, 5}},
      {"[*]", {"", "LiteralInfinity"}, {-1, -1}},
      {"[n]", {"", "FeatureReferenceExpression"}, {-1, -1}},
      {"[1..n]", {"LiteralInteger", "FeatureReferenceExpression"}, {1, -1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.multiplicity);
    const Model model = build("attribute n = 3; part p " + std::string(row.multiplicity) + ";");
    const MultiplicityRange* range = model.named<Feature>("p").owned_multiplicity_range();
    ASSERT_NE(range, nullptr);
    const MultiplicityBounds bounds = range->bounds();
    EXPECT_EQ(range->lower_bound(), bounds[0]);
    EXPECT_EQ(range->upper_bound(), bounds[1]);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(kind_of(bounds[i]), row.kinds[i]) << i;
      if (row.values[i] >= 0 && bounds[i] != nullptr) {
        EXPECT_EQ(static_cast<const LiteralInteger&>(*bounds[i]).value(), static_cast<std::uint64_t>(row.values[i]));
      }
    }
  }
}

TEST(MultiplicityQueries, RangeWithOneArgumentAndEmptyRange) {
  const Model model = build("part p [1..2];");
  auto& range = const_cast<MultiplicityRange&>(*model.named<Feature>("p").owned_multiplicity_range());
  const MultiplicityBounds both = range.bounds();
  ASSERT_NE(both[0], nullptr);
  // Drop the first argument: the one left is the upper bound.
  auto& operation = const_cast<Expression&>(*range.bounds_expression());
  ASSERT_EQ(operation.children_list().size(), 2U);
  (void)operation.children().remove_at(0);
  EXPECT_EQ(range.bounds(), (MultiplicityBounds{nullptr, both[1]}));
  range.bounds_expression_member().remove_member_element();
  EXPECT_EQ(range.bounds(), (MultiplicityBounds{nullptr, nullptr}));
}

// -- Satisfying feature -------------------------------------------------------------------------

TEST(SatisfactionQueries, SatisfyingFeatureFromSubjectOrBindings) {
  const Model model = build(
      "requirement def R;\n"
      "part x; part y;\n"
      "satisfy requirement s1 : R by x;\n"
      "satisfy requirement s2 : R { subject subj; bind subj = y; }\n"
      "satisfy requirement s3 : R { subject subj3; bind subj3 = subj3; bind subj3 = y; }\n"
      "satisfy requirement s4 : R { subject subj4; bind y = x; }\n");
  // The "by" target: unresolved, then resolved.
  auto& s1 = model.named<SatisfyRequirementUsage>("s1");
  EXPECT_EQ(s1.satisfying_feature(), nullptr);
  (void)s1.satisfaction_subject_member().set_target(model.named<Feature>("x"));
  EXPECT_EQ(name_of(s1.satisfying_feature()), "x");

  const auto bind_all = [&](std::string_view usage, const std::vector<std::pair<std::string_view, std::string_view>>& pairs) {
    std::size_t i = 0;
    for (const Element* connector : model.all(Types::BindingConnectorAsUsage)) {
      if (connector->owner() != &model.named<Element>(usage)) continue;
      link_end(*connector, 0, model.named<Element>(pairs.at(i).first));
      link_end(*connector, 1, model.named<Element>(pairs.at(i).second));
      ++i;
    }
    EXPECT_EQ(i, pairs.size()) << usage;
  };
  auto& s2 = model.named<SatisfyRequirementUsage>("s2");
  EXPECT_EQ(s2.satisfying_feature(), nullptr);
  bind_all("s2", {{"subj", "y"}});
  EXPECT_EQ(name_of(s2.satisfying_feature()), "y");
  // The first connector binding the subject decides, even to itself.
  bind_all("s3", {{"subj3", "subj3"}, {"subj3", "y"}});
  EXPECT_EQ(model.named<SatisfyRequirementUsage>("s3").satisfying_feature(), nullptr);
  // A connector that does not bind the subject is passed over.
  bind_all("s4", {{"y", "x"}});
  EXPECT_EQ(model.named<SatisfyRequirementUsage>("s4").satisfying_feature(), nullptr);
}

// -- Views, cases and representations -----------------------------------------------------------

TEST(ViewQueries, RenderingOwnThenInherited) {
  const Model model = build(
      "rendering def Rd; rendering asTree : Rd;\n"
      "view def V { render rendering own : Rd; }\n"
      "view def W :> V;\n"
      "view v : V { render asTree; }\n"
      "view def Plain;\n");
  link(model.named<Element>("W"), Types::Subclassification, model.named<Element>("V"));
  EXPECT_EQ(name_of(ViewMixin::view_rendering(model.named<Element>("V"))), "own");
  EXPECT_EQ(name_of(ViewMixin::view_rendering(model.named<Element>("W"))), "own");
  EXPECT_EQ(ViewMixin::view_rendering_membership(model.named<Element>("W")),
            ViewMixin::view_rendering_membership(model.named<Element>("V")));
  EXPECT_EQ(ViewMixin::view_rendering(model.named<Element>("Plain")), nullptr);
  // "render asTree" references the rendering: nothing until it is resolved.
  const auto& v = model.named<Element>("v");
  ASSERT_NE(ViewMixin::view_rendering_membership(v), nullptr);
  EXPECT_EQ(ViewMixin::view_rendering(v), nullptr);
}

TEST(CaseQueries, DefinitionsAndVerifiedRequirements) {
  const Model model = build(
      "part def NotACase; use case def U; verification def VD;\n"
      "requirement def Req; requirement r1 : Req;\n"
      "use case u : NotACase, U;\n"
      "verification vc : VD { objective { verify requirement r : Req; verify r1; } }\n"
      "verification bare : VD;\n");
  auto& u = model.named<UseCaseUsage>("u");
  EXPECT_EQ(u.use_case_definition(), nullptr);
  link(u, Types::FeatureTyping, model.named<Element>("NotACase"));
  EXPECT_EQ(u.use_case_definition(), nullptr);
  // The second typing names the use case definition.
  const GenericRelatedElements& rows = u.heritage_list();
  std::size_t typings = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] != Types::FeatureTyping || typings++ != 1) continue;
    ASSERT_TRUE(apply_reference_to(static_cast<Relationship&>(*rows.relationships()[i]), model.named<Element>("U"),
                                   ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true));
  }
  EXPECT_EQ(name_of(u.use_case_definition()), "U");

  auto& vc = model.named<VerificationCaseUsage>("vc");
  link(vc, Types::FeatureTyping, model.named<Element>("VD"));
  EXPECT_EQ(name_of(vc.verification_case_definition()), "VD");
  EXPECT_EQ(count(CaseMixin::verified_requirements(vc)), 2U);
  EXPECT_EQ(name_of(first(CaseMixin::verified_requirements(vc))), "r");
  // No objective: an empty range.
  EXPECT_EQ(count(CaseMixin::verified_requirements(model.named<Element>("bare"))), 0U);
}

TEST(RepresentationQueries, RepresentedElementIsTheOwner) {
  const Model model = build("part def P { rep language \"text\" /* x */ }");
  const std::vector<Element*> representations = model.all(Types::TextualRepresentation);
  ASSERT_EQ(representations.size(), 1U);
  EXPECT_EQ(static_cast<const TextualRepresentation&>(*representations[0]).represented_element(),
            &model.named<Element>("P"));
}

// -- Allocations --------------------------------------------------------------------------------

TEST(QueryAllocations, WarmQueriesAllocateNothing) {
  const Model model = build(std::string(featured_parts) + std::string(transition_library) +
                            "connection c connect (x, y, z);\n"
                            "connection def C { end part e1; end part e2 : P; }\n"
                            "state def M { entry action e; state a; state b; transition t first a accept sig "
                            "if true do action eff; then b; }\n"
                            "requirement def R; part sat; satisfy requirement sreq : R { subject subj; bind subj = sat; }\n"
                            "view def V { render rendering own; }\n"
                            "verification vc { objective { verify requirement r; } }\n"
                            "part m [1..*];\n");
  const auto& connector = model.named<Element>("c");
  link_end(connector, 0, model.named<Element>("a"));
  link_end(connector, 1, model.named<Element>("q"));
  link_end(connector, 2, model.named<Element>("a2"));
  link(model.named<Element>("Q"), Types::Subclassification, model.named<Element>("P"));
  link(model.named<Element>("e2"), Types::FeatureTyping, model.named<Element>("P"));
  auto& transition = model.named<TransitionUsage>("t");
  make_transition_step(model, transition);
  const auto& satisfy = model.named<SatisfyRequirementUsage>("sreq");
  for (const Element* binding : model.all(Types::BindingConnectorAsUsage)) {
    link_end(*binding, 0, model.named<Element>("subj"));
    link_end(*binding, 1, model.named<Element>("sat"));
  }
  const MultiplicityRange& range = *model.named<Feature>("m").owned_multiplicity_range();
  const Element& succession = *transition.succession();
  std::size_t answers = 0;
  const auto queries = [&] {
    answers = 0;
    answers += ConnectorMixin::source_feature(connector).has_value();
    answers += ConnectorMixin::default_featuring_type(connector) != nullptr;
    answers += AssociationMixin::source_type(model.named<Element>("C")) != nullptr;
    answers += StateMixin::entry_action(model.named<Element>("M")) != nullptr;
    answers += SuccessionMixin::steps(succession).effect_step.has_value();
    answers += satisfy.satisfying_feature() != nullptr;
    answers += ViewMixin::view_rendering(model.named<Element>("V")) != nullptr;
    answers += count(CaseMixin::verified_requirements(model.named<Element>("vc")));
    answers += range.bounds()[0] != nullptr;
    answers += operator_name(Operator::Range).view() == "..";
  };
  queries();  // warms the per-thread stream states and the interned name
  EXPECT_EQ(answers, 10U);
  // `named` looks elements up outside the queries; it allocates nothing.
  EXPECT_EQ(testing::allocations_during(queries), 0U);
  EXPECT_EQ(answers, 10U);
}

// -- Models with errors -------------------------------------------------------------------------

TEST(BrokenModels, QueriesOverPlaceholdersAnswerEmpty) {
  // Syntax errors leave placeholders in reference positions; every query
  // answers empty rather than follow one.
  const Model model = build(
      "part def P { part a; connection c connect a to ; }\n"
      "connection def C { end part x : ; end part y : ; }\n"
      "satisfy requirement s : by ;\n"
      "part p [ .. ];\n");
  EXPECT_FALSE(model.diagnostics.empty());
  for (Element* connector : model.all(Types::ConnectionUsage)) {
    EXPECT_FALSE(ConnectorMixin::source_feature(*connector).has_value());
    EXPECT_EQ(ConnectorMixin::default_featuring_type(*connector), nullptr);
  }
  for (Element* association : model.all(Types::ConnectionDefinition)) {
    EXPECT_EQ(AssociationMixin::source_type(*association), nullptr);
  }
  for (Element* satisfy : model.all(Types::SatisfyRequirementUsage)) {
    EXPECT_EQ(static_cast<const SatisfyRequirementUsage&>(*satisfy).satisfying_feature(), nullptr);
  }
}

}  // namespace
}  // namespace vorlan::sysml::query_test
