// The sequence built-in bodies: inclusion, union, intersection, exclusion,
// splicing, positions, head, tail and last.
#include <gtest/gtest.h>

#include <functional>

#include "tests/sysml.interpreter/builtin_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace b = builtin;
using builtin::Result;

/// Bounded ranges by their first and last number, as the library writes them.
Value r(Integer first, Integer last) { return range(first, last + 1); }
Value from(Integer first) { return range(first, std::nullopt); }
constexpr Integer big = 1'000'000'000'000'000'000;

TEST(BuiltinSequenceFunctions, Inclusion) {
  struct Case {
    std::string label;
    Value a;
    Value b;
    bool includes;
    bool excludes;
  };
  const std::vector<Case> cases{
      {"range in range", r(1, 10), r(3, 4), true, false},
      {"unbounded not in bounded", r(1, 10), from(3), false, false},
      {"array in array", items({1, 2, 3}), items({3, 1}), true, false},
      {"real by value", items({1, 2}), Value(2.0), true, false},
      // An empty second argument is included in, and excluded from, anything.
      {"null second", items({1, 2}), Value(), true, true},
      {"empty range second", r(1, 5), range(3, 3), true, true},
      {"disjoint ranges", r(1, 5), r(6, 9), false, true},
      {"array against unbounded", items({-3, 0}), from(1), false, true},
      {"array against 1..10^18", items({0, -1, -2, -3, -4, -5, -6, -7, -8, big + 1}), r(1, big), false, true},
      {"array meeting 1..10^18", items({0, 7}), r(1, big), false, false},
      {"array holds small range", items({3, 1, 2}), r(1, 3), true, false},
      {"array too short for range", items({1, 2}), r(1, 3), false, false},
      {"array with a gap", items({1, 3, 4, 5}), r(2, 4), false, false},
      {"array with reals and duplicates", items({2.0, 9, 3, 3, 4}), r(2, 4), true, false},
      {"null in null", Value(), Value(), true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b::includes(c.a, c.b), c.includes) << c.label;
    EXPECT_EQ(b::excludes(c.a, c.b), c.excludes) << c.label;
  }
  EXPECT_TRUE(b::includes_only(Value(), Value()));
  EXPECT_TRUE(b::includes_only(items({1, 2}), items({2, 1})));
  EXPECT_FALSE(b::includes_only(items({1, 2}), items({2, 3})));
}

struct Case {
  std::string label;
  std::function<std::expected<Value, Error>()> run;
  std::string expected;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(show(c.run()), c.expected) << c.label;
}

