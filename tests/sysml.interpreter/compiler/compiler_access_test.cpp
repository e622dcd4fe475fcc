// Feature access, function results and invocations on models whose few
// references are set by hand, as the linker will set them.
#include <gtest/gtest.h>

#include "sysml.interpreter/compiler.hpp"
#include "sysml.model/references.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

/// Points a membership (a feature reference's, an invocation's type) at
/// `referent`.
void link_membership(const Element* membership, Element& referent) {
  ASSERT_NE(membership, nullptr);
  auto& relationship = const_cast<Relationship&>(static_cast<const Relationship&>(*membership));
  const auto applied = apply_reference_to(
      relationship, referent, ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true);
  ASSERT_TRUE(applied.has_value());
}

/// The feature reference expressions of the model, in slot order.
std::vector<FeatureReferenceExpression*> references(const Model& model) {
  std::vector<FeatureReferenceExpression*> out;
  for (Element* element : model.all(Types::FeatureReferenceExpression)) {
    out.push_back(static_cast<FeatureReferenceExpression*>(element));
  }
  return out;
}

void link_reference(FeatureReferenceExpression& expression, Element& referent) {
  link_membership(expression.referent_member().membership(), referent);
}

TEST(CompilerAccess, FeatureValueInItsOwnerAndInASpecialisingScope) {
  const Model model = build(
      "package T { part def P { attribute a = 1 + 2; attribute b = a * 2; }"
      " part def Q :> P { attribute redefines a = 10; } }");
  auto& p = model.named<Type>("P");
  auto& q = model.named<Type>("Q");
  const auto refs = references(model);
  ASSERT_EQ(refs.size(), 1u);
  const Feature& pa = static_cast<const Feature&>(*p.children_list().elements()[0]);
  const Feature& pb = static_cast<const Feature&>(*p.children_list().elements()[1]);
  const Feature& qa = static_cast<const Feature&>(*q.children_list().elements()[0]);
  link_reference(*refs[0], const_cast<Feature&>(pa));
  query_test::link(const_cast<Feature&>(qa), Types::Redefinition, const_cast<Feature&>(pa));
  query_test::link(q, Types::Subclassification, p);

  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, pb).text(), "6");
  EvaluationOptions in_q;
  in_q.scope = OptionalNodeRef<const Element>(&q);
  const Outcome scoped = evaluate(compiler, pb, in_q);
  EXPECT_EQ(scoped.text(), "20") << scoped.messages();
  // A feature without value accessed in a scope is itself.
  const Model plain = build("package T { part def R { attribute c; } }");
  EvaluationOptions in_r;
  in_r.scope = OptionalNodeRef<const Element>(&plain.named<Type>("R"));
  const Feature& c = plain.named<Feature>("c");
  const Outcome itself = evaluate(compiler, c, in_r);
  ASSERT_TRUE(itself.value && itself.value->is_element());
  EXPECT_EQ(itself.value->get_element().get(), &c);
}

TEST(CompilerAccess, PackageLevelReference) {
  const Model model = build("package T { attribute a = 1 + 2; attribute b = a * 2; }");
  link_reference(*references(model)[0], model.named<Feature>("a"));
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("b")).text(), "6");
}

TEST(CompilerAccess, SelfReferenceRunsIntoTheStepLimit) {
  const Model model = build("package T { part def P { attribute a = a + 1; } }");
  auto& a = model.named<Feature>("a");
  link_reference(*references(model)[0], a);
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, a);
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_EQ(outcome.messages(),
            "[expression-error:Evaluating expression took too long, try increasing the evaluation step limit unless "
            "the expression contains infinite recursion]");
}

