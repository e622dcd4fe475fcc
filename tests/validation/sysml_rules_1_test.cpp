// The first group of SysML rules (variations, attributes, occurrences,
// conjugated ports, typings, flow ends, quantities, triggers, states and
// transitions) on texts, on edited models, and over the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <span>
#include <string>
#include <vector>

#include "snippet_harness.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/port_definition.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "validation/registration.hpp"
#include "validation/sysml_helpers.hpp"
#include "validation/sysml_rules_1.hpp"

namespace vorlan::sysml::testing {
namespace {

const std::vector<std::string> all_codes{
    "definition-variation-owned-feature-membership",
    "definition-variation-specialization",
    "usage-variation-owned-feature-membership",
    "usage-variation-specialization",
    "attribute-definition-features",
    "attribute-usage-features",
    "occurrence-usage-individual-definition",
    "occurrence-usage-individual-usage",
    "conjugated-port-definition-conjugated-port-definition-is-empty",
    "conjugated-port-definition-original-port-definition",
    "trigger-invocation-expression-after-argument",
    "trigger-invocation-expression-at-argument",
    "trigger-invocation-expression-when-argument",
    "state-definition-parallel-subactions",
    "state-definition-state-subaction-kind",
    "state-usage-parallel-subactions",
    "state-usage-state-subaction-kind",
    "transition-feature-membership-effect-action",
    "transition-feature-membership-guard-expression",
    "transition-feature-membership-trigger-action",
    "transition-usage-succession",
    "flow-definition-connection-ends",
    "transition-usage-trigger-actions",
    "quantity-operator-expression",
    "occurrence-usage-portion-kind",
    "usage-feature-typing",
};

/// A text and what every rule of the group finds in it.
struct Row {
  std::string text;
  std::vector<Finding> expected;
};

/// Findings with their related entries into the snippet only (entries into
/// the library name its texts, which the rows do not repeat).
std::vector<Finding> local(std::vector<Finding> findings) {
  for (Finding& finding : findings) {
    std::erase_if(finding.related, [](const RelatedFinding& entry) { return entry.file != "snippet.sysml"; });
  }
  return findings;
}

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(local(validate_snippet(row.text, Lang::SysML, all_codes)), row.expected);
  }
}

RelatedFinding here(std::string text, std::string message) {
  return {"snippet.sysml", std::move(text), std::move(message), 0};
}

TEST(SysmlRules1, Variations) {
  const std::string owned = "Owned features are not allowed in `variations`, did you forget `variant`?";
  const std::string special = "A `variation` must not specialize another `variation`";
  check_rows({
      {"variation part def V { part p; }",
       {{"definition-variation-owned-feature-membership", 1, owned, "part p;", {}}}},
      {"variation part def V { variant part a; variant part b; }", {}},
      {"variation action def A { in x; out y; }", {}},
      {"variation calc def C { return r; }", {}},
      {"variation requirement def R { subject s; actor a; stakeholder h; }", {}},
      {"part def Q { variation part v { part x; attribute y; } }",
       {{"usage-variation-owned-feature-membership", 1, owned, "attribute y;", {}},
        {"usage-variation-owned-feature-membership", 1, owned, "part x;", {}}}},
      {"part def V { part p; }", {}},
      {"variation part def P; variation part def D :> P;",
       {{"definition-variation-specialization", 1, special, "P", {}}}},
      {"enum def E1; enum def E2 :> E1;", {{"definition-variation-specialization", 1, special, "E1", {}}}},
      {"part def P; variation part def D :> P;", {}},
      {"variation part def P; part def D :> P;", {}},
      {"variation part def P; variation part d : P;",
       {{"usage-variation-specialization", 1, special, "P", {}}}},
  });
}

