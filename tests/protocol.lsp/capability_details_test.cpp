// Capability details, filters and the small records of unions.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspCapabilityDetails, FlagsAndStrings) {
  run({
      {"SelectionRangeClientCapabilities", "{}", "{}"},
      {"SemanticTokensOptionsRange", R"({"delta":true,"x":[]})", "{}"},
      {"SemanticTokensOptionsRange", "true", invalid()},
      {"SemanticTokensOptionsRange", "[]", invalid()},
      {"SemanticTokensOptionsFull", R"({"delta":null})", "{}"},
      {"SemanticTokensOptionsFull", R"({"delta":1})", ours(error::not_bool)},
      {"ShowDocumentClientCapabilities", "{}", invalid()},
      {"ShowDocumentClientCapabilities", R"({"support":null})", ours(error::not_bool)},
      {"DiagnosticClientCapabilities", R"({"dynamicRegistration":1,"relatedDocumentSupport":"x"})", ours(error::not_bool)},
      {"MarkdownClientCapabilities", R"({"parser":"marked","allowedTags":null})", R"({"parser":"marked"})"},
      {"MarkdownClientCapabilities", R"({"parser":"marked","allowedTags":"b"})", ours(error::not_array)},
      {"RegularExpressionsClientCapabilities", R"({"engine":"ECMAScript","version":"ES2020"})",
       R"({"engine":"ECMAScript","version":"ES2020"})"},
      {"GeneralClientCapabilitiesStaleRequestSupport", R"({"cancel":true})", invalid()},
      {"GeneralClientCapabilitiesStaleRequestSupport", R"({"cancel":true,"retryOnContentModified":[]})",
       R"({"cancel":true,"retryOnContentModified":[]})"},
      {"CodeActionDisabled", R"({"reason":"r","more":1})", R"({"reason":"r"})"},
      {"InitializeResultServerInfo", R"({"name":"vorlan","version":"0.9.0"})", R"({"name":"vorlan","version":"0.9.0"})"},
      {"_InitializeParamsClientInfo", R"({"name":"code"})", R"({"name":"code"})"},
      {"WorkspaceSymbolLocation", R"({"uri":"file:///a","range":{}})", R"({"uri":"file:///a"})"},
  });
}

TEST(LspCapabilityDetails, ValueSets) {
  run({
      {"WorkspaceSymbolClientCapabilitiesTagSupport", R"({"valueSet":null})", ours(error::not_array)},
      {"WorkspaceSymbolClientCapabilitiesSymbolKind", R"({"valueSet":null})", "{}"},
      {"WorkspaceSymbolClientCapabilitiesSymbolKind", R"({"valueSet":[1,26,200]})", R"({"valueSet":[1,26,200]})"},
      {"WorkspaceSymbolClientCapabilitiesSymbolKind", R"({"valueSet":[1,256]})", library(error::not_exact)},
      {"FoldingRangeClientCapabilitiesFoldingRangeKind", R"({"valueSet":["region","other"]})",
       R"({"valueSet":["region","comment"]})"},
      {"PublishDiagnosticsClientCapabilitiesTagSupport", R"({"valueSet":[1,2]})", R"({"valueSet":[1,2]})"},
      {"CompletionClientCapabilitiesCompletionItemKind", R"({"valueSet":[25]})", R"({"valueSet":[25]})"},
      {"CompletionClientCapabilitiesCompletionList", R"({"itemDefaults":["editRange"]})",
       R"({"itemDefaults":["editRange"]})"},
      {"InlayHintClientCapabilitiesResolveSupport", R"({"properties":["tooltip"]})", R"({"properties":["tooltip"]})"},
  });
}

TEST(LspCapabilityDetails, Filters) {
  run({
      {"TextDocumentFilter0", R"({"language":"sysml"})", R"({"language":"sysml"})"},
      {"TextDocumentFilter1", R"({"language":"sysml","pattern":"**/*.sysml"})", invalid()},
      {"TextDocumentFilter2", R"({"language":"sysml","pattern":"**/*.sysml"})",
       R"({"language":"sysml","pattern":"**/*.sysml"})"},
      {"NotebookDocumentFilter2", R"({"pattern":"*.ipynb"})", R"({"pattern":"*.ipynb"})"},
      {"NotebookDocumentFilter2", R"({"pattern":"p","scheme":"file","notebookType":"jupyter"})",
       R"({"notebookType":"jupyter","scheme":"file","pattern":"p"})"},
      {"NotebookDocumentFilter0", R"({"notebookType":"jupyter","scheme":5})", ours(error::not_string)},
      {"MarkedString0", R"({"language":"sysml","value":"part p;"})", R"({"language":"sysml","value":"part p;"})"},
      {"PrepareRenameResult1", R"({"defaultBehavior":true})", R"({"defaultBehavior":true})"},
      {"TextDocumentContentChangeEvent1", R"({"text":"all"})", R"({"text":"all"})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
