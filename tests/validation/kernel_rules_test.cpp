// The KerML kernel rules on classifiers, associations, connectors,
// memberships, invocations, constructors, flows and feature values: on
// texts, on models edited after analysis, and on models built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "snippet_harness.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/membership.hpp"
#include "validation/kernel_rules.hpp"
#include "validation/registration.hpp"
#include "validation/rule_object.hpp"
#include "validation_support.hpp"

namespace vorlan::sysml::testing {
namespace {

using Args = detail::RelatedElements::EmplaceArgs;

// The static walks visit the concrete kinds of each set.
template <typename Rule>
using Walk = StaticModelValidationRuleFn<NodeRef<const Element>, void, Rule>;
static_assert(Walk<DataTypeSpecialization>::concrete_count == 3);
static_assert(Walk<ClassSpecialization>::concrete_count == 30);
static_assert(Walk<StructureSpecialization>::concrete_count == 13);
static_assert(Walk<BehaviorSpecialization>::concrete_count == 10);
static_assert(Walk<AssociationEndTypes>::concrete_count == 7);
static_assert(Walk<ConnectorBinarySpecialization>::concrete_count == 12);
static_assert(Walk<BindingConnectorIsBinary>::concrete_count == 2);
static_assert(Walk<ParameterMembershipOwningType>::concrete_count == 4);
static_assert(Walk<ExpressionResultExpressionMembership>::concrete_count == 31);
static_assert(Walk<FunctionReturnParameterMembership>::concrete_count == 11);
static_assert(Walk<InvocationExpressionParameterRedefinition>::concrete_count == 1);
static_assert(Walk<InstantiationExpressionInstantiatedType>::concrete_count == 2);
static_assert(Walk<FlowPayloadFeature>::concrete_count == 2);

struct Row {
  std::string text;
  Lang lang;
  std::vector<std::string> codes;
  std::vector<Finding> expected;
};

void check_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(validate_snippet(row.text, row.lang, row.codes), row.expected);
  }
}

RelatedFinding here(std::string text, std::string message, Lang lang = Lang::SysML) {
  return {lang == Lang::SysML ? "snippet.sysml" : "snippet.kerml", std::move(text), std::move(message), 0};
}

const Lang S = Lang::SysML;
const Lang K = Lang::KerML;

TEST(KernelRules, Specializations) {
  const std::vector<std::string> codes{"data-type-specialization", "class-specialization", "structure-specialization",
                                       "behavior-specialization"};
  const std::vector<Row> rows{
      {"part def P; attribute def A :> P;",
       S,
       codes,
       {{"data-type-specialization", 1, "A data type must not specialize a class or an association",
         "attribute def A :> P;", {here("P", "PartDefinition specialized here")}}}},
      {"part def P; part def Q; attribute def A :> P, Q;",
       S,
       codes,
       {{"data-type-specialization", 1, "A data type must not specialize a class or an association",
         "attribute def A :> P, Q;",
         {here("P", "PartDefinition specialized here"), here("Q", "PartDefinition specialized here")}}}},
      {"attribute def A :> ScalarValues::Real;", S, codes, {}},
      {"attribute def D; part def P :> D;",
       S,
       codes,
       {{"class-specialization", 1, "A classifier must not specialize a data type or an association",
         "part def P :> D;", {here("D", "AttributeDefinition specialized here")}}}},
      {"attribute def D; abstract connection def C :> D;",
       S,
       codes,
       {{"class-specialization", 1, "An association must not specialize a data type",
         "abstract connection def C :> D;", {here("D", "AttributeDefinition specialized here")}}}},
      {"calc def C; item def I :> C;",
       S,
       codes,
       {{"structure-specialization", 1, "A structure must not specialize a behavior", "item def I :> C;",
         {here("C", "CalculationDefinition specialized here")}}}},
      {"part def P; action def A :> P;",
       S,
       codes,
       {{"behavior-specialization", 1, "A behavior must not specialize a structure", "action def A :> P;",
         {here("P", "PartDefinition specialized here")}}}},
      {"metadata def M; action def A :> M;",
       S,
       codes,
       {{"behavior-specialization", 1, "A behavior must not specialize a structure", "action def A :> M;",
         {here("M", "MetadataDefinition specialized here")}}}},
      // Flow definitions are visited by neither structure nor behaviour rule.
      {"part def P; abstract flow def F :> P;", S, {"structure-specialization", "behavior-specialization"}, {}},
      {"item def I; item def J :> I; action def A; action def B :> A;", S, codes, {}},
  };
  check_rows(rows);
}

