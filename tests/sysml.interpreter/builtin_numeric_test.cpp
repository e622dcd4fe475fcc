// The numeric built-in bodies: complex numbers, magnitude, max and min,
// sums and products, rationals, reals and trigonometry.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sysml.interpreter/builtin_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace b = builtin;

struct Case {
  std::string label;
  std::function<std::expected<Value, Error>()> run;
  std::string expected;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(show(c.run()), c.expected) << c.label;
}

TEST(BuiltinComplex, EdgeCases) {
  check({
      {"rect 2 0", [] { return b::rect(2, 0); }, "real 2"},
      {"rect 2 3", [] { return b::rect(2, 3); }, "complex (2+3i)"},
      {"rect 1 -0", [] { return b::rect(1, -0.0); }, "real 1"},
      {"polar 2 0", [] { return b::polar(2, 0); }, "real 2"},
      {"polar 0 1", [] { return b::polar(0, 1); }, "real 0"},
      {"polar -0 1", [] { return b::polar(-0.0, 1); }, "real -0"},
      {"polar inf 0", [] { return b::polar(inf, 0); }, "real inf"},
      {"polar inf inf", [] { return b::polar(inf, inf); }, "complex (inf+nan i)"},
      {"re 5", [] { return b::re(Value(5)); }, "real 5"},
      {"im 5", [] { return b::im(Value(5)); }, "real 0"},
      {"re string", [] { return b::re(Value("a")); }, "type-error: Cannot cast string to complex"},
      {"im range", [] { return b::im(range(1, 3)); }, "type-error: Cannot cast range to complex"},
      {"isZero -0", [] { return b::is_zero(Value(-0.0)); }, "bool true"},
      {"isZero (0, 1e-300)", [] { return b::is_zero(Value(Complex(0, 1e-300))); }, "bool false"},
      {"isUnit -1", [] { return b::is_unit(Value(-1)); }, "bool true"},
      {"isUnit i", [] { return b::is_unit(Value(Complex(0, 1))); }, "bool true"},
      {"isUnit inf", [] { return b::is_unit(Value(Infinity{})); }, "bool false"},
      {"isUnit 1/2", [] { return b::is_unit(Value(Rational(1, 2))); }, "bool false"},
      {"arg -1", [] { return b::arg(Value(-1)); }, "real 0"},
      {"arg i", [] { return b::arg(Value(Complex(0, 1))); }, "real 1.5707963267948966"},
      {"abs -inf", [] { return b::abs(Value(Infinity{false})); }, "infinity inf"},
      {"abs 3+4i", [] { return b::abs(Value(Complex(3, 4))); }, "real 5"},
      {"abs -1/2", [] { return b::abs(Value(Rational(-1, 2))); }, "rational 1/2"},
      {"abs -7", [] { return b::abs(Value(-7)); }, "integer 7"},
      {"abs min", [] { return b::abs(Value(min_int)); }, "real 9.223372036854776e+18"},
      {"abs string", [] { return b::abs(Value("s")); }, "type-error: Expected a numerical type but got string"},
  });
}

TEST(BuiltinDataFunctions, MaxAndMin) {
  check({
      {"max 1 2", [] { return b::compare_select(Value(1), Value(2), true); }, "integer 2"},
      {"min 1 2", [] { return b::compare_select(Value(1), Value(2), false); }, "integer 1"},
      {"max 3 2.5", [] { return b::compare_select(Value(3), Value(2.5), true); }, "integer 3"},
      {"max 1 1.0", [] { return b::compare_select(Value(1), Value(1.0), true); }, "real 1"},
      {"max abc abd", [] { return b::compare_select(Value("abc"), Value("abd"), true); }, "string \"abd\""},
      {"min ab abc", [] { return b::compare_select(Value("ab"), Value("abc"), false); }, "string \"ab\""},
      {"max nan 1", [] { return b::compare_select(Value(nan), Value(1), true); }, "integer 1"},
      {"max 1 nan", [] { return b::compare_select(Value(1), Value(nan), true); }, "real nan"},
      {"min nan 3", [] { return b::compare_select(Value(nan), Value(3), false); }, "integer 3"},
      {"min 1/2 0.5", [] { return b::compare_select(Value(Rational(1, 2)), Value(0.5), false); }, "real 0.5"},
      {"max a 1", [] { return b::compare_select(Value("a"), Value(1), true); },
       "type-error: Argument `x` expected a data value but got \"a\""},
      {"max 1 a", [] { return b::compare_select(Value(1), Value("a"), true); },
       "type-error: Argument `y` expected a data value but got \"a\""},
      {"max complex", [] { return b::compare_select(Value(Complex(1, 1)), Value(Complex(1, 2)), true); },
       "type-error: Argument `x` expected a data value but got (1+1i)"},
  });
}

