// Concatenation in place: the compact forms, the three failures and the
// size limit checked before anything is reserved.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.interpreter/sequence.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "value_support.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;
namespace messages = sequence_messages;

std::string text(const Value& v) { return fmt::format("{}", v); }

TEST(Concat, NullTakesTheOtherOperandOver) {
  Value target;
  ASSERT_TRUE(concat(target, range(1, std::nullopt)));
  EXPECT_EQ(target, range(1, std::nullopt));
  Value strings;
  ASSERT_TRUE(concat(strings, array({Scalar("a"), Scalar("b")})));
  EXPECT_EQ(text(strings), "[\"a\", \"b\"]");
}

TEST(Concat, ElementsStayInlineUpToThree) {
  ElementFixture f;
  const ElementRef a = f.make(), b = f.make(), c = f.make(), d = f.make();
  Value target(a);
  ASSERT_TRUE(concat(target, Value(b)));
  EXPECT_EQ(target.storage().index(), Value::pair_index);
  ASSERT_TRUE(concat(target, Scalar(c)));
  EXPECT_EQ(target.storage().index(), Value::triple_index);
  EXPECT_EQ(target, Value(a, b, c));
  ASSERT_TRUE(concat(target, ScalarView(d)));
  ASSERT_TRUE(target.is_array());
  EXPECT_EQ(target, array({Scalar(a), Scalar(b), Scalar(c), Scalar(d)}));

  // The span forms keep short element results inline too.
  Value one(a);
  const std::vector<ElementRef> two{b, c};
  ASSERT_TRUE(concat(one, std::span<const ElementRef>(two)));
  EXPECT_EQ(one, Value(a, b, c));
  Value pair(a, b);
  const std::vector<Scalar> scalars{Scalar(c)};
  ASSERT_TRUE(concat(pair, std::span<const Scalar>(scalars)));
  EXPECT_EQ(pair, Value(a, b, c));
  Value mixed(a);
  const std::vector<ScalarView> views{ScalarView(b), ScalarView(Integer{1})};
  ASSERT_TRUE(concat(mixed, std::span<const ScalarView>(views)));
  EXPECT_EQ(mixed, array({Scalar(a), Scalar(b), Scalar(1)}));
  Value none;
  const std::vector<ElementRef> four{a, b, c, d};
  ASSERT_TRUE(concat(none, std::span<const ElementRef>(four)));
  EXPECT_EQ(none, array({Scalar(a), Scalar(b), Scalar(c), Scalar(d)}));
}

TEST(Concat, RangesExpandWhenSomethingIsAppended) {
  Value five(Integer{5});
  ASSERT_TRUE(concat(five, range(1, 4)));
  EXPECT_EQ(text(five), "[5, 1, 2, 3]");
  Value run = range(1, 4);
  ASSERT_TRUE(concat(run, Value(Integer{5})));
  EXPECT_EQ(text(run), "[1, 2, 3, 5]");
  Value low = range(min_int, min_int + 2);  // first + k computed without overflow
  ASSERT_TRUE(concat(low, Value(max_int)));
  EXPECT_EQ(text(low), fmt::format("[{}, {}, {}]", min_int, min_int + 1, max_int));
}

TEST(Concat, UnboundedRangesFail) {
  Value target = range(1, std::nullopt);
  const std::vector<Scalar> items{Scalar(1)};
  EXPECT_EQ(concat(target, std::span<const Scalar>(items)), std::unexpected(messages::infinite_target));
  EXPECT_EQ(concat(target, Value(Integer{2})), std::unexpected(messages::unbounded_range));
  EXPECT_EQ(target, range(1, std::nullopt));

  // An unbounded operand leaves the target as it was.
  Value scalar("kept");
  EXPECT_EQ(concat(scalar, range(3, std::nullopt)), std::unexpected(messages::unbounded_range));
  EXPECT_EQ(scalar, Value("kept"));
  EXPECT_EQ(messages::unbounded_range, "Trying to concat unbounded range");
  EXPECT_EQ(messages::infinite_target, "Cannot concatenate to an infinite range");
  EXPECT_EQ(messages::too_large, "Not enough memory for the array - too large");
}

TEST(Concat, NothingToAppendLeavesTheTarget) {
  ElementFixture f;
  // (A null target would take the empty range over: that is the range.)
  const Value targets[] = {Value(Integer{7}), Value("s"), Value(f.make()), range(1, 4), array({Scalar(1), Scalar(2)})};
  for (const Value& original : targets) {
    Value target = original;
    ASSERT_TRUE(concat(target, Value()));
    ASSERT_TRUE(concat(target, range(5, 5)));
    ASSERT_TRUE(concat(target, std::span<const Scalar>()));
    ASSERT_TRUE(concat(target, std::span<const ScalarView>()));
    ASSERT_TRUE(concat(target, std::span<const ElementRef>()));
    EXPECT_EQ(target.storage().index(), original.storage().index());
    EXPECT_EQ(target, original);
  }
  Value unbounded = range(2, std::nullopt);
  EXPECT_TRUE(concat(unbounded, std::span<const Scalar>()));
  EXPECT_TRUE(concat(unbounded, Value()));
}

