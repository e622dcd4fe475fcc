// Values: normalising construction, casts, sizes, truthiness and the
// left-decided equality.

#include <cmath>
#include <expected>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "value_support.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;

TEST(Value, ComplexWithZeroImaginaryPartIsReal) {
  for (const double zero : {0.0, -0.0}) {
    const Value v(Complex(2.5, zero));
    EXPECT_TRUE(v.is_real());
    EXPECT_EQ(v.get_real(), 2.5);
    EXPECT_TRUE(Scalar(Complex(2.5, zero)).is_real());
    EXPECT_TRUE(ScalarView(Complex(2.5, zero)).is_real());
  }
  const Value kept(Complex(2.5, nan));
  EXPECT_TRUE(kept.is_complex());
  EXPECT_TRUE(Scalar(Complex(1, nan)).is_complex());
  EXPECT_EQ(Value(Complex(1, 2)).kind(), ValueKind::Complex);
}

TEST(Value, RationalWithDenominatorOneIsInteger) {
  const Value two(Rational(6, 3));
  ASSERT_TRUE(two.is_integer());
  EXPECT_EQ(two.get_integer(), 2);
  EXPECT_TRUE(Value(Rational(1, 2)).is_rational());
  EXPECT_TRUE(Scalar(Rational(-4, 2)).is_integer());
  EXPECT_TRUE(ScalarView(Rational(4, 4)).is_integer());
}

TEST(Value, SequencesNormalise) {
  ElementFixture f;
  const ElementRef a = f.make(), b = f.make(), c = f.make(), d = f.make();

  EXPECT_TRUE(Value(std::vector<Scalar>{}).is_null());
  EXPECT_TRUE(Value(std::vector<Scalar>{Scalar(2.5)}).is_real());
  const Value pair(std::vector<Scalar>{a, b});
  EXPECT_EQ(pair.storage().index(), Value::pair_index);
  EXPECT_EQ(pair.kind(), ValueKind::Elements);
  EXPECT_TRUE(pair.is_element_list());
  EXPECT_EQ(Value(std::vector<Scalar>{a, b, c}).storage().index(), Value::triple_index);
  EXPECT_TRUE(Value(std::vector<Scalar>{"x", "y"}).is_array());
  EXPECT_TRUE(Value(std::vector<Scalar>{a, Scalar(1)}).is_array());
  const Value four(std::vector<Scalar>{a, b, c, d});
  ASSERT_TRUE(four.is_array());
  EXPECT_EQ(four.size(), 4u);

  // The span forms agree with the vector form.
  const std::vector<Scalar> scalars{a, b, c};
  EXPECT_EQ(Value::sequence(std::span<const Scalar>(scalars)).storage().index(), Value::triple_index);
  const std::vector<ScalarView> views{ScalarView("s"), ScalarView(Integer{1})};
  const Value copied = Value::sequence(std::span<const ScalarView>(views));
  ASSERT_TRUE(copied.is_array());
  EXPECT_EQ(copied.as_array()->front().get_string(), "s");
  const std::vector<ElementRef> refs{a, b, c, d};
  EXPECT_TRUE(Value::sequence(std::span<const ElementRef>(refs).first(1)).is_element());
  EXPECT_EQ(Value::sequence(std::span<const ElementRef>(refs).first(2)).storage().index(), Value::pair_index);
  const Value element_array = Value::sequence(std::span<const ElementRef>(refs));
  ASSERT_TRUE(element_array.is_array());
  EXPECT_EQ(element_array.as_array()->back().get_element(), d);
  std::vector<Scalar> moved{"long enough not to fit a small string buffer", Scalar(2)};
  const Value taken = Value::take_sequence(moved);
  EXPECT_EQ(taken.as_array()->front().get_string(), "long enough not to fit a small string buffer");
  EXPECT_TRUE(moved.front().get_string().empty());
}

TEST(Value, BoundedRunsOfOneIntegerAreThatInteger) {
  const Value five(vorlan::detail::make_integer_range(5, 6));
  ASSERT_TRUE(five.is_integer());
  EXPECT_EQ(five.get_integer(), 5);
  const Value empty(vorlan::detail::make_integer_range(5, 5));
  EXPECT_TRUE(empty.is_range());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_TRUE(Value(vorlan::detail::make_integer_range(5, std::nullopt)).is_range());
}