TEST(KernelRules, AssociationEnds) {
  const std::vector<std::string> binary{"association-binary-specialization"};
  const std::vector<std::string> types{"association-end-types"};
  const std::vector<Row> rows{
      {"connection def D :> Links::BinaryLink { end part a; end part b; end part c; }",
       S,
       binary,
       {{"association-binary-specialization", 1, "Binary association cannot have more than two ends",
         "connection def D :> Links::BinaryLink { end part a; end part b; end part c; }",
         {here("end part c;", "Extraneous end declared here")}}}},
      {"connection def D :> Links::BinaryLink { end part a; end part b; end part c; end part d; }",
       S,
       binary,
       {{"association-binary-specialization", 1, "Binary association cannot have more than two ends",
         "connection def D :> Links::BinaryLink { end part a; end part b; end part c; end part d; }",
         {here("end part c;", "Extraneous end declared here"), here("end part d;", "Extraneous end declared here")}}}},
      {"connection def D :> Links::BinaryLink { end part a; end part b; }", S, binary, {}},
      {"connection def D { end part a; end part b; end part c; }", S, binary, {}},
      {"part def A; part def B; abstract connection def C { end part a : A, B; end part b : A; }",
       S,
       types,
       {{"association-end-types", 1, "An owned Association end feature must have exactly one type",
         "end part a : A, B;", {here("A", "Is typed by A"), here("B", "Is typed by B")}}}},
      {"part def A; part def B :> A; abstract connection def C { end part a : A, B; end part b : A; }", S, types, {}},
      // Features that are no ends are not asked.
      {"part def A; part def B; abstract connection def C { end part a : A; end part b : A; part c : A, B; }", S, types,
       {}},
      {"assoc A;",
       K,
       {"association-related-types"},
       {{"association-related-types", 1, "A concrete association must have at least two related elements",
         "assoc A;", {}}}},
      {"abstract assoc A;", K, {"association-related-types"}, {}},
      {"assoc A { end feature a; end feature b; }", K, {"association-related-types"}, {}},
      {"abstract assoc A { end feature a; end feature b; } assoc B :> A;", K, {"association-related-types"}, {}},
  };
  check_rows(rows);
}

TEST(KernelRules, ConnectorEnds) {
  const std::vector<Row> rows{
      {"part def P { attribute a; attribute b; bind a = b { end attribute c; } }",
       S,
       {"binding-connector-is-binary"},
       {{"binding-connector-is-binary", 1, "Binding connector must be binary",
         "bind a = b { end attribute c; }", {here("end attribute c;", "Extraneous end declared here")}}}},
      {"part def P { attribute a; attribute b; bind a = b; }", S, {"binding-connector-is-binary"}, {}},
      // Two declared ends and one in the body: not binary, so analysis
      // never implies the binary link; a declared one is reported.
      {"part def P { part a; part b; connection c connect a to b { end part x; } }",
       S,
       {"connector-binary-specialization"},
       {}},
      {"feature a; feature b; connector c : Links::BinaryLink from a to b { end feature x; }",
       K,
       {"connector-binary-specialization"},
       {{"connector-binary-specialization", 1, "Binary connector cannot have more than two ends",
         "connector c : Links::BinaryLink from a to b { end feature x; }",
         {here("end feature x;", "Extraneous end declared here", K)}}}},
      {"part def P { part a; part b; connection c connect a to b; }", S, {"connector-binary-specialization"}, {}},
      {"connector c;",
       K,
       {"connector-related-features"},
       {{"connector-related-features", 1, "A concrete connector must have at least two related elements",
         "connector c;", {}}}},
      {"feature a; feature b; connector c from a to b;", K, {"connector-related-features"}, {}},
      {"abstract connector c;", K, {"connector-related-features"}, {}},
      // A concrete association among the generals settles it.
      {"assoc L { end feature a; end feature b; } connector c : L;", K, {"connector-related-features"}, {}},
      {"binding b;",
       K,
       {"binding-connector-is-binary"},
       {{"binding-connector-is-binary", 1, "Binding connector must be binary", "binding b;", {}}}},
  };
  check_rows(rows);
}

