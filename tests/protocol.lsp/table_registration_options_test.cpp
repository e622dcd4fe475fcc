// Acceptance table: registration options.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspRegistrationOptionsTable, Records) {
  run({
      {"FoldingRangeRegistrationOptions", "{}", R"({"documentSelector":null})"},
      {"FoldingRangeRegistrationOptions", R"({"documentSelector":[]})", R"({"documentSelector":[]})"},
      {"TextDocumentChangeRegistrationOptions", "{}", invalid()},
      {"ImplementationRegistrationOptions", R"({"documentSelector":null,"id":null})", R"({"documentSelector":null})"},
      {"FoldingRangeRegistrationOptions", R"({"id":5,"documentSelector":7})", ours(error::not_string)},
      {"HoverRegistrationOptions", R"({"id":5,"documentSelector":7})", ours(error::not_array)},
      // Bases in their order: the options before the selector.
      {"DeclarationRegistrationOptions", R"({"workDoneProgress":"yes","documentSelector":7})", ours(error::not_bool)},
      {"DeclarationRegistrationOptions", R"({"id":"i","documentSelector":[],"workDoneProgress":true})",
       R"({"workDoneProgress":true,"documentSelector":[],"id":"i"})"},
      {"CallHierarchyRegistrationOptions", R"({"workDoneProgress":"yes","documentSelector":7})", ours(error::not_array)},
      {"DiagnosticRegistrationOptions", R"({"interFileDependencies":false,"workspaceDiagnostics":false})",
       R"({"documentSelector":null,"interFileDependencies":false,"workspaceDiagnostics":false})"},
      {"TextDocumentChangeRegistrationOptions", R"({"syncKind":2.0})", R"({"documentSelector":null,"syncKind":2})"},
      {"TextDocumentChangeRegistrationOptions", R"({"syncKind":300})", library(error::not_exact)},
      {"CompletionRegistrationOptions", "{}", R"({"x":1,"documentSelector":null})", R"({"x":1})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
