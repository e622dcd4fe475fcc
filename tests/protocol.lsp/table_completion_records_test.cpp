// Acceptance table: completion, inlay-hint, colour and signature-help records.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspCompletionRecordTable, Records) {
  run({
      {"CompletionList", R"({"isIncomplete":false,"items":[]})", R"({"isIncomplete":false,"items":[]})"},
      {"CompletionList", R"({"isIncomplete":null,"items":[]})", ours(error::not_bool)},
      {"CompletionList", R"({"isIncomplete":false,"items":null})", ours(error::not_array)},
      {"CompletionListItemDefaults", "{}", R"({"data":null})"},
      {"CompletionListItemDefaults", r(R"({"editRange":{"start":{"line":0,"character":0},"end":{"line":0,"character":0},"insert":@R,"replace":@R},"data":null})"),
       R"({"editRange":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}}})"},
      {"CompletionListItemDefaults", R"({"editRange":5})", ours(error::exhausted_variants)},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":[],"data":null})",
       R"({"position":{"line":0,"character":0},"label":[]})"},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":null})", ours(error::exhausted_variants)},
      {"InlayHint", R"({"position":{"line":0,"character":0}})", invalid("InlayHint")},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":"l","tooltip":{}})", ours(error::exhausted_variants)},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":"l","paddingLeft":"yes"})", ours(error::not_bool)},
      {"InlayHint", R"({"position":null,"label":"l"})", invalid()},
      {"ColorPresentation", R"({"label":"l"})", R"({"label":"l"})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
