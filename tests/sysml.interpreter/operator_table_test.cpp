// The shape of the operator table: which entries exist, that its three
// arrays agree, shared handlers, declared result kinds and lookups.

#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "sysml.interpreter/operators.hpp"

namespace vorlan::sysml::vm {
namespace {

using K = ValueKind;
using O = Operator;

std::size_t index_of(O op, K l, K r) {
  return operator_index(static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(r));
}

TEST(OperatorTable, DefinesExactly829Entries) {
  std::map<std::string_view, std::size_t> per_operator;
  std::size_t defined = 0;
  for (std::size_t i = 0; i < operator_table_size; ++i) {
    if (operator_table.result_kinds[i] == no_result_kind) continue;
    ++defined;
    ++per_operator[operator_texts[i / (value_kind_count * value_kind_count)]];
  }
  EXPECT_EQ(defined, 829u);
  const std::map<std::string_view, std::size_t> expected{
      {"==", 169}, {"===", 169}, {"!=", 169}, {"!==", 169}, {"<", 10}, {"<=", 10}, {">", 10}, {">=", 10},
      {"..", 3},   {"+", 21},    {"-", 20},   {"*", 16},    {"/", 16}, {"%", 1},   {"**", 16}, {"^", 16},
      {"not", 1},  {"|", 1},     {"xor", 1},  {"&", 1},
  };
  EXPECT_EQ(per_operator, expected);
  EXPECT_EQ(operator_table_size, 6591u);
}

TEST(OperatorTable, TheThreeArraysAgree) {
  for (std::size_t i = 0; i < operator_table_size; ++i) {
    const bool fallible = operator_table.fallible_handlers[i] != nullptr;
    const bool validated = operator_table.validated_handlers[i] != nullptr;
    const auto kind = operator_table.result_kinds[i];
    EXPECT_EQ(fallible, validated) << i;
    if (fallible) {
      EXPECT_LT(kind, value_kind_count) << i;
    } else {
      EXPECT_EQ(kind, no_result_kind) << i;
    }
  }
}

TEST(OperatorTable, SharedHandlers) {
  const auto& t = operator_table;
  const auto same = [&](O a, O b, K l, K r) {
    const auto i = index_of(a, l, r), j = index_of(b, l, r);
    return t.fallible_handlers[i] == t.fallible_handlers[j] && t.validated_handlers[i] == t.validated_handlers[j] &&
           t.result_kinds[i] == t.result_kinds[j];
  };
  for (std::size_t l = 0; l < value_kind_count; ++l) {
    for (std::size_t r = 0; r < value_kind_count; ++r) {
      const auto lk = static_cast<K>(l), rk = static_cast<K>(r);
      EXPECT_TRUE(same(O::ExponentStar, O::ExponentCaret, lk, rk)) << l << ' ' << r;
      EXPECT_TRUE(same(O::Equals, O::Same, lk, rk)) << l << ' ' << r;
      EXPECT_TRUE(same(O::NotEquals, O::NotSame, lk, rk)) << l << ' ' << r;
      // One equality handler serves every pair.
      EXPECT_EQ(t.validated_handlers[index_of(O::Equals, lk, rk)],
                t.validated_handlers[index_of(O::Equals, K::Integer, K::Integer)]);
    }
  }
  EXPECT_NE(t.validated_handlers[index_of(O::Equals, K::Null, K::Null)],
            t.validated_handlers[index_of(O::NotEquals, K::Null, K::Null)]);
}

TEST(OperatorTable, DeclaredKindsFollowThePromotionMatrix) {
  constexpr std::array<K, 4> numeric{K::Integer, K::Real, K::Complex, K::Rational};
  // Rows: left operand; columns: right operand, in the order above.
  constexpr K promotion[4][4] = {
      {K::Integer, K::Real, K::Complex, K::Rational},
      {K::Real, K::Real, K::Complex, K::Real},
      {K::Complex, K::Complex, K::Complex, K::Complex},
      {K::Rational, K::Real, K::Complex, K::Rational},
  };
  for (std::size_t a = 0; a < 4; ++a) {
    for (std::size_t b = 0; b < 4; ++b) {
      const K l = numeric[a], r = numeric[b];
      for (const O op : {O::Plus, O::Minus, O::Multiply}) EXPECT_EQ(operator_result_kind(op, l, r), promotion[a][b]);
      const K quotient = l == K::Integer && r == K::Integer ? K::Rational : promotion[a][b];
      EXPECT_EQ(operator_result_kind(O::Divide, l, r), quotient);
      const K power = l == K::Complex || r == K::Complex ? K::Complex : K::Real;
      EXPECT_EQ(operator_result_kind(O::ExponentStar, l, r), power);
      EXPECT_EQ(operator_result_kind(O::ExponentCaret, l, r), power);
    }
    EXPECT_EQ(operator_result_kind(O::Plus, numeric[a], K::Null), numeric[a]);
    EXPECT_EQ(operator_result_kind(O::Minus, numeric[a], K::Null), numeric[a]);
  }
  EXPECT_EQ(operator_result_kind(O::Plus, K::String, K::String), K::String);
  EXPECT_EQ(operator_result_kind(O::Modulo, K::Integer, K::Integer), K::Integer);
  EXPECT_EQ(operator_result_kind(O::Range, K::Integer, K::Integer), K::Range);
  EXPECT_EQ(operator_result_kind(O::Range, K::Infinity, K::Infinity), K::Range);
  EXPECT_EQ(operator_result_kind(O::Less, K::String, K::String), K::Bool);
  EXPECT_EQ(operator_result_kind(O::Not, K::Bool, K::Null), K::Bool);
  EXPECT_EQ(operator_result_kind(O::Equals, K::Elements, K::Range), K::Bool);
  EXPECT_FALSE(operator_result_kind(O::If, K::Bool, K::Bool));
  EXPECT_FALSE(operator_result_kind(O::Select, K::Elements, K::Elements));
}

TEST(OperatorTable, Lookups) {
  EXPECT_EQ(operator_index(0, 0, 0), 0u);
  EXPECT_EQ(operator_index(38, 12, 12), 6590u);
  EXPECT_EQ(operator_index(23, 1, 9), 23u * 169 + 13 + 9);
  // Kinds above 12 use column 12.
  EXPECT_EQ(find_validated_handler(8, 13, 13), find_validated_handler(8, 12, 12));
  EXPECT_EQ(operator_result_kind(8, 255, 9), K::Bool);
  EXPECT_FALSE(find_fallible_handler(38, 200, 200).has_value());
  // Operator numbers above 38 are out of range.
  EXPECT_THROW((void)find_fallible_handler(39, 0, 0), std::out_of_range);
  EXPECT_THROW((void)find_validated_handler(255, 12, 12), std::out_of_range);
  EXPECT_THROW((void)operator_result_kind(39, 0, 0), std::out_of_range);
  EXPECT_FALSE(find_fallible_handler(O::Plus, K::Bool, K::Integer));
  EXPECT_TRUE(find_fallible_handler(O::Plus, K::Integer, K::Integer));
}

}  // namespace
}  // namespace vorlan::sysml::vm