TEST(KernelRules, ResultsAndReturns) {
  const std::vector<std::string> codes{"expression-result-expression-membership",
                                       "function-result-expression-membership",
                                       "expression-return-parameter-membership", "function-return-parameter-membership"};
  const std::vector<Row> rows{
      {"calc a { 4 } calc b :> a { 5 }",
       S,
       codes,
       {{"expression-result-expression-membership", 1,
         "An expression may own or inherit at most one result expression", "5",
         {here("4", "Inherited result expression here")}}}},
      {"calc def A { 4 } calc def B :> A { 5 }",
       S,
       codes,
       {{"function-result-expression-membership", 1, "A function may own or inherit at most one result expression",
         "5", {here("4", "Inherited result expression here")}}}},
      {"calc a { 4 } calc b :> a;", S, codes, {}},
      {"calc def A { 4 } calc def B { 5 } calc def C :> A, B;",
       S,
       codes,
       {{"function-result-expression-membership", 1, "A function may own or inherit at most one result expression",
         "calc def C :> A, B;",
         {here("4", "First inherited result expression here"), here("5", "Inherited result expression here")}}}},
      {"calc c { return x : ScalarValues::Real; return y : ScalarValues::Real; }",
       S,
       codes,
       {{"expression-return-parameter-membership", 1, "An expression may own at most one return parameter",
         "return y : ScalarValues::Real;",
         {here("return x : ScalarValues::Real;", "First return parameter declared here")}}}},
      {"calc def C { return x : ScalarValues::Real; return y : ScalarValues::Real; }",
       S,
       codes,
       {{"function-return-parameter-membership", 1, "A function may own at most one return parameter",
         "return y : ScalarValues::Real;",
         {here("return x : ScalarValues::Real;", "First return parameter declared here")}}}},
      {"calc def C { return x : ScalarValues::Real; }", S, codes, {}},
  };
  check_rows(rows);
}

TEST(KernelRules, InvokedTypes) {
  const std::vector<std::string> codes{"invocation-expression-instantiated-type",
                                       "instantiation-expression-instantiated-type"};
  const std::string typed_by_c =
      "Invocation expression must invoke a `Behavior` or a feature typed by a single `Behavior`";
  const std::vector<Row> rows{
      {"class C; feature c : C; feature y = c(1);", K, codes,
       {{"invocation-expression-instantiated-type", 1, typed_by_c, "c", {}}}},
      {"behavior B { in feature p; } feature c : B; feature y = c(1);", K, codes, {}},
      // Two unrelated behaviours are no single one; one that specializes
      // the other is.
      {"behavior B { in feature p; } behavior D { in feature p; } feature c : B, D; feature y = c(1);", K, codes,
       {{"invocation-expression-instantiated-type", 1, typed_by_c, "c", {}}}},
      {"behavior B { in feature p; } behavior D :> B; feature c : B, D; feature y = c(1);", K, codes, {}},
      {"function F { in feature a; } feature y = F(1);", K, codes, {}},
      {"package Q; feature x = Q(1);", K, codes,
       {{"instantiation-expression-instantiated-type", 1, "Instantiation expression must have an instantiated type",
         "Q(1)", {}}}},
  };
  check_rows(rows);
}

TEST(KernelRules, FeatureValues) {
  const std::vector<std::string> codes{"feature-value-overriding", "feature-value-is-initial"};
  const std::vector<Row> rows{
      {"attribute def A { attribute a = 5; } attribute def B :> A { attribute :>> a = 6; }",
       S,
       codes,
       {{"feature-value-overriding", 1, "Cannot override a binding feature value", "= 6",
         {here("= 5", "Redefined binding feature value here")}}}},
      {"attribute def A { attribute a default 5; } attribute def B :> A { attribute :>> a = 6; }", S, codes, {}},
      {"attribute def A { attribute a = 5; } attribute def B :> A { attribute :>> a; }", S, codes, {}},
      // Breadth first along the chain c -> b -> a.
      {"attribute def A { attribute a = 5; } attribute def B :> A { attribute :>> a = 6; } "
       "attribute def C :> B { attribute :>> a = 7; }",
       S,
       codes,
       {{"feature-value-overriding", 1, "Cannot override a binding feature value", "= 6",
         {here("= 5", "Redefined binding feature value here")}},
        {"feature-value-overriding", 1, "Cannot override a binding feature value", "= 7",
         {here("= 6", "Redefined binding feature value here"), here("= 5", "Redefined binding feature value here")}}}},
      {"class C { feature f := 1; }",
       K,
       codes,
       {{"feature-value-is-initial", 1, "Non-`variable` features cannot be initialized", ":=", {}}}},
      {"class C { var feature f := 1; }", K, codes, {}},
      // Both at once (findings come sorted by code).
      {"class A { feature f = 1; } class B :> A { feature :>> f := 2; }",
       K,
       codes,
       {{"feature-value-is-initial", 1, "Non-`variable` features cannot be initialized", ":=", {}},
        {"feature-value-overriding", 1, "Cannot override a binding feature value", ":= 2",
         {here("= 1", "Redefined binding feature value here", K)}}}},
  };
  check_rows(rows);
}

// -- Edited models: shapes text never builds -------------------------------------------

