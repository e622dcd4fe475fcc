// Acceptance table: symbols, call and type hierarchies.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspSymbolTable, Records) {
  run({
      {"CallHierarchyItem", r(R"({"name":"n","kind":5,"uri":"file:///a","range":@R,"selectionRange":@R})"),
       r(R"({"name":"n","kind":5,"uri":"file:///a","range":@R,"selectionRange":@R,"data":null})")},
      {"CallHierarchyItem", r(R"({"name":"n","kind":5,"uri":"file:///a","range":@R,"selectionRange":@R,"data":null,"tags":[]})"),
       r(R"({"name":"n","kind":5,"tags":[],"uri":"file:///a","range":@R,"selectionRange":@R})")},
      {"CallHierarchyItem", r(R"({"name":"n","kind":5,"uri":"file:///a","range":@R,"selectionRange":@R,"tags":["x"]})"),
       library(error::not_number)},
      {"CallHierarchyItem", r(R"({"name":"n","kind":256,"uri":"file:///a","range":@R,"selectionRange":@R})"),
       library(error::not_exact)},
      {"CallHierarchyOutgoingCall", r(R"({"from":{"name":"n","kind":5,"uri":"file:///a","range":@R,"selectionRange":@R},"fromRanges":[]})"),
       invalid()},
      {"WorkspaceSymbol", R"({"name":"n","kind":5,"location":{"uri":"file:///a"}})",
       R"({"name":"n","kind":5,"location":{"uri":"file:///a"},"data":null})"},
      // A present "range" selects the full location: a bad one fails.
      {"WorkspaceSymbol", R"({"name":"n","kind":5,"location":{"uri":"file:///a","range":3}})", invalid("Range")},
      {"WorkspaceSymbol", R"({"name":"n","kind":5,"location":"x"})", ours(error::exhausted_variants)},
      {"SymbolInformation", R"({"kind":5})", invalid("SymbolInformation")},
      {"DocumentSymbol", r(R"({"name":"n","kind":5,"range":@R,"selectionRange":@R,"children":[]})"),
       r(R"({"name":"n","kind":5,"range":@R,"selectionRange":@R,"children":[]})")},
      {"DocumentSymbol", r(R"({"name":"n","kind":5,"range":@R,"selectionRange":@R,"children":{}})"),
       ours(error::not_array)},
      {"DocumentSymbol",
       r(R"({"name":"a","kind":5,"range":@R,"selectionRange":@R,"children":[{"name":"b","kind":5,"range":@R,"selectionRange":@R,"children":[{"name":"c","kind":5,"range":@R}]}]})"),
       invalid("DocumentSymbol")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
