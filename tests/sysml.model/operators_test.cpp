// Operators and their texts: the table's telling rows, the round trip of
// every value, the explicit subset that never reaches the implicit ones, and
// the interned names, one entry per operator from any thread.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include "sysml.model/operators.hpp"

namespace vorlan::sysml {
namespace {

TEST(Operators, TellingTexts) {
  struct Row {
    Operator op;
    std::string_view text;
  };
  constexpr Row rows[] = {
      {Operator::If, "if"},           {Operator::Quantity, "["},      {Operator::Conjugation, "~"},
      {Operator::Select, ".?"},       {Operator::Or, "|"},            {Operator::LogicalOr, "or"},
      {Operator::And, "&"},           {Operator::LogicalAnd, "and"},  {Operator::ExponentStar, "**"},
      {Operator::ExponentCaret, "^"}, {Operator::Index, "#"},         {Operator::Dot, "."},
      {Operator::Collect, "collect"}, {Operator::Comma, ","},         {Operator::Range, ".."},
      {Operator::NotSame, "!=="},     {Operator::NullCoalescing, "??"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(operator_text(row.op), row.text) << static_cast<int>(row.op);
    EXPECT_EQ(enum_from<Operator>(row.text), row.op) << row.text;
  }
}

TEST(Operators, EveryValueRoundTripsThroughItsText) {
  for (std::int64_t value = 0; value < 39; ++value) {
    const auto op = enum_from<Operator>(value);
    ASSERT_TRUE(op.has_value()) << value;
    EXPECT_EQ(enum_from<Operator>(operator_text(*op)), op) << value;
    EXPECT_EQ(to_explicit_operator(*op).has_value(), value < 35) << value;
  }
  EXPECT_EQ(enum_from<Operator>(std::int64_t{39}), std::nullopt);
  EXPECT_EQ(enum_from<Operator>(std::int64_t{-1}), std::nullopt);
  EXPECT_EQ(enum_from<Operator>(""), std::nullopt);
  EXPECT_EQ(enum_from<Operator>(" +"), std::nullopt);
}

TEST(Operators, ExplicitOperatorsAreTheFirst35) {
  for (std::int64_t value = 0; value < 35; ++value) {
    const auto op = enum_from<ExplicitOperator>(value);
    ASSERT_TRUE(op.has_value()) << value;
    EXPECT_EQ(static_cast<std::int64_t>(to_operator(*op)), value);
    EXPECT_EQ(operator_text(*op), operator_text(to_operator(*op)));
    EXPECT_EQ(to_explicit_operator(to_operator(*op)), op);
  }
  // An operator expression may not name the implicit operators, whether by
  // index or by text.
  for (const std::int64_t value : {35, 36, 37, 38, 255}) {
    EXPECT_EQ(enum_from<ExplicitOperator>(value), std::nullopt) << value;
  }
  for (const std::string_view text : {"#", ".", "collect", ".?"}) {
    EXPECT_EQ(enum_from<ExplicitOperator>(text), std::nullopt) << text;
    EXPECT_TRUE(enum_from<Operator>(text).has_value()) << text;
  }
  EXPECT_EQ(enum_from<ExplicitOperator>("["), ExplicitOperator::Quantity);
  EXPECT_EQ(enum_from<ExplicitOperator>("~"), ExplicitOperator::Conjugation);
}

TEST(Operators, NamesAreInternedTextsOneEntryPerOperator) {
  for (std::uint8_t value = 0; value < operator_count; ++value) {
    const auto op = static_cast<Operator>(value);
    const StringID first = operator_name(op);
    EXPECT_EQ(first.view(), operator_text(op)) << int{value};
    // The same entry as a second call and as interning the text anew.
    EXPECT_EQ(operator_name(op).view().data(), first.view().data()) << int{value};
    EXPECT_EQ(StringID(operator_text(op)).view().data(), first.view().data()) << int{value};
  }
  EXPECT_EQ(operator_name(Operator::Quantity).view(), "[");
  EXPECT_EQ(operator_name(Operator::Select).view(), ".?");
  EXPECT_NE(operator_name(Operator::Or).view().data(), operator_name(Operator::LogicalOr).view().data());
}

TEST(Operators, EightThreadsGetTheSameNames) {
  // Every thread asks for every operator, starting at a different one, so
  // first requests race with each other and with copies of finished names.
  constexpr std::size_t threads = 8;
  std::vector<std::array<const char*, operator_count>> seen(threads);
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (std::size_t round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < operator_count; ++i) {
          const std::size_t value = (i + t * 5) % operator_count;
          seen[t][value] = operator_name(static_cast<Operator>(value)).view().data();
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t t = 1; t < threads; ++t) EXPECT_EQ(seen[t], seen[0]) << t;
  for (std::size_t value = 0; value < operator_count; ++value) {
    EXPECT_EQ(seen[0][value], operator_name(static_cast<Operator>(value)).view().data()) << value;
  }
}

TEST(Operators, HeldInOneByte) {
  static_assert(sizeof(Operator) == 1);
  static_assert(sizeof(ExplicitOperator) == 1);
  static_assert(operator_text(Operator::Select) == ".?");
  static_assert(to_operator(ExplicitOperator::Comma) == Operator::Comma);
  SUCCEED();
}

}  // namespace
}  // namespace vorlan::sysml