TEST(SysmlRules1, AttributeFeatures) {
  check_rows({
      {"attribute def A { part p; }",
       {{"attribute-definition-features", 1, "Features of an attribute definition must be referential", "part p;",
         {}}}},
      {"attribute def A { ref part p; attribute b; calc c; constraint k; }", {}},
      {"attribute def A { private part p; }",
       {{"attribute-definition-features", 1, "Features of an attribute definition must be referential", "part p;",
         {}}}},
      {"item def I { part p; } attribute def A :> I;",
       {{"attribute-definition-features", 1, "Features inherited by an attribute definition must be referential",
         "I", {here("part p;", "Inherited feature is composite")}}}},
      // The library's items are composite too: only the snippet's entries
      // are compared.
      {"item def I { private part p; } attribute def A :> I;",
       {{"attribute-definition-features", 1, "Features inherited by an attribute definition must be referential",
         "I", {}}}},
      {"item def I { part p; } attribute def A :> I { ref part redefines p; }",
       {{"attribute-definition-features", 1, "Features inherited by an attribute definition must be referential",
         "I", {}}}},
      {"part def P { part q; part r; } attribute a : P;",
       {{"attribute-usage-features", 1, "Features inherited by an attribute usage must be referential", "P",
         {here("part q;", "Inherited feature is composite"), here("part r;", "Inherited feature is composite")}}}},
      {"part def P1 { part q; } part def P2 :> P1 { part r; } attribute a : P2;",
       {{"attribute-usage-features", 1, "Features inherited by an attribute usage must be referential", "P2",
         {here("part r;", "Inherited feature is composite"), here("part q;", "Inherited feature is composite")}}}},
      {"attribute def B { part p; } attribute def A :> B;",
       {{"attribute-definition-features", 1, "Features of an attribute definition must be referential", "part p;",
         {}}}},
      {"part def P { part q; } part def R :> P; attribute a : P, R;",
       {{"attribute-usage-features", 1, "Features inherited by an attribute usage must be referential", "P",
         {here("part q;", "Inherited feature is composite")}}}},
      {"part x { part y; } attribute a :> x;",
       {{"attribute-usage-features", 1, "Features inherited by an attribute usage must be referential", "x",
         {here("part y;", "Inherited feature is composite")}}}},
  });
}

TEST(SysmlRules1, OccurrencesAndTypings) {
  check_rows({
      {"individual occurrence def A; individual occurrence def B; occurrence o : A, B;",
       {{"occurrence-usage-individual-definition", 1,
         "Occurrence definition may have at most one individual occurrence definition",
         "occurrence o : A, B;", {here("A", "Individual definition here"), here("B", "Individual definition here")}}}},
      {"individual occurrence def A; individual occurrence def B :> A; occurrence o : A, B;", {}},
      {"individual occurrence def A; occurrence o : A;", {}},
      {"occurrence def D; individual occurrence o : D;",
       {{"occurrence-usage-individual-usage", 1, "Individual occurrence usage must have an individual definition",
         "individual occurrence o : D;", {}}}},
      {"individual occurrence def D; individual occurrence o : D;", {}},
      {"snapshot occurrence o;",
       {{"occurrence-usage-portion-kind", 1, "Portion occurrence must be owned an occurrence definition or usage",
         "snapshot", {}}}},
      {"package P { timeslice occurrence o; }",
       {{"occurrence-usage-portion-kind", 1, "Portion occurrence must be owned an occurrence definition or usage",
         "timeslice", {}}}},
      {"part p { snapshot occurrence o; } action a { timeslice occurrence t; } occurrence def D { snapshot s; }", {}},
      {"occurrence o;", {}},
      {"part q; part p : q;",
       {{"usage-feature-typing", 1, "Usages should only be typed by Classifiers", "q", {}}}},
      {"part def Q; part p : Q;", {}},
      {"attribute def D; attribute a : D;", {}},
      {"port def P; part p { port x : ~P; }", {}},
  });
}

TEST(SysmlRules1, FlowEndsAndQuantities) {
  const std::string message = "Flow definition may have at most two end features";
  check_rows({
      {"flow def F { end part a; end part b; end part c; }",
       {{"flow-definition-connection-ends", 1, message, "flow def F { end part a; end part b; end part c; }",
         {here("end part c;", "Extraneous owned end feature declared here")}}}},
      {"flow def G { end part x; end part y; end part z; } flow def F :> G { end part a; end part b; }",
       {{"flow-definition-connection-ends", 1, message, "flow def F :> G { end part a; end part b; }",
         {here("end part z;", "Extraneous inherited end feature declared here")}},
        {"flow-definition-connection-ends", 1, message, "flow def G { end part x; end part y; end part z; }",
         {here("end part z;", "Extraneous owned end feature declared here")}}}},
      {"flow def G { end part x; end part y; } flow def F :> G { end part a; }", {}},
      {"flow def G { end part a; end part b; end part c; } "
       "flow def H { end part p; end part q; end part r; end part s; } flow def F :> G, H;",
       {{"flow-definition-connection-ends", 1, message, "flow def F :> G, H;",
         {here("end part c;", "Extraneous inherited end feature declared here"),
          here("end part s;", "Extraneous inherited end feature declared here")}},
        {"flow-definition-connection-ends", 1, message, "flow def G { end part a; end part b; end part c; }",
         {here("end part c;", "Extraneous owned end feature declared here")}},
        {"flow-definition-connection-ends", 1, message,
         "flow def H { end part p; end part q; end part r; end part s; }",
         {here("end part r;", "Extraneous owned end feature declared here"),
          here("end part s;", "Extraneous owned end feature declared here")}}}},
      {"flow def F { end part a; end part b; part c; }", {}},
      {"attribute q = 5 [SI::m];", {}},
  });
}