TEST(BuiltinNumericalFunctions, SumAndProduct) {
  const Integer big = 1'000'000'000'000'000'000;
  check({
      {"sum null", [] { return b::sum(Value()); }, "integer 0"},
      {"product null", [] { return b::product(Value()); }, "integer 1"},
      {"sum 1..100", [] { return b::sum(range(1, 101)); }, "integer 5050"},
      {"product 1..5", [] { return b::product(range(1, 6)); }, "integer 120"},
      {"product -3..2", [] { return b::product(range(-3, 3)); }, "integer 0"},
      {"product 1..66", [] { return b::product(range(1, 67)); }, "integer 0"},
      {"product 1..65 wraps", [] { return b::product(range(1, 66)); }, "integer -9223372036854775808"},
      {"sum 1..10^18", [=] { return b::sum(range(1, big + 1)); }, "integer -2263574613299429376"},
      {"product of 10^18 numbers", [=] { return b::product(range(1, big + 1)); }, "integer 0"},
      {"sum unbounded", [] { return b::sum(range(1, std::nullopt)); }, "value-error: cannot accumulate unbounded range"},
      {"sum 1, 2.5", [] { return b::sum(items({1, 2.5})); }, "real 3.5"},
      {"sum 1, 1/2", [] { return b::sum(items({1, Rational(1, 2)})); }, "rational 3/2"},
      {"sum 1/2, 1/2", [] { return b::sum(items({Rational(1, 2), Rational(1, 2)})); }, "integer 1"},
      {"sum conjugates", [] { return b::sum(items({Complex(1, 1), Complex(1, -1)})); }, "real 2"},
      {"product conjugates", [] { return b::product(items({Complex(1, 1), Complex(1, -1)})); }, "real 2"},
      {"sum wraps", [] { return b::sum(items({max_int, 1})); }, "integer -9223372036854775808"},
      {"rational overflow goes real",
       [] { return b::product(items({Rational(1, max_int), Rational(1, max_int - 1), Rational(1, 3)})); },
       "real 3.918314502740958e-39"},
      {"sum of true", [] { return b::sum(items({true, 1})); }, "type-error: expected scalar value(s)"},
      {"sum bool", [] { return b::sum(Value(true)); }, "type-error: expected scalar value but got bool"},
      {"sum inf", [] { return b::sum(Value(Infinity{})); }, "type-error: expected scalar value but got infinity"},
      {"sum string", [] { return b::sum(Value("x")); }, "type-error: expected scalar value but got string"},
      {"sum 4", [] { return b::sum(Value(4)); }, "integer 4"},
      {"sum0 null 0.0", [] { return b::sum0(Value(), Value(0.0)); }, "real 0"},
      {"sum0 1", [] { return b::sum0(items({1, 2}), Value(1)); }, "value-error: Expected `zero` to be 0, instead got 1"},
      {"sum0 string", [] { return b::sum0(Value(), Value("z")); }, "type-error: Cannot cast string to real"},
      {"product1 2,3 1", [] { return b::product1(items({2, 3}), Value(1)); }, "integer 6"},
      {"product1 null -1", [] { return b::product1(Value(), Value(-1)); }, "integer -1"},
      {"product1 null 2", [] { return b::product1(Value(), Value(2)); },
       "value-error: Expected `one` to be unit, instead got 2"},
      {"product1 inf", [] { return b::product1(Value(), Value(Infinity{})); },
       "value-error: Expected `one` to be unit, instead got inf"},
  });
}

