// Acceptance table: colours, code lenses, links, range formatting and shown documents.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspLensLinkTable, Records) {
  run({
      {"CodeLens", r(R"({"range":@R})"), r(R"({"range":@R,"data":null})")},
      {"CodeLens", r(R"({"range":@R,"command":{"command":"c"}})"), invalid("Command")},
      {"DocumentLink", r(R"({"range":@R,"target":null,"tooltip":null,"data":{"a":1}})"), r(R"({"range":@R,"data":{"a":1}})")},
      {"ShowDocumentParams", R"({"uri":"file:///a","external":1})", ours(error::not_bool)},
      {"ShowDocumentParams", R"({"uri":"file:///a","external":false})", R"({"uri":"file:///a","external":false})"},
      {"ColorPresentationParams", r(R"({"textDocument":{"uri":"file:///a"},"color":{"red":1,"green":1,"blue":1,"alpha":1},"range":@R,"workDoneToken":"w"})"),
       r(R"({"workDoneToken":"w","textDocument":{"uri":"file:///a"},"color":{"red":1.0,"green":1.0,"blue":1.0,"alpha":1.0},"range":@R})")},
      {"DocumentRangeFormattingParams", r(R"({"textDocument":{"uri":"file:///a"},"range":@R})"), invalid()},
      {"ColorInformation", r(R"({"range":@R,"color":{"red":1,"green":1,"blue":1}})"), invalid("Color")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