TEST(SysmlRules1, Triggers) {
  check_rows({
      {"action def A { accept after 5; }",
       {{"trigger-invocation-expression-after-argument", 1, "An after expression must be a DurationValue", "5", {}}}},
      {"action def A { accept at 5; }",
       {{"trigger-invocation-expression-at-argument", 1, "An at expression must be a TimeInstantValue", "5", {}}}},
      {"action def A { accept when 5; }",
       {{"trigger-invocation-expression-when-argument", 1, "A when expression must be a Boolean", "5", {}}}},
      {"action def A { accept when true; }", {}},
      {"action def A { attribute b : ScalarValues::Boolean; accept when b; }", {}},
      {"action def A { calc c { true } accept when c; }",
       {{"trigger-invocation-expression-when-argument", 1, "A when expression must be a Boolean", "c", {}}}},
      {"action def A { attribute n : ScalarValues::Integer; accept when n; }",
       {{"trigger-invocation-expression-when-argument", 1, "A when expression must be a Boolean", "n", {}}}},
  });
}

TEST(SysmlRules1, StatesAndTransitions) {
  const std::string parallel = "A parallel state cannot have successions or transitions";
  check_rows({
      {"state def S parallel { state a; state b; transition first a then b; }",
       {{"state-definition-parallel-subactions", 1, parallel, "transition first a then b;", {}}}},
      {"state def S { state a; state b; transition first a then b; }", {}},
      {"state s parallel { state a; state b; transition t1 first a then b; transition t2 first b then a; }",
       {{"state-usage-parallel-subactions", 1, parallel, "transition t1 first a then b;", {}},
        {"state-usage-parallel-subactions", 1, parallel, "transition t2 first b then a;", {}}}},
      {"state def S parallel { state a { state x; state y; transition first x then y; } state b; }", {}},
      {"state def S { entry action a; entry action b; entry action c; }",
       {{"state-definition-state-subaction-kind", 1, "A state may have at most one 'entry' action",
         "entry action b;", {here("entry action a;", "'entry' action already declared here")}},
        {"state-definition-state-subaction-kind", 1, "A state may have at most one 'entry' action",
         "entry action c;", {here("entry action a;", "'entry' action already declared here")}}}},
      {"state def S { entry action a; do action b; exit action c; }", {}},
      {"state s { do action a; do action b; } state t { do action c; }",
       {{"state-usage-state-subaction-kind", 1, "A state may have at most one 'do' action", "do action b;",
         {here("do action a;", "'do' action already declared here")}}}},
      {"state def S { state a; state b; transition first a if 5 then b; }",
       {{"transition-feature-membership-guard-expression", 1,
         "Transition guard must be an expression which evaluates to boolean", "if 5", {}}}},
      {"state def S { state a; state b; transition first a if true then b; }", {}},
      // The parser writes a transition's succession with its target end only;
      // analysis adds the source end (TransitionsOnEditedModels has the
      // failing targets).
      {"state def S { state a; action b; transition first a then b; }", {}},
      {"state def S { state a; state b; transition first a then b; }", {}},
      {"state def S { state a; part p { action c; } transition first a then p.c; }", {}},
      {"state def S { action a; state b; transition first a accept after 5 then b; }",
       {{"transition-usage-trigger-actions", 1, "A transition with an accepter must have a state as its source",
         "accept after 5", {here("a", "Source declared here")}},
        {"trigger-invocation-expression-after-argument", 1, "An after expression must be a DurationValue", "5", {}}}},
      {"state def S { state a; state b; transition first a accept when true then b; }", {}},
      // No source written: the state before it, which the slot does not
      // hold yet.
      {"state def S { state a; accept when true then b; state b; }", {}},
  });
}

