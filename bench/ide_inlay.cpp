// Inlay hints with every toggle on: a 100-line window of the generated
// 2,000-line document, and the whole of ISQAtomicNuclear.sysml. Editors ask
// for the visible range after every scroll and edit.
#include <benchmark/benchmark.h>

#include "ide_library.hpp"
#include "sysml.ide/inlay_hints.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

class Counter final : public vorlan::ide::inlay_hints::BasicCollector {
 public:
  Counter() : BasicCollector(std::pmr::get_default_resource(), {}) {}
  void add(vorlan::ide::inlay_hints::HintBuilder&) override { ++count; }
  std::size_t count = 0;
};

void run(benchmark::State& state, const BasicDocument& document, RangeUtf8 range) {
  sysml::ide::InlayHints engine(nullptr, {});
  std::size_t hints = 0;
  for (auto _ : state) {
    Counter counter;
    engine.collect(document, range, counter, {});
    hints = counter.count;
  }
  state.counters["hints"] = static_cast<double>(hints);
}

void BM_InlayWindowOfGenerated(benchmark::State& state) {
  run(state, *bench::generated_document().document, RangeUtf8{{1000, 0}, {1100, 0}});
}
BENCHMARK(BM_InlayWindowOfGenerated)->Unit(benchmark::kMillisecond);

void BM_InlayISQAtomicNuclear(benchmark::State& state) {
  const SysMLDocument* document = bench::library_document("/ISQAtomicNuclear.sysml");
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  run(state, *document, RangeUtf8{{0, 0}, {100000, 0}});
}
BENCHMARK(BM_InlayISQAtomicNuclear)->Unit(benchmark::kMillisecond);

}  // namespace
