// Ordering, equality and boolean operators through the operator table.

#include <string>

#include <gtest/gtest.h>

#include "operator_support.hpp"

namespace vorlan::sysml::vm {
namespace {

using namespace testing;
using O = Operator;

const Value yes(true);
const Value no(false);

TEST(Ordering, MixedNumbers) {
  const OperatorCase cases[] = {
      {O::Less, i(1), r(1.5), yes},
      {O::Greater, r(1.5), i(1), yes},
      {O::LessEqual, i(2), r(2.0), yes},
      {O::GreaterEqual, r(2.0), i(2), yes},
      // The integer becomes the nearest double.
      {O::LessEqual, i(9007199254740993), r(9007199254740992.0), yes},
      {O::Greater, i(9007199254740993), r(9007199254740992.0), no},
      {O::Less, i(-1), i(1), yes},
      {O::GreaterEqual, i(min_int), i(max_int), no},
      {O::Less, r(-inf), i(min_int), yes},
  };
  check_cases(cases);
}

TEST(Ordering, NanOrdersWithNothing) {
  for (const Operator op : {O::Less, O::LessEqual, O::Greater, O::GreaterEqual}) {
    const OperatorCase cases[] = {
        {op, r(nan), r(1.0), no},
        {op, i(1), r(nan), no},
        {op, r(nan), r(nan), no},
        {op, rational(1, 2), r(nan), no},
    };
    check_cases(cases);
  }
}

TEST(Ordering, RationalsAreExactAgainstIntegers) {
  const OperatorCase cases[] = {
      {O::Less, rational(1, 3), i(1), yes},
      {O::Less, rational(-1, 3), i(0), yes},
      {O::Less, rational(-1, 3), i(-1), no},  // the floor of -1/3 is -1
      {O::Greater, i(3), rational(5, 2), yes},
      {O::GreaterEqual, i(2), rational(5, 2), no},
      {O::LessEqual, rational(5, 2), i(2), no},
      {O::GreaterEqual, rational(5, 2), i(2), yes},
      {O::Greater, rational(-7, 2), i(-4), yes},
      {O::Less, rational(1, 3), rational(1, 2), yes},
      {O::GreaterEqual, rational(1, 3), rational(1, 3), yes},
      // Cross products beyond 64 bits.
      {O::Less, rational(max_int, max_int - 1), rational(max_int - 1, max_int - 2), yes},
      {O::Greater, rational(min_int + 1, max_int), i(-1), no},
      {O::Less, rational(min_int, max_int), i(-1), yes},
  };
  check_cases(cases);
}

TEST(Ordering, RationalsAgainstRealsUseDoubles) {
  const OperatorCase cases[] = {
      {O::Less, rational(1, 3), r(0.3333333333333333), no},
      {O::LessEqual, rational(1, 3), r(0.3333333333333333), yes},
      {O::Greater, r(0.5), rational(1, 3), yes},
  };
  check_cases(cases);
}

TEST(Ordering, StringsByUnsignedBytes) {
  const OperatorCase cases[] = {
      {O::Less, s("ab"), s("abc"), yes},
      {O::Less, s("ab"), s("b"), yes},
      {O::Less, s("Z"), s("a"), yes},
      {O::Greater, s("\x80"), s("z"), yes},
      {O::Less, s("\xff"), s("\x01"), no},
      {O::LessEqual, s("same"), s("same"), yes},
      {O::Less, s("same"), s("same"), no},
      {O::GreaterEqual, s(""), s(""), yes},
  };
  check_cases(cases);
}

TEST(Ordering, UnorderedKinds) {
  const Value star(Infinity{true});
  const OperatorCase cases[] = {
      {O::Less, star, i(1), fails(no_entry)},
      {O::Less, i(1), star, fails(no_entry)},
      {O::Less, yes, no, fails(no_entry)},
      {O::Less, Value(Complex(1, 1)), i(1), fails(no_entry)},
      {O::Less, s("1"), i(1), fails(no_entry)},
      {O::Less, Value(), Value(), fails(no_entry)},
  };
  check_cases(cases);
}

TEST(Equality, EveryPairHasAnEntry) {
  ElementFixture f;
  const ElementRef p = f.make();
  const OperatorCase cases[] = {
      {O::Equals, Value(), Value(), yes},
      {O::Equals, i(1), Value(), no},
      {O::NotEquals, i(1), Value(), yes},
      {O::Equals, range(1, 4), array({Scalar(1), Scalar(2), Scalar(3)}), yes},
      {O::Equals, r(0.5), rational(1, 2), yes},
      {O::Equals, rational(1, 2), r(0.5), no},
      {O::Same, rational(1, 2), r(0.5), no},
      {O::NotSame, rational(1, 2), r(0.5), yes},
      {O::Equals, i(max_int), Value(Infinity{true}), yes},
      {O::Equals, Value(Infinity{true}), i(max_int), no},
      {O::Equals, Value(p), Value(p), yes},
      {O::Equals, Value(p), Value(p, p), no},
      {O::Equals, Value(p, p), Value(p, p), yes},
      {O::Equals, s("a"), i(1), no},
      {O::NotEquals, range(1, std::nullopt), range(1, std::nullopt), no},
  };
  check_cases(cases);
}

TEST(Booleans, EvaluatedOperands) {
  const OperatorCase cases[] = {
      {O::Or, yes, no, yes},
      {O::Or, no, no, no},
      {O::Xor, yes, yes, no},
      {O::Xor, yes, no, yes},
      {O::And, yes, no, no},
      {O::And, yes, yes, yes},
      {O::Not, no, Value(), yes},
      {O::Not, yes, Value(), no},
      {O::Or, i(1), i(0), fails(no_entry)},
      {O::Not, i(1), Value(), fails(no_entry)},
      {O::LogicalAnd, yes, yes, fails(no_entry)},  // compiled into jumps
      {O::LogicalOr, yes, yes, fails(no_entry)},
      {O::Implies, yes, yes, fails(no_entry)},
  };
  check_cases(cases);
}

}  // namespace
}  // namespace vorlan::sysml::vm
