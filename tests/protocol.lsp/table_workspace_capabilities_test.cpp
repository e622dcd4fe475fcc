// Acceptance table: workspace server capabilities and file operations.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspWorkspaceCapabilityTable, Records) {
  run({
      {"ServerCapabilitiesWorkspace", "{}", "{}"},
      {"ServerCapabilitiesWorkspace", R"({"fileOperations":{}})", R"({"fileOperations":{}})"},
      {"ServerCapabilitiesWorkspace", R"({"workspaceFolders":null,"fileOperations":null})", "{}"},
      {"FileOperationOptions", R"({"didCreate":null})", "{}"},
      {"FileOperationOptions", R"({"didCreate":{}})", invalid()},
      {"FileOperationOptions", R"({"didCreate":{"filters":[]}})", R"({"didCreate":{"filters":[]}})"},
      {"FileOperationOptions", R"({"willDelete":1,"didCreate":{"filters":1}})", ours(error::not_array)},
      {"FileOperationRegistrationOptions", R"({"filters":null})", ours(error::not_array)},
      {"DidChangeWatchedFilesRegistrationOptions", "{}", invalid()},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