// ---------------------------------------------------------------------------
// Edited models

using Edit = std::function<void(SysMLDocument&)>;
using Args = detail::RelatedElements::EmplaceArgs;

/// The element of `kind` in the document whose name is `name`.
Element& named(SysMLDocument& model, Types kind, std::string_view name) {
  for (Element& element : model.pool_range(kind)) {
    if (const auto declared = element.declared_name(); declared && declared->view() == name) return element;
  }
  ADD_FAILURE() << "no " << name;
  throw std::runtime_error("missing element");
}

/// The first element of `kind` in the document.
Element& first_of(SysMLDocument& model, Types kind) {
  for (Element& element : model.pool_range(kind)) return element;
  ADD_FAILURE() << "no element of the kind";
  throw std::runtime_error("missing element");
}

/// What semantic analysis will store and does not yet: feature references
/// typed by their referents, and integer literals by the definition named
/// `Lit` when the snippet has one.
void type_expressions(SysMLDocument& model) {
  for (Element& element : model.pool_range(Types::FeatureReferenceExpression)) {
    auto& reference = static_cast<FeatureReferenceExpression&>(element);
    Feature* referent = reference.referent_member().member_element();
    if (referent != nullptr && !is_placeholder(*referent)) reference.set_result_typing(*referent);
  }
  Type* literal_type = nullptr;
  for (Element& element : model.pool_range(Types::AttributeDefinition)) {
    if (const auto name = element.declared_name(); name && name->view() == "Lit") {
      literal_type = &static_cast<Type&>(element);
    }
  }
  if (literal_type == nullptr) return;
  for (Element& element : model.pool_range(Types::LiteralInteger)) {
    static_cast<Expression&>(element).set_result_typing(*literal_type);
  }
}

struct EditRow {
  std::string name;
  std::string text;
  Edit edit;
  std::vector<Finding> expected;
  bool allow_build_diagnostics = false;
};

void check_edit_rows(const std::vector<EditRow>& rows) {
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.name);
    SnippetOptions options;
    options.codes = all_codes;
    options.allow_build_diagnostics = row.allow_build_diagnostics;
    options.edit = [&row](std::span<SysMLDocument* const> models) {
      if (row.edit) row.edit(*models[0]);
    };
    EXPECT_EQ(local(validate_snippets({Snippet{"snippet.sysml", row.text, Lang::SysML}}, options)), row.expected);
  }
}

TEST(SysmlRules1, QuantitiesAndTriggersWithResultTypes) {
  const std::string after = "An after expression must be a DurationValue";
  const std::string at = "An at expression must be a TimeInstantValue";
  const std::string invalid = "Invalid quantity expression, expected a measurement unit as the second argument";
  const std::string decls =
      "attribute d : ISQBase::DurationValue; attribute e : ISQBase::DurationValue; "
      "attribute t : Time::TimeInstantValue; attribute b : ScalarValues::Boolean; ";
  const auto action = [&](const std::string& body) { return "action def A { " + decls + body + " }"; };
  check_edit_rows({
      {"a length unit", "attribute def Lit; attribute q = 5 [3];", type_expressions,
       {{"quantity-operator-expression", 1, invalid, "5 [3]",
         {here("3", "Lit does not conform to MeasurementReferences::MeasurementUnit")}}}},
      {"a unit", "attribute q = 5 [SI::m];", type_expressions, {}},
      {"a quantity of time", action("accept after 5 [SI::s];"), type_expressions, {}},
      {"a quantity of length", action("accept after 5 [SI::m];"), type_expressions,
       {{"trigger-invocation-expression-after-argument", 1, after, "5 [SI::m]", {}}}},
      {"a duration", action("accept after d;"), type_expressions, {}},
      {"a difference of durations", action("accept after d - e;"), type_expressions, {}},
      {"a remainder and a negation", action("accept after (d % e) + -d;"), type_expressions, {}},
      {"a product", action("accept after d * 2;"), type_expressions,
       {{"trigger-invocation-expression-after-argument", 1, after, "d * 2", {}}}},
      {"typed by analysis alone", action("accept after d;"), nullptr, {}},
      {"an instant", action("accept at t;"), type_expressions, {}},
      {"an instant plus a duration", action("accept at t + 5 [SI::s];"), type_expressions, {}},
      {"an instant plus two durations", action("accept at t + d + e;"), type_expressions, {}},
      {"an instant minus a duration", action("accept at t - d;"), type_expressions, {}},
      {"a unary plus", action("accept at +t;"), type_expressions, {}},
      {"a duration first", action("accept at d + t;"), type_expressions,
       {{"trigger-invocation-expression-at-argument", 1, at, "d + t", {}}}},
      {"two instants", action("accept at t + t;"), type_expressions,
       {{"trigger-invocation-expression-at-argument", 1, at, "t + t", {}}}},
      {"a negated instant", action("accept at -t;"), type_expressions,
       {{"trigger-invocation-expression-at-argument", 1, at, "-t", {}}}},
      {"a duration as instant", action("accept at d;"), type_expressions,
       {{"trigger-invocation-expression-at-argument", 1, at, "d", {}}}},
      {"a when on a Boolean", action("accept when b;"), type_expressions, {}},
      {"a when on nothing", action("accept when nowhere;"), type_expressions,
       {{"trigger-invocation-expression-when-argument", 1, "A when expression must be a Boolean", "nowhere", {}}},
       true},
      {"a guard on a Boolean", "state def S { attribute b : ScalarValues::Boolean; state x; state y; "
       "transition first x if b then y; }", type_expressions, {}},
      {"a guard typed by analysis alone", "state def S { attribute b : ScalarValues::Boolean; state x; state y; "
       "transition first x if b then y; }", nullptr, {}},
  });
}

