// `vorlan format`'s work per file over the standard library held in memory,
// on one core: parse and build with notes, print and lay out, and the
// verification (the printed text built again and compared with the source's
// model). The three steps are timed apart and together; bytes per second
// are of the source text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"

namespace {

namespace sfs = std::filesystem;
using vorlan::sysml::BuiltText;

struct Source {
  std::string text;
  bool kerml;
};

const std::vector<Source>& library() {
  static const std::vector<Source> files = [] {
    std::vector<Source> out;
    for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
      const sfs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".sysml" && path.extension() != ".kerml")) continue;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      out.push_back({text.str(), path.extension() == ".kerml"});
    }
    return out;
  }();
  return files;
}

std::int64_t library_bytes() {
  std::int64_t bytes = 0;
  for (const Source& source : library()) bytes += static_cast<std::int64_t>(source.text.size());
  return bytes;
}

std::string print(const BuiltText& built, bool kerml, const vorlan::sysml::conf::Format& style) {
  vorlan::sysml::ModelPrinter printer(kerml ? vorlan::sysml::PrintMode::KerML : vorlan::sysml::PrintMode::SysML,
                                      vorlan::sysml::ModelPrinterConfig{.format = style});
  return vorlan::sysml::print_to_string(built.root(), printer, vorlan::sysml::layout_of(style));
}

// state.range(0): 0 parse and build, 1 print and lay out, 2 verify, 3 all.
void BM_FormatLibrary(benchmark::State& state) {
  const int step = static_cast<int>(state.range(0));
  const vorlan::sysml::conf::Format style;
  std::vector<BuiltText> built;
  std::vector<std::string> printed;
  if (step == 1 || step == 2) {
    for (const Source& source : library()) built.push_back(vorlan::sysml::build_text_for_printing(source.text, source.kerml));
    for (std::size_t i = 0; i < built.size(); ++i) printed.push_back(print(built[i], library()[i].kerml, style));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < library().size(); ++i) {
      const Source& source = library()[i];
      switch (step) {
        case 0:
          benchmark::DoNotOptimize(vorlan::sysml::build_text_for_printing(source.text, source.kerml));
          break;
        case 1:
          benchmark::DoNotOptimize(print(built[i], source.kerml, style));
          break;
        case 2: {
          const BuiltText again = vorlan::sysml::build_text_for_printing(printed[i], source.kerml);
          benchmark::DoNotOptimize(vorlan::sysml::compare_models(built[i].root(), again.root()));
          break;
        }
        default: {
          const BuiltText first = vorlan::sysml::build_text_for_printing(source.text, source.kerml);
          const std::string text = print(first, source.kerml, style);
          const BuiltText again = vorlan::sysml::build_text_for_printing(text, source.kerml);
          benchmark::DoNotOptimize(vorlan::sysml::compare_models(first.root(), again.root()));
        }
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * library_bytes());
  state.SetLabel(step == 0 ? "parse and build" : step == 1 ? "print and layout" : step == 2 ? "verify" : "all");
}
BENCHMARK(BM_FormatLibrary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
