// Acceptance table: collection, optional and union members of LSP records.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspRecordMemberTable, Records) {
  run({
      {"DidChangeWatchedFilesRegistrationOptions", R"({"watchers":[]})", R"({"watchers":[]})"},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":"x"})", ours(error::not_array)},
      {"Diagnostic", r(R"({"range":@R,"message":"m","relatedInformation":[],"data":null})"),
       r(R"({"range":@R,"message":"m","relatedInformation":[]})")},
      {"CompletionList", R"({"isIncomplete":false,"items":[{"label":"a"},{"label":"b"},3]})", invalid("CompletionItem")},
      {"TextDocumentEdit", r(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[{"newText":"x"}]})"),
       ours(error::exhausted_variants)},
      {"Diagnostic", r(R"({"range":@R,"message":"m","code":12.5})"), ours(error::exhausted_variants)},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":[{"tooltip":"t"}]})", ours(error::exhausted_variants)},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{"scheme":"file","pattern":"*"}]})",
       R"({"documentSelector":[{"scheme":"file","pattern":"*"}]})"},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{}]})", ours(error::exhausted_variants)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