TEST(BuiltinSequenceFunctions, UnionAndIntersection) {
  check({
      {"arrays", [] { return b::union_values(items({1, 2}), items({2, 3})); }, "array [1, 2, 2, 3]"},
      {"adjacent", [] { return b::union_values(r(1, 3), r(4, 6)); }, "range [1..6]"},
      {"adjacent reversed", [] { return b::union_values(r(4, 6), r(1, 3)); }, "range [1..6]"},
      {"range and 5", [] { return b::union_values(r(1, 3), Value(5)); }, "array [1, 2, 3, 5]"},
      {"unbounded and 5", [] { return b::union_values(from(1), Value(5)); },
       "value-error: Cannot union sequence with an infinite range [1..*]"},
      {"5 and unbounded", [] { return b::union_values(Value(5), from(1)); },
       "value-error: Cannot union infinite range [1..*] with another sequence"},
      {"null and 7", [] { return b::union_values(Value(), Value(7)); }, "integer 7"},
      {"too large", [] { return b::union_values(r(1, 1'000'000'000), Value(7)); },
       "value-error: Not enough memory for the array - too large"},
      {"ranges", [] { return Result(b::intersection(r(1, 10), r(5, 20))); }, "range [5..10]"},
      {"one number", [] { return Result(b::intersection(r(1, 3), r(3, 9))); }, "integer 3"},
      {"disjoint", [] { return Result(b::intersection(r(1, 3), r(5, 9))); }, "null null"},
      {"array and range", [] { return Result(b::intersection(items({3, 1, 3, 8}), r(1, 5))); }, "array [3, 1, 3]"},
      {"range and array", [] { return Result(b::intersection(r(1, 5), items({2.0, 9}))); }, "real 2"},
      {"huge ranges", [] { return Result(b::intersection(r(1, big), from(big / 2))); },
       "range [500000000000000000..1000000000000000000]"},
  });
}



TEST(BuiltinSequenceFunctions, Excluding) {
  check({
      {"middle", [] { return b::excluding(r(1, 10), r(4, 6)); }, "array [1, 2, 3, 7, 8, 9, 10]"},
      {"front", [] { return b::excluding(r(1, 10), r(1, 3)); }, "range [4..10]"},
      {"end", [] { return b::excluding(r(1, 10), r(8, 20)); }, "range [1..7]"},
      {"unbounded front", [] { return b::excluding(from(1), r(1, 3)); }, "range [4..*]"},
      {"unbounded and 5", [] { return b::excluding(from(1), Value(5)); },
       "value-error: Cannot exclude values from an infinite range [1..*]"},
      {"unbounded middle", [] { return b::excluding(from(1), r(3, 4)); },
       "value-error: Cannot exclude values from an infinite range [1..*]"},
      {"array", [] { return b::excluding(items({1, 2, 1}), Value(1)); }, "integer 2"},
      {"covered", [] { return b::excluding(r(3, 4), from(0)); }, "null null"},
      {"range minus items", [] { return b::excluding(r(1, 5), items({2, 4})); }, "array [1, 3, 5]"},
      // The size check runs before the range is walked.
      {"too large", [] { return b::excluding(r(1, 10'000'000'000), Value(5)); },
       "value-error: Not enough memory for the array - too large"},
  });
}

TEST(BuiltinSequenceFunctions, Positions) {
  check({
      {"at 2", [] { return b::including_at(items({1, 2, 3}), Value(9), 2); }, "array [1, 9, 2, 3]"},
      {"at 1", [] { return b::including_at(items({1, 2, 3}), Value(9), 1); }, "array [9, 1, 2, 3]"},
      {"at 3", [] { return b::including_at(items({1, 2, 3}), Value(9), 3); }, "array [1, 2, 9, 3]"},
      {"at 4", [] { return b::including_at(items({1, 2, 3}), Value(9), 4); }, "array [1, 2, 3, 9]"},
      {"at 100", [] { return b::including_at(items({1, 2, 3}), Value(9), 100); }, "array [1, 2, 3, 9]"},
      {"ranges merge", [] { return b::including_at(r(1, 3), r(4, 6), 4); }, "range [1..6]"},
      {"range split", [] { return b::including_at(r(1, 3), Value(9), 2); }, "array [1, 9, 2, 3]"},
      {"into unbounded", [] { return b::including_at(from(1), Value(9), 2); },
       "value-error: Cannot splice values into an infinite range [1..*]"},
      {"unbounded into", [] { return b::including_at(items({1, 2}), from(1), 2); },
       "value-error: Cannot splice infinite range [1..*] into another sequence"},
      {"excludingAt 2..3", [] { return b::excluding_at(items({1, 2, 3, 4}), 2, 3); }, "array [1, 4]"},
      {"excludingAt 5", [] { return b::excluding_at(items({1, 2, 3, 4}), 5, std::nullopt); }, "array [1, 2, 3, 4]"},
      {"excludingAt range end", [] { return b::excluding_at(r(1, 5), 5, std::nullopt); }, "range [1..4]"},
      {"excludingAt range middle", [] { return b::excluding_at(r(1, 5), 3, std::nullopt); }, "array [1, 2, 4, 5]"},
      {"excludingAt 1 of 1..2", [] { return b::excluding_at(r(1, 2), 1, std::nullopt); }, "integer 2"},
      {"excludingAt all of 1..2", [] { return b::excluding_at(r(1, 2), 1, 2); }, "null null"},
      {"excludingAt unbounded front", [] { return b::excluding_at(from(1), 1, 3); }, "range [4..*]"},
      {"excludingAt unbounded middle", [] { return b::excluding_at(from(1), 2, 3); },
       "value-error: Trying to concat unbounded range"},
      {"excludingAt huge", [] { return b::excluding_at(r(1, big), 2, 3); },
       "value-error: Not enough memory for the array - too large"},
      {"subsequence 2..4", [] { return b::subsequence(r(1, 5), 2, 4); }, "range [2..4]"},
      {"subsequence 2..5", [] { return b::subsequence(r(1, 5), 2, 5); }, "range [2..5]"},
      {"subsequence 4..4", [] { return b::subsequence(r(1, 5), 4, 4); }, "integer 4"},
      {"subsequence array from 2", [] { return b::subsequence(items({1, 2, 3}), 2, std::nullopt); }, "array [2, 3]"},
      {"subsequence 0..1", [] { return b::subsequence(items({1, 2, 3}), 0, 1); }, "integer 1"},
      {"subsequence 3..2", [] { return b::subsequence(items({1, 2, 3}), 3, 2); }, "null null"},
      {"subsequence unbounded rest", [] { return b::subsequence(from(1), 3, std::nullopt); }, "range [3..*]"},
      {"subsequence huge", [] { return b::subsequence(r(1, big), 2, big - 1); },
       "range [2..999999999999999999]"},
  });
}

TEST(BuiltinSequenceFunctions, HeadTailLast) {
  check({
      {"head unbounded", [] { return Result(b::head(from(7))); }, "integer 7"},
      {"head array", [] { return Result(b::head(items({4, 5}))); }, "integer 4"},
      {"head null", [] { return Result(b::head(Value())); }, "null null"},
      {"head empty range", [] { return Result(b::head(range(3, 3))); }, "null null"},
      {"tail 1..2", [] { return Result(b::tail(r(1, 2))); }, "integer 2"},
      {"tail 5", [] { return Result(b::tail(Value(5))); }, "null null"},
      {"tail array", [] { return Result(b::tail(items({1, 2, 3}))); }, "array [2, 3]"},
      {"tail unbounded", [] { return Result(b::tail(from(1))); }, "range [2..*]"},
      {"last 1..5", [] { return b::last(r(1, 5)); }, "integer 5"},
      {"last unbounded", [] { return b::last(from(1)); }, "value-error: `last` is undefined on an unbounded range"},
      {"last array", [] { return b::last(items({1, "x"})); }, "string \"x\""},
      {"last scalar", [] { return b::last(Value(4)); }, "integer 4"},
  });
}

TEST(BuiltinSequenceFunctions, EveryRowHasABody) {
  for (std::uint32_t id = 0; id < builtin_function_count(); ++id) {
    EXPECT_TRUE(builtin_function_evaluator(id).has_value()) << builtin_function_name(id);
  }
  const auto call = [](std::string_view name, std::vector<const Value*> slots) {
    return show((*builtin_function_evaluator(*find_builtin_function("P", name)))(std::span<const Value* const>(slots)));
  };
  const Value seq = r(1, 5);
  const Value two(2);
  const Value two_real(2.0);
  const Value half(2.5);
  const Value null_value;
  EXPECT_EQ(call("excludingAt", {&seq, &two, nullptr}), "array [1, 3, 4, 5]");
  EXPECT_EQ(call("excludingAt", {&seq, &two, &null_value}), "array [1, 3, 4, 5]");
  EXPECT_EQ(call("subsequence", {&seq, &two, &two_real}), "integer 2");
  EXPECT_EQ(call("subsequence", {&seq, &two, &half}), "type-error: Cannot cast real to integer");
  EXPECT_EQ(call("same", {&seq, &seq}), call("equals", {&seq, &seq}));
  EXPECT_EQ(call("including", {&null_value, &two}), "integer 2");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
