// Window, workspace, progress and option records.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspWindowWorkspaceRecords, Progress) {
  run({
      {"WorkDoneProgressBegin", R"({"title":"Building","percentage":5,"kind":"begin","cancellable":true})",
       R"({"kind":"begin","title":"Building","cancellable":true,"percentage":5})"},
      {"WorkDoneProgressReport", R"({"kind":"report","message":"half","percentage":50})",
       R"({"kind":"report","message":"half","percentage":50})"},
      {"WorkDoneProgressReport", R"({"kind":"begin","message":"half"})", invalid()},
      {"WorkDoneProgressReport", R"({"message":"half"})", invalid()},
      // "kind" is judged before any other key.
      {"WorkDoneProgressReport", R"({"kind":"x","percentage":-1})", invalid()},
      {"WorkDoneProgressEnd", R"({"kind":"end"})", R"({"kind":"end"})"},
      {"WorkDoneProgressEnd", R"({"kind":"end","message":"done"})", R"({"kind":"end","message":"done"})"},
  });
}

TEST(LspWindowWorkspaceRecords, FoldingRangesAndEnumerations) {
  run({
      {"FoldingRange", R"({"startLine":1,"endLine":4,"kind":"imports","collapsedText":"..."})",
       R"({"startLine":1,"endLine":4,"kind":"imports","collapsedText":"..."})"},
      {"FoldingRange", R"({"startLine":1,"endLine":4,"kind":"namespace"})",
       R"({"startLine":1,"endLine":4,"kind":"comment"})"},
      {"FoldingRange", R"({"startLine":-1,"endLine":4})", library(error::not_exact)},
      {"FoldingRange", R"({"startLine":1})", invalid()},
      {"ShowMessageParams", R"({"type":9,"message":"m"})", R"({"type":9,"message":"m"})"},
      {"ShowMessageParams", R"({"type":300,"message":"m"})", library(error::not_exact)},
      {"LogMessageParams", R"({"message":"m","type":4})", R"({"type":4,"message":"m"})"},
      {"Moniker", R"({"scheme":"s","identifier":"i","unique":"global","kind":"export"})",
       R"({"scheme":"s","identifier":"i","unique":"global","kind":"export"})"},
      {"Moniker", R"({"scheme":"s","identifier":"i","unique":"planet"})",
       R"({"scheme":"s","identifier":"i","unique":"document"})"},
  });
}

TEST(LspWindowWorkspaceRecords, UrisAndStrings) {
  run({
      {"ConfigurationItem", R"({"scopeUri":"not a uri"})", R"({"scopeUri":"not a uri"})"},
      {"WorkspaceFolder", R"({"uri":"not a uri","name":"n"})", invalid()},
      {"TextDocumentIdentifier", R"({"uri":"not a uri"})", invalid()},
      {"FileCreate", R"({"uri":"not a uri"})", R"({"uri":"not a uri"})"},
      {"FileRename", R"({"newUri":"b","oldUri":"a"})", R"({"oldUri":"a","newUri":"b"})"},
      {"FileDelete", R"({"uri":"a"})", R"({"uri":"a"})"},
      {"Color", R"({"red":0.5,"green":0.5,"blue":0.5,"alpha":1})", R"({"red":0.5,"green":0.5,"blue":0.5,"alpha":1.0})"},
      {"Color", R"({"red":"x","green":0.5,"blue":0.5,"alpha":1})", library(error::not_number)},
  });
}

TEST(LspWindowWorkspaceRecords, ArraysAndUnions) {
  run({
      {"SemanticTokensEdit", R"({"start":0,"deleteCount":1})", R"({"start":0,"deleteCount":1})"},
      {"SemanticTokensEdit", R"({"start":0,"deleteCount":1,"data":null})", R"({"start":0,"deleteCount":1})"},
      {"SemanticTokensEdit", R"({"start":0,"deleteCount":1,"data":[1,-2]})", library(error::not_exact)},
      {"SemanticTokens", R"({"data":[]})", R"({"data":[]})"},
      {"SemanticTokens", R"({"resultId":"3","data":[1,2,3]})", R"({"resultId":"3","data":[1,2,3]})"},
      {"DidChangeConfigurationRegistrationOptions", R"({"section":["a",1]})", ours(error::exhausted_variants)},
      {"WorkspaceFoldersChangeEvent", R"({"added":[{"uri":"file:///a"}],"removed":[]})", invalid("WorkspaceFolder>")},
      {"WorkspaceFoldersChangeEvent", R"({"added":[],"removed":[{"uri":"file:///a","name":"a"}]})",
       R"({"added":[],"removed":[{"uri":"file:///a","name":"a"}]})"},
      {"ApplyWorkspaceEditResult", R"({"applied":false,"failureReason":"no"})",
       R"({"applied":false,"failureReason":"no"})"},
      {"InitializeError", R"({"retry":true})", R"({"retry":true})"},
      {"DiagnosticServerCancellationData", R"({"retriggerRequest":false})", R"({"retriggerRequest":false})"},
      {"ImplementationOptions", R"({"workDoneProgress":true})", R"({"workDoneProgress":true})"},
      {"StaticRegistrationOptions", R"({"id":"7"})", R"({"id":"7"})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
