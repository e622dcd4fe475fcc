// Acceptance table: inline values and inlay hints.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspInlineValueTable, Records) {
  run({
      {"InlineValueVariableLookup", r(R"({"range":@R,"caseSensitiveLookup":"yes"})"), ours(error::not_bool)},
      {"InlineValueEvaluatableExpression", r(R"({"range":@R,"expression":null})"), r(R"({"range":@R})")},
      {"InlineValueParams", r(R"({"textDocument":{"uri":"file:///a"},"range":@R,"context":{"frameId":1,"stoppedLocation":@R},"workDoneToken":"t"})"),
       r(R"({"workDoneToken":"t","textDocument":{"uri":"file:///a"},"range":@R,"context":{"frameId":1,"stoppedLocation":@R}})")},
      {"InlayHintParams", R"({"textDocument":{"uri":"file:///a"}})", invalid("InlayHintParams")},
      {"InlayHintLabelPart", R"({"value":"v","tooltip":null})", R"({"value":"v"})"},
      {"InlayHintLabelPart", R"({"value":"v","tooltip":"t"})", R"({"value":"v","tooltip":"t"})"},
      {"InlayHintLabelPart", R"({"value":"v","tooltip":{"kind":"markdown","value":"m"}})",
       R"({"value":"v","tooltip":{"kind":"markdown","value":"m"}})"},
      {"InlayHintLabelPart", R"({"value":"v","tooltip":5})", ours(error::exhausted_variants)},
      {"InlayHintLabelPart", R"({"value":"v","tooltip":{"value":"m"}})", ours(error::exhausted_variants)},
      {"InlayHintLabelPart", R"({"value":"v","location":null,"command":null})", R"({"value":"v"})"},
      {"InlayHintLabelPart", r(R"({"value":"v","location":{"range":@R}})"), invalid("Location")},
      {"InlayHintLabelPart", R"({"tooltip":"t"})", invalid("InlayHintLabelPart")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
