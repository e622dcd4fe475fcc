// The conventions every record conversion follows: writing into existing
// targets, optional and or-null members, number words, literals, unions,
// own members before bases, located errors.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspConventions, WritingIntoATarget) {
  run({
      // A target that is no object becomes one; an object keeps its keys, a
      // key of the same name is overwritten in place, new keys are appended.
      {"WorkspaceFolder", R"({"uri":"file:///w/","name":"w"})", R"({"uri":"file:///w/","name":"w"})", "[1,2]"},
      {"WorkspaceFolder", R"({"uri":"file:///w/","name":"w"})", R"({"uri":"file:///w/","name":"w"})", "7"},
      {"WorkspaceFolder", R"({"uri":"file:///w/","name":"w"})", R"({"a":1,"name":"w","b":{},"uri":"file:///w/"})",
       R"({"a":1,"name":{"old":true},"b":{}})"},
      // A member object written again is replaced, not merged.
      {"Location", R"({"uri":"file:///a","range":{"start":{"line":1,"character":2},"end":{"line":3,"character":4}}})",
       R"({"range":{"start":{"line":1,"character":2},"end":{"line":3,"character":4}},"uri":"file:///a"})",
       R"({"range":{"extra":1}})"},
  });
}

TEST(LspConventions, EmptyAndOptionalMembers) {
  run({
      {"InitializedParams", "{}", "{}"},
      {"InitializedParams", R"({"anything":[1,2],"else":null})", "{}"},
      {"InitializedParams", "[]", invalid()},
      {"InitializedParams", "null", invalid()},
      {"SemanticTokensEdit", R"({"start":1,"deleteCount":2})", R"({"start":1,"deleteCount":2})"},
      {"SemanticTokensEdit", R"({"start":1,"deleteCount":2,"data":null})", R"({"start":1,"deleteCount":2})"},
      {"ApplyWorkspaceEditResult", R"({"applied":true,"failureReason":null,"failedChange":3})",
       R"({"applied":true,"failedChange":3})"},
      // Or-null members are written as null when empty; a missing key and
      // null read alike.
      {"OptionalVersionedTextDocumentIdentifier", R"({"uri":"file:///a"})", R"({"uri":"file:///a","version":null})"},
      {"OptionalVersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":null})",
       R"({"uri":"file:///a","version":null})"},
      {"OptionalVersionedTextDocumentIdentifier", R"({"version":4,"uri":"file:///a"})",
       R"({"uri":"file:///a","version":4})"},
      {"OptionalVersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":1.5})", library(error::not_exact)},
      {"OptionalVersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":"1"})", library(error::not_number)},
      // Unknown keys are ignored; the order of the input's keys does not
      // matter.
      {"MessageActionItem", R"({"extra":[],"title":"Retry","more":{"x":1}})", R"({"title":"Retry"})"},
      {"ChangeAnnotation", R"({"description":"d","label":"l","needsConfirmation":false})",
       R"({"label":"l","needsConfirmation":false,"description":"d"})"},
  });
}

TEST(LspConventions, RecordsAndStrings) {
  run({
      {"MessageActionItem", "null", invalid()},
      {"MessageActionItem", "[]", invalid()},
      {"MessageActionItem", R"("title")", invalid()},
      {"MessageActionItem", "{}", invalid()},
      {"MessageActionItem", R"({"title":null})", ours(error::not_string)},
      {"MessageActionItem", R"({"title":5})", ours(error::not_string)},
      {"ConfigurationItem", R"({"section":null})", "{}"},
      {"ConfigurationItem", R"({"section":5})", ours(error::not_string)},
      {"ShowDocumentResult", R"({"success":null})", ours(error::not_bool)},
      {"ShowDocumentResult", R"({"success":1})", ours(error::not_bool)},
  });
}

