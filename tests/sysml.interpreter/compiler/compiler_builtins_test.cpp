// The built-in catalogue: table accessors, adapters, recognition among
// standard-library functions, and calls through the compiler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.model/references.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

std::string library_text(std::string_view file) {
  const std::filesystem::path path =
      std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library" / "Kernel Libraries" / "Kernel Function Library" / file;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// A library file built unlinked, in the standard-library tier.
Model library(std::string_view file) {
  Model model = build(library_text(file), true);
  make_library(model);
  return model;
}

void link_membership(const Element* membership, Element& referent) {
  ASSERT_NE(membership, nullptr);
  auto& relationship = const_cast<Relationship&>(static_cast<const Relationship&>(*membership));
  ASSERT_TRUE(apply_reference_to(relationship, referent,
                                 ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true)
                  .has_value());
}

TEST(CompilerBuiltins, TableAccessors) {
  EXPECT_EQ(builtin_function_count(), 60u);
  EXPECT_EQ(builtin_function_name(0), "ToString");
  EXPECT_EQ(builtin_function_name(33), "size");
  EXPECT_EQ(builtin_function_name(59), "UnitBoundedReal");
  EXPECT_EQ(builtin_function_argument_count(44), (std::pair<std::uint64_t, std::uint64_t>{1, 3}));
  EXPECT_EQ(builtin_function_argument_count(30), (std::pair<std::uint64_t, std::uint64_t>{3, 3}));
  EXPECT_EQ(builtin_function_argument_count(0), (std::pair<std::uint64_t, std::uint64_t>{0, 1}));
  EXPECT_EQ(builtin_function_name(60), "");
  EXPECT_EQ(builtin_function_argument_count(60), (std::pair<std::uint64_t, std::uint64_t>{0, 0}));
  EXPECT_FALSE(builtin_function_evaluator(60).has_value());
  EXPECT_FALSE(builtin_function_return_type(60).has_value());
  EXPECT_TRUE(builtin_function_argument_types(60).empty());
  EXPECT_FALSE(builtin_function_return_type(7).has_value());
  EXPECT_EQ(builtin_function_return_type(33)->descriptor, (TypeDescriptor{TypeKind::Integer, Multiplicity::One}));
  EXPECT_EQ(format_argument_bounds(2, 2), "2");
  EXPECT_EQ(format_argument_bounds(1, 3), "[1..3]");
  EXPECT_EQ(builtin_constant_value(0), Value(3.141592653589793));
  EXPECT_TRUE(builtin_constant_value(1).is_null());
  EXPECT_EQ(builtin_constant_name(0), "pi");
}

TEST(CompilerBuiltins, RecognitionByName) {
  for (std::uint32_t id = 0; id < builtin_function_count(); ++id) {
    EXPECT_EQ(find_builtin_function("P", builtin_function_name(id)), std::optional<BuiltinFunctionID>(id));
  }
  EXPECT_FALSE(find_builtin_function("CollectionFunctions", "size").has_value());
  EXPECT_FALSE(find_builtin_function("P", "Size").has_value());
  // "fvJiJR" shares the 32-bit hash of "size": the name decides.
  EXPECT_EQ(builtin_name_hash("fvJiJR"), builtin_name_hash("size"));
  EXPECT_FALSE(find_builtin_function("P", "fvJiJR").has_value());
  EXPECT_FALSE(find_builtin_function("P", "").has_value());
  EXPECT_EQ(find_builtin_constant("pi"), std::optional<BuiltinConstantID>(0));
  EXPECT_FALSE(find_builtin_constant("Pi").has_value());
}

TEST(CompilerBuiltins, AdaptersCheckAndConvert) {
  const auto size = *builtin_function_evaluator(33);
  const Value null_value;
  const Value five(5);
  const Value range(vorlan::detail::make_integer_range(1, 11));
  const Value unbounded(vorlan::detail::make_integer_range(1, std::nullopt));
  const auto call = [](BuiltinFunctionFn f, std::initializer_list<const Value*> arguments) {
    const std::vector<const Value*> slots(arguments);
    return f(std::span<const Value* const>(slots));
  };
  EXPECT_EQ(*call(size, {&null_value}), Value(0));
  EXPECT_EQ(*call(size, {&five}), Value(1));
  EXPECT_EQ(*call(size, {&range}), Value(10));
  EXPECT_EQ(*call(size, {&unbounded}), Value(0));
  EXPECT_EQ(*call(size, {nullptr}), Value(0));
  EXPECT_EQ(call(size, {}).error(), (Error{"type-error", "insufficient arguments"}));
  EXPECT_EQ(call(size, {&five, &five}).error(), (Error{"type-error", "too many arguments"}));
  const auto is_empty = *builtin_function_evaluator(32);
  const auto not_empty = *builtin_function_evaluator(31);
  const Value empty_range(vorlan::detail::make_integer_range(3, 3));
  EXPECT_EQ(*call(is_empty, {&null_value}), Value(true));
  EXPECT_EQ(*call(is_empty, {&empty_range}), Value(true));
  EXPECT_EQ(*call(is_empty, {&five}), Value(false));
  EXPECT_EQ(*call(not_empty, {&null_value}), Value(false));
  const auto length = *builtin_function_evaluator(29);
  const Value text("h\xc3\xa9");
  EXPECT_EQ(*call(length, {&text}), Value(3));
  // A failed conversion of a typed argument is a type error, not an
  // exception.
  EXPECT_EQ(call(length, {&five}).error(), (Error{"type-error", "Cannot cast integer to string"}));
  EXPECT_EQ(call(length, {nullptr}).error(), (Error{"type-error", "Cannot cast null to string"}));
  // Every row has a body.
  EXPECT_TRUE(builtin_function_evaluator(19).has_value());
}

TEST(CompilerBuiltins, LibraryFunctionsAreRecognised) {
  const Model sequences = library("SequenceFunctions.kerml");
  const Model strings = library("StringFunctions.kerml");
  const Model reals = library("RealFunctions.kerml");
  const Model trig = library("TrigFunctions.kerml");
  const Model collections = library("CollectionFunctions.kerml");
  EXPECT_EQ(find_builtin_function(sequences.named<Element>("size")), std::optional<BuiltinFunctionID>(33));
  EXPECT_EQ(find_builtin_function(strings.named<Element>("Substring")), std::optional<BuiltinFunctionID>(30));
  EXPECT_EQ(find_builtin_function(reals.named<Element>("sqrt")), std::optional<BuiltinFunctionID>(23));
  EXPECT_EQ(find_builtin_constant(trig.named<Feature>("pi")), std::optional<BuiltinConstantID>(0));
  EXPECT_FALSE(find_builtin_function(collections.named<Element>("size")).has_value());
  const Model project = build("package P { function size; feature pi = 3; }", true);
  EXPECT_FALSE(find_builtin_function(project.named<Element>("size")).has_value());
  EXPECT_FALSE(find_builtin_constant(project.named<Feature>("pi")).has_value());
}

/// The invocation of `attribute x = <call>;` pointed at `function`.
struct Call {
  Model model;
  const Feature* x;
};
Call call_of(std::string_view call, Element& function) {
  Model model = build(fmt::format("package T {{ attribute x = {}; }}", call));
  const auto invocations = model.all(Types::InvocationExpression);
  EXPECT_EQ(invocations.size(), 1u);
  link_membership(static_cast<InvocationExpression*>(invocations[0])->instantiated_type_membership(), function);
  const Feature* x = &model.named<Feature>("x");
  return Call{std::move(model), x};
}

TEST(CompilerBuiltins, CallsThroughTheCompiler) {
  const Model sequences = library("SequenceFunctions.kerml");
  const Model strings = library("StringFunctions.kerml");
  const Model reals = library("RealFunctions.kerml");
  Compiler compiler;
  {
    const Call call = call_of("size(1..10)", sequences.named<Element>("size"));
    EXPECT_EQ(evaluate(compiler, *call.x).text(), "10");
    EvaluationOptions off;
    off.builtin_functions = false;
    EXPECT_EQ(evaluate(compiler, *call.x, off).messages(), "[reference-error:Cannot call an unknown function]");
  }
  {
    const Call call = call_of("isEmpty(null)", sequences.named<Element>("isEmpty"));
    EXPECT_EQ(evaluate(compiler, *call.x).text(), "true");
  }
  {
    const Call call = call_of("Substring(\"abc\", 2)", strings.named<Element>("Substring"));
    EXPECT_EQ(evaluate(compiler, *call.x).messages(),
              "[type-error:Too few arguments for Substring, expected 3 but got 2]");
  }
  {
    const Call call = call_of("Length(\"abc\", 2)", strings.named<Element>("Length"));
    EXPECT_EQ(evaluate(compiler, *call.x).messages(),
              "[type-error:Too many arguments for Length, expected 1 but got 2]");
  }
  {
    const Call call = call_of("Length(4)", strings.named<Element>("Length"));
    const Outcome outcome = evaluate(compiler, *call.x);
    EXPECT_EQ(outcome.messages(), "[type-error:Invalid type 'integer' for argument 1, expected 'string']");
    // Located at the argument.
    const auto literals = call.model.all(Types::LiteralInteger);
    ASSERT_EQ(literals.size(), 1u);
    const BasicAstNode* located = nullptr;
    auto reporter = [&](std::span<const Element* const>, DiagnosticArgs&& args, fmt::string_view, fmt::format_args) {
      located = std::get<NodeSegment>(args.segment).node;
    };
    EXPECT_FALSE(compiler.evaluate(*call.x, {}, Compiler::Reporter(reporter)).has_value());
    EXPECT_EQ(located, literals[0]);
  }
  {
    const Call call = call_of("sqrt(4.0)", reals.named<Element>("sqrt"));
    EXPECT_EQ(evaluate(compiler, *call.x).text(), "2");
  }
}

TEST(CompilerBuiltins, BodiesThroughTheCompilerAgainstTheLibrary) {
  struct Case {
    std::string_view file;
    std::string_view function;
    std::string_view call;
    std::string_view expected;  // the value's text, or the messages of an error
  };
  const std::vector<Case> cases{
      {"RationalFunctions.kerml", "rat", "rat(6, 4)", "3/2"},
      {"RationalFunctions.kerml", "rat", "rat(4, 2)", "2"},
      {"RationalFunctions.kerml", "rat", "rat(1, 0)", "[value-error:Argument `y` cannot be 0]"},
      {"RationalFunctions.kerml", "gcd", "gcd(1/2, 1/3)", "1/6"},
      {"RationalFunctions.kerml", "gcd", "gcd(12, 18)", "6"},
      {"RationalFunctions.kerml", "ToRational", "ToRational(\"6/4\")", "3/2"},
      {"NumericalFunctions.kerml", "sum", "sum(1..100)", "5050"},
      {"NumericalFunctions.kerml", "product", "product(1..5)", "120"},
      {"NumericalFunctions.kerml", "sum", "sum((1, 2.5))", "3.5"},
      {"NumericalFunctions.kerml", "sum", "sum((1, 1/2))", "3/2"},
      {"SequenceFunctions.kerml", "union", "union(4..6, 1..3)", "[1..6]"},
      {"SequenceFunctions.kerml", "excluding", "excluding(1..10, 4..6)", "[1, 2, 3, 7, 8, 9, 10]"},
      {"SequenceFunctions.kerml", "intersection", "intersection(1..10, 5..20)", "[5..10]"},
      {"SequenceFunctions.kerml", "includes", "includes((1, 2, 3), (3, 1))", "true"},
      {"SequenceFunctions.kerml", "includingAt", "includingAt((1, 2, 3), 9, 2)", "[1, 9, 2, 3]"},
      {"SequenceFunctions.kerml", "subsequence", "subsequence(1..5, 2, 4)", "[2..4]"},
      {"SequenceFunctions.kerml", "head", "head(7..*)", "7"},
      {"SequenceFunctions.kerml", "last", "last(1..*)", "[value-error:`last` is undefined on an unbounded range]"},
      {"StringFunctions.kerml", "Substring", "Substring(\"abcde\", 2, 4)", "\"bcd\""},
      {"StringFunctions.kerml", "Substring", "Substring(\"abc\", 0, 1)", "[type-error:Start index out of bounds]"},
      {"StringFunctions.kerml", "Length", "Length(\"\u00fc\")", "2"},
      {"BaseFunctions.kerml", "ToString", "ToString(1/2)", "\"1/2\""},
      {"BaseFunctions.kerml", "ToString", "ToString((1, \"a\"))", "\"[1, \\\"a\\\"]\""},
      {"ComplexFunctions.kerml", "ToComplex", "ToComplex(\"( 1 ,2 )\")", "(1+2i)"},
      {"BooleanFunctions.kerml", "ToBoolean", "ToBoolean(\"True\")",
       "[value-error:Expected `true` or `false` but got \"True\"]"},
      {"TrigFunctions.kerml", "deg", "deg(3.141592653589793)", "180"},
      {"DataFunctions.kerml", "max", "max(3, 2.5)", "3"},
      {"DataFunctions.kerml", "max", "max(\"abc\", \"abd\")", "\"abd\""},
      {"DataFunctions.kerml", "max", "max(\"a\", 1)", "[type-error:Argument `x` expected a data value but got \"a\"]"},
  };
  Compiler compiler;
  for (const Case& c : cases) {
    const Model functions = library(c.file);
    const Call call = call_of(c.call, functions.named<Element>(c.function));
    const Outcome outcome = evaluate(compiler, *call.x);
    const std::string shown = (c.expected.starts_with("[type-error") || c.expected.starts_with("[value-error")) ? outcome.messages() : outcome.text();
    EXPECT_EQ(shown, c.expected) << c.call << " " << outcome.messages();
  }
}

TEST(CompilerBuiltins, LibraryPiAndProjectPi) {
  const Model trig = library("TrigFunctions.kerml");
  Model model = build("package T { attribute x = pi; attribute y = pi; attribute pi = 3; }");
  const auto refs = model.all(Types::FeatureReferenceExpression);
  ASSERT_EQ(refs.size(), 2u);
  link_membership(static_cast<FeatureReferenceExpression*>(refs[0])->referent_member().membership(),
                  trig.named<Feature>("pi"));
  link_membership(static_cast<FeatureReferenceExpression*>(refs[1])->referent_member().membership(),
                  model.named<Feature>("pi"));
  Compiler compiler;
  const Outcome library_pi = evaluate(compiler, model.named<Feature>("x"));
  ASSERT_TRUE(library_pi.value && library_pi.value->is_real());
  EXPECT_EQ(library_pi.value->get_real(), 3.141592653589793);
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("y")).text(), "3");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm::testing {
namespace {

TEST(CompilerBuiltins, OperatorNamedLibraryFunctions) {
  const Model naturals = build(library_text("NaturalFunctions.kerml"), true);
  make_library(naturals);
  Element& plus = naturals.named<Element>("+");
  Model model = build("package T { attribute x = NaturalFunctions::'+'(1, 2); attribute y = NaturalFunctions::'+'(y = 2); }");
  const auto invocations = model.all(Types::InvocationExpression);
  ASSERT_EQ(invocations.size(), 2u);
  for (Element* invocation : invocations) {
    link_membership(static_cast<InvocationExpression*>(invocation)->instantiated_type_membership(), plus);
  }
  // The named argument redefines the function's second parameter.
  const auto& plus_rows = static_cast<const Type&>(plus).children_list();
  Element* second = nullptr;
  for (std::size_t i = 0, seen = 0; i < plus_rows.size(); ++i) {
    if (plus_rows.elements()[i] != nullptr && class_kinds::Feature.contains(plus_rows.elements()[i]->type_id()) &&
        plus_rows.relationship_kinds()[i] != Types::ReturnParameterMembership && seen++ == 1) {
      second = plus_rows.elements()[i];
    }
  }
  ASSERT_NE(second, nullptr);
  for (Element* argument : static_cast<const Namespace&>(*invocations[1]).children_list().elements()) {
    if (argument != nullptr && argument->type_id() == Types::Feature) {
      query_test::link(*argument, Types::Redefinition, *second);
    }
  }
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("x")).text(), "3");
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("y")).messages(),
            "[value-error:Incomplete operator '+' arguments - argument 1 is not set]");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
