// Integer ranges: sizes without overflow, clamped ends, equality and text.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/integer_range.hpp"

namespace vorlan::detail {
namespace {

constexpr auto max = std::numeric_limits<std::int64_t>::max();
constexpr auto min = std::numeric_limits<std::int64_t>::min();

struct TextCase {
  std::int64_t first;
  std::optional<std::int64_t> end;
  std::string text;
};

TEST(IntegerRange, TextForms) {
  const TextCase cases[] = {
      {1, 2, "[1]"},
      {0, 5, "[0..4]"},
      {2, std::nullopt, "[2..*]"},
      {3, 3, "[3..2]"},
      {5, 2, "[5..4]"},  // a stored end below first reads as first
      {-7, std::nullopt, "[-7..*]"},
      {max, max, fmt::format("[{}]", max)},  // first + 1 saturates onto the end
      {min, min, fmt::format("[{}..{}]", min, min)},  // end - 1 saturates
      {min, max, fmt::format("[{}..{}]", min, max - 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fmt::format("{}", make_integer_range(c.first, c.end)), c.text) << c.first;
  }
}

TEST(IntegerRange, SizesAndEmptiness) {
  constexpr auto three = make_integer_range(3, 3);
  static_assert(three.empty() && three.size() == 0u);
  constexpr auto backwards = make_integer_range(5, 2);
  static_assert(backwards.empty() && backwards.size() == 0u && backwards.end() == 5);
  constexpr auto unbounded = make_integer_range(2, std::nullopt);
  static_assert(!unbounded.empty() && !unbounded.size() && !unbounded.end());
  static_assert(make_integer_range(0, 5).size() == 5u && make_integer_range(0, 5).end() == 5);
  static_assert(make_integer_range(std::optional<std::int64_t>(4)).first() == 0);
  static_assert(make_integer_range(std::optional<std::int64_t>(4)).size() == 4u);
  // The widest run holds 2^64 - 1 integers: more than INT64_MAX.
  static_assert(make_integer_range(min, max).size() == std::numeric_limits<std::uint64_t>::max());
  static_assert(make_integer_range(-1, max).size() == static_cast<std::uint64_t>(max) + 1);
  EXPECT_TRUE(make_integer_range(1, 4).contains(3));
  EXPECT_FALSE(make_integer_range(1, 4).contains(4));
  EXPECT_TRUE(unbounded.contains(max));
  EXPECT_FALSE(unbounded.contains(1));
}

TEST(IntegerRange, Equality) {
  EXPECT_NE(make_integer_range(0, std::nullopt), make_integer_range(0, 1));
  EXPECT_EQ(make_integer_range(0, std::nullopt), make_integer_range(0, std::nullopt));
  EXPECT_EQ(make_integer_range(1, 4), make_integer_range(1, 4));
  EXPECT_NE(make_integer_range(3, 3), make_integer_range(4, 4));  // empty, different first
  EXPECT_EQ(make_integer_range(5, 2), make_integer_range(5, 5));  // both end at their first
}

TEST(IntegerRange, EndAfterSaturates) {
  static_assert(end_after(2) == 3);
  static_assert(end_after(-1) == 0);
  static_assert(end_after(max) == max);
}

}  // namespace
}  // namespace vorlan::detail
