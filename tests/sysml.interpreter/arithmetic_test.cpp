// Arithmetic through the operator table: the integer, exact, real and
// string domains, unary operators and ranges.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "operator_support.hpp"
#include "sysml.interpreter/exact.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;
using O = Operator;

const Value null;
const Value star(Infinity{true});

TEST(Arithmetic, IntegersWrapModulo2To64) {
  const OperatorCase cases[] = {
      {O::Plus, i(1), i(2), i(3)},
      {O::Plus, i(max_int), i(1), i(min_int)},
      {O::Minus, i(min_int), i(1), i(max_int)},
      {O::Multiply, i(min_int), i(-1), i(min_int)},
      {O::Multiply, i(max_int), i(max_int), i(1)},
      {O::Minus, i(min_int), null, i(min_int)},  // negation wraps onto itself
      {O::Minus, i(5), null, i(-5)},
      {O::Plus, i(5), null, i(5)},
  };
  check_cases(cases);
}

TEST(Arithmetic, RemainderTruncatesTowardsZero) {
  const OperatorCase cases[] = {
      {O::Modulo, i(7), i(3), i(1)},
      {O::Modulo, i(-7), i(3), i(-1)},
      {O::Modulo, i(7), i(-3), i(1)},
      {O::Modulo, i(7), i(2), i(1)},
      {O::Modulo, i(-7), i(2), i(-1)},
      {O::Modulo, i(5), i(0), fails("Modulo by zero error")},
      {O::Modulo, i(min_int), i(-1), i(0)},  // the hardware division would trap
      {O::Modulo, i(min_int), i(max_int), i(-1)},
      {O::Modulo, r(5.0), i(2), fails(no_entry)},
  };
  check_cases(cases);
}

TEST(Arithmetic, ExactQuotientsAndRationals) {
  const OperatorCase cases[] = {
      {O::Divide, i(7), i(2), rational(7, 2)},
      {O::Divide, i(8), i(2), i(4)},
      {O::Divide, i(6), i(3), i(2)},
      {O::Divide, i(-7), i(2), rational(-7, 2)},
      {O::Divide, i(7), i(-2), rational(-7, 2)},
      {O::Divide, i(1), i(0), fails("Division by zero error")},
      {O::Divide, rational(1, 2), i(0), fails("Division by zero error")},
      {O::Divide, i(1), rational(1, 2), i(2)},
      {O::Divide, rational(1, 2), rational(1, 4), i(2)},
      {O::Plus, rational(1, 2), rational(1, 2), i(1)},
      {O::Plus, rational(1, 3), i(2), rational(7, 3)},
      {O::Minus, i(2), rational(1, 3), rational(5, 3)},
      {O::Multiply, rational(2, 3), i(3), i(2)},
      {O::Minus, rational(1, 2), null, rational(-1, 2)},
      {O::Plus, rational(1, 2), null, rational(1, 2)},
  };
  check_cases(cases);
}

TEST(Arithmetic, ExactResultsNeverOverflow) {
  const OperatorCase cases[] = {
      // max/2 - max/3: 64-bit intermediates would overflow, the result fits.
      {O::Minus, rational(max_int, 2), rational(max_int, 3), rational(max_int, 6)},
      {O::Plus, rational(max_int, 2), rational(-max_int, 3), rational(max_int, 6)},
      {O::Multiply, rational(max_int, 2), rational(2, max_int), i(1)},
      {O::Divide, rational(max_int, 3), rational(max_int, 3), i(1)},
      // Results that do not fit 64 bits become the nearest real.
      {O::Plus, rational(max_int, 2), rational(max_int, 3), r(7.686143364045647e+18)},
      {O::Divide, i(min_int), i(-1), r(9223372036854775808.0)},
      {O::Minus, rational(min_int, 3), null, r(3.0744573456182584e+18)},
      {O::Multiply, rational(min_int, 3), rational(min_int, 5), r(0x1p126 / 15)},
      {O::Divide, i(min_int), i(max_int), rational(min_int, max_int)},
      // max - 1/2 = (2 max - 1) / 2: the numerator needs 65 bits.
      {O::Minus, i(max_int), rational(1, 2), r(0x1p63)},
  };
  check_cases(cases);
  EXPECT_EQ(exact::compare(Rational(max_int, max_int - 1), Rational(max_int - 1, max_int - 2)), -1);
  EXPECT_EQ(exact::compare(Rational(min_int, 3), Rational(min_int, 3)), 0);
}

