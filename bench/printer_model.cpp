// Printing built models back to text: generated models of 10^3 to 10^5
// packages, each with an import, a nested package and a note. Counters:
// nanoseconds per printed element (flat across sizes when printing is
// linear) and heap allocations per print.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core_alloc_counter.hpp"
#include "support/element_count.hpp"
#include "sysml.printer/format_text.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

std::string generated_model(std::int64_t packages) {
  std::string text;
  for (std::int64_t i = 0; i < packages; ++i) {
    text += "// package number " + std::to_string(i) + "\npackage P" + std::to_string(i) +
            " {\n    import Q::*;\n    alias A for Q::R;\n    package M" + std::to_string(i) + ";\n}\n";
  }
  return text;
}

using bench::element_count;

void set_per_element(benchmark::State& state, std::size_t elements, std::uint64_t allocations) {
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["ns_per_element"] = benchmark::Counter(
      static_cast<double>(state.iterations() * elements), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_print"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// The commands of the whole model, built into a fresh document per print
// (arg 1 = 0), or laid out to text as well (arg 1 = 1).
void BM_PrintModel(benchmark::State& state) {
  const BuiltText built = build_text_for_printing(generated_model(state.range(0)), false);
  const Element& root = built.root();
  const std::string_view source = document_source(root);
  const std::size_t elements = element_count(root);
  const bool layout = state.range(1) != 0;
  ModelPrinter printer = ModelPrinter::sysml();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    pprinter::Doc doc;
    const std::uint64_t before = bench::heap_allocations();
    {
      ModelPrinterContext ctx = printer.bind(doc, source);
      const pprinter::CommandRef<> command = print_model(root, ctx);
      allocations += bench::heap_allocations() - before;
      if (layout) {
        state.PauseTiming();
        auto engine = doc.make_printer();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->print(command, {}).text());
      }
    }
  }
  set_per_element(state, elements, allocations);
}
BENCHMARK(BM_PrintModel)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->ArgNames({"packages", "layout"})
    ->Unit(benchmark::kMillisecond);

// Library files of declarations and expressions printed into a document
// (arg 0: KerML.kerml, 1: ScalarFunctions.kerml); compare ns_per_element
// with BM_PrintModel's.
void BM_PrintLibraryFile(benchmark::State& state) {
  static constexpr const char* files[] = {"Kernel Libraries/Kernel Semantic Library/KerML.kerml",
                                          "Kernel Libraries/Kernel Function Library/ScalarFunctions.kerml"};
  const std::filesystem::path path = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library" / files[state.range(0)];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    state.SkipWithError("library file missing (is VORLAN_SHARED_DIR right?)");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const BuiltText built = build_text_for_printing(text.str(), true);
  const Element& root = built.root();
  const std::string_view source = document_source(root);
  const std::size_t elements = element_count(root);
  ModelPrinter printer = ModelPrinter::kerml();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    pprinter::Doc doc;
    const std::uint64_t before = bench::heap_allocations();
    ModelPrinterContext ctx = printer.bind(doc, source);
    benchmark::DoNotOptimize(print_model(root, ctx));
    allocations += bench::heap_allocations() - before;
  }
  set_per_element(state, elements, allocations);
}
BENCHMARK(BM_PrintLibraryFile)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMicrosecond);

}  // namespace
