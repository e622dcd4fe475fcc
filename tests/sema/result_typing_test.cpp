// Result typing of expressions and the feature steps that lean on it: the
// numeric promotion of the arithmetic operators, the library-function
// table, the typings the post transformations cache, and the implied typing
// of features from their values, against the OMG library.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sema/feature_semantics.hpp"
#include "sema/owned_children.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/post_transform.hpp"
#include "sema/result_typing.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;
using Index = std::optional<std::uint8_t>;

// Scalar classification indices.
constexpr std::uint8_t String = 2, Real = 6, Rational = 7, Integer = 8, Natural = 9, Positive = 10, Quantity = 11;
constexpr std::uint8_t Boolean = 1;

// ---------------------------------------------------------------------------
// Numeric promotion

struct PromotionCase {
  const char* name;
  Operator op;
  std::vector<Index> operands;
  Index expected;
};

TEST(OperatorTyping, NumericPromotionFollowsTheTable) {
  const PromotionCase cases[] = {
      {"Integer + Natural", Operator::Plus, {Integer, Natural}, Integer},
      {"Natural + Positive", Operator::Plus, {Natural, Positive}, Positive},
      {"Natural - Natural", Operator::Minus, {Natural, Natural}, Integer},
      {"Integer / Integer", Operator::Divide, {Integer, Integer}, Rational},
      {"Positive * Positive", Operator::Multiply, {Positive, Positive}, Positive},
      {"Natural * Positive", Operator::Multiply, {Natural, Positive}, Natural},
      {"Integer % Natural", Operator::Modulo, {Integer, Natural}, Integer},
      {"Natural ** Integer", Operator::ExponentStar, {Natural, Integer}, Rational},
      {"Rational ** Integer", Operator::ExponentStar, {Rational, Integer}, Rational},
      {"Rational ** Real", Operator::ExponentCaret, {Rational, Real}, Real},
      {"Real ** Rational", Operator::ExponentStar, {Real, Rational}, Real},
      {"String + String", Operator::Plus, {String, String}, String},
      {"String + Integer", Operator::Plus, {String, Integer}, std::nullopt},
      {"Boolean + Boolean", Operator::Plus, {Boolean, Boolean}, std::nullopt},
      {"-Natural", Operator::Minus, {Natural}, Integer},
      {"+Natural", Operator::Plus, {Natural}, Natural},
      // Edge cases.
      {"-String", Operator::Minus, {String}, std::nullopt},
      {"unary * of a number", Operator::Multiply, {Positive}, std::nullopt},
      {"unary * of a quantity", Operator::Multiply, {Quantity}, Quantity},
      {"quantity * anything", Operator::Multiply, {Quantity, Boolean}, Quantity},
      {"untyped operand", Operator::Plus, {Integer, std::nullopt}, std::nullopt},
      {"no operand", Operator::Plus, {}, std::nullopt},
      {"Natural % Positive", Operator::Modulo, {Natural, Positive}, Natural},
  };
  for (const PromotionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sema::promote(c.op, c.operands), c.expected);
  }
}

// ---------------------------------------------------------------------------
// Typings the post transformations cache

/// The path of the value's cached typing ("" when empty), with " ?" when
/// it carries the predicate flag.
std::string value_typing(const TextBuildResult& result, std::string_view feature_path) {
  const Element* element = find(*result.document, feature_path);
  if (element == nullptr || !class_kinds::Feature.contains(element->type_id())) return "<no feature>";
  const Expression* value = static_cast<const Feature*>(element)->feature_value_expression();
  if (value == nullptr) return "<no value>";
  const auto [type, tag] = value->result_typing().split();
  if (!type) return "";
  return fmt::format("{}{}", type->path(), (tag & 1u) != 0 ? " ?" : "");
}

struct TypingCase {
  const char* name;
  const char* text;
  const char* expected;
};

