#include "core/rational.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using vorlan::rational_from_real;
using R = boost::rational<long long>;

TEST(Rational, FromReal) {
  struct Case {
    double x;
    long long numerator, denominator;
    const char* text;
  };
  const Case cases[] = {
      {0.5, 1, 2, "1/2"},
      {0.29, 29, 100, "29/100"},
      {2.0, 2, 1, "2"},
      {-0.125, -1, 8, "-1/8"},
      {1.0 / 3.0, 3333333333333333, 10000000000000000, "3333333333333333/10000000000000000"},
      {1e-18, 0, 1, "0"},  // its 16-digit text holds no non-zero digit
      {1e18, 1000000000000000000, 1, "1000000000000000000"},
      {0.0, 0, 1, "0"},
      {-0.0, 0, 1, "0"},
      {-0x1p63, std::numeric_limits<long long>::min(), 1, "-9223372036854775808"},
      {123.25, 493, 4, "493/4"},
  };
  for (const auto& c : cases) {
    const auto r = rational_from_real(c.x);
    ASSERT_TRUE(r.has_value()) << c.x;
    EXPECT_EQ(*r, R(c.numerator, c.denominator)) << c.x;
    EXPECT_EQ(fmt::format("{}", *r), c.text) << c.x;
  }
}

TEST(Rational, UnrepresentableRealsGiveNothing) {
  const double cases[] = {
      1e-19, 1e-20, -1e-19, 9.3e18, 0x1p63, std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
      123456.789,  // 22 significant digits in its 16-decimal text
      // 19 significant digits, but the numerator x * 10^16 is about 9.99e18,
      // beyond 64 bits: refused instead of an overflowing conversion.
      999.0000000000001, -999.0000000000001,
  };
  for (const double x : cases) EXPECT_FALSE(rational_from_real(x).has_value()) << x;
}

TEST(Rational, TextOfNormalisedRationals) {
  EXPECT_EQ(fmt::format("{}", R(3)), "3");
  EXPECT_EQ(fmt::format("{}", R(3, 4)), "3/4");
  EXPECT_EQ(fmt::format("{}", R(1, -2)), "-1/2");
  EXPECT_EQ(fmt::format("{:>6}", R(3, 4)), "   3/4");
}

}  // namespace
