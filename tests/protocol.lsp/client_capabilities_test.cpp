// Server option records, file-operation options and the client capability
// records of the workspace and text-document features.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspOptionsAndCapabilities, EmptyRecordsReadFromEmptyObjects) {
  for (std::string_view name :
       {"TextDocumentSyncOptions", "WorkspaceFoldersServerCapabilities", "DidChangeConfigurationClientCapabilities",
        "DidChangeWatchedFilesClientCapabilities", "ExecuteCommandClientCapabilities",
        "SemanticTokensWorkspaceClientCapabilities", "CodeLensWorkspaceClientCapabilities",
        "FileOperationClientCapabilities", "InlineValueWorkspaceClientCapabilities",
        "InlayHintWorkspaceClientCapabilities", "DiagnosticWorkspaceClientCapabilities",
        "TextDocumentSyncClientCapabilities", "HoverClientCapabilities", "DeclarationClientCapabilities",
        "DefinitionClientCapabilities", "TypeDefinitionClientCapabilities", "ImplementationClientCapabilities",
        "ReferenceClientCapabilities", "DocumentHighlightClientCapabilities", "CodeLensClientCapabilities",
        "DocumentLinkClientCapabilities", "DocumentColorClientCapabilities", "DocumentFormattingClientCapabilities",
        "DocumentRangeFormattingClientCapabilities", "DocumentOnTypeFormattingClientCapabilities",
        "RenameClientCapabilities", "CreateFileOptions", "RenameFileOptions", "DeleteFileOptions",
        "FileOperationPatternOptions"}) {
    run({{name, "{}", "{}"}});
  }
}

TEST(LspOptionsAndCapabilities, Options) {
  run({
      {"ExecuteCommandOptions", R"({"commands":[]})", R"({"commands":[]})"},
      {"ExecuteCommandOptions", "{}", invalid()},
      {"ExecuteCommandOptions", R"({"commands":null})", ours(error::not_array)},
      {"ExecuteCommandOptions", R"({"commands":["a"],"workDoneProgress":false})",
       R"({"workDoneProgress":false,"commands":["a"]})"},
      {"SemanticTokensLegend", R"({"tokenModifiers":["m"],"tokenTypes":["t"]})",
       R"({"tokenTypes":["t"],"tokenModifiers":["m"]})"},
      {"TextDocumentSyncOptions", R"({"openClose":true,"change":7,"save":null})", R"({"openClose":true,"change":7})"},
      {"TextDocumentSyncOptions", R"({"change":256})", library(error::not_exact)},
      {"TextDocumentSyncOptions", R"({"change":-1})", library(error::not_exact)},
      {"TextDocumentSyncOptions", R"({"save":{}})", R"({"save":{}})"},
      {"TextDocumentSyncOptions", R"({"save":false})", R"({"save":false})"},
      {"TextDocumentSyncOptions", R"({"save":3})", ours(error::exhausted_variants)},
      {"WorkspaceFoldersServerCapabilities", R"({"supported":true,"changeNotifications":"id"})",
       R"({"supported":true,"changeNotifications":"id"})"},
      {"WorkspaceFoldersServerCapabilities", R"({"changeNotifications":true})", R"({"changeNotifications":true})"},
      {"WorkspaceFoldersServerCapabilities", R"({"changeNotifications":1})", ours(error::exhausted_variants)},
      {"ExecutionSummary", R"({"executionOrder":2.0,"success":true})", R"({"executionOrder":2,"success":true})"},
      {"ExecutionSummary", R"({"executionOrder":-1})", library(error::not_exact)},
      {"CodeDescription", R"({"href":"https://example.org/rule"})", R"({"href":"https://example.org/rule"})"},
      {"CodeDescription", "{}", invalid()},
  });
}

TEST(LspOptionsAndCapabilities, ParameterLabels) {
  run({
      {"ParameterInformation", R"({"label":"x"})", R"({"label":"x"})"},
      {"ParameterInformation", R"({"label":[3,7]})", R"({"label":[3,7]})"},
      {"ParameterInformation", R"({"label":[3.0,7]})", R"({"label":[3,7]})"},
      {"ParameterInformation", R"({"label":[3]})", ours(error::exhausted_variants)},
      {"ParameterInformation", R"({"label":[3,7,9]})", ours(error::exhausted_variants)},
      {"ParameterInformation", R"({"label":[3,-7]})", ours(error::exhausted_variants)},
      {"ParameterInformation", R"({"label":true})", ours(error::exhausted_variants)},
      {"ParameterInformation", R"({"documentation":"d"})", invalid()},
      {"ParameterInformation", R"({"label":"x","documentation":null})", R"({"label":"x"})"},
      {"ParameterInformation", R"({"label":"x","documentation":{"kind":"markdown","value":"*d*"}})",
       R"({"label":"x","documentation":{"kind":"markdown","value":"*d*"}})"},
  });
}

TEST(LspOptionsAndCapabilities, DerivedRecords) {
  run({
      {"OptionalVersionedTextDocumentIdentifier", R"({"uri":"file:///a"})", R"({"uri":"file:///a","version":null})"},
      {"WorkspaceUnchangedDocumentDiagnosticReport",
       R"({"version":3,"uri":"file:///a","resultId":"r","kind":"unchanged"})",
       R"({"kind":"unchanged","resultId":"r","uri":"file:///a","version":3})"},
      {"WorkspaceUnchangedDocumentDiagnosticReport", R"({"kind":"other","resultId":"r","uri":"file:///a"})",
       invalid("UnchangedDocumentDiagnosticReport&)")},
  });
}

TEST(LspOptionsAndCapabilities, ClientCapabilities) {
  run({
      {"HoverClientCapabilities", R"({"contentFormat":["markdown","asciidoc"]})",
       R"({"contentFormat":["markdown","plaintext"]})"},
      {"HoverClientCapabilities", R"({"contentFormat":null})", "{}"},
      {"HoverClientCapabilities", R"({"contentFormat":[1]})", library(error::not_string)},
      {"RenameClientCapabilities", R"({"prepareSupport":true,"prepareSupportDefaultBehavior":1,"honorsChangeAnnotations":false})",
       R"({"prepareSupport":true,"prepareSupportDefaultBehavior":1,"honorsChangeAnnotations":false})"},
      {"FileOperationClientCapabilities", R"({"willDelete":true,"didCreate":false})",
       R"({"didCreate":false,"willDelete":true})"},
      {"DocumentLinkClientCapabilities", R"({"tooltipSupport":"yes"})", ours(error::not_bool)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