TEST(Arithmetic, RealsFollowIeee) {
  const OperatorCase cases[] = {
      {O::Plus, i(1), r(2.5), r(3.5)},
      {O::Plus, rational(1, 2), r(0.25), r(0.75)},
      {O::Divide, r(1.0), i(0), r(inf)},
      {O::Divide, r(0.0), i(0), r(nan)},
      {O::Divide, i(1), r(0.0), r(inf)},
      {O::Divide, i(-1), r(0.0), r(-inf)},
      {O::Multiply, r(0.5), rational(1, 3), r(0.5 * (1.0 / 3.0))},
      {O::Minus, r(-0.0), null, r(0.0)},
      {O::Minus, r(0.0), null, r(-0.0)},
      {O::Plus, r(-0.0), null, r(-0.0)},
  };
  check_cases(cases);
  const auto negated_nan = apply(O::Minus, r(nan));
  ASSERT_TRUE(negated_nan);
  EXPECT_TRUE(std::signbit(negated_nan->get_real()));
}

TEST(Arithmetic, PowersAreReal) {
  const OperatorCase cases[] = {
      {O::ExponentStar, i(2), i(10), r(1024.0)},
      {O::ExponentStar, i(2), i(3), r(8.0)},
      {O::ExponentCaret, i(2), i(-1), r(0.5)},
      {O::ExponentStar, i(0), i(0), r(1.0)},
      {O::ExponentStar, i(-8), r(0.5), r(nan)},
      {O::ExponentCaret, rational(1, 4), rational(1, 2), r(0.5)},
  };
  check_cases(cases);
}

TEST(Arithmetic, StringsConcatenate) {
  const OperatorCase cases[] = {
      {O::Plus, s("ab"), s("cd"), s("abcd")},
      {O::Plus, s(""), s(""), s("")},
      {O::Plus, s("a"), i(1), fails(no_entry)},
      {O::Plus, s("a"), null, fails(no_entry)},
      {O::Minus, s("a"), null, fails(no_entry)},
  };
  check_cases(cases);
}

TEST(Arithmetic, Ranges) {
  const Value minus_star(Infinity{false});
  const OperatorCase cases[] = {
      {O::Range, i(1), i(3), range(1, 4)},
      {O::Range, i(3), i(3), i(3)},
      {O::Range, i(3), i(2), range(3, 3)},
      {O::Range, i(1), star, range(1, std::nullopt)},
      {O::Range, i(1), minus_star, range(1, std::nullopt)},  // the sign is not looked at
      {O::Range, star, star, range(max_int, std::nullopt)},
      {O::Range, minus_star, star, range(min_int, std::nullopt)},
      {O::Range, i(5), i(max_int), range(5, max_int)},
      {O::Range, i(max_int), i(max_int), range(max_int, max_int)},  // empty: never contains INT64_MAX
      {O::Range, i(min_int), i(max_int - 1), range(min_int, max_int)},
      {O::Range, star, i(1), fails(no_entry)},
      {O::Range, r(1.0), i(3), fails(no_entry)},
  };
  check_cases(cases);
  const auto widest = apply(O::Range, i(min_int), i(max_int - 1));
  EXPECT_EQ(widest->size(), SIZE_MAX);
  EXPECT_EQ(fmt::format("{}", *apply(O::Range, i(5), i(max_int))), fmt::format("[5..{}]", max_int - 1));
}

TEST(Arithmetic, OperandsWithoutEntries) {
  ElementFixture f;
  const OperatorCase cases[] = {
      {O::Minus, Value(true), null, fails(no_entry)},
      {O::Not, i(1), null, fails(no_entry)},
      {O::Plus, null, i(5), fails(no_entry)},
      {O::Multiply, i(5), null, fails(no_entry)},
      {O::Plus, range(1, 4), i(1), fails(no_entry)},
      {O::Plus, array({Scalar(1), Scalar(2)}), i(1), fails(no_entry)},
      {O::Less, range(1, 4), i(1), fails(no_entry)},
      {O::Plus, star, i(1), fails(no_entry)},
      {O::Plus, Value(true), i(1), fails(no_entry)},
      {O::Divide, star, i(1), fails(no_entry)},
      {O::ExponentStar, Value(true), i(1), fails(no_entry)},
      {O::Plus, Value(f.make()), Value(f.make()), fails(no_entry)},
      {O::Plus, Value(f.make(), f.make()), i(1), fails(no_entry)},
  };
  check_cases(cases);
}

}  // namespace
}  // namespace vorlan::sysml::vm
