// The first group of SysML rules (variations, attributes, occurrences,
// conjugated ports, typings, flow ends, quantities, triggers, states and
// transitions) on texts, on edited models, and over the library.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "snippet_harness.hpp"
#include "sysml.model/generated/classes.hpp"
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
       {{"attribute-definition-features", 1, "Features of an attribute definition must be referential", "part p;", {}}}},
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
      {"state def S { state a; part x; transition first a then x; }",
       {{"transition-usage-succession", 1, "A transition succession must target an action usage", "then x",
         {here("x", "Succession target declared here")}}}},
      {"state def S { state a; action b; transition first a then b; }", {}},
      {"state def S { state a; state b; transition first a then b; }", {}},
      {"state def S { state a; part p { action c; } transition first a then p.c; }", {}},
      {"state def S { action a; state b; transition first a accept after 5 then b; }",
       {{"transition-usage-trigger-actions", 1, "A transition with an accepter must have a state as its source",
         "accept after 5", {here("a", "Source declared here")}},
        {"trigger-invocation-expression-after-argument", 1, "An after expression must be a DurationValue", "5", {}}}},
      {"state def S { state a; state b; transition first a accept when true then b; }", {}},
  });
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

TEST(SysmlRules1, TheLibraryGivesNone) {
  SnippetOptions options;
  options.codes = all_codes;
  EXPECT_EQ(validate_library(options), std::vector<Finding>{});
}

}  // namespace
}  // namespace vorlan::sysml::testing
