// The conversions, the string built-ins and the boolean folds.
#include <gtest/gtest.h>

#include "tests/sysml.interpreter/builtin_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace b = builtin;
using builtin::Result;

struct Case {
  Value argument;
  std::string expected;
};

void check(Result (*f)(const Value&), std::string_view name, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(show(f(c.argument)), c.expected) << name << " of " << show(c.argument);
}
void check(Result (*f)(std::string_view), std::string_view name,
           const std::vector<std::pair<std::string_view, std::string>>& cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(show(f(text)), expected) << name << " of '" << text << "'";
}

TEST(BuiltinConversions, ToString) {
  check(&b::to_string, "ToString",
        {
            {Value("a\"b"), "string \"a\\\"b\""},
            {items({1, "a"}), "string \"[1, \\\"a\\\"]\""},
            {Value(Rational(1, 2)), "string \"1/2\""},
            {range(1, 6), "string \"[1..5]\""},
            {range(3, std::nullopt), "string \"[3..*]\""},
            {Value(), "string \"null\""},
        });
  EXPECT_EQ(b::to_string(Value("a\"b"))->get_string(), "a\"b");
  EXPECT_EQ(b::to_string(items({1, "a"}))->get_string(), "[1, \"a\"]");
}

TEST(BuiltinConversions, ToInteger) {
  check(&b::to_integer, "ToInteger",
        {
            {Value(2.0), "integer 2"},
            {Value(2.5), "type-error: Expected a string or an integer scalar value, but got 2.5"},
            {Value(Infinity{}), "integer 9223372036854775807"},
            {Value("-12"), "integer -12"},
            {Value(" 1"), "value-error: invalid argument"},
            {Value("+1"), "value-error: invalid argument"},
            {Value("12a"), "value-error: did not consume full string"},
            {Value(""), "value-error: empty string"},
            {Value("99999999999999999999"), "integer 9223372036854775807"},
            {Value(Rational(1, 2)), "type-error: Expected a string or an integer scalar value, but got 1/2"},
            {Value(true), "type-error: Expected a string or an integer scalar value, but got true"},
        });
}

TEST(BuiltinConversions, ToNatural) {
  check(&b::to_natural, "ToNatural",
        {
            {Value(-1), "value-error: Cannot convert a negative integer to Natural"},
            {Value(7), "integer 7"},
            {Value(3.0), "type-error: Expected a string or an integer value but got real"},
            {Value("18446744073709551616"), "integer 9223372036854775807"},
            {Value("42"), "integer 42"},
            {Value("-4"), "value-error: invalid argument"},
        });
}

TEST(BuiltinConversions, ToReal) {
  check(&b::to_real, "ToReal",
        {
            {Value("1e3"), "real 1000"},
            {Value(Rational(1, 4)), "real 0.25"},
            {Value(true), "type-error: Expected a string or a scalar value, but got true"},
            {Value(Complex(1, 1)), "type-error: Expected a string or a scalar value, but got (1+1i)"},
            {Value("x"), "value-error: invalid argument"},
            {Value("1e999"), "real inf"},
            {Value(Infinity{false}), "real -inf"},
        });
}

TEST(BuiltinConversions, ToRational) {
  check(&b::to_rational, "ToRational",
        {
            {Value(0.5), "rational 1/2"},
            {Value(3.0), "integer 3"},
            {Value("6/4"), "rational 3/2"},
            {Value("4/2"), "integer 2"},
            {Value("-1/3"), "rational -1/3"},
            {Value("1/-3"), "value-error: Could not parse denominator: invalid argument"},
            {Value("x/3"), "value-error: Could not parse numerator: invalid argument"},
            {Value("1/0"), "value-error: bad rational: zero denominator"},
            {Value("1/18446744073709551615"), "real 5.421010862427522e-20"},
            {Value("0.25"), "rational 1/4"},
            {Value("inf"), "value-error: Could not convert inf to rational - value is not finite"},
            {Value(1e-30), "value-error: Could not convert 1e-30 to rational because it cannot be represented exactly"},
            {Value(true), "type-error: Expected a string or a scalar value, but got true"},
            {Value(Infinity{}), "integer 9223372036854775807"},
        });
}

TEST(BuiltinConversions, ToComplexAndToBoolean) {
  check(&b::to_complex, "ToComplex",
        {
            {"(1, 2)", "complex (1+2i)"},
            {"( 1 ,2 )", "complex (1+2i)"},
            {"3", "real 3"},
            {"(3, 0)", "real 3"},
            {"(1,2,3)", "value-error: Invalid complex number string, expected `<number>` or `(<number>, <number>)`"},
            {"()", "value-error: Invalid complex number string, expected `<number>` or `(<number>, <number>)`"},
            {"(", "value-error: Invalid complex number string, expected `<number>` or `(<number>, <number>)`"},
            {"1)", "value-error: Invalid complex number string, expected `<number>` or `(<number>, <number>)`"},
            {"(x, 2)", "value-error: Could not parse real part: invalid argument"},
            {"(1, y)", "value-error: Could not parse imaginary part: invalid argument"},
            {" 3", "value-error: Could not parse rational: invalid argument"},
            {"", "value-error: Could not parse rational: empty string"},
        });
  check(&b::to_boolean, "ToBoolean",
        {
            {"true", "bool true"},
            {"false", "bool false"},
            {"True", "value-error: Expected `true` or `false` but got \"True\""},
            {" true", "value-error: Expected `true` or `false` but got \" true\""},
            {"", "value-error: Expected `true` or `false` but got \"\""},
        });
}

TEST(BuiltinStringFunctions, SubstringAndLength) {
  const std::vector<std::tuple<std::string_view, Integer, Integer, std::string>> cases{
      {"abcde", 2, 4, "string \"bcd\""},
      {"abcde", 1, 5, "string \"abcde\""},
      {"abcde", 0, 2, "type-error: Start index out of bounds"},
      {"abcde", 2, 6, "type-error: End index out of bounds"},
      {"abcde", 3, 2, "type-error: End index is lower than start index"},
      // The order of the checks decides which message wins.
      {"abc", 0, 9, "type-error: Start index out of bounds"},
      {"abc", 5, 4, "type-error: End index out of bounds"},
      {"abc", min_int, max_int, "type-error: Start index out of bounds"},
  };
  for (const auto& [text, lower, upper, expected] : cases) {
    EXPECT_EQ(show(b::substring(text, lower, upper)), expected) << text << " " << lower << " " << upper;
  }
}

TEST(BuiltinBooleanFunctions, AllTrueAndAnyTrue) {
  const std::vector<std::tuple<Value, bool, bool>> cases{
      {Value(), false, false},
      {items({true, true}), true, true},
      {items({true, 1}), false, true},
      {items({0, true}), false, true},
      {Value(false), false, false},
      {Value(true), true, true},
      {Value(1), false, false},
      {items({"a", true, "b"}), false, true},
  };
  for (const auto& [value, all, any] : cases) {
    EXPECT_EQ(b::all_true(value), all) << show(value);
    EXPECT_EQ(b::any_true(value), any) << show(value);
  }
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
