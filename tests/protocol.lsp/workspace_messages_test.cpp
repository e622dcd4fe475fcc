// Workspace and window messages.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspWorkspaceMessages, FreeJson) {
  run({
      {"DidChangeConfigurationParams", "{}", R"({"settings":null})"},
      {"DidChangeConfigurationParams", R"({"settings":5})", R"({"settings":5})"},
      {"DidChangeConfigurationParams", R"({"settings":"s"})", R"({"settings":"s"})"},
      {"DidChangeConfigurationParams", R"({"settings":[1,{"a":null}]})", R"({"settings":[1,{"a":null}]})"},
      {"DidChangeConfigurationParams", R"({"settings":{"vorlan":{"lint":true}}})",
       R"({"settings":{"vorlan":{"lint":true}}})"},
      {"Command", R"({"title":"t","command":"c"})", R"({"title":"t","command":"c"})"},
      {"Command", R"({"title":"t","command":"c","arguments":null})", R"({"title":"t","command":"c"})"},
      {"Command", R"({"title":"t","command":"c","arguments":[]})", R"({"title":"t","command":"c","arguments":[]})"},
      {"Command", R"({"title":"t","command":"c","arguments":[null,true,{"a":[1]}]})",
       R"({"title":"t","command":"c","arguments":[null,true,{"a":[1]}]})"},
      {"Command", R"({"title":"t","command":"c","arguments":{}})", ours(error::not_array)},
      {"ExecuteCommandParams", R"({"command":"c","workDoneToken":null,"arguments":[1]})",
       R"({"command":"c","arguments":[1]})"},
  });
}

TEST(LspWorkspaceMessages, TokensAndLists) {
  run({
      {"WorkDoneProgressCreateParams", R"({"token":5})", R"({"token":5})"},
      {"WorkDoneProgressCreateParams", R"({"token":3.0})", R"({"token":3})"},
      {"WorkDoneProgressCreateParams", R"({"token":1.5})", R"({"token":1.5})"},
      {"WorkDoneProgressCreateParams", R"({"token":"t"})", R"({"token":"t"})"},
      {"WorkDoneProgressCreateParams", R"({"token":null})", ours(error::exhausted_variants)},
      {"WorkDoneProgressCancelParams", R"({"token":true})", ours(error::exhausted_variants)},
      {"WorkDoneProgressCancelParams", "{}", invalid()},
      {"WorkspaceSymbolParams", R"({"workDoneToken":null,"query":"q"})", R"({"query":"q"})"},
      {"WorkspaceDiagnosticParams", R"({"previousResultIds":[{"uri":"file:///a","value":"1"}],"identifier":"i"})",
       R"({"identifier":"i","previousResultIds":[{"uri":"file:///a","value":"1"}]})"},
      {"UnregistrationParams", R"({"unregistrations":[]})", invalid()},
      {"UnregistrationParams", R"({"unregisterations":[{"id":"1","method":"m"}]})",
       R"({"unregisterations":[{"id":"1","method":"m"}]})"},
      {"ShowMessageRequestParams", R"({"type":1,"message":"m","actions":[]})", R"({"type":1,"message":"m","actions":[]})"},
      {"ShowMessageRequestParams", R"({"type":1,"message":"m"})", R"({"type":1,"message":"m"})"},
      {"CreateFilesParams", R"({"files":[]})", R"({"files":[]})"},
      {"CreateFilesParams", R"({"files":null})", ours(error::not_array)},
      {"CreateFilesParams", R"({"files":[3]})", invalid("FileCreate>")},
      {"DidChangeWatchedFilesParams", R"({"changes":[{"uri":"file:///a","type":2}]})",
       R"({"changes":[{"uri":"file:///a","type":2}]})"},
      {"DidChangeWorkspaceFoldersParams", R"({"event":{"added":[],"removed":[]}})",
       R"({"event":{"added":[],"removed":[]}})"},
      {"ConfigurationParams", R"({"items":[{"section":"vorlan"}]})", R"({"items":[{"section":"vorlan"}]})"},
  });
}

TEST(LspWorkspaceMessages, RecordsMadeOfTheirBase) {
  run({
      {"WorkspaceSymbolRegistrationOptions", "{}", "{}"},
      {"WorkspaceSymbolRegistrationOptions", R"({"resolveProvider":true})", R"({"x":1,"resolveProvider":true})",
       R"({"x":1})"},
      {"WorkspaceSymbolRegistrationOptions", R"({"resolveProvider":1})", ours(error::not_bool)},
      {"ExecuteCommandRegistrationOptions", R"({"commands":["a"]})", R"({"commands":["a"]})"},
      {"ExecuteCommandRegistrationOptions", "{}", invalid("ExecuteCommandOptions&)")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
