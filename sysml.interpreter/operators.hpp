// The operator table: every operator the interpreter applies to values, at
// run time or while folding constants, found by one array access on
// (operator, left kind, right kind).
//
// Each of the 39 x 13 x 13 = 6591 entries holds either nothing or two
// handlers computing the same value (a validated one returning the value, a
// fallible one returning it or a static message) and the declared kind of
// the result. The table is constant data built at compile time; handlers
// are pure functions of their operands, callable from any thread.
//
// A unary operator is entered under (operand kind, null). Kinds above 12
// (the two element lists share column 12) are looked up as 12. Only "/" of
// exact operands and "%" can fail ("Division by zero error", "Modulo by
// zero error"); their validated handlers throw
// std::bad_expected_access<std::string_view> instead. Integers wrap modulo
// 2^64; exact results that do not fit 64 bits become the nearest real.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "sysml.interpreter/value.hpp"
#include "sysml.model/operators.hpp"

namespace vorlan::sysml::vm {

using OperatorHandler = Value (*)(const Value& lhs, const Value& rhs);
using FallibleOperatorHandler = std::expected<Value, std::string_view> (*)(const Value& lhs, const Value& rhs);

inline constexpr std::size_t operator_table_size = operator_count * value_kind_count * value_kind_count;
static_assert(operator_table_size == 6591);
/// The result kind of an entry without handlers.
inline constexpr std::uint8_t no_result_kind = 255;

/// Three parallel arrays indexed by `operator_index`. At every index both
/// handlers are present and the byte is a kind (0 to 12), or both are null
/// and the byte is `no_result_kind`.
struct OperatorTable {
  std::array<FallibleOperatorHandler, operator_table_size> fallible_handlers;
  std::array<OperatorHandler, operator_table_size> validated_handlers;
  std::array<std::uint8_t, operator_table_size> result_kinds;
};
extern const OperatorTable operator_table;

namespace operator_messages {
inline constexpr std::string_view division_by_zero = "Division by zero error";
inline constexpr std::string_view modulo_by_zero = "Modulo by zero error";
}  // namespace operator_messages

/// op x 169 + lhs x 13 + rhs; the kinds must already be at most 12.
[[nodiscard]] constexpr std::size_t operator_index(std::uint8_t op, std::uint8_t lhs, std::uint8_t rhs) noexcept {
  return std::size_t{op} * (value_kind_count * value_kind_count) + std::size_t{lhs} * value_kind_count + rhs;
}

namespace detail {
[[nodiscard]] constexpr std::size_t checked_operator_index(std::uint8_t op, std::uint8_t lhs, std::uint8_t rhs) {
  constexpr std::uint8_t last_column = value_kind_count - 1;
  return operator_index(op, std::min(lhs, last_column), std::min(rhs, last_column));
}
}  // namespace detail

/// The entry's handlers, empty where the operator is not defined for the
/// kinds. An operator number above 38 throws std::out_of_range.
[[nodiscard]] inline std::optional<FallibleOperatorHandler> find_fallible_handler(std::uint8_t op, std::uint8_t lhs,
                                                                                  std::uint8_t rhs) {
  const auto handler = operator_table.fallible_handlers.at(detail::checked_operator_index(op, lhs, rhs));
  if (handler == nullptr) return std::nullopt;
  return handler;
}
[[nodiscard]] inline std::optional<OperatorHandler> find_validated_handler(std::uint8_t op, std::uint8_t lhs,
                                                                           std::uint8_t rhs) {
  const auto handler = operator_table.validated_handlers.at(detail::checked_operator_index(op, lhs, rhs));
  if (handler == nullptr) return std::nullopt;
  return handler;
}
[[nodiscard]] inline std::optional<ValueKind> operator_result_kind(std::uint8_t op, std::uint8_t lhs,
                                                                   std::uint8_t rhs) {
  const auto kind = operator_table.result_kinds.at(detail::checked_operator_index(op, lhs, rhs));
  if (kind >= value_kind_count) return std::nullopt;
  return static_cast<ValueKind>(kind);
}

/// The same lookups by operator and kind.
[[nodiscard]] inline std::optional<FallibleOperatorHandler> find_fallible_handler(Operator op, ValueKind lhs,
                                                                                  ValueKind rhs) {
  return find_fallible_handler(static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(lhs),
                               static_cast<std::uint8_t>(rhs));
}
[[nodiscard]] inline std::optional<OperatorHandler> find_validated_handler(Operator op, ValueKind lhs,
                                                                           ValueKind rhs) {
  return find_validated_handler(static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(lhs),
                                static_cast<std::uint8_t>(rhs));
}
[[nodiscard]] inline std::optional<ValueKind> operator_result_kind(Operator op, ValueKind lhs, ValueKind rhs) {
  return operator_result_kind(static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(lhs),
                              static_cast<std::uint8_t>(rhs));
}

}  // namespace vorlan::sysml::vm
