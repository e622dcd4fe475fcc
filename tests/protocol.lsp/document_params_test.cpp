// Parameters of the requests on one document.
#include <gtest/gtest.h>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspDocumentRequestParams, TokensAndDocuments) {
  run({
      {"CodeLensParams", R"({"textDocument":{"uri":"file:///a"}})", R"({"textDocument":{"uri":"file:///a"}})"},
      {"CodeLensParams", R"({"textDocument":{"uri":"file:///a"},"partialResultToken":"p","workDoneToken":1})",
       R"({"workDoneToken":1,"partialResultToken":"p","textDocument":{"uri":"file:///a"}})"},
      {"FoldingRangeParams", "{}", invalid()},
      {"FoldingRangeParams", R"({"workDoneToken":[]})", ours(error::exhausted_variants)},
      {"DocumentFormattingParams",
       R"({"partialResultToken":1,"textDocument":{"uri":"file:///a"},"options":{"tabSize":2,"insertSpaces":true}})",
       R"({"textDocument":{"uri":"file:///a"},"options":{"tabSize":2,"insertSpaces":true}})"},
      {"DocumentFormattingParams", R"({"textDocument":{"uri":"file:///a"}})", invalid()},
      {"DocumentFormattingParams", R"({"textDocument":{"uri":"file:///a"},"options":{"insertSpaces":true}})",
       invalid("FormattingOptions>")},
  });
}

TEST(LspDocumentRequestParams, OwnMembers) {
  run({
      {"SelectionRangeParams", R"({"textDocument":{"uri":"file:///a"},"positions":[]})",
       R"({"textDocument":{"uri":"file:///a"},"positions":[]})"},
      {"SelectionRangeParams", R"({"textDocument":{"uri":"file:///a"},"positions":[{"line":1,"character":2},{"line":3}]})",
       invalid("Position>")},
      {"SelectionRangeParams", R"({"textDocument":{"uri":"file:///a"},"positions":null})", ours(error::not_array)},
      {"SemanticTokensDeltaParams", R"({"textDocument":{"uri":"file:///a"}})", invalid()},
      {"SemanticTokensDeltaParams", R"({"textDocument":{"uri":"file:///a"},"previousResultId":null})",
       ours(error::not_string)},
      {"DocumentDiagnosticParams", R"({"textDocument":{"uri":"file:///a"},"identifier":null})",
       R"({"textDocument":{"uri":"file:///a"}})"},
      {"DocumentDiagnosticParams", R"({"textDocument":{"uri":"file:///a"},"identifier":3})", ours(error::not_string)},
      {"DocumentOnTypeFormattingParams",
       R"({"workDoneToken":1,"ch":"","position":{"line":0,"character":1},"textDocument":{"uri":"file:///a"},"options":{"tabSize":2,"insertSpaces":false}})",
       R"({"textDocument":{"uri":"file:///a"},"position":{"line":0,"character":1},"ch":"","options":{"tabSize":2,"insertSpaces":false}})"},
      {"RenameParams", R"({"newName":"n","position":{"line":0,"character":1},"textDocument":{"uri":"file:///a"},"workDoneToken":"w"})",
       R"({"workDoneToken":"w","textDocument":{"uri":"file:///a"},"position":{"line":0,"character":1},"newName":"n"})"},
      // "textDocument" is judged before "position", which is judged before "newName".
      {"RenameParams", R"({"position":{},"newName":5})", invalid("RenameParams>")},
      {"RenameParams", R"({"textDocument":{"uri":"file:///a"},"position":{},"newName":5})", invalid("Position>")},
  });
}

TEST(LspDocumentRequestParams, InlineValueContext) {
  run({
      {"InlineValueContext",
       R"({"frameId":5000000000,"stoppedLocation":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}})",
       R"({"frameId":5000000000,"stoppedLocation":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}})"},
      {"InlineValueContext",
       R"({"frameId":1.0,"stoppedLocation":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}})",
       R"({"frameId":1,"stoppedLocation":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}})"},
      {"InlineValueContext", R"({"frameId":1.5})", library(error::not_exact)},
      {"InlineValueContext", R"({"frameId":9223372036854775808})", library(error::not_exact)},
      {"InlineValueContext", R"({"frameId":"1"})", library(error::not_number)},
      {"InlineValueContext", R"({"frameId":1})", invalid()},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
