// Acceptance table: text-document client capabilities.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspTextDocumentCapabilityTable, Records) {
  run({
      {"TextDocumentClientCapabilities", "{}", "{}"},
      {"TextDocumentClientCapabilities", R"({"hover":true})", invalid("HoverClientCapabilities")},
      {"TextDocumentClientCapabilities", R"({"codeAction":{"isPreferredSupport":1}})", ours(error::not_bool)},
      {"TextDocumentClientCapabilities", R"({"semanticTokens":{"tokenTypes":[],"tokenModifiers":[],"formats":[]}})",
       R"({"semanticTokens":{"requests":{},"tokenTypes":[],"tokenModifiers":[],"formats":[]}})"},
      {"TextDocumentClientCapabilities", R"({"semanticTokens":{"tokenTypes":null,"tokenModifiers":[],"formats":[],"requests":{}}})",
       ours(error::not_array)},
      {"TextDocumentClientCapabilities", R"({"semanticTokens":{"tokenTypes":[],"tokenModifiers":[],"formats":[],"requests":null}})",
       invalid()},
      {"TextDocumentClientCapabilities",
       R"({"semanticTokens":{"requests":{},"tokenTypes":[],"tokenModifiers":[],"formats":["a","b"]}})",
       R"({"semanticTokens":{"requests":{},"tokenTypes":[],"tokenModifiers":[],"formats":["relative","relative"]}})"},
      {"InitializeParams", R"({"capabilities":{"textDocument":{"codeAction":[]}}})", invalid()},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
