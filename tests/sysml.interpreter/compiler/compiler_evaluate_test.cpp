// Evaluation of unlinked expressions: literals, operators, sequences,
// conditional and logical operators, the entry rules, the step limit and
// the reports.
#include <gtest/gtest.h>

#include "sysml.interpreter/compiler.hpp"
#include "tests/support/small_stack.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

struct Case {
  std::string_view expression;
  std::string_view value;     // text form, "<none>" when there is none
  std::string_view messages;  // "[code:message]; ..."
};

class CompilerEvaluate : public ::testing::TestWithParam<Case> {};

TEST_P(CompilerEvaluate, GivesValueAndDiagnostics) {
  const Case& c = GetParam();
  const Outcome outcome = evaluate_text(c.expression);
  EXPECT_EQ(outcome.text(), c.value) << c.expression;
  EXPECT_EQ(outcome.messages(), c.messages) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Literals, CompilerEvaluate,
    ::testing::Values(Case{"1", "1", ""}, Case{"2.5", "2.5", ""}, Case{"\"a\"", "\"a\"", ""},
                      Case{"true", "true", ""}, Case{"*", "inf", ""}, Case{"null", "null", ""},
                      Case{"9223372036854775807", "9223372036854775807", ""},
                      Case{"9223372036854775808", "9223372036854775807",
                           "[integer-truncation:Value 9223372036854775808 is truncated to 9223372036854775807]"}));

INSTANTIATE_TEST_SUITE_P(
    Operators, CompilerEvaluate,
    ::testing::Values(Case{"1 + 2 * 3", "7", ""}, Case{"7 / 2", "7/2", ""}, Case{"-3", "-3", ""},
                      Case{"+3", "3", ""}, Case{"2 ** 3", "8", ""}, Case{"7 % 4", "3", ""},
                      Case{"1 < 2", "true", ""}, Case{"2 == 2.0", "true", ""}, Case{"not true", "false", ""},
                      Case{"1 / 0", "<none>", "[evaluation-error:Evaluation error: Division by zero error]"},
                      Case{"\"x\" - 1", "<none>",
                           "[type-error:Invalid operator '-' for types 'string' and 'integer']"},
                      Case{"not 1", "<none>", "[type-error:Invalid operator 'not' for type 'integer']"},
                      Case{"5 [kg]", "<none>", "[unsupported-operator:Operator '[' is not model-level evaluable]"},
                      Case{"1 istype Integer", "<none>",
                           "[model-error:Invalid classification expression - missing type argument]"},
                      Case{"~1", "<none>", "[unsupported-operator:Operator '~' is not model-level evaluable]"},
                      Case{"unknown", "<none>", "[reference-error:Cannot access values of an unlinked feature]"}));

INSTANTIATE_TEST_SUITE_P(
    Sequences, CompilerEvaluate,
    ::testing::Values(Case{"(1, (2, 3), null)", "[1, 2, 3]", ""}, Case{"1..3", "[1..3]", ""},
                      Case{"()", "null", ""}, Case{"(1)", "1", ""}, Case{"(1, 2)", "[1, 2]", ""},
                      Case{"(1..3, 4)", "[1, 2, 3, 4]", ""},
                      Case{"(1..*, 4)", "<none>", "[value-error:Trying to concat unbounded range]"}));

INSTANTIATE_TEST_SUITE_P(
    Conditionals, CompilerEvaluate,
    ::testing::Values(Case{"if 1 < 2 ? \"a\" else 0", "\"a\"", ""}, Case{"if false ? 1 else 2", "2", ""},
                      Case{"if true ? 1 else 1/0", "1", ""}, Case{"null ?? 5", "5", ""},
                      Case{"3 ?? 1/0", "3", ""}, Case{"false and 1/0 > 0", "false", ""},
                      Case{"true or 1/0 > 0", "true", ""}, Case{"false implies 1/0 > 0", "true", ""},
                      Case{"true and false", "false", ""}, Case{"false or true", "true", ""},
                      Case{"true implies false", "false", ""}, Case{"1 and true", "true", ""},
                      Case{"true and 1", "true", "[implicit-conversion:Implicit conversion of integer to bool]"},
                      Case{"0 and true", "false", "[implicit-conversion:Implicit conversion of integer to bool]"},
                      Case{"true and \"\"", "false", "[implicit-conversion:Implicit conversion of string to bool]"}));

