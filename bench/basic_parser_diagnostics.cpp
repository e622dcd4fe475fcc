// Rendering of diagnostics as terminal text: one diagnostic, a document's
// whole list with related information, lines that need escaping or wide
// characters, and many errors on one long line. Also the making of a
// diagnostic from its arguments.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/diagnostic_format.hpp"

namespace vorlan {
namespace {

/// `lines` lines of SysML-like text and the byte offset of each line.
struct Source {
  std::string text;
  std::vector<std::size_t> line_starts;
};

Source make_source(std::size_t lines) {
  Source s;
  for (std::size_t i = 0; i < lines; ++i) {
    s.line_starts.push_back(s.text.size());
    s.text += "    part wheel" + std::to_string(i) + " : Wheel[4] redefines wheels { attribute mass = 12.5; }\n";
  }
  return s;
}

DocumentSegment line_segment(const Source& s, std::size_t line, std::size_t first, std::size_t length,
                             std::size_t extra_lines = 0) {
  const std::uint64_t offset = s.line_starts[line] + first;
  const std::uint64_t end = s.line_starts[line + extra_lines] + first + length;
  return DocumentSegment{{{line, first}, {line + extra_lines, first + length}}, offset, end};
}

void BM_FormatOneDiagnostic(benchmark::State& state) {
  const Source source = make_source(100);
  Diagnostic d;
  d.segment = line_segment(source, 50, 9, 7);
  d.code = std::string_view("syntax-error");
  d.message = "unexpected token";
  const DiagnosticSource context{source.text, "vehicle.sysml"};
  fmt::basic_memory_buffer<char, 500> out;
  for (auto _ : state) {
    out.clear();
    format_diagnostic(out, print_view(d, context, default_format_options));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_FormatOneDiagnostic);

void BM_FormatDocumentList(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const Source source = make_source(count * 4 + 4);
  std::vector<Diagnostic> list;
  for (std::size_t i = 0; i < count; ++i) {
    Diagnostic d;
    d.segment = line_segment(source, i * 4, 9, 12, i % 3);
    d.code = std::string_view("type-owned-unioning-not-one");
    d.message = "Type must own at most one Unioning relationship";
    d.severity = i % 2 ? DiagnosticSeverity::Warning : DiagnosticSeverity::Error;
    if (i % 4 == 0) {
      d.related_information.push_back({boost::urls::url("file:///work/lib/other.sysml"),
                                       line_segment(source, i * 4 + 1, 4, 4), "first here", 0, 0, nullptr});
      d.related_information.push_back({boost::urls::url("file:///work/lib/other.sysml"),
                                       line_segment(source, i * 4 + 2, 4, 4), "inside", 1, 0, nullptr});
    }
    list.push_back(std::move(d));
  }
  auto hook = [&](const DiagnosticRelatedInformation&, RelatedSourcePrinter print) { print(source.text); };
  const DiagnosticSource context{source.text, "/work/vehicle.sysml", RelatedSourceHook::from(hook)};
  const auto options = DiagnosticFormatOptions::make(true, TreeDrawing::Unicode);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = format_diagnostics(list, context, options);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FormatDocumentList)->Arg(10)->Arg(1000);

/// A line full of wide characters and control bytes: the slow path.
void BM_FormatEscapedAndWideLine(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "名前\x1b[0m é 👍🏽\t";
  text += "target\n";
  Diagnostic d;
  const auto begin = text.find("target");
  d.segment = DocumentSegment{{{0, begin}, {0, begin + 6}}, begin, begin + 6};
  d.message = "wide \x1b message";
  const DiagnosticSource context{text, "w\x1b.sysml"};
  fmt::basic_memory_buffer<char, 500> out;
  for (auto _ : state) {
    out.clear();
    format_diagnostic(out, print_view(d, context, default_format_options));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FormatEscapedAndWideLine);

/// Many errors on one long line (a generated file without line breaks):
/// each rendering shows a window of the line, so the cost per diagnostic
/// stays flat as the line grows (argument: errors on the line).
void BM_FormatManyErrorsOnOneLongLine(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::string text = "package P { ";
  for (std::size_t i = 0; i < count; ++i) text += "part x" + std::to_string(i) + " : %; ";
  text += "}\n";
  std::vector<Diagnostic> list;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    Diagnostic d;
    d.segment = DocumentSegment{{{0, at}, {0, at + 1}}, at, at + 1};
    d.message = "unexpected '%'";
    list.push_back(std::move(d));
  }
  const DiagnosticSource context{text, "long.sysml"};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = format_diagnostics(list, context);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FormatManyErrorsOnOneLongLine)->Arg(100)->Arg(4000);

void BM_DiagnosticWithMessage(benchmark::State& state) {
  const std::string name = "Vehicle::wheels";
  for (auto _ : state) {
    DiagnosticArgs args;
    args.segment = DocumentSegment{{{3, 4}, {3, 10}}, 40, 46};
    args.code = std::string_view("redefinition-conformance");
    args.source = DiagnosticName("vorlan");
    Diagnostic d = Diagnostic::with_format(std::move(args), "Feature {} must conform to {}", name, name);
    benchmark::DoNotOptimize(d.message.data());
  }
}
BENCHMARK(BM_DiagnosticWithMessage);

}  // namespace
}  // namespace vorlan

BENCHMARK_MAIN();
