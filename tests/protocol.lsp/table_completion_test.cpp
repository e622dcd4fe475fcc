// Acceptance table: completion, hover, signature help and rename preparation.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspCompletionTable, Records) {
  run({
      {"CompletionItem", R"({"label":"x"})", R"({"label":"x","data":null})"},
      {"CompletionItem", R"({"label":"x","data":null,"score":3})", R"({"label":"x"})"},
      {"CompletionItem", r(R"({"label":"x","data":null,"textEdit":{"newText":"a","range":@R,"insert":@R,"replace":@R}})"),
       r(R"({"label":"x","textEdit":{"range":@R,"newText":"a"}})")},
      {"CompletionItem", r(R"({"label":"x","data":null,"textEdit":{"newText":"a","insert":@R,"replace":@R}})"),
       r(R"({"label":"x","textEdit":{"newText":"a","insert":@R,"replace":@R}})")},
      {"CompletionItem", R"({"label":"x","textEdit":{"newText":"a"}})", ours(error::exhausted_variants)},
      {"CompletionItem", R"({"label":"x","deprecated":1})", ours(error::not_bool)},
      {"CompletionItem", R"({"label":"x","kind":2.0,"data":null})", R"({"label":"x","kind":2})"},
      {"CompletionItem", R"({"label":"x","kind":1.5})", library(error::not_exact)},
      {"CompletionItem", R"({"label":"x","commitCharacters":[".",1]})", ours(error::not_string)},
      {"Hover", R"({"contents":{"kind":"markdown","value":"x","language":"y"}})",
       R"({"contents":{"kind":"markdown","value":"x"}})"},
      {"Hover", R"({"contents":[{"kind":"markdown","value":"x"}]})", ours(error::exhausted_variants)},
      {"Hover", "{}", invalid("Hover")},
      {"SignatureHelp", R"({"signatures":null})", ours(error::not_array)},
      {"SignatureHelp", R"({"signatures":[],"activeSignature":-1})", library(error::not_exact)},
      {"SignatureHelpContext", R"({"triggerKind":1})", invalid("SignatureHelpContext")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
