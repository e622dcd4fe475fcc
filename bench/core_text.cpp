// Display width of typical printed lines: pure ASCII (the fast path) and
// mixed text with CJK, accents and emoji (the grapheme walk).
#include <string>

#include <benchmark/benchmark.h>

#include "core/fuzzy.hpp"
#include "core/text.hpp"

namespace {

std::string repeat(std::string_view piece, std::size_t bytes) {
  std::string out;
  while (out.size() < bytes) out.append(piece);
  return out;
}

void BM_DisplayWidthAscii(benchmark::State& state) {
  const std::string text = repeat("part def Vehicle { attribute mass : Real; } ", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vorlan::display_width(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DisplayWidthAscii)->Arg(80)->Arg(4096);

void BM_DisplayWidthMixed(benchmark::State& state) {
  const std::string text =
      repeat("doc /* Fahrzeug \u00FCber Stra\u00DFe \u8ECA\u4E21 e\u0301 \U0001F697\u200D\U0001F4A8 */ ",
             static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(vorlan::display_width(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DisplayWidthMixed)->Arg(80)->Arg(4096);

void BM_FuzzyMatch(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vorlan::fuzzy_match("acUsg", "ActionUsageDefinition", 1));
  }
}
BENCHMARK(BM_FuzzyMatch);

}  // namespace