TEST(LspConventions, NumberWords) {
  run({
      // uinteger
      {"ExecutionSummary", R"({"executionOrder":2.0})", R"({"executionOrder":2})"},
      {"ExecutionSummary", R"({"executionOrder":18446744073709551615})", R"({"executionOrder":18446744073709551615})"},
      {"ExecutionSummary", R"({"executionOrder":-1})", library(error::not_exact)},
      {"ExecutionSummary", R"({"executionOrder":2.5})", library(error::not_exact)},
      {"ExecutionSummary", R"({"executionOrder":18446744073709551616.0})", library(error::not_exact)},
      {"ExecutionSummary", R"({"executionOrder":"2"})", library(error::not_number)},
      {"ExecutionSummary", R"({"executionOrder":null})", library(error::not_number)},
      // integer
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":-9223372036854775808})",
       R"({"uri":"file:///a","version":-9223372036854775808})"},
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":9223372036854775807})",
       R"({"uri":"file:///a","version":9223372036854775807})"},
      {"VersionedTextDocumentIdentifier", R"({"uri":"file:///a","version":9223372036854775808})",
       library(error::not_exact)},
      // decimal
      {"Color", R"({"red":1,"green":0,"blue":0.25,"alpha":1})", R"({"red":1.0,"green":0.0,"blue":0.25,"alpha":1.0})"},
      {"Color", R"({"red":"1","green":0,"blue":0,"alpha":1})", library(error::not_number)},
  });
}

TEST(LspConventions, LiteralsAndUnions) {
  run({
      {"WorkDoneProgressEnd", R"({"kind":"end"})", R"({"kind":"end"})"},
      {"WorkDoneProgressEnd", R"({"kind":"End"})", invalid()},
      {"WorkDoneProgressEnd", R"({"kind":3})", ours(error::not_string)},
      {"WorkDoneProgressEnd", R"({"message":"m"})", invalid()},
      {"DidChangeConfigurationRegistrationOptions", R"({"section":5})", ours(error::exhausted_variants)},
      {"DidChangeConfigurationRegistrationOptions", R"({"section":null})", "{}"},
      {"DidChangeConfigurationRegistrationOptions", R"({"section":"a"})", R"({"section":"a"})"},
      {"DidChangeConfigurationRegistrationOptions", R"({"section":["a","b"]})", R"({"section":["a","b"]})"},
  });
}

TEST(LspConventions, OwnMembersBeforeBasesAndInnermostLocations) {
  constexpr std::string_view own = "result<vorlan::protocol::lsp::WorkspaceUnchangedDocumentDiagnosticReport>";
  constexpr std::string_view base = "UnchangedDocumentDiagnosticReport&)";
  run({
      {"WorkspaceUnchangedDocumentDiagnosticReport",
       R"({"kind":"unchanged","resultId":"r","uri":"file:///a","version":null})",
       R"({"kind":"unchanged","resultId":"r","uri":"file:///a","version":null})"},
      // The own member "uri" is missing and the base's "kind" is wrong: the
      // own member's error wins.
      {"WorkspaceUnchangedDocumentDiagnosticReport", R"({"kind":"full","resultId":"r"})", invalid(own)},
      {"WorkspaceUnchangedDocumentDiagnosticReport", R"({"kind":"full","resultId":"r","uri":"file:///a"})",
       invalid(base)},
      // A bad element of an array fails the record with the element's error,
      // located in the element's reader.
      {"WorkspaceFoldersChangeEvent", R"({"added":[{"uri":"file:///a","name":"a"},{"uri":"file:///b"}],"removed":[]})",
       invalid("WorkspaceFolder>")},
      // The innermost check: a range inside a text edit inside a list.
      {"SemanticTokensDelta", R"({"edits":[{"start":0,"deleteCount":"x"}]})", library(error::not_number)},
  });
}

TEST(LspConventions, MalformedUrisAreInvalidParams) {
  // A URI that is no URI reference is the located invalid-argument error
  // (the client gets -32602), not the URL library's own code.
  run({
      {"WorkspaceFolder", R"({"uri":"http://[::1","name":"w"})", invalid()},
      {"TextDocumentIdentifier", R"({"uri":"a b"})", invalid()},
      {"TextDocumentIdentifier", R"({"uri":5})", invalid("url")},
      {"WorkspaceEdit", R"({"changes":{"file:///a b":[]}})", invalid()},
      {"WorkspaceEdit", R"({"changes":{"file:///a":[]}})", R"({"changes":{"file:///a":[]}})"},
      // Lower-case drive letters are mended before parsing.
      {"TextDocumentIdentifier", R"({"uri":"file:///c:/w/a.sysml"})", R"({"uri":"file:///C:/w/a.sysml"})"},
      // The configuration scope is a plain string: never parsed.
      {"ConfigurationItem", R"({"scopeUri":"a b [","section":"s"})", R"({"scopeUri":"a b [","section":"s"})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