TEST(CompilerAccess, CalculationWithNamedArguments) {
  const Model model = build(
      "package T { calc def Area { in w; in h; w * h } attribute c = Area(h = 3, w = 2);"
      " calc def NoResult { in w; } attribute d = NoResult(w = 1); }");
  auto& area = model.named<Type>("Area");
  const auto refs = references(model);
  ASSERT_EQ(refs.size(), 2u);
  const auto area_parameters_for_refs = area.children_list().elements();
  link_reference(*refs[0], *area_parameters_for_refs[0]);
  link_reference(*refs[1], *area_parameters_for_refs[1]);
  std::vector<const InstantiationExpression*> invocations;
  for (Element* e : model.all(Types::InvocationExpression)) invocations.push_back(static_cast<InvocationExpression*>(e));
  ASSERT_EQ(invocations.size(), 2u);
  link_membership(invocations[0]->instantiated_type_membership(), area);
  link_membership(invocations[1]->instantiated_type_membership(), model.named<Type>("NoResult"));
  // The named arguments redefine the parameters: (h, w) and (w).
  const auto named = [](const InstantiationExpression& invocation) {
    std::vector<Element*> out;
    const auto& rows = invocation.children_list();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows.elements()[i] != nullptr && rows.elements()[i]->type_id() == Types::Feature) {
        out.push_back(rows.elements()[i]);
      }
    }
    return out;
  };
  const auto area_arguments = named(*invocations[0]);
  ASSERT_EQ(area_arguments.size(), 2u);
  const auto parameters = [](const Type& function) {
    std::vector<Element*> out;
    for (Element* e : function.children_list().elements()) {
      if (e != nullptr && e->type_id() == Types::ReferenceUsage) out.push_back(e);
    }
    return out;
  };
  const auto area_parameters = parameters(area);
  ASSERT_EQ(area_parameters.size(), 2u);
  query_test::link(*area_arguments[0], Types::Redefinition, *area_parameters[1]);
  query_test::link(*area_arguments[1], Types::Redefinition, *area_parameters[0]);
  const auto no_result_arguments = named(*invocations[1]);
  ASSERT_EQ(no_result_arguments.size(), 1u);
  query_test::link(*no_result_arguments[0], Types::Redefinition, *parameters(model.named<Type>("NoResult"))[0]);
  Compiler compiler;
  const Outcome area_value = evaluate(compiler, model.named<Feature>("c"));
  EXPECT_EQ(area_value.text(), "6") << area_value.messages();
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("d")).messages(),
            "[model-error:Function 'T::NoResult' has no result expression or return parameter to evaluate]");

  EvaluationOptions no_user;
  no_user.user_functions = false;
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("c"), no_user).messages(),
            "[reference-error:Cannot call an unknown function]");
}

TEST(CompilerAccess, UnlinkedInvocationAndChain) {
  const Model model = build("package T { attribute c = f(1); attribute d = c.x; }");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("c")).messages(),
            "[reference-error:Cannot call an unknown function]");
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("d")).messages(),
            "[reference-error:Cannot access values of an unlinked member]");
}

TEST(CompilerAccess, ResultParameterWithValue) {
  const Model model = build("package T { calc c { return r = 4 * 2; } calc e { return r; } }");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, model.named<Element>("c")).text(), "8");
  EXPECT_EQ(evaluate(compiler, model.named<Element>("e")).messages(),
            "[model-error:Function 'T::e' has no result expression or return parameter to evaluate]");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

TEST(CompilerAccess, SelfIsTheCurrentSelfValue) {
  Model library_model = build("package Base { abstract classifier Anything { feature self : Anything; } }", true);
  make_library(library_model);
  Element& self_feature = library_model.named<Element>("self");
  auto lookup = [&](stdlib::QualifiedNameView name, const KindSet&) -> OptionalNodeRef<Element> {
    if (name.size() == 3 && name[0] == "Base" && name[1] == "Anything" && name[2] == "self") {
      return OptionalNodeRef<Element>(&self_feature);
    }
    return {};
  };
  const stdlib::Cached cache(stdlib::Lookup::of(lookup));
  ASSERT_TRUE(cache.self_reference());

  const Model model = build("package T { part def P { attribute s = self; } }");
  link_reference(*references(model)[0], self_feature);
  Compiler compiler;
  EvaluationOptions options;
  options.stdlib = &cache;
  const Outcome outcome = evaluate(compiler, model.named<Feature>("s"), options);
  ASSERT_TRUE(outcome.value && outcome.value->is_element()) << outcome.messages();
  EXPECT_EQ(outcome.value->get_element().get(), &model.named<Element>("P"));
}

TEST(CompilerAccess, FeatureChainAccessesOnTheOperand) {
  const Model model = build("package T { part def P { attribute b = 5; } part p : P; attribute d = p.b; }");
  const auto refs = references(model);
  ASSERT_EQ(refs.size(), 1u);
  link_reference(*refs[0], model.named<Feature>("p"));
  const auto chains = model.all(Types::FeatureChainExpression);
  ASSERT_EQ(chains.size(), 1u);
  auto& chain = static_cast<FeatureChainExpression&>(*chains[0]);
  auto& membership = const_cast<Relationship&>(
      static_cast<const Relationship&>(*chain.target_feature_member().membership()));
  ASSERT_TRUE(apply_reference_to(membership, model.named<Feature>("b"),
                                 ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true)
                  .has_value());
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, model.named<Feature>("d"));
  EXPECT_EQ(outcome.text(), "5") << outcome.messages();
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
