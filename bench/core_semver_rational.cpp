// Parsing and comparing versions, converting reals to rationals, and the
// debug text of a small record.
#include <benchmark/benchmark.h>

#include "core/debug_format.hpp"
#include "core/process.hpp"
#include "core/rational.hpp"
#include "core/semver.hpp"

namespace {

void BM_SemverParse(benchmark::State& state) {
  for (auto _ : state) {
    auto v = vorlan::SemanticVersion::parse("1.22.333-rc.1.alpha+exp.sha.5114f85");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_SemverParse);

void BM_SemverCompare(benchmark::State& state) {
  const auto a = vorlan::SemanticVersion::parse("1.0.0-beta.11.x").value();
  const auto b = vorlan::SemanticVersion::parse("1.0.0-beta.11.y").value();
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK(BM_SemverCompare);

void BM_RationalFromReal(benchmark::State& state) {
  const double values[] = {0.5, 0.29, 1.0 / 3.0, 123.25, -0.125, 1e18, 999.0000000000001, 1e-19};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorlan::rational_from_real(values[i++ % std::size(values)]));
  }
}
BENCHMARK(BM_RationalFromReal);

struct Position {
  int line = 0;
  int character = 0;
};

void BM_ThreadNameForOs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vorlan::detail::os_thread_name("vorlan-timers-\xC3\xA9-extra"));
}
BENCHMARK(BM_ThreadNameForOs);

}  // namespace

template <>
struct fmt::formatter<Position> : vorlan::detail::DebugFormatter {
  auto format(const Position& p, fmt::format_context& ctx) const {
    return begin_struct(ctx, "vorlan::PositionUtf8").field("line", "{}", p.line).field("character", "{}", p.character).end();
  }
};

namespace {
void BM_DebugFormatRecord(benchmark::State& state) {
  const Position p{12, 34};
  fmt::memory_buffer out;
  for (auto _ : state) {
    out.clear();
    fmt::format_to(fmt::appender(out), "{:#}", p);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_DebugFormatRecord);
}  // namespace

