// Costs of text documents: single-character edits in a large document (each
// costs its text move plus one pass over the later line starts) and the
// UTF-16 conversions an editor client asks for on every request.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/documents/text_document.hpp"
#include "grammars/languages.hpp"

namespace {

using namespace vorlan;

// 10,000 lines of about 40 bytes of KerML.
std::string ten_thousand_lines() {
  std::string text;
  for (int i = 0; i < 10'000; ++i) text += "  feature f" + std::to_string(i) + " : Real[1] = " + std::to_string(i) + ";\n";
  return text;
}

shared_text_document_t make(const std::string& text) {
  return TextDocument::create_st(TextDocumentData{boost::urls::url("file:///bench.kerml"), StringID("kerml"), 0,
                                                  std::pmr::string(text), nullptr});
}

// 1000 single-character edits at random places, each applied as its own
// update; half insert a character (some a line break), half delete one.
// Arg 1: the document holds a syntax tree, which every edit also edits.
void BM_ThousandRandomEdits(benchmark::State& state) {
  const std::string text = ten_thousand_lines();
  std::mt19937_64 rng(42);
  std::vector<TextDocumentEditUtf8> edits;
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t line = rng() % 10'000;
    const std::uint64_t character = rng() % 30;
    if (i % 2 == 0) {
      edits.push_back({i % 10 == 0 ? "\n" : "x", RangeUtf8{{line, character}, {line, character}}});
    } else {
      edits.push_back({"", RangeUtf8{{line, character}, {line, character + 1}}});
    }
  }
  std::optional<tree_sitter::Tree> tree;
  if (state.range(0) != 0) {
    tree_sitter::Parser parser;
    parser.set_language(tree_sitter::LanguageRef(tree_sitter_kerml()));
    tree = parser.parse_string(text);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto shared = make(text);
    TextDocument& document = shared->unsafe_get();
    if (tree) document.set_tree(*tree);
    state.ResumeTiming();
    for (const auto& edit : edits) document.update(std::span<const TextDocumentEditUtf8>(&edit, 1));
    benchmark::DoNotOptimize(document.line_count());
    state.PauseTiming();
    shared.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRandomEdits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A 100-byte line with non-ASCII text inside a larger document.
std::string hundred_byte_line_document() {
  std::string line = "  attribute mass\xC3\xA9 : ISQ::MassValue = 1.5 [kg]; // \xE2\x82\xAC \xF0\x9F\x98\x80 note";
  while (line.size() < 100) line += 'x';
  std::string text;
  for (int i = 0; i < 1000; ++i) text += line + "\r\n";
  return text;
}

void BM_Utf16PositionAt(benchmark::State& state) {
  const auto shared = make(hundred_byte_line_document());
  const TextDocument& document = shared->unsafe_get();
  const std::uint64_t offset = document.line_starts()[500] + 99;
  for (auto _ : state) benchmark::DoNotOptimize(document.utf16_position_at(offset));
}
BENCHMARK(BM_Utf16PositionAt);

void BM_Utf16OffsetAt(benchmark::State& state) {
  const auto shared = make(hundred_byte_line_document());
  const TextDocument& document = shared->unsafe_get();
  for (auto _ : state) benchmark::DoNotOptimize(document.offset_at(PositionUtf16{500, 95}));
}
BENCHMARK(BM_Utf16OffsetAt);

}  // namespace