TEST(BuiltinRationalFunctions, EdgeCases) {
  check({
      {"rat 6 3", [] { return b::rat(6, 3); }, "integer 2"},
      {"rat 6 4", [] { return b::rat(6, 4); }, "rational 3/2"},
      {"rat 1 -2", [] { return b::rat(1, -2); }, "rational -1/2"},
      {"rat 1 0", [] { return b::rat(1, 0); }, "value-error: Argument `y` cannot be 0"},
      {"rat 1 min", [] { return b::rat(1, min_int); }, "real -1.0842021724855044e-19"},
      {"numer 7", [] { return b::numer(Rational(7)); }, "integer 7"},
      {"denom -3/4", [] { return b::denom(Rational(-3, 4)); }, "integer 4"},
      {"gcd 12 18", [] { return b::gcd(Rational(12), Rational(18)); }, "integer 6"},
      {"gcd 1/2 1/3", [] { return b::gcd(Rational(1, 2), Rational(1, 3)); }, "rational 1/6"},
      {"gcd 0 5", [] { return b::gcd(Rational(0), Rational(5)); }, "integer 5"},
      {"gcd min min", [] { return b::gcd(Rational(min_int), Rational(min_int)); }, "real 9.223372036854776e+18"},
      {"gcd wide denominator", [] { return b::gcd(Rational(1, max_int), Rational(1, max_int - 1)); },
       "real 1.1754943508222875e-38"},
  });
}

TEST(BuiltinRealFunctions, EdgeCases) {
  check({
      {"sqrt -1", [] { return b::sqrt(-1); }, "real nan"},
      {"sqrt 4", [] { return b::sqrt(4); }, "real 2"},
      {"sqrt 1/4", [] { return b::sqrt(0.25); }, "real 0.5"},
      {"floor -1.5", [] { return b::floor(-1.5); }, "integer -2"},
      {"floor -0.5", [] { return b::floor(-0.5); }, "integer -1"},
      {"round -1.5", [] { return b::round(-1.5); }, "integer -2"},
      {"round 2.5", [] { return b::round(2.5); }, "integer 3"},
      {"round 0.5", [] { return b::round(0.5); }, "integer 1"},
      // Saturating, never undefined: the sign of a huge real is kept.
      {"floor 1e300", [] { return b::floor(1e300); }, "integer 9223372036854775807"},
      {"floor inf", [] { return b::floor(inf); }, "integer 9223372036854775807"},
      {"round -inf", [] { return b::round(-inf); }, "integer -9223372036854775808"},
      {"floor 2^63", [] { return b::floor(0x1p63); }, "integer 9223372036854775807"},
      {"floor nan", [] { return b::floor(nan); }, "integer -9223372036854775808"},
      {"deg pi", [] { return b::deg(3.141592653589793); }, "real 180"},
      {"rad 180", [] { return b::rad(180); }, "real 3.141592653589793"},
      {"cot 0", [] { return b::cot(0); }, "value-error: `cot` is undefined for angle 0"},
      {"arcsin 1", [] { return b::arcsin(1); }, "real 1.5707963267948966"},
      {"arcsin 1.5", [] { return b::arcsin(1.5); }, "value-error: `arcsin` expected a unit value but got 1.5"},
      {"arcsin 1.0000001", [] { return b::arcsin(1.0000001); },
       "value-error: `arcsin` expected a unit value but got 1.0000001"},
      {"arccos nan", [] { return b::arccos(nan); }, "value-error: `arccos` expected a unit value but got nan"},
      {"unit -1", [] { return b::unit_bounded_real(-1); }, "real -1"},
      {"unit 2", [] { return b::unit_bounded_real(2); }, "value-error: `UnitBoundedReal` expected a unit value but got 2"},
  });
  EXPECT_EQ(*b::cot(1), Value(1.0 / std::tan(1.0)));
  EXPECT_TRUE(std::isnan(b::arg(Value(Complex(-1, nan)))->get_real()));
}

TEST(BuiltinNumericAdapters, ConvertTypedArguments) {
  const auto call = [](std::string_view name, std::vector<Value> arguments) {
    const auto id = *find_builtin_function("P", name);
    std::vector<const Value*> slots;
    for (const Value& v : arguments) slots.push_back(&v);
    return show((*builtin_function_evaluator(id))(std::span<const Value* const>(slots)));
  };
  EXPECT_EQ(call("rat", {Value(2.5), Value(1)}), "type-error: Cannot cast real to integer");
  EXPECT_EQ(call("rat", {Value(6), Value(4.0)}), "rational 3/2");
  EXPECT_EQ(call("numer", {Value(3.0)}), "integer 3");
  EXPECT_EQ(call("denom", {Value(3.0)}), "integer 1");
  EXPECT_EQ(call("sqrt", {Value(Rational(1, 4))}), "real 0.5");
  EXPECT_EQ(call("max", {Value(3), Value(2.5)}), "integer 3");
  EXPECT_EQ(call("sum", {items({1, 2.5})}), "real 3.5");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
