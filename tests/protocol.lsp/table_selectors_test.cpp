// Acceptance table: nested literal records, notebook selectors and semantic-token range and full forms.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspSelectorTable, Records) {
  run({
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":true})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":true})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":{"delta":true}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":{}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":null})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"range":[]})", ours(error::exhausted_variants)},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{"delta":null}})",
       R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{}})"},
      {"SemanticTokensOptions", R"({"legend":{"tokenTypes":[],"tokenModifiers":[]},"full":{"delta":1}})", ours(error::exhausted_variants)},
      {"NotebookCellTextDocumentFilter", R"({"notebook":"jupyter"})", R"({"notebook":"jupyter"})"},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{"notebookType":"j","pattern":"*"}})",
       R"({"notebook":{"notebookType":"j","pattern":"*"}})"},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{"pattern":"*"}})", R"({"notebook":{"pattern":"*"}})"},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{"language":"l"}})", ours(error::exhausted_variants)},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{"notebookType":5,"scheme":"file"}})", ours(error::exhausted_variants)},
      {"NotebookCellTextDocumentFilter", R"({"notebook":null})", ours(error::exhausted_variants)},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"notebook":null,"cells":[{"language":"l"}]}]})",
       R"({"notebookSelector":[{"cells":[{"language":"l"}]}]})"},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"notebook":"j"}]})", R"({"notebookSelector":[{"notebook":"j"}]})"},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"notebook":7,"cells":[]}]})", ours(error::exhausted_variants)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
