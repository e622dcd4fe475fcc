// Filter conditions over the metadata of candidate elements: the
// conjunction stops at the first false condition, a condition that fails to
// evaluate passes, one that yields no bool is reported and judged by its
// truth.
#include <gtest/gtest.h>

#include "sysml.interpreter/compiler_evaluator.hpp"
#include "sysml.interpreter/filters.hpp"
#include "sysml.model/types/membership.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

constexpr std::string_view model_text = R"(package F {
  private import ScalarValues::*;
  metadata def Safety { attribute isMandatory : Boolean; }
  part bumper { @Safety { isMandatory = true; } }
  part seat { @Safety { isMandatory = false; } }
  part wheel;
  attribute attr;
  item it;
  package None;
  package Parts { filter @SysML::PartUsage; }
  package Tagged { filter @Safety; }
  package Mandatory { filter @Safety and (as Safety).isMandatory; }
  package Untagged { filter not (@Safety); }
  package Stops { filter true; filter false; filter 1/0 > 0; }
  package One { filter 1; }
  package Null { filter null; }
  package Fails { filter 1/0 > 0; }
})";

// The chain `(as Safety).isMandatory` is linked by hand; everything else
// by the linker.
const TextBuildResult& model() {
  static const TextBuildResult built = [] {
    TextBuildResult result = build_document_from_text(model_text, library_build().options(false));
    result.document->for_each_live(Types::FeatureChainExpression, [&](Element& element) {
      auto& chain = static_cast<FeatureChainExpression&>(element);
      link_membership(chain.target_feature_member().membership(), at(result, "F::Safety::isMandatory"));
    });
    return result;
  }();
  return built;
}

std::vector<const Expression*> conditions_of(const Element& package) {
  std::vector<const Expression*> out;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(package).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] != Types::ElementFilterMembership) continue;
    const auto& membership = static_cast<const ElementFilterMembership&>(*rows.relationships()[i]);
    if (const auto condition = membership.condition()) out.push_back(condition.get_ptr());
  }
  return out;
}

struct Reported {
  const Element* source = nullptr;
  std::string code;
  std::string message;
  std::vector<std::string> related;
  std::size_t stack = 0;
};

struct FilterRun {
  bool passed = false;
  std::vector<Reported> reported;
};

FilterRun run(std::string_view package, std::string_view target) {
  Compiler compiler;
  const auto conditions = conditions_of(at(model(), fmt::format("F::{}", package)));
  FilterRun out;
  const auto reporter = [&](const Element& source, DiagnosticArgs&& args, std::span<const Element* const> stack,
                            fmt::string_view format, fmt::format_args format_args) {
    Reported r{&source, std::string(code_text(args.code)), fmt::vformat(format, format_args), {}, stack.size()};
    for (const auto& entry : args.related_information) r.related.push_back(entry.message);
    out.reported.push_back(std::move(r));
  };
  out.passed = evaluate_filter_conditions(compiler, at(model(), fmt::format("F::{}", target)),
                                          FilterInput{conditions, library_build().cache}, FilterReporter(reporter));
  return out;
}

struct Case {
  std::string_view package;
  std::string_view target;
  bool passes;
};

class FilterConditions : public ::testing::TestWithParam<Case> {};

TEST_P(FilterConditions, Decide) {
  const Case& c = GetParam();
  const FilterRun result = run(c.package, c.target);
  EXPECT_EQ(result.passed, c.passes) << c.package << " on " << c.target;
  EXPECT_TRUE(result.reported.empty()) << result.reported.front().message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FilterConditions,
    ::testing::Values(Case{"None", "wheel", true}, Case{"Tagged", "bumper", true}, Case{"Tagged", "seat", true},
                      Case{"Tagged", "wheel", false}, Case{"Mandatory", "bumper", true},
                      Case{"Mandatory", "seat", false}, Case{"Mandatory", "wheel", false},
                      Case{"Untagged", "wheel", true}, Case{"Untagged", "bumper", false},
                      Case{"Stops", "bumper", false}, Case{"Parts", "wheel", true}, Case{"Parts", "bumper", true},
                      Case{"Parts", "attr", false}, Case{"Parts", "it", false}));

TEST(FilterConditions, IntegerIsReportedAndCountsAsTrue) {
  const FilterRun result = run("One", "bumper");
  EXPECT_TRUE(result.passed);
  ASSERT_EQ(result.reported.size(), 1u);
  const Reported& r = result.reported.front();
  EXPECT_EQ(r.code, "type-error");
  EXPECT_EQ(r.message, "Filter expression did not evaluate to a boolean");
  EXPECT_EQ(r.stack, 0u);
  EXPECT_EQ(r.source->type_id(), Types::LiteralInteger);
  ASSERT_EQ(r.related.size(), 2u);
  EXPECT_EQ(r.related[0], "Evaluated to 1 instead");
  EXPECT_EQ(r.related[1], "On F::bumper");
}

TEST(FilterConditions, NullIsReportedAndFails) {
  const FilterRun result = run("Null", "bumper");
  EXPECT_FALSE(result.passed);
  ASSERT_EQ(result.reported.size(), 1u);
  ASSERT_EQ(result.reported.front().related.size(), 2u);
  EXPECT_EQ(result.reported.front().related[0], "Evaluated to null instead");
}

TEST(FilterConditions, FailureIsForwardedWithContextAndPasses) {
  const FilterRun result = run("Fails", "wheel");
  EXPECT_TRUE(result.passed);
  ASSERT_EQ(result.reported.size(), 1u);
  const Reported& r = result.reported.front();
  EXPECT_EQ(r.code, "evaluation-error");
  EXPECT_GE(r.stack, 1u);
  ASSERT_EQ(r.related.size(), 2u);
  EXPECT_EQ(r.related[0], "While evaluating filter expression");
  EXPECT_EQ(r.related[1], "On F::wheel");
}

// The evaluator semantic analysis receives: an expression on a target, and
// the conditions of a package on a candidate.
TEST(CompilerEvaluator, EvaluatesExpressionsAndFilters) {
  CompilerEvaluator evaluator;
  EXPECT_TRUE(CompilerEvaluator::available());
  const auto conditions = conditions_of(at(model(), "F::Mandatory"));
  ASSERT_EQ(conditions.size(), 1u);
  const EvaluationTarget target{&at(model(), "F::bumper"), library_build().cache};
  std::size_t reported = 0;
  const auto count = [&](std::span<const Element* const>, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {
    ++reported;
  };
  const std::optional<Value> value = evaluator.evaluate_expression(*conditions.front(), target, Compiler::Reporter(count));
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, Value(false));  // self is the bumper, not its metadata
  EXPECT_EQ(reported, 0u);
  EXPECT_TRUE(evaluator.evaluate_filter_conditions(at(model(), "F::bumper"), conditions, library_build().cache,
                                                   FilterReporter()));
  EXPECT_FALSE(evaluator.evaluate_filter_conditions(at(model(), "F::seat"), conditions, library_build().cache,
                                                    FilterReporter()));
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