TEST(Value, WideningCasts) {
  EXPECT_EQ(Value(2.0).to_integer(), 2);
  EXPECT_EQ(Value(2.5).to_integer(), std::unexpected(CastError{ValueKind::Real, ValueKind::Integer}));
  EXPECT_FALSE(Value(0x1p63).to_integer());
  EXPECT_FALSE(Value(-0x1p63).to_integer());
  EXPECT_FALSE(Value(nan).to_integer());
  EXPECT_FALSE(Value(inf).to_integer());
  EXPECT_EQ(Value(-0x1p62).to_integer(), -(Integer{1} << 62));
  EXPECT_EQ(Value(Infinity{true}).to_integer(), max_int);
  EXPECT_EQ(Value(Infinity{false}).to_integer(), min_int);
  EXPECT_FALSE(rational(1, 2).to_integer());

  EXPECT_EQ(rational(1, 3).to_real(), 1.0 / 3.0);
  EXPECT_EQ(Value(Infinity{false}).to_real(), -inf);
  EXPECT_EQ(Value(Complex(1, 1)).to_real(), std::unexpected(CastError{ValueKind::Complex, ValueKind::Real}));
  EXPECT_EQ(Value(0.5).to_rational(), std::unexpected(CastError{ValueKind::Real, ValueKind::Rational}));
  EXPECT_EQ(Value(3.0).to_rational(), Rational(3));
  EXPECT_EQ(Value(Infinity{true}).to_rational(), Rational(max_int));
  EXPECT_EQ(Value(Integer{4}).to_complex(), Complex(4, 0));
  EXPECT_EQ(rational(1, 2).to_complex(), Complex(0.5, 0));
  EXPECT_EQ(Value(true).to_real(), std::unexpected(CastError{ValueKind::Bool, ValueKind::Real}));
  EXPECT_EQ(Value("1").to_integer(), std::unexpected(CastError{ValueKind::String, ValueKind::Integer}));
  // A sequence is not widened: it is not a scalar.
  EXPECT_EQ(range(1, 4).to_real(), std::unexpected(CastError{ValueKind::Range, AnyScalar{}}));
}

TEST(Value, StrictCastsNameTheValuesKind) {
  ElementFixture f;
  EXPECT_EQ(Value(Integer{1}).as_integer(), 1);
  EXPECT_EQ(Value(Integer{1}).as_real(), std::unexpected(CastError{ValueKind::Integer, ValueKind::Real}));
  EXPECT_EQ(array({Scalar(1), Scalar(2)}).as_real(), std::unexpected(CastError{ValueKind::Array, ValueKind::Real}));
  EXPECT_EQ(Value("abc").as_string(), "abc");
  EXPECT_EQ(Value(f.make(), f.make()).as_element(),
            std::unexpected(CastError{ValueKind::Elements, ValueKind::Element}));
  EXPECT_EQ(range(1, 3).as_scalar().error(), (CastError{ValueKind::Range, AnyScalar{}}));
  EXPECT_EQ(Value(f.make(), f.make()).as_scalar().error(), (CastError{ValueKind::Elements, AnyScalar{}}));
  EXPECT_EQ(Value().as_scalar().error(), (CastError{ValueKind::Null, AnyScalar{}}));
  EXPECT_TRUE(Value().as_null());
  EXPECT_EQ(Value(1.0).as_null().error(), (CastError{ValueKind::Real, ValueKind::Null}));
  EXPECT_EQ(Value(1.0).as_array().error(), (CastError{ValueKind::Real, ValueKind::Array}));
  EXPECT_THROW((void)Value(1.0).get_integer(), std::bad_variant_access);
  EXPECT_THROW((void)Value().get_string(), std::bad_variant_access);
  EXPECT_THROW((void)Value(Integer{1}).as_real().value(), std::bad_expected_access<CastError>);
}

TEST(Value, ElementSpansPointIntoTheValue) {
  ElementFixture f;
  const ElementRef a = f.make(), b = f.make(), c = f.make();
  const Value one(a);
  const auto single = one.as_elements();
  ASSERT_EQ(single->size(), 1u);
  EXPECT_EQ(single->front(), a);
  EXPECT_EQ(static_cast<const void*>(single->data()), static_cast<const void*>(&one.storage()));
  EXPECT_TRUE(Value().as_elements()->empty());
  const Value three(a, b, c);
  const auto refs = three.as_elements();
  ASSERT_EQ(refs->size(), 3u);
  EXPECT_EQ((*refs)[2], c);
  EXPECT_EQ(static_cast<const void*>(refs->data()), static_cast<const void*>(&three.storage()));
  EXPECT_EQ(Value(Integer{1}).as_elements().error(), (CastError{ValueKind::Integer, ValueKind::Elements}));
}

TEST(Value, SizeAndTruthiness) {
  ElementFixture f;
  struct Case {
    Value value;
    std::size_t size;
    bool truthy;
  };
  const Case cases[] = {
      {Value(Integer{0}), 1, false},
      {Value(Integer{-3}), 1, true},
      {Value(-0.0), 1, false},
      {Value(nan), 1, true},
      {Value(""), 1, false},
      {Value("a"), 1, true},
      {Value(false), 1, false},
      {rational(1, 2), 1, true},
      {Value(Infinity{false}), 1, true},
      {Value(Complex(0, 1)), 1, true},
      {Value(f.make()), 1, true},
      {Value(BoundMetaclass{f.make(), nullptr}), 1, true},
      {Value(), 0, false},
      {range(3, 3), 0, false},
      {range(7, 3), 0, false},
      {range(1, 4), 3, true},
      {range(1, std::nullopt), SIZE_MAX, true},
      {range(min_int, max_int - 1), SIZE_MAX - 1, true},  // 2^64 - 2 integers, counted unsigned
      {array({Scalar(1), Scalar("x")}), 2, true},
      {Value(f.make(), f.make()), 2, true},
      {Value(f.make(), f.make(), f.make()), 3, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].value.size(), cases[i].size) << i;
    EXPECT_EQ(cases[i].value.is_truthy(), cases[i].truthy) << i;
  }
}

