// Acceptance table: locations, navigation and highlights.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspLocationTable, Records) {
  run({
      {"Location", r(R"({"range":@R})"), invalid("Location")},
      {"LocationLink", r(R"({"originSelectionRange":null,"targetUri":"file:///a","targetRange":@R,"targetSelectionRange":@R})"),
       r(R"({"targetUri":"file:///a","targetRange":@R,"targetSelectionRange":@R})")},
      {"ImplementationParams", R"({"textDocument":{"uri":"file:///a"},"position":{"line":1,"character":2}})",
       R"({"textDocument":{"uri":"file:///a"},"position":{"line":1,"character":2}})"},
      {"ReferenceParams", R"({"textDocument":{"uri":"file:///a"},"position":{"line":1,"character":2}})",
       invalid("ReferenceParams")},
      {"ReferenceParams", R"({"textDocument":{"uri":"file:///a"},"position":{"line":1,"character":2},"context":null})",
       invalid("ReferenceContext")},
      {"DocumentHighlight", r(R"({"range":@R,"kind":null})"), r(R"({"range":@R})")},
      {"SelectionRange", r(R"({"range":@R,"parent":{"range":@R,"parent":{"range":@R}}})"),
       r(R"({"range":@R,"parent":{"range":@R,"parent":{"range":@R}}})")},
      {"SelectionRange", r(R"({"range":@R,"parent":null})"), r(R"({"range":@R})")},
      {"LinkedEditingRanges", R"({"ranges":[]})", R"({"ranges":[]})"},
      {"LinkedEditingRanges", "{}", invalid("LinkedEditingRanges")},
      {"LinkedEditingRanges", R"({"ranges":[1]})", invalid("Range")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
