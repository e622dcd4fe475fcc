// Quantities under `experimental_quantities`: the unit evaluates to its
// factor to SI and multiplies the value. Exact doubles: each expected value
// is the product the library's own factors give.
#include <gtest/gtest.h>

#include "sysml.stdlib/cached.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

constexpr std::string_view fixture =
    "package U {{ private import SI::*; private import USCustomaryUnits::*; attribute v = {}; }}";

struct Case {
  std::string_view expression;
  double value;
};

class Units : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { link_prefix_chain(); }
};

TEST_P(Units, EvaluateToSI) {
  const Case& c = GetParam();
  const TextBuildResult model = link_text(fmt::format(fmt::runtime(fixture), c.expression));
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, "U::v"), library_options(true));
  ASSERT_TRUE(outcome.value.has_value()) << c.expression << ": " << outcome.messages();
  ASSERT_TRUE(outcome.value->is_real()) << outcome.text();
  EXPECT_EQ(outcome.value->get_real(), c.value) << c.expression;
  EXPECT_EQ(outcome.messages(), "");
}

// kilogram and gram are the base rules; mm goes through its prefix, 'in'
// through a conversion by convention, h through two of them (h to min to
// s); N through its value expression kg*m/s^2; a unit without conversion
// is 1.
INSTANTIATE_TEST_SUITE_P(Table, Units,
                         ::testing::Values(Case{"1200 [kg]", 1200.0}, Case{"3 [g]", 3 * 0.001},
                                           Case{"4.82 [m]", 4.82}, Case{"245 [mm]", 245 * 1E-3},
                                           Case{"18 ['in']", 18 * 2.54E-02}, Case{"2 [km]", 2 * 1E3},
                                           Case{"1 [m/s]", 1.0}, Case{"2 [N]", 2.0},
                                           Case{"3 [h]", 3 * (60 * (60 * 1.0))}));

TEST(Units, NotEvaluableWithoutTheOption) {
  const TextBuildResult model = link_text(fmt::format(fmt::runtime(fixture), "1200 [kg]"));
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, "U::v"), library_options(false));
  EXPECT_EQ(outcome.messages(), "[unsupported-operator:Operator '[' is not model-level evaluable]");
}

// Without the unit elements in the cache only the base rules apply: the
// millimetre is read as an ordinary feature, an element, which no number
// multiplies.
TEST(Units, NoRulesWithoutTheCachedElements) {
  const TextBuildResult model = link_text(fmt::format(fmt::runtime(fixture), "245 [mm]"));
  Compiler compiler;
  EvaluationOptions options;
  options.experimental_quantities = true;
  const Outcome outcome = evaluate(compiler, at(model, "U::v"), options);
  EXPECT_FALSE(outcome.value.has_value());
  EXPECT_EQ(outcome.messages(), "[type-error:Invalid operator '*' for types 'integer' and 'element']");
  const TextBuildResult kg = link_text(fmt::format(fmt::runtime(fixture), "5 [kg]"));
  const Outcome five = evaluate(compiler, at(kg, "U::v"), options);
  ASSERT_TRUE(five.value && five.value->is_real()) << five.messages();
  EXPECT_EQ(five.value->get_real(), 5.0);
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
