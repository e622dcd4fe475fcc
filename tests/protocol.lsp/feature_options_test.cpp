// Feature options, document identifiers and small records of completion,
// symbols, diagnostics and file events.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspFeatureOptions, Identifiers) {
  run({
      {"UnchangedDocumentDiagnosticReport", R"({"resultId":"r","kind":"unchanged"})",
       R"({"kind":"unchanged","resultId":"r"})"},
      {"UnchangedDocumentDiagnosticReport", R"({"kind":"Unchanged","resultId":"r"})", invalid()},
      {"UnchangedDocumentDiagnosticReport", R"({"kind":"full","resultId":"r"})", invalid()},
      {"UnchangedDocumentDiagnosticReport", R"({"kind":1,"resultId":"r"})", ours(error::not_string)},
      // The own member is read first: without "uri" and "version" the
      // missing "version" is reported.
      {"VersionedTextDocumentIdentifier", "{}", invalid("result<vorlan::protocol::lsp::VersionedTextDocumentIdentifier>")},
      {"VersionedTextDocumentIdentifier", R"({"version":2147483648,"uri":"file:///a"})",
       R"({"uri":"file:///a","version":2147483648})"},
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":3.0})", R"({"uri":"file:///a","version":3})"},
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":3.5})", library(error::not_exact)},
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":null})", library(error::not_number)},
      {"TextDocumentItem", R"({"uri":"file:///a","languageId":"sysml","version":1,"text":"package P;"})",
       R"({"uri":"file:///a","languageId":"sysml","version":1,"text":"package P;"})"},
      {"VersionedNotebookDocumentIdentifier", R"({"uri":"file:///n","version":2})",
       R"({"version":2,"uri":"file:///n"})"},
      {"NotebookDocumentIdentifier", R"({"uri":"file:///n"})", R"({"uri":"file:///n"})"},
      {"PreviousResultId", R"({"uri":"file:///a","value":"v"})", R"({"uri":"file:///a","value":"v"})"},
  });
}

TEST(LspFeatureOptions, Options) {
  run({
      {"DiagnosticOptions", R"({"interFileDependencies":true,"workspaceDiagnostics":false})",
       R"({"interFileDependencies":true,"workspaceDiagnostics":false})"},
      {"DiagnosticOptions", R"({"workspaceDiagnostics":false,"identifier":"i","interFileDependencies":true,"workDoneProgress":true})",
       R"({"workDoneProgress":true,"identifier":"i","interFileDependencies":true,"workspaceDiagnostics":false})"},
      {"SignatureHelpOptions", R"({"triggerCharacters":null})", "{}"},
      {"SignatureHelpOptions", R"({"triggerCharacters":["(",1]})", ours(error::not_string)},
      {"SignatureHelpOptions", R"({"triggerCharacters":["("],"retriggerCharacters":[]})",
       R"({"triggerCharacters":["("],"retriggerCharacters":[]})"},
      {"FormattingOptions", R"({"tabSize":4.0,"insertSpaces":true,"customKey":1})", R"({"tabSize":4,"insertSpaces":true})"},
      {"FormattingOptions", R"({"tabSize":-1,"insertSpaces":true})", library(error::not_exact)},
      {"FormattingOptions", R"({"tabSize":4})", invalid()},
      {"CodeActionOptions", R"({"codeActionKinds":["quickfix.custom","refactor.extract"]})",
       R"({"codeActionKinds":["","refactor.extract"]})"},
      {"InlayHintOptions", R"({"resolveProvider":true})", R"({"resolveProvider":true})"},
      {"DocumentOnTypeFormattingOptions", R"({"firstTriggerCharacter":"}","moreTriggerCharacter":[";"]})",
       R"({"firstTriggerCharacter":"}","moreTriggerCharacter":[";"]})"},
      {"RenameOptions", R"({"prepareProvider":false})", R"({"prepareProvider":false})"},
      {"SaveOptions", R"({"includeText":true})", R"({"includeText":true})"},
  });
}

TEST(LspFeatureOptions, SmallRecords) {
  run({
      {"MarkupContent", R"({"kind":"markdown","value":"*x*"})", R"({"kind":"markdown","value":"*x*"})"},
      {"MarkupContent", R"({"kind":"html","value":"x"})", R"({"kind":"plaintext","value":"x"})"},
      {"MarkupContent", R"({"value":"x"})", invalid()},
      {"ReferenceContext", R"({"includeDeclaration":false})", R"({"includeDeclaration":false})"},
      {"ReferenceContext", R"({"includeDeclaration":null})", ours(error::not_bool)},
      {"BaseSymbolInformation", R"({"name":"n","kind":99,"tags":null})", R"({"name":"n","kind":99})"},
      {"BaseSymbolInformation", R"({"name":"n","kind":300})", library(error::not_exact)},
      {"FileEvent", R"({"uri":"file:///a","type":"1"})", library(error::not_number)},
      {"FileEvent", R"({"uri":"file:///a","type":3})", R"({"uri":"file:///a","type":3})"},
      {"CompletionContext", R"({"triggerKind":2,"triggerCharacter":"."})", R"({"triggerKind":2,"triggerCharacter":"."})"},
      {"CompletionItemLabelDetails", R"({"description":"d"})", R"({"description":"d"})"},
      {"Unregistration", R"({"method":"m","id":"i"})", R"({"id":"i","method":"m"})"},
      // An explicit null is not kept apart from an absent key.
      {"WorkspaceFoldersInitializeParams", R"({"workspaceFolders":null})", "{}"},
      {"WorkspaceFoldersInitializeParams", R"({"workspaceFolders":[]})", R"({"workspaceFolders":[]})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
