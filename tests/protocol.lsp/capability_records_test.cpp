// Capability sub-records and semantic-token records.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspCapabilitySubRecords, EmptyRecordsAndUnions) {
  run({
      {"SemanticTokensClientCapabilitiesRequestsRange", "{}", "{}"},
      {"SemanticTokensClientCapabilitiesRequestsRange", R"({"x":1})", "{}"},
      {"SemanticTokensClientCapabilitiesRequestsRange", "[]", invalid()},
      {"SemanticTokensClientCapabilitiesRequestsRange", "true", invalid()},
      {"SemanticTokensClientCapabilitiesRequestsRange", "null", invalid()},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":null})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]}})"},
      {"SemanticTokensOptions", R"({"range":true,"legend":{"tokenTypes":[],"tokenModifiers":[]}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":true})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":{"delta":true}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":{}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":1})",
       ours(error::exhausted_variants)},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":"r"})",
       ours(error::exhausted_variants)},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{"delta":null}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{"delta":1}})",
       ours(error::exhausted_variants)},
      {"SemanticTokensOptions", R"({"workDoneProgress":true,"full":true})", invalid()},
      {"SemanticTokensClientCapabilitiesRequests", R"({"range":{},"full":{"delta":true}})",
       R"({"range":{},"full":{"delta":true}})"},
  });
}

TEST(LspCapabilitySubRecords, LiteralRecords) {
  run({
      {"SignatureHelpClientCapabilitiesSignatureInformationParameterInformation", R"({"labelOffsetSupport":false})",
       R"({"labelOffsetSupport":false})"},
      {"SignatureHelpClientCapabilitiesSignatureInformationParameterInformation", R"({"labelOffsetSupport":null})", "{}"},
      {"SignatureHelpClientCapabilitiesSignatureInformationParameterInformation", R"({"labelOffsetSupport":1})",
       ours(error::not_bool)},
      {"CompletionClientCapabilitiesCompletionItemTagSupport", R"({"valueSet":[]})", R"({"valueSet":[]})"},
      {"CompletionClientCapabilitiesCompletionItemTagSupport", R"({"valueSet":null})", ours(error::not_array)},
      {"CompletionClientCapabilitiesCompletionItemTagSupport", R"({"valueSet":[256]})", library(error::not_exact)},
      {"CompletionClientCapabilitiesCompletionItemInsertTextModeSupport", R"({"valueSet":[1,2,9]})",
       R"({"valueSet":[1,2,9]})"},
      {"CompletionClientCapabilitiesCompletionItemResolveSupport", R"({"properties":["documentation"]})",
       R"({"properties":["documentation"]})"},
      {"CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind", R"({"valueSet":["quickfix","x",""]})",
       R"({"valueSet":["quickfix","",""]})"},
      {"CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind", R"({"valueSet":[1]})",
       library(error::not_string)},
      {"NotebookDocumentSyncOptionsNotebookSelectorCells", R"({"language":"python"})", R"({"language":"python"})"},
      {"NotebookDocumentSyncOptionsNotebookSelector0Cells", "{}", invalid()},
      {"NotebookDocumentFilter2", R"({"pattern":"p"})", R"({"pattern":"p"})"},
      {"NotebookDocumentFilter2", R"({"notebookType":"n","scheme":"s"})", invalid()},
      {"NotebookDocumentFilter2", R"({"pattern":"p","scheme":5})", ours(error::not_string)},
  });
}

TEST(LspCapabilitySubRecords, SemanticTokenResults) {
  run({
      {"SemanticTokensDelta", R"({"edits":[{"start":1,"deleteCount":2,"data":[3]}]})",
       R"({"edits":[{"start":1,"deleteCount":2,"data":[3]}]})"},
      {"SemanticTokensDelta", R"({"resultId":"7","edits":[]})", R"({"resultId":"7","edits":[]})"},
      {"SemanticTokensDelta", "{}", invalid()},
      {"SemanticTokensDeltaPartialResult", R"({"edits":[]})", R"({"edits":[]})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
