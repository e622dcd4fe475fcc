// Membership of scalars in sequences, and the range visitor of
// intersections.

#include <boost/container/small_vector.hpp>
#include <gtest/gtest.h>

#include "sysml.interpreter/membership.hpp"
#include "value_support.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;

TEST(Membership, Ranges) {
  const Value one_to_five = range(1, 5);
  EXPECT_TRUE(contains(one_to_five, 3.0));
  EXPECT_TRUE(contains(one_to_five, Integer{1}));
  EXPECT_FALSE(contains(one_to_five, Integer{5}));  // the end is exclusive
  EXPECT_FALSE(contains(one_to_five, 3.5));
  EXPECT_FALSE(contains(one_to_five, nan));
  EXPECT_FALSE(contains(one_to_five, "3"));
  EXPECT_FALSE(contains(one_to_five, Rational(5, 2)));
  EXPECT_FALSE(contains(range(0, std::nullopt), 0x1p63));  // no 64-bit integer

  const Value unbounded = range(min_int, std::nullopt);
  EXPECT_TRUE(contains(range(7, std::nullopt), Infinity{true}));
  EXPECT_TRUE(contains(unbounded, Infinity{true}));
  EXPECT_FALSE(contains(range(0, max_int), Infinity{true}));
  EXPECT_TRUE(contains(unbounded, Infinity{false}));
  EXPECT_FALSE(contains(range(min_int + 1, std::nullopt), Infinity{false}));
  EXPECT_TRUE(contains(range(min_int, 0), Infinity{false}));
}

TEST(Membership, ScalarsArraysAndElements) {
  ElementFixture f;
  const ElementRef a = f.make(), b = f.make(), c = f.make();
  EXPECT_FALSE(contains(Value(), Integer{0}));
  EXPECT_TRUE(contains(Value(a), a));
  EXPECT_FALSE(contains(Value(a), b));
  EXPECT_TRUE(contains(Value(a, b), b));
  EXPECT_TRUE(contains(Value(a, b, c), c));
  EXPECT_FALSE(contains(Value(a, b), c));
  EXPECT_TRUE(contains(Value(2.0), Integer{2}));
  EXPECT_TRUE(contains(Value(0.5), Rational(1, 2)));
  EXPECT_FALSE(contains(Value(Rational(1, 2)), 0.5));  // the sequence's item decides

  // Items written directly keep their raw payload; their views normalise.
  Value items = array({Scalar(1), Scalar(2)});
  auto& stored = std::get<Value::array_index>(items.storage());
  stored[0].storage().emplace<8>(2, 1);
  stored[1].storage().emplace<7>(2.0, 0.0);
  EXPECT_TRUE(contains(items, Integer{2}));
  EXPECT_TRUE(contains(items, 2.0));
  EXPECT_FALSE(contains(items, "2"));
  EXPECT_TRUE(contains(array({Scalar("x"), Scalar(a)}), a));
}

TEST(Membership, RangeVisitorKeepsItemsInOrderWithTheirKinds) {
  boost::container::small_vector<Scalar, 4> kept;
  const auto visit = make_visitor(vorlan::detail::make_integer_range(0, 3), kept);
  for (const Scalar& item : {Scalar(0), Scalar(1.0), Scalar(2), Scalar(3), Scalar("x")}) visit(item);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_TRUE(kept[0].is_integer());
  EXPECT_TRUE(kept[1].is_real());
  EXPECT_EQ(kept[1].get_real(), 1.0);
  EXPECT_EQ(kept[2].get_integer(), 2);

  boost::container::small_vector<Scalar, 1> none;
  const auto unbounded = make_visitor(vorlan::detail::make_integer_range(5, std::nullopt), none);
  unbounded(Infinity{true});
  unbounded(Integer{4});
  unbounded(2.5);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].is_infinity());
}

}  // namespace
}  // namespace vorlan::sysml::vm
