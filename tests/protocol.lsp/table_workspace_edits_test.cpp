// Acceptance table: workspace edits and code actions.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspWorkspaceEditTable, Records) {
  run({
      {"WorkspaceEdit", "{}", "{}"},
      {"TextDocumentEdit", R"({"textDocument":{"uri":"file:///a","version":1}})", invalid("TextDocumentEdit")},
      {"WorkspaceEdit", R"({"changes":{}})", R"({"changes":{}})"},
      {"WorkspaceEdit", R"({"changes":null})", "{}"},
      {"WorkspaceEdit", R"({"changes":[]})", ours(error::not_object)},
      {"ApplyWorkspaceEditParams", R"({"label":"l","edit":{}})", R"({"label":"l","edit":{}})"},
      {"CodeAction", R"({"title":"t"})", R"({"title":"t","data":null})"},
      {"CodeAction", R"({"title":"t","isPreferred":1})", ours(error::not_bool)},
      {"CodeActionContext", R"({"diagnostics":null})", ours(error::not_array)},
      {"TextDocumentEdit", R"({"textDocument":{"uri":"file:///a","version":1},"edits":null})", ours(error::not_array)},
      {"WorkspaceEdit", R"({"documentChanges":[{"textDocument":{"uri":"file:///a","version":1},"edits":[{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}}}]}]})",
       ours(error::exhausted_variants)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