TEST(ResultTyping, ExpressionsAreTypedByTheirResult) {
  const auto build = testing::library_build();
  const TypingCase cases[] = {
      {"literal 1", "attribute x = 1;", "ScalarValues::Positive"},
      {"literal 0", "attribute x = 0;", "ScalarValues::Natural"},
      {"string", "attribute x = \"s\";", "ScalarValues::String"},
      {"boolean", "attribute x = true;", "ScalarValues::Boolean"},
      {"rational", "attribute x = 1.5;", "ScalarValues::Rational"},
      {"null", "attribute x = null;", ""},
      {"1 + 2", "attribute x = 1 + 2;", "ScalarValues::Positive"},
      {"0 + 0", "attribute x = 0 + 0;", "ScalarValues::Natural"},
      {"1 - 2", "attribute x = 1 - 2;", "ScalarValues::Integer"},
      {"1 / 2", "attribute x = 1 / 2;", "ScalarValues::Rational"},
      {"0 ** (1 - 2)", "attribute x = 0 ** (1 - 2);", "ScalarValues::Rational"},
      {"string + string", "attribute x = \"a\" + \"b\";", "ScalarValues::String"},
      {"string + 1", "attribute x = \"a\" + 1;", ""},
      {"true + 1", "attribute x = true + 1;", ""},
      {"-1", "attribute x = -1;", "ScalarValues::Integer"},
      {"comparison", "attribute x = 1 == 2;", "ScalarValues::Boolean"},
      {"if", "attribute x = if true ? 1 else \"s\";", "ScalarValues::Positive"},
      {"if with null then", "attribute x = if true ? null else \"s\";", "ScalarValues::String"},
      {"sequence", "attribute x = (null, \"s\", 1);", "ScalarValues::String"},
      {"range", "attribute x = 1..3;", "ScalarValues::Positive"},
      {"chain", "part def A { attribute b : ScalarValues::String; } part a : A; attribute x = a.b;", "A::b"},
      {"reference", "attribute y = 1; attribute x = y;", "y"},
      {"istype", "part def A; part a; attribute x = a istype A;", "A ?"},
      {"select narrows", "part def A; part def B :> A; part s : A[*]; attribute x = s.?{in p; p istype B};",
       "B"},
      {"abs of an integer", "attribute x = NumericalFunctions::abs(-1);", "ScalarValues::Natural"},
      {"floor of a rational", "attribute x = RealFunctions::floor(1.5);", "ScalarValues::Integer"},
      {"'+' of NaturalFunctions", "attribute x = NaturalFunctions::'+'(1, 0);", "ScalarValues::Positive"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(false));
    EXPECT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics.front().message);
    EXPECT_EQ(value_typing(result, "x"), c.expected);
  }
}

TEST(ResultTyping, SpecialisationCyclesInArithmeticAndRangesEnd) {
  const auto build = testing::library_build();
  const char* text =
      "attribute def A :> B; attribute def B :> A; attribute a : A;"
      "attribute x = a + 1; attribute y = a..3; attribute z = NumericalFunctions::abs(a);";
  const TextBuildResult result = build_document_from_text(text, build.options(false));
  EXPECT_EQ(value_typing(result, "x"), "");
  EXPECT_EQ(value_typing(result, "y"), "ScalarValues::Integer");
}

TEST(ResultTyping, DeepOperatorNestingIsTypedWithoutStackGrowth) {
  const auto build = testing::library_build();
  std::string text = "attribute x = 1";
  for (int i = 0; i < 20000; ++i) text += " + 1";
  text += ";";
  const TextBuildResult result = build_document_from_text(text, build.options(false));
  EXPECT_EQ(value_typing(result, "x"), "ScalarValues::Positive");
}

// ---------------------------------------------------------------------------
// The library-function table

TEST(LibraryFunctionTyping, TheTableHasItsEntries) {
  const sema::GenericsCounts counts = sema::generics_counts();
  EXPECT_EQ(counts.keys, 65u);
  EXPECT_EQ(counts.package_lists, 18u);
  EXPECT_EQ(counts.children_lists, 4u);
  EXPECT_EQ(counts.mappings, 3u);
}

TEST(LibraryFunctionTyping, AFunctionOutsideTheLibraryIsTypedByItsResult) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "calc def abs { in a; return r : ScalarValues::String; } attribute x = abs(-1);", build.options(false));
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(value_typing(result, "x"), "abs::r");
}

// ---------------------------------------------------------------------------
// Feature steps

/// The implied heritage rows as "Relationship path".
std::vector<std::string> implied_of(const Element* element) {
  std::vector<std::string> out;
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return out;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* relationship = heritage.relationships()[i];
    if (relationship == nullptr || !relationship->is_implied()) continue;
    out.push_back(fmt::format("{} {}", type_name(relationship->type_id()), heritage.elements()[i]->path()));
  }
  return out;
}

bool has_implied(const std::vector<std::string>& rows, std::string_view row) {
  return std::ranges::find(rows, row) != rows.end();
}