TEST(CompilerEvaluate, HalfIsReal) {
  const Outcome outcome = evaluate_text("1/2 + 0.5");
  ASSERT_TRUE(outcome.value.has_value());
  ASSERT_TRUE(outcome.value->is_real());
  EXPECT_EQ(outcome.value->get_real(), 1.0);
}

TEST(CompilerEntry, NamespaceIsUnsupported) {
  const Model model = build("package P;");
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, model.named<Namespace>("P"));
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_EQ(outcome.messages(), "[unsupported-type:Unsupported compilation entry point 'Package']");
  const Model plain = build("namespace N;", true);
  const Outcome namespace_outcome = evaluate(compiler, plain.named<Namespace>("N"));
  EXPECT_EQ(namespace_outcome.messages(), "[unsupported-type:Unsupported compilation entry point 'Namespace']");
}

TEST(CompilerEntry, FeatureWithoutValueIsItself) {
  const Model model = build("package T { attribute y; }");
  Compiler compiler;
  const Feature& y = model.named<Feature>("y");
  const Outcome outcome = evaluate(compiler, y);
  ASSERT_TRUE(outcome.value.has_value());
  ASSERT_TRUE(outcome.value->is_element());
  EXPECT_EQ(outcome.value->get_element().get(), &y);
  EXPECT_TRUE(outcome.diagnostics.empty());
  EXPECT_EQ(compiler.last_step_count(), 0u);
}

TEST(CompilerEntry, ExpressionEntryAndReuse) {
  const Model model = build("package T { attribute x = 1 + 1; attribute z = 1 / 0; }");
  Compiler compiler;
  const Expression* x = model.named<Feature>("x").feature_value_expression();
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(evaluate(compiler, *x).text(), "2");
  // A fatal run leaves the compiler usable.
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("z")).text(), "<none>");
  EXPECT_EQ(evaluate(compiler, *x).text(), "2");
}

TEST(CompilerEntry, ReporterSeesElementStackOutermostFirst) {
  const Model model = build("package T { attribute x = 1 + (2 - \"s\"); }");
  Compiler compiler;
  std::vector<std::vector<const Element*>> stacks;
  auto reporter = [&](std::span<const Element* const> elements, DiagnosticArgs&&, fmt::string_view,
                      fmt::format_args) { stacks.emplace_back(elements.begin(), elements.end()); };
  const Feature& x = model.named<Feature>("x");
  EXPECT_FALSE(compiler.evaluate(x, {}, Compiler::Reporter(reporter)).has_value());
  ASSERT_EQ(stacks.size(), 1u);
  // The root (the outer expression itself, whose owner is no type), then
  // the two operator expressions.
  ASSERT_EQ(stacks[0].size(), 3u);
  EXPECT_EQ(stacks[0][0], x.feature_value_expression());
  EXPECT_EQ(stacks[0][1], x.feature_value_expression());
}

TEST(CompilerSteps, CountsFourCommandsPerOperator) {
  for (const int n : {1, 2, 5}) {
    std::string text = "1";
    for (int i = 0; i < n; ++i) text = "(1 + " + text + ")";
    const Model model = build(fmt::format("package T {{ attribute x = {}; }}", text));
    Compiler compiler;
    EXPECT_EQ(evaluate(compiler, model.named<Feature>("x")).text(), fmt::format("{}", n + 1));
    EXPECT_EQ(compiler.last_step_count(), static_cast<std::uint64_t>(4 * n + 1)) << n;
  }
}

