// Acceptance table: initialisation parameters and client capabilities.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspInitializeParamsTable, Records) {
  run({
      {"InitializeParams", "{}", R"({"processId":null,"rootUri":null,"capabilities":{},"initializationOptions":null})"},
      {"InitializeParams", R"({"ProcessId":4})", R"({"processId":null,"rootUri":null,"capabilities":{},"initializationOptions":null})"},
      {"InitializeParams", R"({"processId":4.0,"initializationOptions":null})", R"({"processId":4,"rootUri":null,"capabilities":{}})"},
      {"InitializeParams", R"({"processId":4.5})", library(error::not_exact)},
      {"InitializeParams", R"({"processId":"4","workspaceFolders":1})", library(error::not_number)},
      {"InitializeParams", R"({"capabilities":null})", invalid()},
      {"InitializeParams", R"({"trace":"loud","initializationOptions":null})",
       R"({"processId":null,"rootUri":null,"capabilities":{},"trace":"off"})"},
      {"InitializeParams", R"({"workspaceFolders":[],"initializationOptions":null})",
       R"({"processId":null,"rootUri":null,"capabilities":{},"workspaceFolders":[]})"},
      {"InitializeParams", R"({"clientInfo":{}})", invalid()},
      {"InitializeParams", "[]", invalid("InitializeParams")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
