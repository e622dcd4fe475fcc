// Interpreter values: copying (which allocates only for strings and arrays),
// operator dispatch through the table, appending one scalar at a time, and
// the text form. Heap allocations come from the counting global operator
// new of core_alloc_counter.cpp and are reported per operation.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "core_alloc_counter.hpp"
#include "sysml.interpreter/operators.hpp"
#include "sysml.interpreter/sequence.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"

namespace {

using namespace vorlan::sysml::vm;
using vorlan::Ref;
using vorlan::sysml::Operator;
using vorlan::sysml::SysMLDocument;
using vorlan::sysml::Types;

static_assert(sizeof(Value) <= 40);

Ref<SysMLDocument> new_document() {
  auto options = vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"));
  return Ref<SysMLDocument>::adopt(new SysMLDocument(options));
}

void report_allocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(vorlan::bench::thread_heap_allocations() - before) / static_cast<double>(state.iterations()));
}

// Copies of each alternative; only the string (longer than the small-string
// buffer) and the array allocate.
void BM_CopyValue(benchmark::State& state) {
  auto document = new_document();
  const ElementRef a(document->create_element(Types::PartUsage));
  const ElementRef b(document->create_element(Types::PartUsage));
  const ElementRef c(document->create_element(Types::PartUsage));
  std::vector<Value> values;
  values.emplace_back(Integer{42});
  values.emplace_back(2.5);
  values.emplace_back(Rational(1, 3));
  values.emplace_back(Complex(1, 2));
  values.emplace_back(Infinity{});
  values.emplace_back(a);
  values.emplace_back(BoundMetaclass{a, nullptr});
  values.emplace_back(a, b, c);
  values.emplace_back(vorlan::detail::make_integer_range(1, 1000));
  values.emplace_back();
  values.emplace_back("a string longer than the small buffer of std::string");
  values.emplace_back(std::vector<Scalar>{Scalar(1), Scalar(2), Scalar(3)});
  const Value& source = values.at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(std::string(kind_name(source.kind())));
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    Value copy = source;
    benchmark::DoNotOptimize(copy);
  }
  report_allocations(state, before);
}
BENCHMARK(BM_CopyValue)->DenseRange(0, 11);

// One lookup by (operator, kinds) and one call of the validated handler.
void BM_DispatchIntegerPlus(benchmark::State& state) {
  Value lhs(Integer{40});
  Value rhs(Integer{2});
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(lhs);
    benchmark::DoNotOptimize(rhs);
    const auto handler = find_validated_handler(Operator::Plus, lhs.kind(), rhs.kind());
    Value result = (*handler)(lhs, rhs);
    benchmark::DoNotOptimize(result);
  }
  report_allocations(state, before);
}
BENCHMARK(BM_DispatchIntegerPlus);

// The fallible form of an exact quotient (128-bit reduction).
void BM_DispatchIntegerDivide(benchmark::State& state) {
  Value lhs(Integer{7000000000});
  Value rhs(Integer{48});
  for (auto _ : state) {
    benchmark::DoNotOptimize(lhs);
    const auto handler = find_fallible_handler(Operator::Divide, lhs.kind(), rhs.kind());
    auto result = (*handler)(lhs, rhs);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DispatchIntegerDivide);

void BM_DispatchRealTimesRational(benchmark::State& state) {
  Value lhs(1.5);
  Value rhs(Rational(2, 3));
  for (auto _ : state) {
    benchmark::DoNotOptimize(lhs);
    const auto handler = find_validated_handler(Operator::Multiply, lhs.kind(), rhs.kind());
    Value result = (*handler)(lhs, rhs);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_DispatchRealTimesRational);

// 10,000 scalars appended one at a time to one value: the array's capacity
// doubles, so the appends allocate about log2(10,000) times.
void BM_AppendScalars(benchmark::State& state) {
  const auto count = static_cast<Integer>(state.range(0));
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const auto before = vorlan::bench::thread_heap_allocations();
    Value target;
    for (Integer i = 0; i < count; ++i) {
      if (!concat(target, Scalar(i))) state.SkipWithError("append failed");
    }
    allocations = vorlan::bench::thread_heap_allocations() - before;
    benchmark::DoNotOptimize(target);
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppendScalars)->Arg(10000);

// An oversized range in a concatenation is refused before anything is
// reserved.
void BM_RefuseOversizedRange(benchmark::State& state) {
  const auto before = vorlan::bench::thread_heap_allocations();
  for (auto _ : state) {
    Value target(Integer{0});
    auto result = concat(target, Value(vorlan::detail::make_integer_range(1, 100000001)));
    benchmark::DoNotOptimize(result);
  }
  report_allocations(state, before);
}
BENCHMARK(BM_RefuseOversizedRange);

void BM_EqualityRangeAgainstArray(benchmark::State& state) {
  const Value run(vorlan::detail::make_integer_range(0, 64));
  Value items;
  for (Integer i = 0; i < 64; ++i) (void)concat(items, Scalar(i));
  for (auto _ : state) {
    bool equal = run == items;
    benchmark::DoNotOptimize(equal);
  }
}
BENCHMARK(BM_EqualityRangeAgainstArray);

void BM_FormatArray(benchmark::State& state) {
  const Value items(std::vector<Scalar>{Scalar(1), Scalar(2.5), Scalar("x"), Scalar(Rational(-1, 3)),
                                        Scalar(Complex(1, 2))});
  fmt::memory_buffer out;
  for (auto _ : state) {
    out.clear();
    fmt::format_to(fmt::appender(out), "{}", items);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FormatArray);

}  // namespace