/// The first element of a kind in the first snippet's model.
Element& first_of(std::span<SysMLDocument* const> models, Types kind) {
  for (Element& element : models[0]->pool_range(kind)) return element;
  ADD_FAILURE() << "no element of kind " << type_name(kind);
  std::abort();
}

using Edit = std::function<void(std::span<SysMLDocument* const>)>;

struct EditRow {
  std::string name;
  std::string text;
  Lang lang;
  Edit edit;
  std::vector<std::string> codes;
  /// (code, message) of each finding, in order.
  std::vector<std::pair<std::string, std::string>> expected;
  /// Unresolved names are part of the row.
  bool allow_build_diagnostics = false;
};

void check_edits(const std::vector<EditRow>& rows) {
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.name);
    SnippetOptions options;
    options.codes = row.codes;
    options.edit = row.edit;
    options.allow_build_diagnostics = row.allow_build_diagnostics;
    const std::vector<Finding> findings =
        validate_snippets({Snippet{row.lang == S ? "edit.sysml" : "edit.kerml", row.text, row.lang}}, options);
    std::vector<std::pair<std::string, std::string>> got;
    for (const Finding& finding : findings) got.emplace_back(finding.code, finding.message);
    EXPECT_EQ(got, row.expected);
  }
}

/// Adds a new element owned through a new relationship, as a program may.
Element& add_owned(Element& owner, Types element, Types relationship) {
  return *static_cast<Namespace&>(owner).children().emplace_element(element, relationship).element;
}

TEST(KernelRules, MembershipsMovedByAProgram) {
  const std::string parameter = "A parameter may only be owned by a behavior, step, or constructor expression return parameter";
  const std::vector<std::string> codes{"parameter-membership-owning-type", "result-expression-membership-owning-type",
                                       "return-parameter-membership-owning-type"};
  const std::vector<EditRow> rows{
      {"parameter under a part usage", "part p;", S,
       [](auto models) { add_owned(first_of(models, Types::PartUsage), Types::ReferenceUsage, Types::ParameterMembership); },
       codes, {{"parameter-membership-owning-type", parameter}}},
      {"actor under a package", "package Q;", S,
       [](auto models) { add_owned(first_of(models, Types::Package), Types::PartUsage, Types::ActorMembership); },
       codes, {{"parameter-membership-owning-type", parameter}}},
      {"parameter under an action", "action a;", S,
       [](auto models) { add_owned(first_of(models, Types::ActionUsage), Types::ReferenceUsage, Types::ParameterMembership); },
       codes, {}},
      {"parameter under a state definition", "state def S;", S,
       [](auto models) { add_owned(first_of(models, Types::StateDefinition), Types::ReferenceUsage, Types::ParameterMembership); },
       codes, {}},
      {"arguments of a constructor's result", "part def P { attribute a; } attribute v = new P(1);", S,
       [](auto) {}, codes, {}},
      {"a parameter under an invocation's result", "function F { in feature a; } feature x = F(0);", K,
       [](auto models) {
         Element& result = add_owned(first_of(models, Types::InvocationExpression), Types::Feature,
                                     Types::ReturnParameterMembership);
         add_owned(result, Types::Feature, Types::ParameterMembership);
       },
       codes, {{"parameter-membership-owning-type", parameter}}},
      {"result expression under a part definition", "part def P;", S,
       [](auto models) { add_owned(first_of(models, Types::PartDefinition), Types::LiteralInteger, Types::ResultExpressionMembership); },
       codes, {{"result-expression-membership-owning-type", "A result expression may only be owned by a function or an expression"}}},
      {"return parameter under a part definition", "part def P;", S,
       [](auto models) { add_owned(first_of(models, Types::PartDefinition), Types::ReferenceUsage, Types::ReturnParameterMembership); },
       codes, {{"return-parameter-membership-owning-type", "A return parameter may only be owned by a function or an expression"}}},
      {"return parameter under a calculation", "calc def C;", S,
       [](auto models) { add_owned(first_of(models, Types::CalculationDefinition), Types::ReferenceUsage, Types::ReturnParameterMembership); },
       codes, {}},
  };
  check_edits(rows);
}

