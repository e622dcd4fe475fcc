// Acceptance table: client capabilities: general, window and workspace.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspGeneralCapabilityTable, Records) {
  run({
      {"WindowClientCapabilities", R"({"workDoneProgress":null})", "{}"},
      {"WindowClientCapabilities", R"({"workDoneProgress":1})", ours(error::not_bool)},
      {"GeneralClientCapabilities", R"({"positionEncodings":[]})", R"({"positionEncodings":[]})"},
      {"GeneralClientCapabilities", R"({"positionEncodings":["utf-32","utf-7"]})", R"({"positionEncodings":["utf-32","utf-8"]})"},
      {"GeneralClientCapabilities", R"({"positionEncodings":"utf-16"})", ours(error::not_array)},
      {"WorkspaceEditClientCapabilities", R"({"failureHandling":"other"})", R"({"failureHandling":"abort"})"},
      {"WorkspaceClientCapabilities", R"({"workspaceEdit":true})", invalid("WorkspaceEditClientCapabilities")},
      {"WorkspaceClientCapabilities", R"({"applyEdit":"x","diagnostics":1})", ours(error::not_bool)},
      {"WorkspaceClientCapabilities", R"({"applyEdit":true})", R"({"x":1,"applyEdit":true})", R"({"x":1})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