TEST(CompilerSteps, LimitIsComparedAfterEachCommand) {
  // `1 + 1` takes 5 commands: a limit of 6 passes, 5 stops.
  const Model model = build("package T { attribute x = 1 + 1; }");
  Compiler compiler(6);
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("x")).text(), "2");
  compiler.set_max_steps(5);
  const Outcome stopped = evaluate(compiler, model.named<Feature>("x"));
  EXPECT_EQ(stopped.text(), "<none>");
  EXPECT_EQ(stopped.messages(),
            "[expression-error:Evaluating expression took too long, try increasing the evaluation step limit "
            "unless the expression contains infinite recursion]");
  compiler.set_max_steps(1);
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("x")).diagnostics.size(), 1u);
}

TEST(CompilerSteps, DeepExpressionOnSmallStack) {
  constexpr int depth = 20000;
  std::string text;
  text.reserve(depth * 6);
  for (int i = 0; i < depth; ++i) text += "(1 + ";
  text += "1";
  text.append(depth, ')');
  const Model model = build(fmt::format("package T {{ attribute x = {}; }}", text));
  ASSERT_TRUE(model.diagnostics.empty());
  const Feature& x = model.named<Feature>("x");
  test_support::run_on_small_stack([&] {
    Compiler compiler(4 * depth + 2);
    EXPECT_EQ(evaluate(compiler, x).text(), "20001");
    EXPECT_EQ(compiler.last_step_count(), static_cast<std::uint64_t>(4 * depth + 1));
    compiler.set_max_steps(4 * depth + 1);
    const Outcome stopped = evaluate(compiler, x);
    EXPECT_FALSE(stopped.value.has_value());
    EXPECT_EQ(stopped.diagnostics.size(), 1u);
  });
}

TEST(CompilerTruthiness, IsTruthy) {
  EXPECT_FALSE(is_truthy(Value()));
  EXPECT_FALSE(is_truthy(Value(0)));
  EXPECT_FALSE(is_truthy(Value(0.0)));
  EXPECT_FALSE(is_truthy(Value("")));
  EXPECT_FALSE(is_truthy(Value(vorlan::detail::make_integer_range(3, 3))));
  EXPECT_TRUE(is_truthy(Value(vorlan::detail::make_integer_range(3, std::nullopt))));
  EXPECT_TRUE(is_truthy(Value(Infinity{false})));
  EXPECT_TRUE(is_truthy(Value("a")));
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm::testing {
namespace {

TEST(CompilerFilter, EvaluatesConditionsOnTheTarget) {
  const Model model = build(
      "package T { part p; attribute f0 = 0; attribute fs = \"\"; attribute ft = true; attribute fe = 1 / 0;"
      " attribute fsum = 1 + 1; }");
  const auto filter = [&](std::string_view name) -> const Element* {
    return model.named<Feature>(name).feature_value_expression();
  };
  const Element& p = model.named<Element>("p");
  Compiler compiler;
  const EvaluationResult sum = compiler.evaluate_filter(p, FilterOptions{filter("fsum"), nullptr, false},
                                                        std::pmr::get_default_resource());
  ASSERT_TRUE(sum.value.has_value());
  EXPECT_EQ(*sum.value, Value(2));
  EXPECT_FALSE(sum.report.fatal);
  const EvaluationResult failed = compiler.evaluate_filter(p, FilterOptions{filter("fe"), nullptr, false},
                                                           std::pmr::get_default_resource());
  EXPECT_TRUE(failed.report.fatal);
  EXPECT_EQ(failed.report.diagnostics.size(), 1u);

  const std::vector<const Element*> pass{filter("fe"), filter("ft")};
  EXPECT_TRUE(compiler.passes_filters(p, pass));
  const std::vector<const Element*> zero{filter("ft"), filter("f0")};
  EXPECT_FALSE(compiler.passes_filters(p, zero));
  const std::vector<const Element*> empty_string{filter("fs")};
  EXPECT_FALSE(compiler.passes_filters(p, empty_string));
  EXPECT_TRUE(compiler.passes_filters(p, {}));
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