TEST(KernelRules, ExpressionFeaturesAddedByAProgram) {
  const std::vector<EditRow> rows{
      {"an invocation's extra feature", "function F { in feature a; } feature x = F(0);", K,
       [](auto models) { add_owned(first_of(models, Types::InvocationExpression), Types::Feature, Types::FeatureMembership); },
       {"invocation-expression-owned-features"},
       {{"invocation-expression-owned-features", "Invocation expression must not have owned non-input features other than its result"}}},
      {"an invocation's second result", "function F { in feature a; } feature x = F(0);", K,
       [](auto models) {
         Element& call = first_of(models, Types::InvocationExpression);
         add_owned(call, Types::Feature, Types::ReturnParameterMembership);
         add_owned(call, Types::Feature, Types::ReturnParameterMembership);
       },
       {"invocation-expression-owned-features"},
       {{"invocation-expression-owned-features", "Invocation expression must not have owned non-input features other than its result"}}},
      {"a constructor's own feature", "part def P { attribute a; } attribute v = new P(1);", S,
       [](auto models) { add_owned(first_of(models, Types::ConstructorExpression), Types::ReferenceUsage, Types::FeatureMembership); },
       {"constructor-expression-owned-features"},
       {{"constructor-expression-owned-features", "Constructor expression must not have owned features other than its result"}}},
  };
  check_edits(rows);
}

TEST(KernelRules, FlowsEditedByAProgram) {
  const std::string flow = "feature a { out feature x; } feature b { in feature y; } flow f from a::x to b::y;";
  const std::vector<std::string> codes{"flow-payload-feature", "flow-end-nested-feature", "flow-end-owning-type"};
  const std::vector<EditRow> rows{
      {"as built", flow, K, [](auto) {}, codes, {}},
      {"a declared payload and one more", "feature a { out feature x; } feature b { in feature y; } classifier P; "
       "flow f of P from a::x to b::y;", K,
       [](auto models) { add_owned(first_of(models, Types::Flow), Types::PayloadFeature, Types::FeatureMembership); },
       codes, {{"flow-payload-feature", "Flow may own at most one payload"}}},
      {"two payloads", flow, K,
       [](auto models) {
         Element& f = first_of(models, Types::Flow);
         add_owned(f, Types::PayloadFeature, Types::FeatureMembership);
         add_owned(f, Types::PayloadFeature, Types::FeatureMembership);
       },
       codes, {{"flow-payload-feature", "Flow may own at most one payload"}}},
      {"a flow end with three nested features", flow, K,
       [](auto models) {
         Element& end = first_of(models, Types::FlowEnd);
         add_owned(end, Types::Feature, Types::FeatureMembership);
         add_owned(end, Types::Feature, Types::FeatureMembership);
       },
       codes, {{"flow-end-nested-feature", "Flow must have a single nested feature"},
               {"flow-end-nested-feature", "Flow must have a single nested feature"}}},
      {"a flow end under a plain connector", "feature a; feature b; connector c from a to b;", K,
       [](auto models) { add_owned(first_of(models, Types::Connector), Types::FlowEnd, Types::FeatureMembership); },
       codes, {{"flow-end-nested-feature", "Flow must have a single nested feature"},
               {"flow-end-owning-type", "Flow end must be owned by a flow"}}},
  };
  check_edits(rows);
}

/// The features named `name` of the first model, of any feature kind.
Feature& named(std::span<SysMLDocument* const> models, std::string_view name) {
  for (const Types kind : class_kinds::Feature & kind_sets::concrete) {
    if (models[0]->slot_count(kind) == 0) continue;
    for (Element& element : models[0]->pool_range(kind)) {
      const std::optional<StringID> declared = element.declared_name();
      if (declared.has_value() && declared->view() == name) return static_cast<Feature&>(element);
    }
  }
  ADD_FAILURE() << "no feature " << name;
  std::abort();
}

/// The features owned through parameter memberships by `owner`, in order.
std::vector<Feature*> parameters_of(Element& owner) {
  std::vector<Feature*> out;
  const GenericRelatedElements& children = static_cast<Namespace&>(owner).children_list();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children.relationship_kinds()[i] == Types::ParameterMembership) out.push_back(static_cast<Feature*>(children.elements()[i]));
  }
  return out;
}

/// What analysis does for a positional argument: one implied redefinition
/// of the parameter it binds (any earlier one replaced).
void bind(Feature& argument, Feature& parameter) {
  auto heritage = argument.heritage();
  for (std::size_t i = heritage.list().size(); i-- > 0;) {
    if (heritage.list().relationship_kinds()[i] == Types::Redefinition) static_cast<void>(heritage.remove_at(i));
  }
  heritage.emplace_relationship(Args{parameter, Types::Redefinition}).relationship->set_implied(true);
}

