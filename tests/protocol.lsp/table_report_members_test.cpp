// Acceptance table: diagnostic report maps, report items and optional record members.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspReportMemberTable, Records) {
  run({
      {"DocumentDiagnosticReportPartialResult", R"({"relatedDocuments":{}})", R"({"relatedDocuments":{}})"},
      {"DocumentDiagnosticReportPartialResult", R"({"relatedDocuments":null})", ours(error::not_object)},
      {"RelatedFullDocumentDiagnosticReport", R"({"kind":"full","items":[],"relatedDocuments":null})", R"({"kind":"full","items":[]})"},
      {"RelatedFullDocumentDiagnosticReport",
       R"({"kind":"full","items":[],"relatedDocuments":{"file:///b":{"kind":"unchanged","resultId":"r"}}})",
       R"({"kind":"full","items":[],"relatedDocuments":{"file:///b":{"kind":"unchanged","resultId":"r"}}})"},
      {"RelatedFullDocumentDiagnosticReport",
       R"({"kind":"full","items":[],"relatedDocuments":{"file:///b":{"kind":"unchanged","resultId":"1"},"FILE:///b":{"kind":"unchanged","resultId":"2"}}})",
       R"({"kind":"full","items":[],"relatedDocuments":{"file:///b":{"kind":"unchanged","resultId":"1"}}})"},
      {"RelatedFullDocumentDiagnosticReport", R"({"kind":"full","items":[],"relatedDocuments":{"a b":{"kind":"unchanged","resultId":"1"}}})",
       invalid()},
      {"WorkspaceDiagnosticReport", R"({"items":{}})", ours(error::not_array)},
      {"InitializeParams", R"({"capabilities":{"general":null,"workspace":null}})",
       R"({"processId":null,"rootUri":null,"capabilities":{"experimental":null},"initializationOptions":null})"},
      {"InitializeParams", R"({"capabilities":{"general":"x"}})", invalid("GeneralClientCapabilities")},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
