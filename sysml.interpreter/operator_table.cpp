// The operator table, built at compile time from the handlers. Which pairs
// an operator is defined for, and the kind its result is declared as, are
// written once here; everything else reads the table.

#include <array>
#include <cstddef>
#include <utility>

#include "sysml.interpreter/operator_handlers.hpp"
#include "sysml.interpreter/operators.hpp"

namespace vorlan::sysml::vm {

namespace {

using handlers::Arith;
using handlers::Logic;
using handlers::Order;
using K = ValueKind;

constexpr std::array<ValueKind, 4> numeric_kinds{K::Integer, K::Real, K::Complex, K::Rational};
constexpr std::array<ValueKind, 3> ordered_kinds{K::Integer, K::Real, K::Rational};

/// The promotion matrix: complex over real over rational over integer,
/// except that a real with a rational is a real.
[[nodiscard]] constexpr ValueKind promoted(ValueKind l, ValueKind r) noexcept {
  if (l == K::Complex || r == K::Complex) return K::Complex;
  if (l == K::Real || r == K::Real) return K::Real;
  if (l == K::Rational || r == K::Rational) return K::Rational;
  return K::Integer;
}

template <Arith op>
[[nodiscard]] constexpr ValueKind declared(ValueKind l, ValueKind r) noexcept {
  if constexpr (op == Arith::Power) {
    return l == K::Complex || r == K::Complex ? K::Complex : K::Real;
  } else if constexpr (op == Arith::Divide) {
    return l == K::Integer && r == K::Integer ? K::Rational : promoted(l, r);
  } else {
    return promoted(l, r);
  }
}

struct Builder {
  OperatorTable table{};

  constexpr Builder() {
    table.fallible_handlers.fill(nullptr);
    table.validated_handlers.fill(nullptr);
    table.result_kinds.fill(no_result_kind);
  }

  template <auto handler>
  constexpr void define(Operator op, ValueKind l, ValueKind r, ValueKind result) {
    const auto i = operator_index(static_cast<std::uint8_t>(op), static_cast<std::uint8_t>(l),
                                  static_cast<std::uint8_t>(r));
    // Defining an entry twice stops the build: a throw is not a constant.
    if (table.result_kinds[i] != no_result_kind) throw "operator table entry defined twice";
    table.fallible_handlers[i] = &handlers::fallible<handler>;
    table.validated_handlers[i] = &handlers::validated<handler>;
    table.result_kinds[i] = static_cast<std::uint8_t>(result);
  }

  /// The 16 numeric pairs of one arithmetic operator.
  template <Arith arith, std::size_t... I>
  constexpr void numeric(Operator op, std::index_sequence<I...>) {
    (define<&handlers::numeric<arith, numeric_kinds[I / 4], numeric_kinds[I % 4]>>(
         op, numeric_kinds[I / 4], numeric_kinds[I % 4], declared<arith>(numeric_kinds[I / 4], numeric_kinds[I % 4])),
     ...);
  }
  template <Arith arith>
  constexpr void numeric(Operator op) {
    numeric<arith>(op, std::make_index_sequence<16>());
  }

  /// The 9 pairs of integer, real and rational, and (string, string).
  template <Order order, std::size_t... I>
  constexpr void ordering(Operator op, std::index_sequence<I...>) {
    (define<&handlers::ordering<order, ordered_kinds[I / 3], ordered_kinds[I % 3]>>(
         op, ordered_kinds[I / 3], ordered_kinds[I % 3], K::Bool),
     ...);
    define<&handlers::ordering<order, K::String, K::String>>(op, K::String, K::String, K::Bool);
  }
  template <Order order>
  constexpr void ordering(Operator op) {
    ordering<order>(op, std::make_index_sequence<9>());
  }

  /// Every pair of kinds.
  template <auto handler>
  constexpr void all_pairs(Operator op) {
    for (std::size_t l = 0; l < value_kind_count; ++l) {
      for (std::size_t r = 0; r < value_kind_count; ++r) {
        define<handler>(op, static_cast<ValueKind>(l), static_cast<ValueKind>(r), K::Bool);
      }
    }
  }

  /// (operand, null) for the four numeric kinds.
  template <auto plus_or_minus>
  constexpr void unary(Operator op, ValueKind kind) {
    define<plus_or_minus>(op, kind, K::Null, kind);
  }
};

constexpr OperatorTable build_operator_table() {
  Builder b;
  b.define<&handlers::boolean<Logic::Or>>(Operator::Or, K::Bool, K::Bool, K::Bool);
  b.define<&handlers::boolean<Logic::Xor>>(Operator::Xor, K::Bool, K::Bool, K::Bool);
  b.define<&handlers::boolean<Logic::And>>(Operator::And, K::Bool, K::Bool, K::Bool);

  // "===" and "!==" share the handlers of "==" and "!=".
  b.all_pairs<&handlers::equals>(Operator::Equals);
  b.all_pairs<&handlers::equals>(Operator::Same);
  b.all_pairs<&handlers::not_equals>(Operator::NotEquals);
  b.all_pairs<&handlers::not_equals>(Operator::NotSame);

  b.ordering<Order::Less>(Operator::Less);
  b.ordering<Order::LessEqual>(Operator::LessEqual);
  b.ordering<Order::Greater>(Operator::Greater);
  b.ordering<Order::GreaterEqual>(Operator::GreaterEqual);

  b.define<&handlers::range_of_integers>(Operator::Range, K::Integer, K::Integer, K::Range);
  b.define<&handlers::range_to_infinity>(Operator::Range, K::Integer, K::Infinity, K::Range);
  b.define<&handlers::range_of_infinities>(Operator::Range, K::Infinity, K::Infinity, K::Range);

  b.numeric<Arith::Add>(Operator::Plus);
  b.unary<&handlers::unary_plus<K::Integer>>(Operator::Plus, K::Integer);
  b.unary<&handlers::unary_plus<K::Real>>(Operator::Plus, K::Real);
  b.unary<&handlers::unary_plus<K::Complex>>(Operator::Plus, K::Complex);
  b.unary<&handlers::unary_plus<K::Rational>>(Operator::Plus, K::Rational);
  b.define<&handlers::concatenate>(Operator::Plus, K::String, K::String, K::String);

  b.numeric<Arith::Subtract>(Operator::Minus);
  b.unary<&handlers::unary_minus<K::Integer>>(Operator::Minus, K::Integer);
  b.unary<&handlers::unary_minus<K::Real>>(Operator::Minus, K::Real);
  b.unary<&handlers::unary_minus<K::Complex>>(Operator::Minus, K::Complex);
  b.unary<&handlers::unary_minus<K::Rational>>(Operator::Minus, K::Rational);

  b.numeric<Arith::Multiply>(Operator::Multiply);
  b.numeric<Arith::Divide>(Operator::Divide);
  b.define<&handlers::modulo>(Operator::Modulo, K::Integer, K::Integer, K::Integer);
  // "**" and "^" share their handlers.
  b.numeric<Arith::Power>(Operator::ExponentStar);
  b.numeric<Arith::Power>(Operator::ExponentCaret);

  b.define<&handlers::negation>(Operator::Not, K::Bool, K::Null, K::Bool);
  return b.table;
}

}  // namespace

constexpr OperatorTable operator_table = build_operator_table();

}  // namespace vorlan::sysml::vm
