// Operator expressions: parentheses from the model's nesting, flattened
// chains, unary and conditional forms, breaks around operators.
#include <string>

#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

std::string value_of(const std::string& expression, conf::Format format = {}) {
  const std::string printed = print_text("attribute x = " + expression + ";\n", sysml, format);
  const std::string head = "attribute x = ";
  if (!printed.starts_with(head)) return printed;
  return printed.substr(head.size(), printed.size() - head.size() - 2);
}

TEST(PrinterExpressions, ParenthesesFollowTheModel) {
  const struct {
    const char* source;
    const char* expected;
  } cases[] = {
      {"a - b - c", "a - b - c"},
      {"a - (b - c)", "a - (b - c)"},
      {"a * b / c", "(a * b) / c"},
      {"a % b % c", "(a % b) % c"},
      {"a == b == c", "(a == b) == c"},
      {"a or b and c", "a or (b and c)"},
      {"(a or b) and c", "(a or b) and c"},
      {"-(a + b)", "-(a + b)"},
      {"-a", "-a"},
      {"not a", "not a"},
      {"1 + 2 * 3", "1 + 2 * 3"},
      {"(1 + 2) * 3", "(1 + 2) * 3"},
      {"2 ** 3", "2**3"},
      {"x istype T", "x istype T"},
      {"(all T)#(3)", "(all T)#(3)"},
      {"x as T", "x as T"},
      {"if a ? b else c", "if a ? b else c"},
      {"if a ? b else if c ? d else e", "if a ? b else if c ? d else e"},
      {"5 [kg]", "5 [kg]"},
      {"a.b.c", "a.b.c"},
      {"(1, 2)", "(1, 2)"},
      {"1 + 2 + 3 + 4", "1 + 2 + 3 + 4"},
      {"f({in x; x > 0})", "f({ in x; x > 0 })"},
  };
  for (const auto& c : cases) EXPECT_EQ(value_of(c.source), c.expected) << c.source;
}

TEST(PrinterExpressions, RangesInMultiplicities) {
  EXPECT_EQ(print_text("part p [0..*];\n", sysml), "part p [0..*];\n");
  EXPECT_EQ(print_text("part p [1..n];\n", sysml), "part p [1..n];\n");
  EXPECT_EQ(print_text("feature f : T [0..1] :> a;\n", kerml), "feature f : T [0..1] :> a;\n");
  conf::Format first;
  first.decl.multiplicity_placement = conf::MultiPlacement::First;
  EXPECT_EQ(print_text("part p : T [1] :> a;\n", sysml, first), "part p [1] : T :> a;\n");
  conf::Format last;
  last.decl.multiplicity_placement = conf::MultiPlacement::Last;
  EXPECT_EQ(print_text("part p : T [1] :> a;\n", sysml, last), "part p : T :> a [1];\n");
}

TEST(PrinterExpressions, BreaksAroundOperators) {
  conf::Format narrow;
  narrow.line_width = 24;
  EXPECT_EQ(print_text("attribute x = aaaaaaaaaa + bbbbbbbbbbbbbbbbb;\n", sysml, narrow),
            "attribute x =\n    aaaaaaaaaa +\n    bbbbbbbbbbbbbbbbb;\n");
  narrow.breaks.operator_ = conf::OperatorBreak::Before;
  EXPECT_EQ(print_text("attribute x = aaaaaaaaaa + bbbbbbbbbbbbbbbbb;\n", sysml, narrow),
            "attribute x =\n    aaaaaaaaaa\n    + bbbbbbbbbbbbbbbbb;\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterExpressions, Invocations) {
  EXPECT_EQ(value_of("f(1, a)"), "f(1, a)");
  EXPECT_EQ(value_of("f(x=1)"), "f(x=1)");
  EXPECT_EQ(value_of("f()"), "f()");
  EXPECT_EQ(value_of("new T(1)"), "new T(1)");
  EXPECT_EQ(value_of("-f(a + b)"), "-f(a + b)");
  conf::Format narrow;
  narrow.line_width = 20;
  EXPECT_EQ(print_text("attribute x = function(aaaaaa, bbbbbb);\n", sysml, narrow),
            "attribute x =\n    function(\n        aaaaaa,\n        bbbbbb\n    );\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterExpressions, OperandsAFormCannotHoldAreLocatedErrors) {
  const BuiltText built = build_text_for_printing("attribute x = a + b;\n", false);
  const Element* sum = find_first(built.root(), Types::OperatorExpression);
  ASSERT_NE(sum, nullptr);
  for (Element* child : static_cast<const Namespace&>(*sum).children_list().relationships()) {
    if (child != nullptr && child->type_id() == Types::ParameterMembership) child->set_implied(true);
  }
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(built.root(), printer),
            "error: Invalid operator expression - no arguments, on line: 1, character: 15");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterExpressions, ArrowInvocationsKeepTheirForm) {
  const struct {
    const char* source;
    const char* expected;
  } cases[] = {
      {"a->f(b, c)", "a->f(b, c)"},
      {"a->f()", "a->f()"},
      {"a->reduce '+'", "a->reduce '+'"},
      {"a->select {in x; x > 0}", "a->select { in x; x > 0 }"},
      {"(a + b)->f(c)", "(a + b)->f(c)"},
      {"(a, b)->f(c)", "(a, b)->f(c)"},
      {"f(a, b)", "f(a, b)"},
  };
  for (const auto& c : cases) EXPECT_EQ(value_of(c.source), c.expected) << c.source;
}

TEST(PrinterExpressions, NotesBetweenOperandsStay) {
  EXPECT_EQ(print_text("calc c { x < 1 or // first\n x > 2 // second\n}\n", sysml),
            "calc c {\n    x < 1 or // first\n    x > 2 // second\n}\n");
  EXPECT_EQ(print_text("attribute x = ( //* none */ );\n", sysml), "attribute x = ( //* none */ );\n");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
