// Models nest tens of thousands of levels deep: building, attaching notes
// and releasing such a model must not recurse on the C++ stack. The builds
// run on a thread with a small stack, which anything recursing per level
// would overflow.
#include <string>

#include "build_support.hpp"
#include "sysml.parser/build_model.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::sysml::parser_test {
namespace {

constexpr std::size_t depth = 20'000;

// 512 KiB: the parser's own needs, far below what 20,000 frames would take.
constexpr std::size_t stack_bytes = 512 * 1024;

std::size_t count(const SharedModelDocument& handle, Types kind) {
  std::size_t n = 0;
  static_cast<SysMLDocument&>(*handle.unsafe_get()).for_each_live(kind, [&](Element&) { ++n; });
  return n;
}

void build_deep(const std::string& text, bool kerml, Types kind, std::size_t expected) {
  test_support::run_on_small_stack([&] {
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    options.attach_comments = true;
    const SharedModelDocument handle = build_model_from_text(text, kerml, options);
    EXPECT_EQ(diagnostics.size(), 0U);
    EXPECT_EQ(count(handle, kind), expected);
    // The handle's release destroys the model on this stack too.
  }, stack_bytes);
}

TEST(DeepModels, TwentyThousandNestedPackagesBuild) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "package p {\n";
  text += "// the innermost note\n";
  text.append(depth, '}');
  for (const bool kerml : {true, false}) build_deep(text, kerml, Types::Package, depth);
}

// Parentheses are hidden grammar rules: every level adds a level to the
// cursor's stack under one visible node, and a build that climbed those
// levels for each child's field would take minutes here (quadratic), not
// well under a second.
constexpr std::size_t parentheses_depth = 100'000;

TEST(DeepModels, HundredThousandNestedParenthesesBuild) {
  // Each level an operator expression whose first operand is the level
  // inside it: (((1 + 1) + 1) + 1) ...
  for (const bool kerml : {true, false}) {
    std::string text = kerml ? "feature x = " : "attribute x = ";
    text.append(parentheses_depth, '(');
    text += "1";
    for (std::size_t i = 0; i < parentheses_depth; ++i) text += " + 1)";
    text += ";";
    build_deep(text, kerml, Types::OperatorExpression, parentheses_depth);
  }
  // Parentheses alone: one literal under 100,000 levels, all 200,001
  // tokens children of the one feature value.
  for (const bool kerml : {true, false}) {
    std::string text = kerml ? "feature x = " : "attribute x = ";
    text.append(parentheses_depth, '(');
    text += "1";
    text.append(parentheses_depth, ')');
    text += ";";
    build_deep(text, kerml, Types::LiteralInteger, 1);
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
