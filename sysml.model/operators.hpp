// The operators an expression names, with one fixed text each. The parser,
// the printer, the JSON model format, the interpreter's messages and the
// Python enumerations all turn operators into text and back through the one
// table here, so a text identifies its value and no layer spells its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sysml.model/enum_conversions.hpp"

namespace vorlan::sysml {

/// Every operator of an expression, in one byte. 0 to 34 are the operators
/// an operator expression names explicitly; 35 to 38 are the implicit
/// operators of the indexing, feature-chain, collect and select expressions,
/// written through their own syntax.
enum class Operator : std::uint8_t {
  If = 0,
  NullCoalescing = 1,
  Implies = 2,
  LogicalOr = 3,
  Or = 4,
  Xor = 5,
  LogicalAnd = 6,
  And = 7,
  Equals = 8,
  Same = 9,
  NotEquals = 10,
  NotSame = 11,
  IsType = 12,
  HasType = 13,
  At = 14,
  AtAt = 15,
  As = 16,
  Meta = 17,
  Less = 18,
  LessEqual = 19,
  Greater = 20,
  GreaterEqual = 21,
  Range = 22,
  Plus = 23,
  Minus = 24,
  Multiply = 25,
  Divide = 26,
  Modulo = 27,
  ExponentStar = 28,
  ExponentCaret = 29,
  Conjugation = 30,
  Not = 31,
  All = 32,
  Quantity = 33,
  Comma = 34,
  Index = 35,
  Dot = 36,
  Collect = 37,
  Select = 38,
};

/// The operators an operator expression may name: the values 0 to 34 of
/// `Operator`, with the same enumerators and texts.
enum class ExplicitOperator : std::uint8_t {
  If = 0,
  NullCoalescing = 1,
  Implies = 2,
  LogicalOr = 3,
  Or = 4,
  Xor = 5,
  LogicalAnd = 6,
  And = 7,
  Equals = 8,
  Same = 9,
  NotEquals = 10,
  NotSame = 11,
  IsType = 12,
  HasType = 13,
  At = 14,
  AtAt = 15,
  As = 16,
  Meta = 17,
  Less = 18,
  LessEqual = 19,
  Greater = 20,
  GreaterEqual = 21,
  Range = 22,
  Plus = 23,
  Minus = 24,
  Multiply = 25,
  Divide = 26,
  Modulo = 27,
  ExponentStar = 28,
  ExponentCaret = 29,
  Conjugation = 30,
  Not = 31,
  All = 32,
  Quantity = 33,
  Comma = 34,
};

inline constexpr std::size_t operator_count = 39;
inline constexpr std::size_t explicit_operator_count = 35;

/// The text of every operator, indexed by value: plain ASCII without blanks
/// around it, each text once.
inline constexpr std::array<std::string_view, operator_count> operator_texts{
    "if", "??", "implies", "or", "|",  "xor", "and", "&",  "==",  "===",     "!=", "!==", "istype",
    "hastype", "@", "@@", "as", "meta", "<", "<=", ">", ">=", "..", "+", "-", "*",  "/",
    "%",  "**", "^",       "~", "not", "all", "[",   ",", "#", ".",   "collect", ".?"};

namespace detail {
// A text identifies its operator: no text repeats and none is blank at
// either end, so reading a text back is a plain comparison.
constexpr bool operator_texts_are_distinct() {
  for (std::size_t i = 0; i < operator_texts.size(); ++i) {
    const std::string_view text = operator_texts[i];
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    for (std::size_t j = i + 1; j < operator_texts.size(); ++j) {
      if (operator_texts[j] == text) return false;
    }
  }
  return true;
}
static_assert(operator_texts_are_distinct());
}  // namespace detail

/// The operator text table, as the enumeration conversions see it. The
/// explicit operators read the first 35 rows of the same table.
template <>
struct EnumTexts<Operator> {
  static constexpr std::array<std::string_view, operator_count> names = operator_texts;
};
template <>
struct EnumTexts<ExplicitOperator> {
  static constexpr std::array<std::string_view, explicit_operator_count> names = [] {
    std::array<std::string_view, explicit_operator_count> first{};
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = operator_texts[i];
    return first;
  }();
};

/// The text of an operator ("[" for `Quantity`, ".?" for `Select`).
[[nodiscard]] constexpr std::string_view operator_text(Operator op) noexcept { return enum_text(op); }
[[nodiscard]] constexpr std::string_view operator_text(ExplicitOperator op) noexcept { return enum_text(op); }

/// Every explicit operator is an operator of the same value.
[[nodiscard]] constexpr Operator to_operator(ExplicitOperator op) noexcept {
  return static_cast<Operator>(static_cast<std::uint8_t>(op));
}

/// The explicit operator of an operator, or empty for the implicit ones
/// (35 to 38), which no operator expression can name.
[[nodiscard]] constexpr std::optional<ExplicitOperator> to_explicit_operator(Operator op) noexcept {
  const auto value = static_cast<std::uint8_t>(op);
  if (value >= explicit_operator_count) return std::nullopt;
  return static_cast<ExplicitOperator>(value);
}

}  // namespace vorlan::sysml