TEST(KernelRules, InvocationArguments) {
  // Positional arguments with the implied redefinitions analysis gives
  // them (set here, so the rows do not hang on analysis).
  const std::vector<std::string> codes{
      "invocation-expression-parameter-redefinition", "invocation-expression-instantiated-type",
      "invocation-expression-no-duplicate-parameter-redefinition", "invocation-expression-owned-features"};
  const std::string text = "function F { in feature a; out feature b; } feature x = F(0, 1);";
  auto binding = [](std::string_view first, std::string_view second) {
    return [first = std::string(first), second = std::string(second)](std::span<SysMLDocument* const> models) {
      const std::vector<Feature*> args = parameters_of(first_of(models, Types::InvocationExpression));
      ASSERT_EQ(args.size(), 2U);
      bind(*args[0], named(models, first));
      bind(*args[1], named(models, second));
    };
  };
  const std::vector<EditRow> rows{
      {"an argument for an output", text, K, binding("a", "b"), codes,
       {{"invocation-expression-parameter-redefinition",
         "Unexpected argument: invocation expression argument must redefine an input feature"}}},
      {"one parameter bound twice", text, K, binding("a", "a"), codes,
       {{"invocation-expression-no-duplicate-parameter-redefinition", "Feature already bound"}}},
      {"an unresolved behaviour: arguments not examined", "feature x = G(0, 1);", K, [](auto) {}, codes, {}, true},
  };
  check_edits(rows);

  // The duplicate points back at the first argument.
  SnippetOptions options;
  options.codes = codes;
  options.edit = binding("a", "a");
  const std::vector<Finding> findings = validate_snippets({Snippet{"bound.kerml", text, K}}, options);
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].related,
            (std::vector<RelatedFinding>{{"bound.kerml", "0", "Already bound here", 0}}));
}

TEST(KernelRules, ConstructorArguments) {
  const std::vector<std::string> codes{"constructor-expression-result-feature-redefinition",
                                       "constructor-expression-no-duplicate-feature-redefinition",
                                       "constructor-expression-owned-features"};
  const std::string text = "part def P { attribute a; attribute b; protected attribute c; } attribute v = new P(1, 2);";
  auto binding = [](std::string_view first, std::string_view second) {
    return [first = std::string(first), second = std::string(second)](std::span<SysMLDocument* const> models) {
      Element& constructor = first_of(models, Types::ConstructorExpression);
      const GenericRelatedElements& children = static_cast<Namespace&>(constructor).children_list();
      Element* result = nullptr;
      for (std::size_t i = 0; i < children.size(); ++i) {
        if (children.relationship_kinds()[i] == Types::ReturnParameterMembership) result = children.elements()[i];
      }
      ASSERT_NE(result, nullptr);
      const std::vector<Feature*> args = parameters_of(*result);
      ASSERT_EQ(args.size(), 2U);
      bind(*args[0], named(models, first));
      bind(*args[1], named(models, second));
    };
  };
  const std::vector<EditRow> rows{
      {"public features", text, S, binding("a", "b"), codes, {}},
      {"a protected feature", text, S, binding("c", "b"), codes,
       {{"constructor-expression-result-feature-redefinition",
         "Unexpected argument: constructor expression argument must redefine a public feature"}}},
      {"one feature bound twice", text, S, binding("a", "a"), codes,
       {{"constructor-expression-no-duplicate-feature-redefinition", "Feature already bound"}}},
  };
  check_edits(rows);
}

// -- Models built by hand ------------------------------------------------------------------

/// Every KerML rule over the bench's document; answers the codes reported.
std::vector<std::string> run_kerml_registry(RuleBench& bench, std::span<const std::string_view> skipped = {}) {
  const std::shared_ptr<ValidationRegistry> registry = make_kerml_registry_st(nullptr);
  std::vector<std::string> codes;
  for (const std::shared_ptr<ValidationRule>& rule : registry->rules()) {
    if (std::ranges::find(skipped, rule->code().view()) != skipped.end()) continue;
    for (const Diagnostic& d : bench.run(*rule)) codes.emplace_back(code_text(d.code));
  }
  return codes;
}

