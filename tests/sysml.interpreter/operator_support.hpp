#pragma once
// Applying the operator table in tests: both handler forms, compared.

#include <cmath>
#include <expected>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.interpreter/operators.hpp"
#include "value_support.hpp"

namespace vorlan::sysml::vm::testing {

inline constexpr std::string_view no_entry = "no entry";

// Short operand builders for the operator tables.
inline Value i(Integer v) { return Value(v); }
inline Value r(double v) { return Value(v); }
inline Value s(std::string v) { return Value(std::move(v)); }

/// The fallible handler's result, "no entry" where the table has none. The
/// validated handler must agree: the same value (by kind and text, so that
/// NaN and -0 compare), or a std::bad_expected_access with the same text.
inline std::expected<Value, std::string> apply(Operator op, const Value& lhs, const Value& rhs = Value()) {
  const auto fallible = find_fallible_handler(op, lhs.kind(), rhs.kind());
  const auto validated = find_validated_handler(op, lhs.kind(), rhs.kind());
  EXPECT_EQ(fallible.has_value(), validated.has_value());
  if (!fallible || !validated) return std::unexpected(std::string(no_entry));
  auto result = (*fallible)(lhs, rhs);
  if (result) {
    const Value checked = (*validated)(lhs, rhs);
    EXPECT_EQ(checked.kind(), result->kind());
    EXPECT_EQ(fmt::format("{}", checked), fmt::format("{}", *result));
    return std::move(*result);
  }
  try {
    (void)(*validated)(lhs, rhs);
    ADD_FAILURE() << "the validated handler did not throw: " << result.error();
  } catch (const std::bad_expected_access<std::string_view>& e) {
    EXPECT_EQ(e.error(), result.error());
  }
  return std::unexpected(std::string(result.error()));
}

/// One row of an operator table test: the result's kind and text, or the
/// failure message (`no_entry` for a missing entry).
struct OperatorCase {
  Operator op;
  Value lhs;
  Value rhs;
  std::expected<Value, std::string> expected;
};

inline std::string describe(const OperatorCase& c) {
  return fmt::format("{} {} {}", c.lhs, operator_text(c.op), c.rhs);
}

inline void check_cases(std::span<const OperatorCase> cases) {
  for (const auto& c : cases) {
    const auto result = apply(c.op, c.lhs, c.rhs);
    if (!c.expected) {
      EXPECT_EQ(result, c.expected) << describe(c);
      continue;
    }
    ASSERT_TRUE(result.has_value()) << describe(c) << ": " << result.error();
    EXPECT_EQ(result->kind(), c.expected->kind()) << describe(c) << " = " << fmt::format("{}", *result);
    if (c.expected->is_real() && std::isnan(c.expected->get_real())) {
      // The sign of a NaN made by an invalid operation is the processor's.
      EXPECT_TRUE(result->is_real() && std::isnan(result->get_real())) << describe(c);
      continue;
    }
    EXPECT_EQ(fmt::format("{}", *result), fmt::format("{}", *c.expected)) << describe(c);
  }
}

inline std::unexpected<std::string> fails(std::string_view message) { return std::unexpected(std::string(message)); }

}  // namespace vorlan::sysml::vm::testing