TEST(Value, EqualityIsDecidedByTheLeftOperand) {
  ElementFixture f;
  const ElementRef p = f.make(), q = f.make();
  struct Case {
    Value left;
    Value right;
    bool equal;
  };
  const Case cases[] = {
      {Value(0.5), rational(1, 2), true},
      {rational(1, 2), Value(0.5), false},
      {Value(max_int), Value(Infinity{true}), true},
      {Value(Infinity{true}), Value(max_int), false},  // +inf against the integer as a double
      {Value(min_int), Value(Infinity{false}), true},
      {Value(inf), Value(Infinity{true}), true},
      {Value(Infinity{true}), Value(inf), true},
      {Value(Infinity{true}), Value(Infinity{false}), false},
      {Value(Integer{2}), Value(2.0), true},
      {Value(2.0), Value(Integer{2}), true},
      {Value(nan), Value(nan), false},
      {Value(Integer{1}), Value(true), false},
      {Value(true), Value(true), true},
      {Value("ab"), Value("ab"), true},
      {Value("ab"), Value("abc"), false},
      {Value(Complex(1, 2)), Value(Complex(1, 2)), true},
      {Value(Complex(1, 2)), Value(1.0), false},
      {rational(1, 3), rational(2, 6), true},
      {Value(p), Value(p), true},
      {Value(p), Value(q), false},
      {Value(BoundMetaclass{p, nullptr}), Value(BoundMetaclass{p, f.metaclass()}), true},
      {Value(BoundMetaclass{p, f.metaclass()}), Value(BoundMetaclass{p, f.metaclass()}), true},
      {Value(BoundMetaclass{p, nullptr}), Value(BoundMetaclass{q, nullptr}), false},
      {Value(), Value(), true},
      {Value(), Value(Integer{0}), false},
      {Value(Integer{0}), Value(), false},
      {range(1, 4), range(1, 4), true},
      {range(3, 3), range(4, 4), false},
      {range(1, std::nullopt), range(1, std::nullopt), true},
      {range(1, 4), array({Scalar(1), Scalar(2), Scalar(3)}), true},
      {range(1, 4), array({Scalar(1.0), Scalar(2.0), Scalar(3.0)}), true},
      {array({Scalar(1), Scalar(2), Scalar(3)}), range(1, 4), true},
      {range(1, 4), array({Scalar(1), Scalar(2.5), Scalar(3)}), false},
      {range(1, std::nullopt), array({Scalar(1), Scalar(2)}), false},
      {range(1, 2), Value(Integer{1}), false},
      {Value(Integer{1}), range(1, 2), false},
      {array({Scalar(1), Scalar("x")}), array({Scalar(1), Scalar("x")}), true},
      {array({Scalar(1), Scalar("x")}), array({Scalar(1), Scalar("y")}), false},
      {array({Scalar(1), Scalar(2)}), array({Scalar(1), Scalar(2), Scalar(3)}), false},
      {Value(p, q), Value(p, q), true},
      {Value(p, q), Value(q, p), false},
      {Value(p, q), array({Scalar(p), Scalar(q)}), false},
      {Value(p, q, p), Value(p, q), false},
      {Value(p), Value(p, p), false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal) << i;
  }
  // The mixed forms keep the left operand in charge.
  EXPECT_TRUE(ScalarView(0.5) == rational(1, 2));
  EXPECT_FALSE(ScalarView(Rational(1, 2)) == Value(0.5));
  EXPECT_FALSE(rational(1, 2) == ScalarView(0.5));
  EXPECT_TRUE(Value(0.5) == Scalar(Rational(1, 2)));
  EXPECT_FALSE(Scalar(Rational(1, 2)) == Value(0.5));
  EXPECT_FALSE(range(1, 2) == ScalarView(Integer{1}));
}

TEST(Value, TakeArrayMovesTheItemsOut) {
  Value v = array({Scalar(1), Scalar("x")});
  const auto items = take_array(v);
  EXPECT_EQ(items.size(), 2u);
  EXPECT_TRUE(v.is_null());
  Value scalar(Integer{3});
  EXPECT_TRUE(take_array(scalar).empty());
  EXPECT_EQ(scalar, Value(Integer{3}));
}

TEST(Value, CopiesShareNothing) {
  Value a = array({Scalar("one"), Scalar(2)});
  Value b = a;
  std::get<Value::array_index>(b.storage())[0] = Scalar("changed");
  EXPECT_EQ(a.as_array()->front().get_string(), "one");
  Value s("text");
  Value moved = std::move(s);
  EXPECT_EQ(moved.get_string(), "text");
}

}  // namespace
}  // namespace vorlan::sysml::vm
