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

#include "core/string_id.hpp"
#include "sysml.model/enum_conversions.hpp"

namespace vorlan::sysml {

// The operators, in value order, as (enumerator, text) rows: first the 35
// an operator expression names explicitly, then the 4 implicit ones. Both
// enumerations and the text table expand these lists, so an operator is
// written once.
#define VORLAN_EXPLICIT_OPERATORS(X) \
  X(If, "if")                        \
  X(NullCoalescing, "??")            \
  X(Implies, "implies")              \
  X(LogicalOr, "or")                 \
  X(Or, "|")                         \
  X(Xor, "xor")                      \
  X(LogicalAnd, "and")               \
  X(And, "&")                        \
  X(Equals, "==")                    \
  X(Same, "===")                     \
  X(NotEquals, "!=")                 \
  X(NotSame, "!==")                  \
  X(IsType, "istype")                \
  X(HasType, "hastype")              \
  X(At, "@")                         \
  X(AtAt, "@@")                      \
  X(As, "as")                        \
  X(Meta, "meta")                    \
  X(Less, "<")                       \
  X(LessEqual, "<=")                 \
  X(Greater, ">")                    \
  X(GreaterEqual, ">=")              \
  X(Range, "..")                     \
  X(Plus, "+")                       \
  X(Minus, "-")                      \
  X(Multiply, "*")                   \
  X(Divide, "/")                     \
  X(Modulo, "%")                     \
  X(ExponentStar, "**")              \
  X(ExponentCaret, "^")              \
  X(Conjugation, "~")                \
  X(Not, "not")                      \
  X(All, "all")                      \
  X(Quantity, "[")                   \
  X(Comma, ",")
#define VORLAN_IMPLICIT_OPERATORS(X) \
  X(Index, "#")                      \
  X(Dot, ".")                        \
  X(Collect, "collect")              \
  X(Select, ".?")
#define VORLAN_OPERATORS(X)   \
  VORLAN_EXPLICIT_OPERATORS(X) \
  VORLAN_IMPLICIT_OPERATORS(X)

#define VORLAN_OPERATOR_ENUMERATOR(name, text) name,
#define VORLAN_OPERATOR_TEXT(name, text) text,

/// Every operator of an expression, in one byte. 0 to 34 are the operators
/// an operator expression names explicitly; 35 to 38 are the implicit
/// operators of the indexing, feature-chain, collect and select expressions,
/// written through their own syntax.
enum class Operator : std::uint8_t { VORLAN_OPERATORS(VORLAN_OPERATOR_ENUMERATOR) };

/// The operators an operator expression may name: the values 0 to 34 of
/// `Operator`, with the same enumerators and texts.
enum class ExplicitOperator : std::uint8_t { VORLAN_EXPLICIT_OPERATORS(VORLAN_OPERATOR_ENUMERATOR) };

inline constexpr std::size_t operator_count = 39;
inline constexpr std::size_t explicit_operator_count = 35;

/// The text of every operator, indexed by value: plain ASCII without blanks
/// around it, each text once.
inline constexpr std::array<std::string_view, operator_count> operator_texts{
    VORLAN_OPERATORS(VORLAN_OPERATOR_TEXT)};

#undef VORLAN_OPERATOR_ENUMERATOR
#undef VORLAN_OPERATOR_TEXT

// Values other layers store (JSON, Python, the interpreter's tables): the
// lists may grow only at their ends.
static_assert(static_cast<std::size_t>(Operator::Comma) + 1 == explicit_operator_count);
static_assert(static_cast<std::size_t>(Operator::Select) + 1 == operator_count);
static_assert(static_cast<int>(Operator::Range) == 22 && static_cast<int>(ExplicitOperator::Range) == 22);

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

/// The operator's text as an interned name, the same entry on every call.
/// Each value's name is interned on its first request (thread-safe, once)
/// and held until the process ends; later calls only copy it: no lock, no
/// hash, no allocation.
[[nodiscard]] StringID operator_name(Operator op);

}  // namespace vorlan::sysml
