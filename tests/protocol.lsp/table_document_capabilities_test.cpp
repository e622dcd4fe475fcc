// Acceptance table: client capabilities: text-document features.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspDocumentCapabilityTable, Records) {
  run({
      {"CompletionClientCapabilitiesCompletionItem", R"({"snippetSupport":null})", "{}"},
      {"CompletionClientCapabilitiesCompletionItem", R"({"snippetSupport":"y"})", ours(error::not_bool)},
      {"CompletionClientCapabilitiesCompletionItem", R"({"documentationFormat":[]})", R"({"documentationFormat":[]})"},
      {"CompletionClientCapabilitiesCompletionItem", R"({"documentationFormat":["markdown","x"]})",
       R"({"documentationFormat":["markdown","plaintext"]})"},
      {"SemanticTokensClientCapabilitiesRequests", R"({"range":{"delta":true},"full":{}})", R"({"range":{},"full":{}})"},
      {"SemanticTokensClientCapabilitiesRequests", R"({"range":3,"full":5})", ours(error::exhausted_variants)},
      {"SemanticTokensClientCapabilitiesRequests", R"({"full":{"delta":1}})", ours(error::exhausted_variants)},
      {"FoldingRangeClientCapabilities", R"({"rangeLimit":50.0})", R"({"rangeLimit":50})"},
      {"FoldingRangeClientCapabilities", R"({"rangeLimit":"50"})", library(error::not_number)},
      {"CodeActionClientCapabilities", R"({"codeActionLiteralSupport":{}})",
       invalid("CodeActionClientCapabilitiesCodeActionLiteralSupport")},
      {"CodeActionClientCapabilitiesCodeActionLiteralSupport", "{}", invalid()},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