/// Gives the first succession of the document the source end the text
/// implies (semantic analysis adds it; the parser writes the target only).
TEST(SysmlRules1, TransitionsOnEditedModels) {
  const std::string target = "A transition succession must target an action usage";
  const auto membership = [](Types member, TransitionFeatureKind kind) -> Edit {
    return [member, kind](SysMLDocument& model) {
      auto& transition = static_cast<TransitionUsage&>(first_of(model, Types::TransitionUsage));
      const RelatedResult added = transition.children().emplace_element(member, Types::TransitionFeatureMembership);
      static_cast<TransitionFeatureMembership&>(*added.relationship).set_kind(kind);
    };
  };
  const std::string transition = "state def S { state a; state b; transition t first a then b; }";
  check_edit_rows({
      {"a part as target", "state def S { state a; part x; transition first a then x; }", Edit{},
       {{"transition-usage-succession", 1, target, "x", {here("x", "Succession target declared here")}}}},
      {"an action as target", "state def S { state a; action x; transition first a then x; }", Edit{}, {}},
      {"a state as target", "state def S { state a; state x; transition first a then x; }", Edit{}, {}},
      {"a chain ending in an action", "state def S { state a; part p { action c; } transition first a then p.c; }",
       Edit{}, {}},
      {"a chain ending in a part", "state def S { state a; part p { part c; } transition first a then p.c; }",
       Edit{},
       {{"transition-usage-succession", 1, target, "p.c", {here("p.c", "Succession target declared here")}}}},
      {"an unresolved target", "state def S { state a; transition first a then nowhere; }", Edit{}, {},
       true},
      {"no succession", transition,
       [](SysMLDocument& model) {
         auto& transition = static_cast<TransitionUsage&>(first_of(model, Types::TransitionUsage));
         transition.succession_member().remove_member_element();
       },
       {{"transition-usage-succession", 1, "A transition must own a succession to an action usage",
         "transition t first a then b;", {}}}},
      {"a trigger that accepts", transition, membership(Types::AcceptActionUsage, TransitionFeatureKind::Trigger), {}},
      {"a trigger that is no accept", transition, membership(Types::ActionUsage, TransitionFeatureKind::Trigger),
       {{"transition-feature-membership-trigger-action", 1, "Transition trigger must be an accept action usage",
         "transition t first a then b;", {}}}},
      {"a trigger without transition feature", transition, membership(Types::FlowUsage, TransitionFeatureKind::Trigger),
       {{"transition-feature-membership-trigger-action", 1, "Transition trigger must be an accept action usage",
         "transition t first a then b;", {}}}},
      {"an action as effect", transition, membership(Types::SendActionUsage, TransitionFeatureKind::Effect), {}},
      {"an expression as effect", transition, membership(Types::LiteralInteger, TransitionFeatureKind::Effect),
       {{"transition-feature-membership-effect-action", 1, "Transition effect must be an action usage",
         "transition t first a then b;", {}}}},
      {"an effect without transition feature", transition, membership(Types::FlowUsage, TransitionFeatureKind::Effect),
       {{"transition-feature-membership-effect-action", 1, "Transition effect must be an action usage",
         "transition t first a then b;", {}}}},
      {"a guard without transition feature", transition, membership(Types::FlowUsage, TransitionFeatureKind::Guard),
       {{"transition-feature-membership-guard-expression", 1,
         "Transition guard must be an expression which evaluates to boolean", "transition t first a then b;", {}}}},
      {"a guard that is an action", transition, membership(Types::ActionUsage, TransitionFeatureKind::Guard),
       {{"transition-feature-membership-guard-expression", 1,
         "Transition guard must be an expression which evaluates to boolean", "transition t first a then b;", {}}}},
  });
}

