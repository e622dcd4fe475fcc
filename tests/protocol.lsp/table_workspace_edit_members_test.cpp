// Acceptance table: workspace edit member conversions.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspWorkspaceEditMemberTable, Records) {
  run({
      {"WorkspaceEdit", R"({"changeAnnotations":{},"documentChanges":[]})", R"({"documentChanges":[],"changeAnnotations":{}})"},
      {"WorkspaceEdit", R"({"documentChanges":{}})", ours(error::not_array)},
      {"WorkspaceEdit", R"({"changes":{"file:///a":[],"file:///b":1}})", ours(error::not_array)},
      {"WorkspaceEdit", R"({"changes":{"":[]}})", R"({"changes":{"":[]}})"},
      // A key that is no URI reference is the located error, never an exception.
      {"WorkspaceEdit", R"({"changes":{"file:///a b":[]}})", invalid()},
      {"WorkspaceEdit", R"({"changes":{"file:///c:/x":[]}})", R"({"changes":{"file:///c:/x":[]}})"},
      // Keys differing only in the scheme's case are one document: the first stays.
      {"WorkspaceEdit", r(R"({"changes":{"file:///a":[{"range":@R,"newText":"1"}],"FILE:///a":[]}})"),
       r(R"({"changes":{"file:///a":[{"range":@R,"newText":"1"}]}})")},
      {"WorkspaceEdit", R"({"documentChanges":[{"kind":"create"}]})", ours(error::exhausted_variants)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