TEST(FeatureSteps, AFeatureIsTypedFromItsValue) {
  const auto build = testing::library_build();
  struct Case {
    const char* name;
    const char* text;
    const char* row;
    bool expected;
  };
  const Case cases[] = {
      {"boolean value", "attribute x = true;", "FeatureTyping ScalarValues::Boolean", true},
      {"feature reference", "attribute y = 1; attribute x = y;", "Specialization y", true},
      {"classification test", "part def A; part a; attribute x = a istype A;", "FeatureTyping ScalarValues::Boolean",
       true},
      {"declared typing", "attribute x : ScalarValues::String = \"s\";", "FeatureTyping ScalarValues::String", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextBuildResult result = build_document_from_text(c.text, build.options(false));
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(has_implied(implied_of(find(*result.document, "x")), c.row), c.expected);
  }
}

TEST(FeatureSteps, OperatorExpressionsCallTheirLibraryFunction) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text("attribute x = 1 + 2;", build.options(false));
  const Element* x = find(*result.document, "x");
  ASSERT_NE(x, nullptr);
  const Expression* value = static_cast<const Feature*>(x)->feature_value_expression();
  ASSERT_NE(value, nullptr);
  const Type* function = static_cast<const InstantiationExpression*>(value)->instantiated_type();
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->declared_name()->view(), "+");
}

TEST(FeatureSteps, NamedArgumentsFindWhatTheyRedefine) {
  const auto build = testing::library_build();
  const char* text =
      "calc def F { in a; in b; return r; } attribute x = F(a = 1, b = 2);"
      "part def D { attribute s[*]; } attribute y = new D(s = 1);";
  const TextBuildResult result = build_document_from_text(text, build.options(false));
  EXPECT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics.front().message);
}

// ---------------------------------------------------------------------------
// Post transformations

TEST(PostTransform, EveryFeatureEndsCachedAndEveryOtherElementResolved) {
  const auto build = testing::library_build();
  const TextBuildResult result = build_document_from_text(
      "package P { part def A { attribute b = 1 + 2; } part a : A; attribute c = a.b; }", build.options(false));
  ASSERT_TRUE(result.ok);
  std::vector<const Element*> pending{result.document->root_if_any()};
  std::size_t features = 0;
  while (!pending.empty()) {
    const Element* element = pending.back();
    pending.pop_back();
    if (element == nullptr) continue;
    const auto expected = class_kinds::Feature.contains(element->type_id()) ? SemaState::cached : SemaState::resolved;
    if (expected == SemaState::cached) ++features;
    if (!element->is_implied()) {
      EXPECT_EQ(element->sema_state(), std::to_underlying(expected)) << type_name(element->type_id());
    }
    std::vector<Element*> children;
    OwnedChildren appender(*element, children);
    (void)element->visit_children(appender);
    for (const Element* child : children) {
      pending.push_back(child);
    }
  }
  EXPECT_GT(features, 5u);
}

struct Captured {
  std::vector<std::string> messages;
  std::vector<std::string> codes;
};

void capture(void* context, std::uint32_t /*position*/, DiagnosticArgs&& args, fmt::string_view format,
             fmt::format_args format_args) {
  auto* captured = static_cast<Captured*>(context);
  captured->messages.push_back(fmt::vformat(format, format_args));
  captured->codes.emplace_back(code_text(args.code));
}

TEST(PostTransform, ADirectCallOnANamespaceReportsAndChangesNothing) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("package P { attribute x = null; }", build.options(false));
  ASSERT_TRUE(result.ok);
  Captured captured;
  Linker linker(build.index);
  const SemaContext context{linker, *build.cache, SemaReporter{&captured, &capture}};
  Element* package = find(*result.document, "P");
  ASSERT_NE(package, nullptr);
  const auto state = package->sema_state();
  sema::post_transform(*package, sema::RuleContext{context, 0});
  EXPECT_EQ(captured.messages, std::vector<std::string>{"Element Package has no post transformation defined."});
  EXPECT_EQ(captured.codes, std::vector<std::string>{"internal-error"});
  EXPECT_EQ(package->sema_state(), state);

  // A null expression keeps what it had, and a second transformation of a
  // typed expression stores the same typing.
  auto* x = static_cast<Feature*>(find(*result.document, "P::x"));
  ASSERT_NE(x, nullptr);
  Expression* value = x->feature_value_expression();
  ASSERT_NE(value, nullptr);
  const auto before = value->result_typing().raw();
  sema::post_transform(*value, sema::RuleContext{context, 0});
  EXPECT_EQ(value->result_typing().raw(), before);
  EXPECT_EQ(value->sema_state(), std::to_underlying(SemaState::cached));
  EXPECT_TRUE(captured.messages.size() == 1);
}

}  // namespace
}  // namespace vorlan::sysml