TEST(SysmlRules1, PortsAttributesAndStatesOnEditedModels) {
  const std::string empty = "A conjugated port definition must not have a conjugated port definition";
  const std::string original = "A conjugated port definition must be owned by its original port definition";
  check_edit_rows({
      {"text-built ports", "port def P; part def Q { port p : ~P; }", nullptr, {}},
      {"a conjugate in the conjugate's slot", "port def P;",
       [](SysMLDocument& model) {
         auto& conjugate = static_cast<ConjugatedPortDefinition&>(first_of(model, Types::ConjugatedPortDefinition));
         static_cast<void>(conjugate.conjugated_port_definition_member().add_member_element());
       },
       {{"conjugated-port-definition-conjugated-port-definition-is-empty", 1, empty, "port def P;", {}},
        {"conjugated-port-definition-original-port-definition", 1, original, "port def P;", {}}}},
      {"a conjugate in the conjugate's body", "port def P;",
       [](SysMLDocument& model) {
         auto& conjugate = static_cast<ConjugatedPortDefinition&>(first_of(model, Types::ConjugatedPortDefinition));
         static_cast<void>(
             conjugate.children().emplace_element(Types::ConjugatedPortDefinition, Types::OwningMembership));
       },
       {{"conjugated-port-definition-conjugated-port-definition-is-empty", 1, empty, "port def P;", {}},
        {"conjugated-port-definition-original-port-definition", 1, original, "port def P;", {}}}},
      {"a conjugate owned by a part definition", "port def P; part def Q;",
       [](SysMLDocument& model) {
         Element& port = named(model, Types::PortDefinition, "P");
         auto& owner = static_cast<Type&>(named(model, Types::PartDefinition, "Q"));
         const RelatedResult added =
             owner.children().emplace_element(Types::ConjugatedPortDefinition, Types::OwningMembership);
         static_cast<Type&>(*added.element).heritage().emplace_relationship(Args{port, Types::PortConjugation});
       },
       {{"conjugated-port-definition-original-port-definition", 1, original, "part def Q;", {}}}},
      {"an implied specialization", "attribute def A; part def P { part q; }",
       [](SysMLDocument& model) {
         auto& a = static_cast<Type&>(named(model, Types::AttributeDefinition, "A"));
         Element& p = named(model, Types::PartDefinition, "P");
         a.heritage().emplace_relationship(Args{p, Types::Subclassification}).relationship->set_implied(true);
       },
       {{"attribute-definition-features", 1,
         "Features implicitly inherited by an attribute definition must be referential", "attribute def A;",
         {here("part q;", "Inherited feature is composite")}}}},
      {"a subaction kind of 3 is entry", "state def S { entry action a; }",
       [](SysMLDocument& model) {
         auto& state = static_cast<Type&>(named(model, Types::StateDefinition, "S"));
         const RelatedResult added =
             state.children().emplace_element(Types::ActionUsage, Types::StateSubactionMembership);
         static_cast<StateSubactionMembership&>(*added.relationship).set_kind(static_cast<StateSubactionKind>(3));
       },
       {{"state-definition-state-subaction-kind", 1, "A state may have at most one 'entry' action",
         "state def S { entry action a; }", {here("entry action a;", "'entry' action already declared here")}}}},
  });
}