TEST(KernelRules, MembersOfUnexpectedClassesArePassedOver) {
  // Models read from other formats may hold any element where text holds a
  // feature: the rules skip such members instead of ending the process.
  RuleBench bench;
  Package& stray = bench.make<Package>();
  auto& function = bench.make<Function>();
  Feature& input = *static_cast<Feature*>(&add_owned(function, Types::Feature, Types::ParameterMembership));
  static_cast<void>(input);

  auto& call = bench.make<InvocationExpression>();
  static_cast<Namespace&>(call).children().emplace_relationship(Args{function, Types::Membership});
  static_cast<Namespace&>(call).children().emplace_relationship(Args{stray, Types::ParameterMembership});
  static_cast<Namespace&>(call).children().emplace_relationship(Args{bench.make<Package>(), Types::FeatureMembership});
  // An argument whose redefinition ends at a class.
  Feature& argument = *static_cast<Feature*>(&add_owned(call, Types::Feature, Types::ParameterMembership));
  argument.heritage().emplace_relationship(Args{bench.make<Class>(), Types::Redefinition});

  auto& constructor = bench.make<ConstructorExpression>();
  static_cast<Namespace&>(constructor).children().emplace_relationship(Args{bench.make<Class>(), Types::Membership});
  Element& result = add_owned(constructor, Types::Feature, Types::ReturnParameterMembership);
  static_cast<Namespace&>(result).children().emplace_relationship(Args{bench.make<Package>(), Types::ParameterMembership});

  // A feature value whose feature redefines a class.
  Feature& valued = bench.make<Feature>();
  valued.heritage().emplace_relationship(Args{bench.make<Class>(), Types::Redefinition});
  valued.feature_value_member().set_member_element(bench.make<LiteralInteger>());

  const std::vector<std::string> codes = run_kerml_registry(bench);
  // The argument redefines no input parameter; nothing else is said of the
  // strays.
  EXPECT_NE(std::ranges::find(codes, "invocation-expression-parameter-redefinition"), codes.end());
  EXPECT_EQ(std::ranges::count(codes, "feature-value-overriding"), 0);
}

TEST(KernelRules, MembershipsWithoutOwner) {
  // A parameter belongs to somebody; the owning-type check of results and
  // return parameters has nothing to compare without an owner.
  RuleBench bench;
  static_cast<void>(bench.make<ParameterMembership>());
  static_cast<void>(bench.make<ResultExpressionMembership>());
  static_cast<void>(bench.make<ReturnParameterMembership>());
  const std::vector<Diagnostic> parameters = bench.run(
      StaticModelValidationRuleFn<NodeRef<const Element>, void, ParameterMembershipOwningType>(
          ParameterMembershipOwningType::info(), {}));
  ASSERT_EQ(parameters.size(), 1U);
  EXPECT_EQ(parameters[0].message,
            "A parameter may only be owned by a behavior, step, or constructor expression return parameter");
  EXPECT_TRUE(bench.run(StaticModelValidationRuleFn<NodeRef<const Element>, void, ResultExpressionMembershipOwningType>(
                            ResultExpressionMembershipOwningType::info(), {}))
                  .empty());
  EXPECT_TRUE(bench.run(StaticModelValidationRuleFn<NodeRef<const Element>, void, ReturnParameterMembershipOwningType>(
                            ReturnParameterMembershipOwningType::info(), {}))
                  .empty());
}

TEST(KernelRules, ALongRedefinitionChain) {
  // 10,000 features, each redefining the one before; the first and the
  // last bound. The walk is a loop over one list: no stack grows.
  RuleBench bench;
  constexpr std::size_t length = 10'000;
  std::vector<Feature*> chain;
  chain.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    Feature& feature = bench.make<Feature>();
    if (!chain.empty()) feature.heritage().emplace_relationship(Args{*chain.back(), Types::Redefinition});
    chain.push_back(&feature);
  }
  chain.front()->feature_value_member().set_member_element(bench.make<LiteralInteger>());
  chain.back()->feature_value_member().set_member_element(bench.make<LiteralInteger>());
  const std::vector<Diagnostic> found = bench.run(StaticModelValidationRuleFn<NodeRef<const Element>, void, FeatureValueOverriding>(
      FeatureValueOverriding::info(), {}));
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].message, "Cannot override a binding feature value");
  EXPECT_EQ(found[0].related_information.size(), 1U);
}

TEST(KernelRules, ADeepExpressionNesting) {
  // 20,000 calls of F, each the argument of the one before and bound to
  // F's parameter: every KerML rule walks it without recursion, and finds
  // nothing to say.
  RuleBench bench;
  auto& function = bench.make<Function>();
  auto& parameter = static_cast<Feature&>(add_owned(function, Types::Feature, Types::ParameterMembership));
  parameter.set_direction(FeatureDirectionKind::In);
  auto call_f = [&](Element& call) {
    static_cast<Namespace&>(call).children().emplace_relationship(Args{function, Types::Membership});
  };
  Element* outer = &bench.make<InvocationExpression>();
  call_f(*outer);
  for (int i = 0; i < 20'000; ++i) {
    outer = &add_owned(*outer, Types::InvocationExpression, Types::ParameterMembership);
    call_f(*outer);
    static_cast<Feature&>(*outer).heritage().emplace_relationship(Args{parameter, Types::Redefinition});
  }
  // The featuring-type rules compare each level with its owners (20,000
  // levels: quadratic by nature) and would find this hand-built model's
  // featurings unlike those analysis gives; their deep cases are their own.
  constexpr std::array<std::string_view, 2> featuring_rules{"subsetting-featuring-types", "redefinition-featuring-types"};
  EXPECT_EQ(run_kerml_registry(bench, featuring_rules), std::vector<std::string>{});
}