TEST(Concat, OversizedRangesFailBeforeAnythingIsReserved) {
  // (1..100000000, 0): would be 4 GB of scalars.
  Value huge = range(1, 100000001);
  EXPECT_EQ(concat(huge, Value(Integer{0})), std::unexpected(messages::too_large));
  EXPECT_EQ(huge, range(1, 100000001));
  Value zero(Integer{0});
  EXPECT_EQ(concat(zero, range(1, 100000001)), std::unexpected(messages::too_large));
  EXPECT_EQ(zero, Value(Integer{0}));
  Value widest = range(min_int, max_int);  // 2^64 - 1 integers
  EXPECT_EQ(concat(widest, Value(Integer{0})), std::unexpected(messages::too_large));

  std::vector<Scalar> out;
  EXPECT_EQ(append_items_to(range(0, max_sequence_items), out), std::unexpected(messages::too_large));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(out.capacity(), 0u);
  out.resize(10, Scalar(1));
  EXPECT_EQ(append_items_to(range(0, max_sequence_items - 10), out), std::unexpected(messages::too_large));
  EXPECT_EQ(out.size(), 10u);
  // The boundary, without allocating the 16 million items that pass it.
  EXPECT_FALSE(may_grow(10, max_sequence_items - 10));
  EXPECT_TRUE(may_grow(10, max_sequence_items - 11));
  EXPECT_FALSE(may_grow(SIZE_MAX, 1));
  EXPECT_EQ(max_sequence_items, std::size_t{1} << 24);
}

TEST(Concat, SizesSaturate) {
  static_assert(saturating_add(SIZE_MAX, 1) == SIZE_MAX);
  static_assert(saturating_add(SIZE_MAX - 1, 1) == SIZE_MAX);
  static_assert(saturating_add(2, 3) == 5);
  Value small = array({Scalar(1), Scalar(2)});
  EXPECT_EQ(make_array(small, SIZE_MAX), std::unexpected(messages::too_large));
  EXPECT_EQ(small.as_array()->size(), 2u);
}

TEST(MakeArray, CapacityIsAPowerOfTwoAboveTheWanted) {
  Value target = array({Scalar(1), Scalar(2), Scalar(3), Scalar(4), Scalar(5)});
  ASSERT_TRUE(concat(target, array({Scalar(6), Scalar(7), Scalar(8), Scalar(9)})));
  EXPECT_EQ(target.as_array()->size(), 9u);
  EXPECT_EQ(std::get<Value::array_index>(target.storage()).capacity(), 16u);

  Value scalar(Integer{1});
  const auto one = make_array(scalar, 0);
  ASSERT_TRUE(one);
  EXPECT_EQ((*one)->size(), 1u);
  EXPECT_EQ((*one)->capacity(), 1u);
  Value run = range(0, 3);
  const auto expanded = make_array(run, 3);
  ASSERT_TRUE(expanded);
  EXPECT_EQ((*expanded)->capacity(), 4u);
  EXPECT_EQ(run, array({Scalar(0), Scalar(1), Scalar(2)}));
  Value unbounded = range(0, std::nullopt);
  EXPECT_EQ(make_array(unbounded, 4), std::unexpected(messages::unbounded_range));
  EXPECT_TRUE(unbounded.is_range());
}

TEST(Concat, AppendingOneAtATimeGrowsInPowersOfTwo) {
  Value target;
  std::size_t reallocations = 0;
  std::size_t capacity = 0;
  for (Integer i = 0; i < 10000; ++i) {
    ASSERT_TRUE(concat(target, Scalar(i)));
    if (const auto* items = std::get_if<Value::array_index>(&target.storage()); items && items->capacity() != capacity) {
      capacity = items->capacity();
      ++reallocations;
    }
  }
  EXPECT_EQ(target.size(), 10000u);
  EXPECT_EQ(capacity, 16384u);
  EXPECT_LE(reallocations, 15u);
  EXPECT_EQ(target.as_array()->back().get_integer(), 9999);
}

TEST(SequenceItems, AppendAndMove) {
  ElementFixture f;
  std::vector<Scalar> out;
  ASSERT_TRUE(append_items_to(Value(), out));
  ASSERT_TRUE(append_items_to(Value(f.make(), f.make()), out));
  ASSERT_TRUE(append_items_to(range(3, 1), out));
  Value raw;
  raw.storage().emplace<7>(Complex(2, 0));  // written directly: the view normalises it
  ASSERT_TRUE(append_items_to(raw, out));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(out[2].is_real());

  Value items = array({Scalar("x"), Scalar(2)});
  ASSERT_TRUE(append_items_to(items, out));
  EXPECT_TRUE(items.is_array());
  ASSERT_TRUE(move_items_to(items, out));
  EXPECT_TRUE(items.is_null());
  EXPECT_EQ(out.size(), 7u);
  Value text("y");
  ASSERT_TRUE(move_items_to(text, out));
  EXPECT_EQ(text, Value("y"));  // only arrays are consumed
}

TEST(SequenceItems, ElementsInline) {
  ElementFixture f;
  const ElementRef a = f.make(), b = f.make();
  Value v;
  const std::vector<ElementRef> refs{a, b};
  EXPECT_TRUE(append_elements_inline(v, refs));
  EXPECT_EQ(v, Value(a, b));
  EXPECT_FALSE(append_elements_inline(v, refs));  // four would not fit
  EXPECT_EQ(v, Value(a, b));
  Value number(Integer{1});
  EXPECT_FALSE(append_elements_inline(number, refs));
  EXPECT_EQ(number, Value(Integer{1}));
}

}  // namespace
}  // namespace vorlan::sysml::vm
