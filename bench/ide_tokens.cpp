// Semantic tokens of ISQAtomicNuclear.sysml (150 KB, the library built once):
// a full request in UTF-16 (highlight and build), and a delta request after
// a one-character edit (highlight of the edited document, then the edit
// against the previous result). Tokens go out after every keystroke.
#include <string>

#include <benchmark/benchmark.h>

#include "basic_ide/features/semantic_highlighting.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "ide_library.hpp"
#include "sysml.ide/semantic_highlighting.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::ide::PositionEncoding;

const SysMLDocument* nuclear() { return bench::library_document("/ISQAtomicNuclear.sysml"); }

void BM_TokensFullISQAtomicNuclear(benchmark::State& state) {
  const SysMLDocument* document = nuclear();
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  const auto highlighter = sysml::ide::sysml_highlighter();
  vorlan::ide::SemanticTokensBuilder builder;
  std::size_t integers = 0;
  for (auto _ : state) {
    vorlan::ide::build_full_semantic_tokens(builder, *document, highlighter, {PositionEncoding::utf16, false});
    const auto tokens = builder.build(std::pmr::get_default_resource());
    integers = tokens.data.size();
    benchmark::DoNotOptimize(tokens.data.data());
  }
  state.counters["tokens"] = static_cast<double>(integers / 5);
}
BENCHMARK(BM_TokensFullISQAtomicNuclear)->Unit(benchmark::kMillisecond);

/// The document with one character inserted in its middle, built against
/// the library; each iteration answers the delta between it and the
/// original.
void BM_TokensDeltaAfterOneCharacter(benchmark::State& state) {
  const SysMLDocument* document = nuclear();
  if (document == nullptr) {
    state.SkipWithError("ISQAtomicNuclear.sysml not found");
    return;
  }
  std::string text(document->text_document()->lock_shared()->text());
  const std::size_t at = text.find("attribute", text.size() / 2);
  text.insert(at, " ");
  const auto* cache = &*bench::library().options.lib->read();
  const TextBuildResult edited = build_document_from_text(
      text, TextBuildOptions{false, DocumentTier::Project, bench::library().options.static_index, cache});
  const auto highlighter = sysml::ide::sysml_highlighter();
  const vorlan::ide::SemanticTokensBuildOptions options{PositionEncoding::utf16, false};
  vorlan::ide::SemanticTokensBuilder builder;
  std::size_t edits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vorlan::ide::build_full_semantic_tokens(builder, *document, highlighter, options);
    const std::uint64_t id = builder.id();
    state.ResumeTiming();
    vorlan::ide::build_delta_semantic_tokens(builder, *edited.document, highlighter, id, options);
    const auto result = builder.build_edits(std::pmr::get_default_resource());
    edits = std::get<protocol::lsp::SemanticTokensDelta>(result).edits.size();
    benchmark::DoNotOptimize(&result);
  }
  state.counters["edits"] = static_cast<double>(edits);
}
BENCHMARK(BM_TokensDeltaAfterOneCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