TEST(SysmlRules1, OddModels) {
  // Empty slots, missing arguments, members of unexpected kinds and deep
  // nesting: reports where the rules say so, never a failure.
  check_edit_rows({
      {"empty elements", "package P;",
       [](SysMLDocument& model) {
         auto& package = static_cast<Namespace&>(first_of(model, Types::Package));
         for (const Types kind : {Types::TransitionUsage, Types::TriggerInvocationExpression, Types::OperatorExpression,
                                  Types::FlowDefinition, Types::ConjugatedPortDefinition, Types::StateUsage,
                                  Types::AttributeUsage, Types::OccurrenceUsage, Types::FeatureTyping}) {
           static_cast<void>(package.children().emplace_element(kind, Types::OwningMembership));
         }
         auto& trigger = static_cast<TriggerInvocationExpression&>(first_of(model, Types::TriggerInvocationExpression));
         trigger.set_kind(TriggerKind::After);
         static_cast<void>(static_cast<OperatorExpression&>(first_of(model, Types::OperatorExpression))
                               .try_set_operator(ExplicitOperator::Quantity));
       },
       {{"transition-usage-succession", 1, "A transition must own a succession to an action usage", "package P;", {}},
        {"trigger-invocation-expression-after-argument", 1, "An after expression must be a DurationValue",
         "package P;", {}}},
       true},
      {"20,000 nested states and actions", "state def S; action def A;",
       [](SysMLDocument& model) {
         for (const auto [kind, top] : {std::pair{Types::StateUsage, Types::StateDefinition},
                                        std::pair{Types::ActionUsage, Types::ActionDefinition}}) {
           auto* owner = &static_cast<Type&>(first_of(model, top));
           for (int i = 0; i < 20'000; ++i) {
             owner = &static_cast<Type&>(*owner->children().emplace_element(kind, Types::FeatureMembership).element);
           }
         }
       },
       {}},
  });
}

TEST(SysmlRules1, DocumentedExamples) {
  // A text with two examples: the first breaks the rule, the second not. A
  // text with one shows a clean model. Examples that need what semantic
  // analysis does not store yet are listed: they find nothing today.
  const std::vector<std::string> not_yet{};
  const auto registry = make_sysml_registry_st(nullptr);
  for (const std::string& code : all_codes) {
    SCOPED_TRACE(code);
    const auto rule = registry->find(StringID(code));
    ASSERT_NE(rule, nullptr);
    const std::string text(rule->info().documentation);
    std::vector<std::string> examples;
    for (std::size_t at = text.find("```sysml\n"); at != std::string::npos; at = text.find("```sysml\n", at)) {
      at += 9;
      const std::size_t end = text.find("```", at);
      examples.push_back(text.substr(at, end - at));
      at = end + 3;
    }
    ASSERT_FALSE(examples.empty());
    const auto count = [&](const std::string& example) {
      SnippetOptions options;
      options.codes = {code};
      return validate_snippets({Snippet{"example.sysml", example, Lang::SysML}}, options).size();
    };
    const bool fires_today = std::ranges::find(not_yet, code) == not_yet.end();
    if (examples.size() == 2) {
      EXPECT_EQ(count(examples[0]) > 0, fires_today) << examples[0];
    }
    EXPECT_EQ(count(examples.back()), 0U) << examples.back();
  }
}

TEST(SysmlRules1, RegisteredInTableOrder) {
  // The group's rows keep the relative order of the SysML table.
  const std::span<const RuleRow> rows = sysml_rule_rows();
  std::size_t next = 0;
  for (const std::string& code : all_codes) {
    SCOPED_TRACE(code);
    std::size_t i = next;
    while (i < rows.size() && rows[i].code != code) ++i;
    ASSERT_LT(i, rows.size());
    next = i + 1;
  }
  const auto registry = make_sysml_registry_st(nullptr);
  for (const std::string& code : all_codes) EXPECT_NE(registry->find(StringID(code)), nullptr) << code;
}

TEST(SysmlRules1, TheCorpusFindingsAreTheReviewedOnes) { expect_corpus_golden(all_codes, "corpus-sysml-1.txt"); }

TEST(SysmlRules1, TheLibrary) {
  // One finding: the model derives the item that an attribute of
  // SpatialItems redefines as composite (nothing declares it `ref`).
  SnippetOptions options;
  options.codes = all_codes;
  EXPECT_EQ(validate_library(options),
            (std::vector<Finding>{{"attribute-usage-features", 1, "Features of an attribute usage must be referential",
                                   "item :>> elements : SpatialItem [1..*] = componentItems;", {}}}));
}

}  // namespace
}  // namespace vorlan::sysml::testing
