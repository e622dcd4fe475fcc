// The text form of values, kinds and cast errors.

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.interpreter/value_format.hpp"
#include "value_support.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;

TEST(ValueText, Scalars) {
  const std::pair<Value, std::string> cases[] = {
      {Value(Integer{-5}), "-5"},
      {Value(min_int), "-9223372036854775808"},
      {Value(3.0), "3"},
      {Value(2.5), "2.5"},
      {Value(-0.0), "-0"},
      {Value(nan), "nan"},
      {Value(-inf), "-inf"},
      {Value(true), "true"},
      {Value(Infinity{true}), "inf"},
      {Value(Infinity{false}), "-inf"},
      {Value("a\"b"), "\"a\\\"b\""},
      {Value("tab\there\\"), "\"tab\\there\\\\\""},
      {Value(std::string("\x01\xff", 2)), "\"\\x01\\xff\""},
      {Value(Complex(0, 2)), "2i"},
      {Value(Complex(-0.0, -0.25)), "-0.25i"},
      {Value(Complex(1, -2)), "(1-2i)"},
      {Value(Complex(0.5, 1.5)), "(0.5+1.5i)"},
      {Value(Complex(1, inf)), "(1+inf i)"},
      {Value(Complex(0, -inf)), "-inf i"},
      {Value(Complex(nan, 1)), "(nan+1i)"},
      {Value(Complex(1, nan)), "(1+nan i)"},
      {rational(1, 3), "1/3"},
      {rational(1, -3), "-1/3"},
      {rational(-7, 2), "-7/2"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(fmt::format("{}", value), text) << text;
  // A string holding three characters prints as six.
  EXPECT_EQ(fmt::format("{}", Value("a\"b")).size(), 6u);
  EXPECT_EQ(fmt::format("{}", ScalarView(Rational(2, 1))), "2");
  EXPECT_EQ(fmt::format("{}", Scalar("x")), "\"x\"");
}

TEST(ValueText, Sequences) {
  EXPECT_EQ(fmt::format("{}", Value()), "null");
  EXPECT_EQ(fmt::format("{}", range(1, 4)), "[1..3]");
  EXPECT_EQ(fmt::format("{}", range(5, 5)), "[5..4]");
  EXPECT_EQ(fmt::format("{}", range(5, 6)), "[5]");  // only as a raw record: such a value is the integer 5
  EXPECT_EQ(fmt::format("{}", range(7, std::nullopt)), "[7..*]");
  EXPECT_EQ(fmt::format("{}", array({Scalar(1), Scalar(2.5), Scalar("x")})), "[1, 2.5, \"x\"]");
  EXPECT_EQ(fmt::format("{}", array({Scalar(Complex(1, 1)), Scalar(Rational(1, 2))})), "[(1+1i), 1/2]");
}

TEST(ValueText, ElementsAndMetaclasses) {
  ElementFixture f;
  const ElementRef p = f.named("P"), q = f.named("my part", Types::PartUsage);
  EXPECT_EQ(fmt::format("{}", Value(p)), "P");
  EXPECT_EQ(fmt::format("{}", Value(BoundMetaclass{p, nullptr})), "<Metaclass of P>");
  EXPECT_EQ(fmt::format("{}", Value(p, q)), "[P, 'my part']");
  EXPECT_EQ(fmt::format("{}", Value(p, p, p)), "[P, P, P]");
  EXPECT_EQ(fmt::format("{}", array({Scalar(p), Scalar(1)})), "[P, 1]");
}

TEST(ValueText, KindsAndCastErrors) {
  EXPECT_EQ(fmt::format("{}", ValueKind::Elements), "[element]");
  EXPECT_EQ(fmt::format("{}", static_cast<ValueKind>(13)), "unknown");
  EXPECT_EQ(fmt::format("{:>8}|{:.3}", ValueKind::Real, ValueKind::Metaclass), "    real|met");
  const std::pair<CastError, std::string> errors[] = {
      {{ValueKind::String, ValueKind::Integer}, "Cannot cast string to integer"},
      {{ValueKind::Array, AnyScalar{}}, "Cannot cast array to scalar value"},
      {Value(std::vector<Scalar>{Scalar(1), Scalar(2)}).as_real().error(), "Cannot cast array to real"},
      {range(1, 3).as_scalar().error(), "Cannot cast range to scalar value"},
      {Value(Integer{1}).as_elements().error(), "Cannot cast integer to [element]"},
      {Value(2.5).to_integer().error(), "Cannot cast real to integer"},
      {Value(0.5).to_rational().error(), "Cannot cast real to rational"},
  };
  for (const auto& [error, text] : errors) {
    EXPECT_EQ(fmt::format("{}", error), text);
    EXPECT_EQ(to_string(error), text);
  }
}

TEST(ValueText, ElementListsRefuseScalarCasts) {
  ElementFixture f;
  EXPECT_EQ(to_string(Value(f.make(), f.make()).as_scalar().error()), "Cannot cast [element] to scalar value");
  // An element outside any namespace prints as every message shows it.
  EXPECT_EQ(fmt::format("{}", Value(f.make())), "(orphan PartUsage)");
}

}  // namespace
}  // namespace vorlan::sysml::vm
