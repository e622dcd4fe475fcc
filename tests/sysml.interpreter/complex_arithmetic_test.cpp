// Complex operands in the operator table.

#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "operator_support.hpp"
#include "sysml.interpreter/complex_arithmetic.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;
using O = Operator;

Value c(double re, double im) { return Value(Complex(re, im)); }

TEST(ComplexArithmetic, ResultsNormalise) {
  const OperatorCase cases[] = {
      {O::Plus, c(1, 2), c(1, -2), r(2.0)},
      {O::Minus, c(1, 2), i(1), c(0, 2)},
      {O::Minus, i(1), c(1, 2), c(0, -2)},
      {O::Multiply, c(0, 1), c(0, 1), r(-1.0)},
      {O::Multiply, c(1, 2), i(2), c(2, 4)},
      {O::Multiply, rational(1, 2), c(2, 4), c(1, 2)},
      {O::Plus, rational(1, 2), c(0, 1), c(0.5, 1)},
      {O::Plus, c(0, 1), r(-0.5), c(-0.5, 1)},
      {O::Minus, c(1, 2), Value(), c(-1, -2)},
      {O::Plus, c(1, 2), Value(), c(1, 2)},
      {O::Minus, c(1, 2), c(0, 2), r(1.0)},
  };
  check_cases(cases);
}

TEST(ComplexArithmetic, Division) {
  const OperatorCase cases[] = {
      {O::Divide, i(1), c(0, 1), c(0, -1)},
      {O::Divide, c(1, 1), i(2), c(0.5, 0.5)},
      {O::Divide, c(1, 1), i(0), c(inf, inf)},
      {O::Divide, c(5, 5), c(2, 1), c(3, 1)},   // |c| > |d|
      {O::Divide, c(3, 1), c(1, 1), c(2, -1)},  // |c| <= |d|
      {O::Divide, c(4, 2), c(2, 1), r(2.0)},
      {O::Divide, c(2, 4), c(1, 2), r(2.0)},
      {O::Divide, c(1, 2), c(1, nan), c(nan, nan)},
      {O::Divide, rational(1, 2), c(0, 2), c(0, -0.25)},
  };
  check_cases(cases);
  EXPECT_EQ(fmt::format("{}", *apply(O::Divide, i(1), c(0, 1))), "-1i");
  // The NaN result has clear sign bits.
  const Complex undefined = complex_divide(Complex(1, 1), Complex(nan, 0));
  EXPECT_TRUE(std::isnan(undefined.real()) && !std::signbit(undefined.real()));
  EXPECT_TRUE(std::isnan(undefined.imag()) && !std::signbit(undefined.imag()));
}

TEST(ComplexArithmetic, Powers) {
  // Polar form: sin(pi) in double leaves a tiny imaginary part.
  const auto square = apply(O::ExponentStar, c(0, 1), i(2));
  ASSERT_TRUE(square && square->is_complex());
  EXPECT_NEAR(square->get_complex().real(), -1.0, 1e-15);
  EXPECT_NE(square->get_complex().imag(), 0.0);
  EXPECT_LT(std::fabs(square->get_complex().imag()), 1e-15);

  const auto two_to_i = apply(O::ExponentCaret, i(2), c(0, 1));
  ASSERT_TRUE(two_to_i && two_to_i->is_complex());
  EXPECT_NEAR(two_to_i->get_complex().real(), 0.7692389013639721, 1e-15);
  EXPECT_NEAR(two_to_i->get_complex().imag(), 0.6389612763136348, 1e-15);

  // arg(-1) is pi: exp((0.5 + i) * i pi) = e^-pi (cos(pi/2) + i sin(pi/2)).
  const auto negative_base = apply(O::ExponentStar, i(-1), c(0.5, 1));
  ASSERT_TRUE(negative_base && negative_base->is_complex());
  EXPECT_NEAR(negative_base->get_complex().real(), 0.0, 1e-17);
  EXPECT_NEAR(negative_base->get_complex().imag(), 0.04321391826377226, 1e-15);

  const auto both = apply(O::ExponentStar, c(0, 1), c(0, 1));  // i^i = e^(-pi/2)
  ASSERT_TRUE(both && both->is_real());
  EXPECT_NEAR(both->get_real(), std::exp(-M_PI / 2), 1e-15);
  EXPECT_EQ(operator_result_kind(O::ExponentStar, ValueKind::Complex, ValueKind::Complex), ValueKind::Complex);
}

TEST(ComplexArithmetic, NoOrderingAndNoStrangers) {
  const OperatorCase cases[] = {
      {O::Less, c(1, 1), c(1, 1), fails(no_entry)},
      {O::Plus, c(1, 1), Value("x"), fails(no_entry)},
      {O::Modulo, c(1, 1), i(1), fails(no_entry)},
      {O::Equals, c(1, 1), c(1, 1), Value(true)},
  };
  check_cases(cases);
}

}  // namespace
}  // namespace vorlan::sysml::vm