TEST(KernelRules, ImpliedForbiddenGenerals) {
  // An implied forbidden general before any explicit one is analysis's
  // doing and silences the type; after an explicit one it is listed too.
  const std::string text = "part def P; part def Q; attribute def A :> Q;";
  auto implied_at = [](std::size_t position) {
    return [position](std::span<SysMLDocument* const> models) {
      Type* a = nullptr;
      for (Element& element : models[0]->pool_range(Types::AttributeDefinition)) a = &static_cast<Type&>(element);
      Element* p = nullptr;
      for (Element& element : models[0]->pool_range(Types::PartDefinition)) {
        if (element.declared_name() == std::optional<StringID>(StringID("P"))) p = &element;
      }
      ASSERT_NE(a, nullptr);
      ASSERT_NE(p, nullptr);
      const std::size_t at = std::min(position, a->heritage_list().size());
      a->heritage().emplace_relationship_at(at, Args{*p, Types::Subclassification}).relationship->set_implied(true);
    };
  };
  const std::vector<std::string> codes{"data-type-specialization"};
  const std::vector<EditRow> rows{
      {"implied first", text, S, implied_at(0), codes, {}},
      {"implied after the explicit one", text, S, implied_at(1), codes,
       {{"data-type-specialization", "A data type must not specialize a class or an association"}}},
  };
  check_edits(rows);

  SnippetOptions options;
  options.codes = codes;
  options.edit = implied_at(1);
  const std::vector<Finding> findings = validate_snippets({Snippet{"implied.sysml", text, S}}, options);
  ASSERT_EQ(findings.size(), 1U);
  ASSERT_EQ(findings[0].related.size(), 2U);
  EXPECT_EQ(findings[0].related[0].text, "Q");
  EXPECT_EQ(findings[0].related[1].message, "PartDefinition specialized here");
}

TEST(KernelRules, TheBinaryLinkByNameWithoutALibrary) {
  // No standard-library cache: a general whose qualified name is
  // Links::BinaryLink stands for the library's.
  RuleBench bench;
  auto& root = bench.make<Namespace>();
  auto& links = bench.make<Package>();
  links.set_declared_name(StringID("Links"));
  root.children().emplace_relationship(Args{links, Types::OwningMembership});
  auto& binary = bench.make<Association>();
  binary.set_declared_name(StringID("BinaryLink"));
  static_cast<Namespace&>(links).children().emplace_relationship(Args{binary, Types::OwningMembership});
  auto& ternary = bench.make<Association>();
  ternary.heritage().emplace_relationship(Args{binary, Types::Subclassification});
  for (int i = 0; i < 3; ++i) add_owned(ternary, Types::Feature, Types::EndFeatureMembership);
  const std::vector<Diagnostic> found = bench.run(StaticModelValidationRuleFn<NodeRef<const Type>, void, AssociationBinarySpecialization>(
      AssociationBinarySpecialization::info(), {}));
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].message, "Binary association cannot have more than two ends");
  ASSERT_EQ(found[0].related_information.size(), 1U);
  EXPECT_EQ(found[0].related_information[0].message, "Extraneous end declared here");
}

// The codes of this group.
const std::vector<std::string> group_codes{
    "data-type-specialization", "class-specialization", "structure-specialization",
    "association-binary-specialization", "association-end-types", "association-related-types",
    "binding-connector-is-binary", "connector-binary-specialization", "connector-related-features",
    "behavior-specialization", "parameter-membership-owning-type", "expression-result-expression-membership",
    "expression-return-parameter-membership", "function-result-expression-membership",
    "function-return-parameter-membership", "result-expression-membership-owning-type",
    "return-parameter-membership-owning-type", "invocation-expression-parameter-redefinition",
    "invocation-expression-instantiated-type", "invocation-expression-no-duplicate-parameter-redefinition",
    "invocation-expression-owned-features", "instantiation-expression-instantiated-type",
    "constructor-expression-result-feature-redefinition",
    "constructor-expression-no-duplicate-feature-redefinition", "constructor-expression-owned-features",
    "flow-payload-feature", "flow-end-nested-feature", "flow-end-owning-type", "feature-value-overriding",
    "feature-value-is-initial"};

TEST(KernelRules, TheLibraryGivesNone) {
  SnippetOptions options;
  options.codes = group_codes;
  EXPECT_EQ(validate_library(options), std::vector<Finding>{});
}

TEST(KernelRules, TheCorpusFindingsAreTheReviewedOnes) { expect_corpus_golden(group_codes, "corpus-kerml-2.txt"); }

}  // namespace
}  // namespace vorlan::sysml::testing
