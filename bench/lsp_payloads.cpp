// The payloads the server writes most: its answer to "initialize" (every
// capability announced, a legend of 23 token types and 10 modifiers), a
// completion list of 1,000 items (per keystroke) and the diagnostics of a
// large document (10,000, per build). Each is written through the payload
// pair onto a fresh value and read back, as a client would.
#include <string>

#include <benchmark/benchmark.h>
#include <boost/json/value.hpp>

#include "protocol.lsp/types.hpp"

namespace {

namespace json = boost::json;
namespace lsp = vorlan::protocol::lsp;
using vorlan::protocol::Position;
using vorlan::protocol::Range;

lsp::InitializeResult<> full_capabilities() {
  lsp::InitializeResult<> result;
  auto& c = result.capabilities;
  c.positionEncoding = lsp::PositionEncodingKind::UTF16;
  c.textDocumentSync = lsp::TextDocumentSyncOptions{.openClose = true, .change = lsp::TextDocumentSyncKind::Incremental};
  c.completionProvider = lsp::CompletionOptions{.triggerCharacters = std::pmr::vector<std::pmr::string>{".", ":"},
                                                .resolveProvider = true};
  c.hoverProvider = true;
  c.signatureHelpProvider = lsp::SignatureHelpOptions{};
  c.declarationProvider = true;
  c.definitionProvider = true;
  c.typeDefinitionProvider = true;
  c.implementationProvider = true;
  c.referencesProvider = true;
  c.documentHighlightProvider = true;
  c.documentSymbolProvider = true;
  c.codeActionProvider = lsp::CodeActionOptions{.resolveProvider = true};
  c.codeLensProvider = lsp::CodeLensOptions{.resolveProvider = true};
  c.documentLinkProvider = lsp::DocumentLinkOptions{};
  c.colorProvider = true;
  c.workspaceSymbolProvider = true;
  c.documentFormattingProvider = true;
  c.documentRangeFormattingProvider = true;
  c.documentOnTypeFormattingProvider = lsp::DocumentOnTypeFormattingOptions{.firstTriggerCharacter = "}"};
  c.renameProvider = lsp::RenameOptions{.prepareProvider = true};
  c.foldingRangeProvider = true;
  c.selectionRangeProvider = true;
  c.executeCommandProvider = lsp::ExecuteCommandOptions{.commands = {"vorlan.a", "vorlan.b"}};
  c.callHierarchyProvider = true;
  c.linkedEditingRangeProvider = true;
  lsp::SemanticTokensOptions tokens;
  for (int i = 0; i < 23; ++i) tokens.legend.tokenTypes.emplace_back("type" + std::to_string(i));
  for (int i = 0; i < 10; ++i) tokens.legend.tokenModifiers.emplace_back("modifier" + std::to_string(i));
  tokens.full = true;
  tokens.range = true;
  c.semanticTokensProvider = std::move(tokens);
  c.monikerProvider = true;
  c.typeHierarchyProvider = true;
  c.inlineValueProvider = true;
  c.inlayHintProvider = true;
  c.diagnosticProvider = lsp::DiagnosticOptions{.interFileDependencies = true, .workspaceDiagnostics = false};
  c.workspace = lsp::ServerCapabilitiesWorkspace{};
  result.serverInfo = lsp::InitializeResultServerInfo{.name = "vorlan", .version = "0.1"};
  return result;
}

Range range_at(unsigned line) { return Range{Position{line, 4}, Position{line, 12}}; }

lsp::CompletionList completions(int count) {
  lsp::CompletionList list;
  for (int i = 0; i < count; ++i) {
    lsp::CompletionItem item;
    item.label = "partDefinition" + std::to_string(i);
    item.kind = lsp::CompletionItemKind::Class;
    item.detail = "part def";
    item.sortText = std::to_string(100000 + i);
    item.textEdit = vorlan::protocol::TextEdit{range_at(10), item.label};
    list.items.push_back(std::move(item));
  }
  return list;
}

lsp::PublishDiagnosticsParams diagnostics(unsigned count) {
  lsp::PublishDiagnosticsParams params;
  params.uri = boost::urls::url("file:///w/vehicle.sysml");
  for (unsigned i = 0; i < count; ++i) {
    lsp::Diagnostic d;
    d.range = range_at(i);
    d.severity = vorlan::DiagnosticSeverity::Error;
    d.code = std::pmr::string("unresolved-name");
    d.source = "vorlan";
    d.message = "no element named 'Wheel' is visible here";
    params.diagnostics.push_back(std::move(d));
  }
  return params;
}

template <typename Payload>
void write_and_read(benchmark::State& state, const Payload& payload) {
  for (auto _ : state) {
    json::value written = lsp::write_payload(payload);
    auto read = lsp::read_payload<Payload>(written);
    benchmark::DoNotOptimize(read);
    if (!read) state.SkipWithError("the payload did not read back");
  }
}

// Each direction alone, to tell where the time goes.
template <typename Payload>
void write_only(benchmark::State& state, const Payload& payload) {
  for (auto _ : state) {
    json::value written = lsp::write_payload(payload);
    benchmark::DoNotOptimize(written);
  }
}

template <typename Payload>
void read_only(benchmark::State& state, const Payload& payload) {
  const json::value written = lsp::write_payload(payload);
  for (auto _ : state) {
    auto read = lsp::read_payload<Payload>(written);
    benchmark::DoNotOptimize(read);
  }
}

void InitializeResultFull(benchmark::State& state) { write_and_read(state, full_capabilities()); }
BENCHMARK(InitializeResultFull)->Unit(benchmark::kMicrosecond);

void CompletionList1000(benchmark::State& state) { write_and_read(state, completions(1000)); }
BENCHMARK(CompletionList1000)->Unit(benchmark::kMicrosecond);

void PublishDiagnostics10000(benchmark::State& state) { write_and_read(state, diagnostics(10000)); }
BENCHMARK(PublishDiagnostics10000)->Unit(benchmark::kMillisecond);

void CompletionList1000Write(benchmark::State& state) { write_only(state, completions(1000)); }
BENCHMARK(CompletionList1000Write)->Unit(benchmark::kMicrosecond);
void CompletionList1000Read(benchmark::State& state) { read_only(state, completions(1000)); }
BENCHMARK(CompletionList1000Read)->Unit(benchmark::kMicrosecond);
void PublishDiagnostics10000Write(benchmark::State& state) { write_only(state, diagnostics(10000)); }
BENCHMARK(PublishDiagnostics10000Write)->Unit(benchmark::kMillisecond);
void PublishDiagnostics10000Read(benchmark::State& state) { read_only(state, diagnostics(10000)); }
BENCHMARK(PublishDiagnostics10000Read)->Unit(benchmark::kMillisecond);

}  // namespace
