// Printing the built models of the whole OMG library (about 1.35 MB of
// source, models in memory) on one thread: building the documents' commands
// (arg 0), laying them out (arg 1), or both (arg 2). Counters: source bytes
// per second and commands per source byte. BM_PrintLibraryPerFile prints
// the smallest and the largest library file (arg 0, 1) for the time per
// element, which should be flat across sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "library_texts.hpp"
#include "support/element_count.hpp"
#include "sysml.printer/format_text.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

struct BuiltFile {
  std::unique_ptr<BuiltText> built;
  bool kerml = false;
  std::size_t bytes = 0;
};

const std::vector<BuiltFile>& library_models() {
  static const std::vector<BuiltFile> models = [] {
    std::vector<BuiltFile> out;
    for (const bench::LibraryText& text : bench::library_texts()) {
      const bool kerml = !text.is_sysml();
      out.push_back({std::make_unique<BuiltText>(build_text_for_printing(text.text, kerml)), kerml, text.text.size()});
    }
    return out;
  }();
  return models;
}

using bench::element_count;

pprinter::PrinterConfig layout() {
  pprinter::PrinterConfig config;
  config.line_width = 100;
  return config;
}

void BM_PrintLibrary(benchmark::State& state) {
  const std::vector<BuiltFile>& models = library_models();
  if (models.empty()) {
    state.SkipWithError("library missing (is VORLAN_SHARED_DIR right?)");
    return;
  }
  const int stage = static_cast<int>(state.range(0));
  ModelPrinter kerml_printer = ModelPrinter::kerml();
  ModelPrinter sysml_printer = ModelPrinter::sysml();
  std::size_t bytes = 0;
  std::size_t commands = 0;
  for (const BuiltFile& file : models) bytes += file.bytes;
  // The layout stage lays out documents built beforehand.
  std::vector<std::pair<pprinter::Doc, pprinter::CommandRef<>>> built;
  if (stage == 1) {
    for (const BuiltFile& file : models) {
      pprinter::Doc doc;
      ModelPrinterContext ctx = (file.kerml ? kerml_printer : sysml_printer).bind(doc, document_source(file.built->root()));
      const pprinter::CommandRef<> command = print_model(file.built->root(), ctx);
      built.emplace_back(doc, command);
    }
  }
  for (auto _ : state) {
    commands = 0;
    if (stage == 1) {
      for (auto& [doc, command] : built) benchmark::DoNotOptimize(doc.make_printer()->print(command, layout()).text());
      continue;
    }
    for (const BuiltFile& file : models) {
      pprinter::Doc doc;
      pprinter::CommandRef<> command = doc.empty_text();
      {
        ModelPrinterContext ctx =
            (file.kerml ? kerml_printer : sysml_printer).bind(doc, document_source(file.built->root()));
        command = print_model(file.built->root(), ctx);
      }
      commands += doc.data().commands.size();
      if (stage == 2) benchmark::DoNotOptimize(doc.make_printer()->print(command, layout()).text());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["files"] = static_cast<double>(models.size());
  state.counters["source_bytes"] = static_cast<double>(bytes);
  if (stage != 1) state.counters["commands_per_byte"] = static_cast<double>(commands) / static_cast<double>(bytes);
}
BENCHMARK(BM_PrintLibrary)->Arg(0)->Arg(1)->Arg(2)->ArgName("stage")->Unit(benchmark::kMillisecond);

void BM_PrintLibraryPerFile(benchmark::State& state) {
  const std::vector<BuiltFile>& models = library_models();
  if (models.empty()) {
    state.SkipWithError("library missing (is VORLAN_SHARED_DIR right?)");
    return;
  }
  const auto [smallest, largest] =
      std::ranges::minmax_element(models, {}, [](const BuiltFile& file) { return file.bytes; });
  const BuiltFile& file = state.range(0) == 0 ? *smallest : *largest;
  const std::size_t elements = element_count(file.built->root());
  ModelPrinter printer = file.kerml ? ModelPrinter::kerml() : ModelPrinter::sysml();
  for (auto _ : state) {
    pprinter::Doc doc;
    pprinter::CommandRef<> command = doc.empty_text();
    {
      ModelPrinterContext ctx = printer.bind(doc, document_source(file.built->root()));
      command = print_model(file.built->root(), ctx);
    }
    benchmark::DoNotOptimize(doc.make_printer()->print(command, layout()).text());
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["source_bytes"] = static_cast<double>(file.bytes);
  state.counters["ns_per_element"] = benchmark::Counter(static_cast<double>(state.iterations() * elements),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrintLibraryPerFile)->Arg(0)->Arg(1)->ArgName("largest")->Unit(benchmark::kMicrosecond);

}  // namespace
