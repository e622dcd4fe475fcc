// Built-in bodies over huge ranges: closed forms, no expansion, no heap
// allocation for scalar results (counter "allocs"), and the recognition of a
// built-in by name that the compiler runs for every invocation.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_alloc_counter.hpp"
#include "sysml.interpreter/builtin_bodies.hpp"
#include "sysml.interpreter/builtins.hpp"

namespace {

using namespace vorlan::sysml::vm;
namespace builtin = vorlan::sysml::vm::builtin;

constexpr Integer big = 1'000'000'000'000'000'000;

Value huge_range() { return Value(vorlan::detail::make_integer_range(1, big + 1)); }

/// Calls the catalogue row `name` on the arguments.
template <std::size_t N>
void run_row(benchmark::State& state, std::string_view name, const std::array<const Value*, N>& slots) {
  const BuiltinFunctionFn f = *builtin_function_evaluator(*find_builtin_function("P", name));
  vorlan::bench::AllocationCount allocations(state);
  for (auto _ : state) {
    auto result = f(std::span<const Value* const>(slots));
    benchmark::DoNotOptimize(result);
  }
}

void BM_BuiltinSize(benchmark::State& state) {
  const Value r = huge_range();
  run_row<1>(state, "size", {&r});
}
BENCHMARK(BM_BuiltinSize);

void BM_BuiltinIsEmpty(benchmark::State& state) {
  const Value r = huge_range();
  run_row<1>(state, "isEmpty", {&r});
}
BENCHMARK(BM_BuiltinIsEmpty);

void BM_BuiltinSumOfRange(benchmark::State& state) {
  const Value r = huge_range();
  run_row<1>(state, "sum", {&r});
}
BENCHMARK(BM_BuiltinSumOfRange);

void BM_BuiltinProductOfRange(benchmark::State& state) {
  const Value r = huge_range();
  run_row<1>(state, "product", {&r});
}
BENCHMARK(BM_BuiltinProductOfRange);

void BM_BuiltinRangeIntersection(benchmark::State& state) {
  const Value a = huge_range();
  const Value b(vorlan::detail::make_integer_range(big / 2, std::nullopt));
  run_row<2>(state, "intersection", {&a, &b});
}
BENCHMARK(BM_BuiltinRangeIntersection);

void BM_BuiltinRangeSubsequence(benchmark::State& state) {
  const Value r = huge_range();
  const Value start(Integer{2});
  const Value end(big - 1);
  run_row<3>(state, "subsequence", {&r, &start, &end});
}
BENCHMARK(BM_BuiltinRangeSubsequence);

/// Ten integers inside the range (`inside`) or all outside it, so that both
/// inclusion tests run all ten range tests.
Value ten_items(bool inside) {
  std::vector<Scalar> items;
  for (Integer i = 1; i <= 10; ++i) items.emplace_back(inside ? i : -i);
  return Value(std::move(items));
}

void BM_BuiltinIncludesAgainstRange(benchmark::State& state) {
  const Value a = ten_items(true);
  const Value r = huge_range();
  run_row<2>(state, "includes", {&r, &a});
}
BENCHMARK(BM_BuiltinIncludesAgainstRange);

void BM_BuiltinExcludesAgainstRange(benchmark::State& state) {
  const Value a = ten_items(false);
  const Value r = huge_range();
  run_row<2>(state, "excludes", {&a, &r});
}
BENCHMARK(BM_BuiltinExcludesAgainstRange);

void BM_BuiltinFindByName(benchmark::State& state) {
  for (auto _ : state) {
    auto id = find_builtin_function("SequenceFunctions", "subsequence");
    benchmark::DoNotOptimize(id);
  }
}
BENCHMARK(BM_BuiltinFindByName);

}  // namespace
